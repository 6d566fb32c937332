// File > Open: a puzzle file chosen in the open dialog, read over the puzzle shown.
#include "files/filetypes.h"
#include "files/puzzlefile.h"
#include "files/puzzlefilereader.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QFileInfo>

void MainWindow1::LoadFW()
{
    using namespace Globals;
    const QString file = platform::Dialogs::openFile(
        App::kFileOpen3(),
        currentdir.isEmpty() ? PuzzleFiles::documentsFolder() : currentdir,
        FileTypes::dialogFilter(FileTypes::Crosswords()),
        App::kFileOpen2());
    if (file.isEmpty())
        return; // a cancelled dialog changes nothing

    savevolfile = file;
    currentfile = QFileInfo(file).fileName();
    setWindowTitle(PuzzleFiles::titlePrefix() + currentfile);

    // File > Open offers puzzle files only, so a player file chosen anyway reads as a puzzle file.
    PuzzleFileReader reader(false);
    reader.read(file);
    if (reader.status() != PuzzleFileReader::Status::Ok) {
        platform::setArrowCursor();
        PuzzleFiles::showLoadingError();
        PuzzleFiles::leaveNewPuzzle();
        return;
    }
    const PuzzleData& d = reader.data();
    PuzzleFiles::applyPuzzle(d, PuzzleFiles::Reader::FileMenu);
    if (d.layout == PuzzleData::Layout::Oldest)
        currentdir = QFileInfo(file).absolutePath();
    for (Integer c = 1; c <= 25; ++c)
        for (Integer r = 1; r <= 20; ++r)
            pletter(c, r).clear();
    if (newbmp == 1) {
        nographicselected = true;
        PuzzleFiles::placeGridPicture();
    } else {
        nographicselected = false;
    }
    PuzzleFiles::refillWordLists();

    noexportselected = true;
    nohtmlselected = true;
    reolet = 1;
    renlet = 0;
    relnum = 1;
    gsavecrossword = false;
    srego = false;
    sarego = true;
    pick = totalwords;
    ListBox1->SetListIndex(ListBox1->ListCount() - 1);
    if (ListBox1->ListCount() == 0)
        CurrentClueEF->SetText(clist(pick));
    PuzzleFiles::showGridSize();
    drawgrid4();
    update();
    Canvas1->Invalidate(true);
    platform::setArrowCursor();
}
