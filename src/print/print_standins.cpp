// TODO(link): stand-ins for the page routines the print run calls before their own work
// lands: the page dispatch, the crossword hints and the find-a-word lists. They take the
// arguments the real routines take and draw nothing. The dispatch numbers the clues of the
// crossword types, as the printed grid it stands for leaves them numbered for the lists.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "print/page.h"

void MainWindow1::drawpgrid(Page&, qint64)
{
    if (Globals::solution == 0 && (Globals::worksheet == 1 || Globals::worksheet == 4))
        cluenum();
}

void MainWindow1::ScrambleCross() {}

void MainWindow1::WordlistF(Page&) {}

void MainWindow1::PrintFclueClues(Page&, platform::Graphics&) {}

void MainWindow1::WordlistCF(Page&, platform::Graphics&) {}
