#include "web/ok.h"
#include <mainwindow/mainwindow1.h>
