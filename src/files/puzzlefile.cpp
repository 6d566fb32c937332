/*
 * Carries a puzzle between a file, the shared state in Globals and the document window. Opening
 * runs from PuzzleFileReader through applyPuzzle, which fills Globals, to refillWordLists and the
 * other display steps, which read Globals back, so they must come after it. Saving goes the other
 * way through writePuzzle, which writes whatever Globals holds at that moment. Three shared names
 * tie the two together: savevolfile is the path a save writes to, currentfile the bare name behind
 * the title, and currentdir the starting point of the player file's save dialog.
 */
#include "files/puzzlefile.h"

#include "files/documentwindow.h"
#include "files/filetypes.h"
#include "files/puzzlefilereader.h"
#include "files/puzzlefilewriter.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace {

QString untitled()
{
    return App::kUntitled();
}

} // namespace

namespace PuzzleFiles {

QString titlePrefix() { return QStringLiteral("Vorpalix V6 - "); }

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString suggestedName(const QString& extension)
{
    // A reference, so the assignment below renames the shared currentfile even if the dialog is
    // then cancelled. With ".vpptext", "my.big.vpxtext" becomes "my.vpptext", since the cut is at
    // the first dot.
    QString& name = Globals::currentfile;
    if (name.isEmpty())
        return untitled() + extension;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    name = (dot >= 0 ? name.left(dot) : name) + extension;
    return name;
}

bool writePuzzle(const QString& file, bool playerVariant)
{
    PuzzleFileWriter writer(playerVariant);
    if (writer.write(file))
        return true;
    // Callers such as SavePVP2 have set the wait cursor and return at once on false, so the arrow
    // must come back here, before the message waits for an answer.
    platform::setArrowCursor();
    Globals::MessageOkCancel(QStringLiteral("File Saving Error"),
                             QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions "
                                            "may be incorrect."));
    return false;
}

void showLoadingError()
{
    Globals::MessageOkCancel(QStringLiteral("File Loading Error"),
                             QStringLiteral("Problem loading crossword. The file may be corrupt or an old version."));
}

void leaveNewPuzzle()
{
    // The reset comes before the naming below, which replaces the failed file's name that OpenFW
    // has already put into currentfile and the title.
    DocumentWindow::instance().newPuzzle();
    // The new empty puzzle is untitled, as File > New leaves it.
    Globals::currentfile = untitled() + QStringLiteral(".vpxtext");
    showTitle(Globals::currentfile);
    showGridSize();
}

// Touches only Globals, not the window. It relies on the reader's checks for its indexes: at most
// 25 columns, 20 rows and 200 words.
void applyPuzzle(const PuzzleData& d, Reader reader)
{
    using namespace Globals;
    const bool oldest = d.layout == PuzzleData::Layout::Oldest;
    if (reader == Reader::FileMenu) {
        // The picture of the puzzle shown before goes; the file's picture lines set it again.
        Clipart.reset();
        // Stays at 2 unless the file's picture code sets another value further down.
        newbmp = 2;
    }
    // Cleared as the fill's own clear does it: the cell states stay for a standard crossword.
    letter.fill(QString());
    // Here worksheet still belongs to the puzzle shown before; the file's value is stored only
    // after the clearing.
    if (worksheet != 1)
        grid.fill(0);
    // Clears every slot, not just those the file fills: after a puzzle of 40 words, one of 12
    // would otherwise leave words 13 to 40 behind.
    for (int i = 0; i <= 200; ++i) {
        list(i).clear();
        listd(i) = 0;
        listx(i) = 0;
        listy(i) = 0;
        ulist(i).clear();
        clist(i).clear();
        flist(i).clear();
        fclues(i).clear();
        fwords(i).clear();
        words(i).clear();
        clues(i).clear();
    }
    ucnt = 0;

    xzone = d.xzone;
    yzone = d.yzone;
    worksheet = d.worksheet;
    direction = d.direction;
    totalwords = d.totalwords;
    author = d.author;
    Puzzletitle = d.title;
    instructions = d.instructions;
    // Open-then-save keeps the file's title and instructions.
    savepuzzletitle = d.title;
    saveinstructions = d.instructions;
    applyshape = d.applyshape;
    for (Integer y = 1; y <= yzone; ++y)
        for (Integer x = 1; x <= xzone; ++x) {
            letter(x, y) = d.letter(x, y);
            pletter(x, y) = d.pletter(x, y);
        }
    for (Integer y = 1; y <= yzone; ++y)
        for (Integer x = 1; x <= xzone; ++x) {
            // The states follow the letters because a state of 1 empties the cell's letter again,
            // except in the oldest layout, which keeps it. Note the index order: grid takes column
            // then row, shapegrid row then column.
            const Integer s = d.grid(x, y);
            grid(x, y) = s;
            if (s == 1) {
                shapegrid(y, x) = 1;
                if (!oldest)
                    letter(x, y).clear();
            } else if (s == 2) {
                shapegrid(y, x) = 2;
            }
        }
    for (Integer k = 1; k <= totalwords; ++k) {
        list(k) = d.list(k);
        listd(k) = d.listd(k);
        listx(k) = d.listx(k);
        listy(k) = d.listy(k);
        clist(k) = d.clist(k);
    }
    for (Integer i = 1; i <= 200; ++i) {
        words(i) = d.words(i);
        clues(i) = d.clues(i);
    }
    ucnt = d.ucnt;
    for (Integer i = 1; i <= ucnt; ++i)
        ulist(i) = d.ulist(i);
    Playerpassword = d.password;
    gposition = d.gposition;
    // The reader leaves these two unset when the file says nothing it knows about them, and then
    // the present values stand.
    if (d.newbmp)
        newbmp = *d.newbmp;
    if (d.stretch)
        stretch = *d.stretch;
    // The puzzle gets a Picture of its own, because the data belongs to a reader that OpenFW drops
    // on return. A picture that could not be decoded gives a null Clipart while newbmp stays 1.
    if (newbmp == 1)
        Clipart = d.picture ? std::make_shared<platform::Picture>(*d.picture) : nullptr;
    // Counted afresh instead of taken from the file's word count: 30 placed and 5 unused words
    // give 35.
    wcnt = totalwords + ucnt;
    wordlisttype = 1;
    level = 1;
    loadpuzzle = 1;
}

