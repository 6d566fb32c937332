// Save, cancel, failure and close sequences: nothing is lost and no save ends the program.
#include "files_helpers.h"

#include "files/puzzlefile.h"
#include "files/puzzlefilereader.h"
#include "files/puzzlefilewriter.h"
#include "mainwindow/mw_links.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "wordlists/no_window.h"

#include <QDir>
#include <QStandardPaths>

using namespace filestest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class SaveTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        makeSmallPuzzle();
    }
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    // A path that cannot be created even by root: its parent is a regular file.
    QString unwritable()
    {
        const QString blocker = path("blocker");
        writeAll(blocker, "x");
        return blocker + "/puzzle.vpxtext";
    }
    MainWindow1& w = MainWindow1::instance();
};

void expectSavingError(const platform::DialogRequest& r)
{
    EXPECT_EQ(r.kind, "message");
    EXPECT_EQ(r.message, "File Saving Error");
    EXPECT_EQ(r.explanation, "Problem saving crossword. The crossword may be corrupt or permissions may be incorrect.");
    EXPECT_EQ(r.captions(), QStringList{"OK"});
}

TEST_F(SaveTest, FirstSaveAsksForANameThenWritesWithoutAsking)
{
    const QString file = path("Mine.vpxtext");
    Dialogs::script(DialogAnswer::file(file));
    EXPECT_TRUE(w.SaveFW());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& r = Dialogs::asked()[0];
    EXPECT_EQ(r.kind, "saveFile");
    EXPECT_EQ(r.title, "Save As...");
    EXPECT_EQ(r.message, "Choose a location to save your file");
    EXPECT_EQ(r.defaultName, "Untitled.vpxtext");
    EXPECT_EQ(r.directory, QStringLiteral(VPX_BINARY_DIR "/testhome/Documents"));
    EXPECT_EQ(r.filter, "Vorpalix File (*.vpxtext *.vp5 *.vpx *.vp6)");
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(Globals::savevolfile, file);
    EXPECT_EQ(Globals::currentdir, file);
    EXPECT_EQ(Globals::currentfile, "Mine.vpxtext");
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Mine.vpxtext");
    EXPECT_FALSE(Globals::gsavecrossword);
    EXPECT_FALSE(Globals::srego);
    EXPECT_TRUE(Globals::sarego);
    EXPECT_FALSE(w.savecancel);
    EXPECT_FALSE(Globals::stophighlight);

    // The next save writes the same file without a dialog.
    Dialogs::clear();
    Globals::list(1) = QStringLiteral("CAR");
    Globals::gsavecrossword = true;
    EXPECT_TRUE(w.SaveFW());
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_TRUE(readAll(file).contains("\r\nCAR\r\n"));
}

// Saving is the files' own work: with no window the file is written all the same, and the
// cancelled dialog is told to the caller's flag, not the window's.
TEST_F(SaveTest, SaveAndSaveAsRunWithNoWindow)
{
    w.setWindowTitle("Vorpalix V6 - before");
    const QString file = path("Alone.vpxtext");
    bool cancelled = false;
    {
        NoWindow none;
        Dialogs::script(DialogAnswer::file(file));
        EXPECT_TRUE(PuzzleFiles::saveFW(cancelled));
        EXPECT_FALSE(cancelled);
        Dialogs::script(DialogAnswer::cancel());
        EXPECT_FALSE(PuzzleFiles::saveFWAs(cancelled));
        EXPECT_TRUE(cancelled);
    }
    EXPECT_TRUE(readAll(file).contains("\r\nCOW\r\n"));
    EXPECT_EQ(Globals::savevolfile, file);
    EXPECT_EQ(Globals::currentfile, "Alone.vpxtext");
    EXPECT_FALSE(Globals::gsavecrossword);
    EXPECT_FALSE(w.savecancel);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - before");
}

