// File > Open: the open dialog, reading over the puzzle shown, and what it leaves behind.
#include "files_helpers.h"

#include "files/puzzlefile.h"
#include "files/puzzlefilewriter.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace filestest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Puzzle files are written into a temporary folder and opened through LoadFW, with the dialog's
// answer queued beforehand. PuzzleFileWriter takes its content from the Globals as they stand, so
// each test first sets up and writes the puzzle for the file, then changes the Globals to stand
// for the puzzle shown, and only then loads. The checks read the Globals and the widgets of the
// one main window, which tell what came from the file and what was left over.
class LoadFWTest : public vpxtest::ProgramTest {
protected:
    // Each test gets a fixture object of its own, so the folder starts empty and is deleted with
    // its files when the test ends.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    MainWindow1& w = MainWindow1::instance();

    // Leaves the small puzzle in the Globals as well as in the file, so a caller has to replace it
    // before loading, or the checks could not tell the two apart.
    QString savedSmallPuzzle(const QString& name)
    {
        makeSmallPuzzle();
        const QString file = path(name);
        writeAll(file, PuzzleFileWriter().bytes());
        return file;
    }
};

TEST_F(LoadFWTest, CancelledDialogChangesNothing)
{
    makeSmallPuzzle();
    w.setWindowTitle("Vorpalix V6 - shown");
    // Loading the small puzzle would select its last row and set this to 2, so a 1 afterwards
    // shows that nothing was read.
    Globals::pick = 1;
    Dialogs::script(DialogAnswer::cancel());
    w.LoadFW();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& r = Dialogs::asked()[0];
    EXPECT_EQ(r.kind, "openFile");
    EXPECT_EQ(r.title, "Open Crossword");
    EXPECT_EQ(r.message, "Open Vorpalix Puzzle");
    EXPECT_EQ(r.filter, "Vorpalix File (*.vpxtext *.vp5 *.vpx *.vp6);;All Files (*)");
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_TRUE(Globals::srego);
    EXPECT_EQ(Globals::pick, 1);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - shown");
}

TEST_F(LoadFWTest, OpensAPuzzleOverTheOneShown)
{
    const QString file = savedSmallPuzzle("Farm.vpxtext");
    // Something else is shown, with a picture and a longer list.
    MainWindow1::instance().newfw();
    // One word more than the file holds: list(3) must come back empty, not keep OLD3.
    Globals::totalwords = 3;
    for (int k = 1; k <= 3; ++k)
        Globals::list(k) = QStringLiteral("OLD%1").arg(k);
    Globals::newbmp = 1;
    // 4 pixels wide against the 16 of the picture in the file, so the width tells which of the two
    // is there after loading.
    Globals::Clipart = std::make_shared<platform::Picture>(4, 4);
    Globals::currentdir = QStringLiteral("/somewhere/else");
    Globals::lettercase = 0;

    Dialogs::script(DialogAnswer::file(file));
    w.LoadFW();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].directory, "/somewhere/else");
    using namespace Globals;
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(list(3), "");
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(savevolfile, file);
    EXPECT_EQ(currentfile, "Farm.vpxtext");
    EXPECT_EQ(currentdir, "/somewhere/else"); // kept for the current layout
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Farm.vpxtext");
    EXPECT_EQ(pletter(2, 2), ""); // File > Open drops the second letters
    EXPECT_EQ(lettercase, 0);     // not reset
    EXPECT_EQ(newbmp, 1);
    ASSERT_TRUE(Clipart);
    EXPECT_EQ(Clipart->Width(), 16);
    EXPECT_TRUE(w.nographicselected);
    EXPECT_TRUE(w.nohtmlselected);
    EXPECT_TRUE(w.noexportselected);
    EXPECT_FALSE(gsavecrossword);
    EXPECT_FALSE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_EQ(savepuzzletitle, "Farm Animals");
    // The last row is selected and its clue shown.
    EXPECT_EQ(w.ListBox1->ListCount(), 2);
    // The list counts rows from 0 and pick counts words from 1, so the last of two words is row 1
    // and pick 2.
    EXPECT_EQ(w.ListBox1->ListIndex(), 1);
    EXPECT_EQ(pick, 2);
    EXPECT_EQ(w.CurrentClueEF->Text(), "Gives milk");
    // Three words in all less the two placed leave one for the unused list and its tab caption.
    EXPECT_EQ(w.ListBox2->ListCount(), 1);
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (1)");
}

TEST_F(LoadFWTest, PictureOfThePuzzleShownIsDropped)
{
    makeSmallPuzzle();
    // The picture has to go before the bytes are made, as the file is to hold none.
    Globals::Clipart.reset();
    Globals::newbmp = 2;
    const QString file = path("NoPicture.vpxtext");
    writeAll(file, PuzzleFileWriter().bytes());

    makeSmallPuzzle(); // with its picture
    // Raised by hand, so that finding it false shows the load itself lowered it.
    w.nographicselected = true;
    Dialogs::script(DialogAnswer::file(file));
    w.LoadFW();
    EXPECT_EQ(Globals::newbmp, 2);
    EXPECT_FALSE(Globals::Clipart);
    EXPECT_FALSE(w.nographicselected);
}

TEST_F(LoadFWTest, OldestLayoutMovesTheStartFolderAndPlayerFilesAreNotRecognised)
{
    const QString copy = path("old.vpx");
    // Opened from a copy, so the folder expected below is the temporary one and not that of the
    // fixtures.
    QFile::copy(fixture("oldest.vpx"), copy);
    Dialogs::script(DialogAnswer::file(copy));
    w.LoadFW();
    EXPECT_EQ(Globals::totalwords, 2);
    EXPECT_EQ(Globals::currentdir, QFileInfo(copy).absolutePath());

    // A player file chosen anyway reads as a puzzle file: its first empty line is the password.
    makeSmallPuzzle();
    const QString player = path("P.vpptext");
    writeAll(player, PuzzleFileWriter(true).bytes());
    Dialogs::clear();
    Dialogs::script(DialogAnswer::file(player));
    w.LoadFW();
    EXPECT_EQ(Globals::Playerpassword, "");
    EXPECT_EQ(Globals::totalwords, 2);
}

TEST_F(LoadFWTest, FileWithoutPlacedWordsSelectsNoRow)
{
    MainWindow1::instance().newfw();
    Globals::xzone = 5;
    Globals::yzone = 5;
    const QString file = path("Empty.vpxtext");
    writeAll(file, PuzzleFileWriter().bytes());
    // Puts two placed words on show, so the empty list and clue checked below must be the work of
    // the load.
    makeSmallPuzzle();
    Dialogs::script(DialogAnswer::file(file));
    w.LoadFW();
    EXPECT_EQ(Globals::totalwords, 0);
    EXPECT_EQ(w.ListBox1->ListCount(), 0);
    EXPECT_EQ(w.ListBox1->ListIndex(), -1);
    // Row -1 means no selection, and pick, one higher, is then 0.
    EXPECT_EQ(Globals::pick, 0);
    EXPECT_EQ(w.CurrentClueEF->Text(), "");
    EXPECT_EQ(w.SizeEF->Text(), "5 x 5");
}

} // namespace
