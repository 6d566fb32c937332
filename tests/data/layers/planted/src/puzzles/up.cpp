#include "print/ok.h"
#include "../mainwindow/mainwindow1.h"
