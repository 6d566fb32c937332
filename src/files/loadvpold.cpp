// The import of version 3 and 4 puzzle files.
#include "files/documentwindow.h"
#include "files/oldpuzzlereader.h"
#include "files/puzzlefile.h"
#include "model/globals.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "text/app.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace PuzzleFiles {

// Empties the current puzzle, reads the file into the reader's own PuzzleData and copies that into
// the shared state only when the status is Ok.
void loadVPOld()
{
    using namespace Globals;
    const QString file = platform::Dialogs::openFile(App::kFileOpen(),
                                                     currentdir.isEmpty() ? PuzzleFiles::documentsFolder() : currentdir,
                                                     QString(), QStringLiteral("Open V3/4 Vorpalix Puzzle"));
    if (file.isEmpty())
        return; // a cancelled dialog changes nothing
    currentdir = file;
    currentfile = QFileInfo(file).fileName();
    showTitle(currentfile);
    platform::setWaitCursor();
    DocumentWindow& w = DocumentWindow::instance();
    // Has to come before the copying below, which it would otherwise wipe out. It also means that
    // a file that cannot be opened leaves an empty puzzle, not the earlier one.
    w.newPuzzle();

    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::Dialogs::alert(QStringLiteral("Invalid File. Contact Talvane Software with the details."));
        platform::setArrowCursor();
        return;
    }
    OldPuzzleReader reader;
    const OldPuzzleReader::Status status = reader.read(f);
    f.close();
    // Damage ends the import here, while a file that is not an old one only gets a message and
    // goes on to the shared closing steps, which then show the new empty puzzle.
    if (status == OldPuzzleReader::Status::Damaged) {
        platform::setArrowCursor();
        PuzzleFiles::showLoadingError();
        PuzzleFiles::leaveNewPuzzle();
        return;
    }
    if (status == OldPuzzleReader::Status::NotOldFile) {
        MessageOk(App::kErrorAlert(),
                  App::kErrorAlert18());
    } else {
        const PuzzleData& d = reader.data();
        xzone = d.xzone;
        yzone = d.yzone;
        worksheet = d.worksheet;
        direction = d.direction;
        // Set before the loops that use it as their bound. The reader has held it to 0 to 200, the
        // size of the word tables, so the indexes below stay inside them.
        totalwords = d.totalwords;
        wcnt = d.wcnt;
        Puzzletitle = d.title;
        instructions = d.instructions;
        savepuzzletitle = d.title;
        saveinstructions = d.instructions;
        applyshape = d.applyshape;
        for (Integer k = 1; k <= totalwords; ++k) {
            list(k) = d.list(k);
            words(k) = d.words(k);
            listd(k) = d.listd(k);
            listx(k) = d.listx(k);
            listy(k) = d.listy(k);
            clues(k) = d.clues(k);
            clist(k) = d.clist(k);
        }
        // Copies all 500 cells whatever the grid's size, because the reader fills the full table.
        for (Integer c = 1; c <= 25; ++c)
            for (Integer r = 1; r <= 20; ++r)
                letter(c, r) = d.letter(c, r);
        wordlisttype = 1;
        level = 1;
        loadpuzzle = 0;
        showgrid = true;
        w.setOffered(DocumentWindow::Offer::RemoveGraphic, false);
        // The rows are gathered first and handed over in one call, so the window does not show a
        // partly filled list while events run between the words. By then the words and letters are
        // already in the shared state, where a handler can find them.
        QStringList placed;
        for (Integer k = 1; k <= totalwords; ++k) {
            placed.append(list(k));
            platform::yieldToEventLoop();
        }
        w.showRows(DocumentWindow::WordList::Placed, placed);
        srego = true;
        sarego = true;
        w.setOffered(DocumentWindow::Offer::WebPage, true);
        w.setOffered(DocumentWindow::Offer::ListExports, true);
    }
    w.showCaption(DocumentWindow::WordList::Placed, WordListTabCaption());
    // The last placed word becomes the selected one; with no words this is 0.
    pick = totalwords;
    PuzzleFiles::showGridSize();
    w.redraw(DocumentWindow::View::Grid);
    platform::setArrowCursor();
}

} // namespace PuzzleFiles
