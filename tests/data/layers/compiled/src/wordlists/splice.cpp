/*
 * The backslash joins both lines into one include, so neither line alone shows the whole
 * directive.
 */
#include \
"mainwindow/window.h"
int wordlistsSplice() { return plantedWindow(); }
