// File > Open: a puzzle file chosen in the open dialog, read over the puzzle shown.
#include "files/documentwindow.h"
#include "files/filetypes.h"
#include "files/puzzlefile.h"
#include "files/puzzlefilereader.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QFileInfo>
#include <QWidget>

namespace PuzzleFiles {

void loadFW()
{
    using namespace Globals;
    // Passing Crosswords() as text registers the type before dialogFilter looks its name up, so
    // the filter does not depend on an earlier start-up call.
    const QString file = platform::Dialogs::openFile(
        App::kFileOpen3(),
        currentdir.isEmpty() ? PuzzleFiles::documentsFolder() : currentdir,
        FileTypes::dialogFilter(FileTypes::Crosswords()),
        App::kFileOpen2());
    if (file.isEmpty())
        return; // a cancelled dialog changes nothing

    savevolfile = file;
    currentfile = QFileInfo(file).fileName();
    showTitle(currentfile);

    // File > Open offers puzzle files only, so a player file chosen anyway reads as a puzzle file.
    PuzzleFileReader reader(false);
    reader.read(file);
    // Nothing from the reader has reached the shared state yet; applyPuzzle runs only for a file
    // that was read in full.
    if (reader.status() != PuzzleFileReader::Status::Ok) {
        platform::setArrowCursor();
        PuzzleFiles::showLoadingError();
        PuzzleFiles::leaveNewPuzzle();
        return;
    }
    const PuzzleData& d = reader.data();
    PuzzleFiles::applyPuzzle(d, PuzzleFiles::Reader::FileMenu);
    // Only a file of the oldest layout makes this function move the dialog's folder to the one it
    // came from.
    if (d.layout == PuzzleData::Layout::Oldest)
        currentdir = QFileInfo(file).absolutePath();
    // Clears the whole table, not just the cells of the new grid, so nothing stays behind from a
    // larger puzzle.
    for (Integer c = 1; c <= 25; ++c)
        for (Integer r = 1; r <= 20; ++r)
            pletter(c, r).clear();
    DocumentWindow& w = DocumentWindow::instance();
    if (newbmp == 1) {
        w.setOffered(DocumentWindow::Offer::RemoveGraphic, true);
        PuzzleFiles::placeGridPicture();
    } else {
        w.setOffered(DocumentWindow::Offer::RemoveGraphic, false);
    }
    PuzzleFiles::refillWordLists();

    w.setOffered(DocumentWindow::Offer::ListExports, true);
    w.setOffered(DocumentWindow::Offer::WebPage, true);
    reolet = 1;
    renlet = 0;
    relnum = 1;
    gsavecrossword = false;
    srego = false;
    sarego = true;
    pick = totalwords;
    // Counted after refillWordLists has filled the list. Rows start at 0, so 5 rows select row 4,
    // the last word. No rows give -1, which selects nothing, and the clue field is then filled
    // directly.
    const int placedRows = static_cast<int>(w.rows(DocumentWindow::WordList::Placed).size());
    w.selectPlacedRow(placedRows - 1);
    if (placedRows == 0)
        w.showText(DocumentWindow::Field::Clue, clist(pick));
    PuzzleFiles::showGridSize();
    // The picture is rendered before the redraw is asked for, so the next paint shows the new
    // puzzle.
    w.renderGrid();
    w.widget()->update();
    w.redraw(DocumentWindow::View::Grid);
    platform::setArrowCursor();
}

} // namespace PuzzleFiles
