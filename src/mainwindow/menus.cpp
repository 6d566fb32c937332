#include "mainwindow/mainwindow1.h"

// The menu bar and the toolbar. None yet.
void MainWindow1::buildMenus() {}
