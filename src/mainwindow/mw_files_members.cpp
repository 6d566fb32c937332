// The main window's puzzle-file members: the files' own commands run on the window's one
// instance, which keeps whether the last save dialog was cancelled.
#include "files/puzzlefile.h"
#include "mainwindow/mainwindow1.h"

bool MainWindow1::SaveFW() { return PuzzleFiles::saveFW(savecancel); }

bool MainWindow1::SaveFWAs() { return PuzzleFiles::saveFWAs(savecancel); }

void MainWindow1::LoadFW() { PuzzleFiles::loadFW(); }

void MainWindow1::LoadVPOld() { PuzzleFiles::loadVPOld(); }
