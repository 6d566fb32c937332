#include "text/app.h"
