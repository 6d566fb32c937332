// The entry point of the two clipboard copies of the crossword: the clipboard picture window
// draws the crossword or its small solution (by Globals::solution) and puts it on the
// clipboard. The window is modal, so this returns once it has closed.
#include "print/pagewindow.h"
#include "print/puzzlepages.h"

void PuzzlePages::PrintClipboardCrossword()
{
    if (PageWindow* w = pageWindow())
        w->showClipboardPicture();
}