TEST_F(SaveTest, SuggestedNames)
{
    struct Case {
        const char* current;
        const char* suggested;
        const char* after;
    };
    for (const Case& c : {Case{"", "Untitled.vpxtext", ""}, Case{"Crossword.vp5", "Crossword.vpxtext", "Crossword.vpxtext"},
                          Case{"my.puzzle.vpxtext", "my.vpxtext", "my.vpxtext"}, Case{"plain", "plain.vpxtext", "plain.vpxtext"}}) {
        Globals::savevolfile.clear();
        Globals::currentfile = QString::fromUtf8(c.current);
        Dialogs::clear();
        Dialogs::script(DialogAnswer::cancel());
        EXPECT_FALSE(w.SaveFW());
        ASSERT_EQ(Dialogs::asked().size(), 1u);
        EXPECT_EQ(Dialogs::asked()[0].defaultName, QString::fromUtf8(c.suggested)) << c.current;
        EXPECT_EQ(Globals::currentfile, QString::fromUtf8(c.after)) << c.current;
        w.savecancel = false;
    }
}

TEST_F(SaveTest, CancelledSaveWritesNothingAndKeepsThePuzzleUnsaved)
{
    w.setWindowTitle("Vorpalix V6 - before");
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_FALSE(w.SaveFW());
    EXPECT_TRUE(w.savecancel);
    EXPECT_TRUE(Globals::savevolfile.isEmpty());
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_TRUE(Globals::srego);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - before");
    EXPECT_FALSE(Globals::stophighlight);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The next save asks again.
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_FALSE(w.SaveFW());
    EXPECT_EQ(Dialogs::asked().size(), 2u);
}

TEST_F(SaveTest, FailedWriteIsReportedAndKeepsThePuzzleUnsaved)
{
    const QString bad = unwritable();
    // The title another test left is the one to keep: a failed save names no file.
    const QString title = w.windowTitle();
    Dialogs::script({DialogAnswer::file(bad), DialogAnswer::press("OK")});
    Globals::ButtonPressed = QStringLiteral("Save"); // even at close, no quit follows
    Globals::saveaction = 0;
    EXPECT_FALSE(w.SaveFW());
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    expectSavingError(Dialogs::asked()[1]);
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_TRUE(Globals::srego);
    EXPECT_EQ(Globals::savevolfile, bad);
    EXPECT_FALSE(Globals::stophighlight);
    EXPECT_EQ(w.windowTitle(), title);
}

TEST_F(SaveTest, FailedWriteKeepsTheOldFile)
{
    const QString file = path("Keep.vpxtext");
    Globals::savevolfile = file;
    ASSERT_TRUE(w.SaveFW());
    const QByteArray before = readAll(file);
    // A puzzle state outside the tables cannot be written: the old file stays whole.
    Globals::totalwords = 201;
    Globals::gsavecrossword = true;
    Dialogs::script(DialogAnswer::press("OK"));
    EXPECT_FALSE(w.SaveFW());
    expectSavingError(Dialogs::asked().back());
    EXPECT_EQ(readAll(file), before);
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1) << "no temporary file left";
}

TEST_F(SaveTest, SaveAsCancelKeepsThePuzzlesFile)
{
    const QString file = path("First.vpxtext");
    Globals::savevolfile = file;
    ASSERT_TRUE(w.SaveFW());
    Globals::gsavecrossword = true;
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_FALSE(w.SaveFWAs());
    EXPECT_EQ(Dialogs::asked()[0].directory, dir.path()); // the saved file's folder
    EXPECT_EQ(Dialogs::asked()[0].defaultName, "First.vpxtext");
    EXPECT_TRUE(w.savecancel);
    EXPECT_EQ(Globals::savevolfile, file);
    EXPECT_TRUE(Globals::gsavecrossword);

    // Save As to a new name: the new file becomes the puzzle's file.
    const QString second = path("Second.vpxtext");
    Dialogs::clear();
    Dialogs::script(DialogAnswer::file(second));
    EXPECT_TRUE(w.SaveFWAs());
    EXPECT_EQ(Globals::savevolfile, second);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Second.vpxtext");
    EXPECT_FALSE(Globals::gsavecrossword);
}

