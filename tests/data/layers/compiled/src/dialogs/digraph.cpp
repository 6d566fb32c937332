%:include "mainwindow/window.h"
int dialogsDigraph() { return plantedWindow(); }