// Both the rows and the captions come from the counts in Globals, so this must run again after a
// change to totalwords, ucnt or the words themselves.
void refillWordLists()
{
    using namespace Globals;
    DocumentWindow& w = DocumentWindow::instance();
    QStringList placed;
    for (Integer k = 1; k <= totalwords; ++k)
        placed.append(list(k));
    w.showRows(DocumentWindow::WordList::Placed, placed);
    QStringList unused;
    for (Integer i = 1; i <= ucnt; ++i)
        unused.append(ulist(i));
    w.showRows(DocumentWindow::WordList::Unused, unused);
    w.showCaption(DocumentWindow::WordList::Placed, WordListTabCaption());
    w.showCaption(DocumentWindow::WordList::Unused,
                  App::kUnused() + QStringLiteral(" (") + QString::number(ucnt) + QStringLiteral(")"));
}

void placeGridPicture() { DocumentWindow::instance().placeGraphic(); }

void showGridSize()
{
    DocumentWindow::instance().showText(DocumentWindow::Field::Size, QString::number(Globals::xzone)
                                            + QStringLiteral(" x ") + QString::number(Globals::yzone));
}

void showTitle(const QString& name)
{
    // The title is the window's: a program with no window saves all the same.
    if (DocumentWindow::exists())
        DocumentWindow::instance().widget()->setWindowTitle(titlePrefix() + name);
}

} // namespace PuzzleFiles

namespace Globals {

using namespace PuzzleFiles;

bool OpenFW(const QString& file)
{
    DocumentWindow& w = DocumentWindow::instance();
    platform::setWaitCursor();
    bool read = false;
    if (!file.isEmpty()) {
        currentdir = file;
        savevolfile = file;
        currentfile = QFileInfo(file).fileName();
        showTitle(currentfile);

        // The name decides whether the reader skips the player block; a wrong choice would shift
        // the password and picture lines.
        PuzzleFileReader reader(PuzzleFileReader::isPlayerFileName(file));
        reader.read(file);
        if (reader.status() != PuzzleFileReader::Status::Ok) {
            platform::setArrowCursor();
            // The reader empties its data after a refusal but keeps the layout, which is what
            // makes this test possible.
            const bool layout5Refusal = reader.status() == PuzzleFileReader::Status::Refused
                && reader.data().layout == PuzzleData::Layout::Five;
            // The refusal keeps its advice; everything else is a loading failure.
            if (layout5Refusal)
                MessageOkCancel(App::kInvalidFileError(),
                                App::kInvalidFileError1());
            else
                showLoadingError();
            leaveNewPuzzle();
            return false;
        }
        applyPuzzle(reader.data(), Reader::Document);
        // Tested on Globals after applyPuzzle, so it also holds when the file left newbmp unset.
        if (newbmp == 1) {
            w.setOffered(DocumentWindow::Offer::RemoveGraphic, true);
            placeGridPicture();
        } else {
            w.setOffered(DocumentWindow::Offer::RemoveGraphic, false);
        }
        read = true;
    }
    // Reached after a good read and also with an empty name, which skips the reading and returns
    // false without any message.
    refillWordLists();
    w.setOffered(DocumentWindow::Offer::ListExports, true);
    if (worksheet == 1)
        w.setOffered(DocumentWindow::Offer::WebPage, true);
    relnum = 1;
    reolet = 1;
    renlet = 0;
    gsavecrossword = false;
    srego = false;
    sarego = true;
    // Selects the last placed word and shows its clue. With no placed words this is slot 0, which
    // applyPuzzle has cleared, so the field is empty.
    pick = totalwords;
    w.showText(DocumentWindow::Field::Clue, clist(pick));
    showGridSize();
    w.renderGrid();
    w.redraw(DocumentWindow::View::Grid);
    platform::setArrowCursor();
    return read;
}

bool SavePVP2()
{
    DocumentWindow& w = DocumentWindow::instance();
    if (savevolfile.isEmpty()) {
        const QString start = currentdir.isEmpty() ? documentsFolder() : currentdir;
        const QString name = suggestedName(QStringLiteral(".vpptext"));
        savevolfile = platform::Dialogs::saveFile(
            App::kFileSaveAsPlayer(),
            start, name, FileTypes::dialogFilter(FileTypes::CrosswordPlayerFile()),
            QStringLiteral("Select a location to Save your Crossword Player File."));
    }
    platform::setWaitCursor();
    bool written = false;
    // A cancelled dialog leaves the path empty: nothing is written, but the redraw and the arrow
    // cursor below still follow, and the result is false.
    if (!savevolfile.isEmpty()) {
        currentdir = savevolfile;
        currentfile = QFileInfo(savevolfile).fileName();
        showTitle(currentfile);
        written = writePuzzle(savevolfile, true);
        if (!written)
            return false; // writePuzzle showed the failure and put the arrow back
        w.showSaveNotice();
        // Cleared only after a successful write, so a failed save leaves both flags as they were.
        srego = false;
        gsavecrossword = false;
    }
    w.redraw(DocumentWindow::View::Grid);
    platform::setArrowCursor();
    return written;
}

} // namespace Globals