TEST_F(SaveTest, PlayerFileSaveAndSaveAgainKeepThePlayerBlock)
{
    Globals::currentfile = QStringLiteral("Garden.vpxtext");
    Globals::currentdir = path("Garden.vpxtext");
    const QString file = path("Garden.vpptext");
    MainWindowLinks::calls().clear();
    Dialogs::script(DialogAnswer::file(file));
    EXPECT_TRUE(Globals::SavePVP2());
    const auto& r = Dialogs::asked()[0];
    EXPECT_EQ(r.title, "Save As Player File...");
    EXPECT_EQ(r.message, "Select a location to Save your Crossword Player File.");
    EXPECT_EQ(r.defaultName, "Garden.vpptext");
    EXPECT_EQ(r.directory, dir.path()); // the folder of the puzzle file named last
    EXPECT_EQ(r.filter, "Vorpalix Player File (*.vpptext *.vpp)");
    EXPECT_TRUE(MainWindowLinks::calls().contains("SaveprogressWnd.show:"));
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Garden.vpptext");
    EXPECT_FALSE(Globals::gsavecrossword);
    const QByteArray player = readAll(file);
    const QByteArray expected = PuzzleFileWriter(true).bytes();
    EXPECT_EQ(player.left(player.indexOf("*BMP*")), expected.left(expected.indexOf("*BMP*")));

    // File > Save on the player file writes the player variant again.
    Globals::gsavecrossword = true;
    Globals::clist(1) = QStringLiteral("A purring pet");
    EXPECT_TRUE(w.SaveFW());
    PuzzleFileReader r2(true);
    ASSERT_TRUE(r2.read(file)) << r2.errorString();
    EXPECT_EQ(r2.data().password, "sesame");
    EXPECT_EQ(r2.data().clist(1), "A purring pet");

    // Read back by name as a player file, then saved: still the player variant.
    MainWindow1::instance().newfw();
    ASSERT_TRUE(Globals::OpenFW(file));
    EXPECT_EQ(Globals::Playerpassword, "sesame");
    Globals::gsavecrossword = true;
    EXPECT_TRUE(w.SaveFW());
    EXPECT_EQ(splitFile(readAll(file)).lines.size(), splitFile(player).lines.size());
}

TEST_F(SaveTest, PlayerFileCancelAndFailure)
{
    w.savecancel = false;
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_FALSE(Globals::SavePVP2());
    EXPECT_TRUE(Globals::savevolfile.isEmpty());
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_FALSE(w.savecancel);
    Dialogs::clear();

    Dialogs::script({DialogAnswer::file(unwritable()), DialogAnswer::press("OK")});
    EXPECT_FALSE(Globals::SavePVP2());
    expectSavingError(Dialogs::asked()[1]);
    EXPECT_TRUE(Globals::gsavecrossword);
    EXPECT_TRUE(Globals::srego);
}

// The close: the save check, then the window may close only when the file was written.
TEST_F(SaveTest, CloseSequences)
{
    // "Save" with a cancelled dialog: the window stays open, nothing changes.
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    EXPECT_FALSE(Globals::SaveCheck());
    EXPECT_TRUE(Globals::gsavecrossword);
    Dialogs::clear();

    // "Save" with a failing write: the message, and the window stays open.
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::file(unwritable()), DialogAnswer::press("OK")});
    EXPECT_FALSE(Globals::SaveCheck());
    EXPECT_TRUE(Globals::gsavecrossword);
    Dialogs::clear();

    // "Save" that writes the file: the close may go ahead, the puzzle is on disk.
    const QString file = path("Close.vpxtext");
    Globals::savevolfile.clear();
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::file(file)});
    Globals::saveaction = 0;
    EXPECT_TRUE(Globals::SaveCheck());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(Globals::gsavecrossword);
    // The save itself ended nothing: the window and the puzzle are still here.
    EXPECT_EQ(Globals::totalwords, 2);
    PuzzleFileReader r;
    EXPECT_TRUE(r.read(file));
}

} // namespace
