// The entry point of the two clipboard copies of the crossword: the clipboard picture window
// draws the crossword or its small solution (by Globals::solution) and puts it on the
// clipboard. The window is modal, so this returns once it has closed.
#include "dialogs/printclipwnd.h"
#include "mainwindow/mainwindow1.h"

void MainWindow1::PrintClipboardCrossword() { PrintClipWnd::instance().ShowModal(); }
