// The main window's part of relocating a word: taking the last word off the grid first.
#include "mainwindow/mainwindow1.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/cursor.h"

void MainWindow1::removeold(qint64 n)
{
    using namespace Globals;
    if (totalwords < 2)
        return;
    RememberRemovedWord(list(n), listx(n), listy(n), listd(n), clist(n));
    EmptyWordCells(list(n), listx(n), listy(n), listd(n));
    platform::setWaitCursor();
    list(n).clear();
    listd(n) = 0;
    listx(n) = 0;
    listy(n) = 0;
    ListBox1->RemoveRow(static_cast<int>(n - 1));
    totalwords -= 1;
    srego = true;
    gsavecrossword = true;
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
}
