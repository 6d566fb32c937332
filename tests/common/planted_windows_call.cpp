// A window of the windows floor that calls the main window, the roof above it: the floor's
// program links the windows and the floors below them alone, so this file must fail its link
// (layers.AWindowCallToTheMainWindowFailsToLink builds it).
#include "mainwindow/mainwindow1.h"

void plantedWindowsCall() { MainWindow1::instance().show(); }
