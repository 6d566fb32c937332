// The roof opens every floor: allowed.
#include "mainwindow/window.h"
#include "web/page.h"
#include "platform/base.h"
int mainwindowOk() { return plantedWindow() + plantedWebPage(); }
