// The save prompt in front of the commands that replace the puzzle: New, Open and the
// word/clue import, for each answer, and the Save that does not write the file.
#include "common/testing.h"

#include "dialogs/createwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_links.h"
#include "model/globals.h"
#include "model/placement.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

enum class Outcome { Kept, Reset, OpenAsked, ResetThenOpenAsked };

struct GuardRow {
    const char* command;
    const char* answer;   // "Cancel", "Don't Save", "Save" (to a file), "Save?" (dialog cancelled)
    Outcome outcome;
};

class GuardTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    QTemporaryDir dir;
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        MenuLinks::calls().clear();
        MainWindowLinks::calls().clear();
    }
    void unsavedWork()
    {
        currword = "CAT";
        currentclue = "Pet";
        pdir = 2;
        Tryword(1, 1);
        words(1) = "CAT";
        wcnt = 1;
        gsavecrossword = true;
        srego = true;
        currentfile = "Mine.vpxtext";
        w.setWindowTitle("Vorpalix V6 - Mine.vpxtext");
    }
    QStringList kinds() const
    {
        QStringList k;
        for (const auto& r : Dialogs::asked())
            k << (r.kind == "window" ? r.name : r.kind);
        return k;
    }
};

TEST_F(GuardTest, EachAnswerForNewOpenAndImport)
{
    const GuardRow rows[] = {
        {"FileNew", "Cancel", Outcome::Kept},
        {"FileNew", "Don't Save", Outcome::Reset},
        {"FileNew", "Save", Outcome::Reset},
        {"FileNew", "Save?", Outcome::Kept},
        {"FileOpen", "Cancel", Outcome::Kept},
        {"FileOpen", "Don't Save", Outcome::OpenAsked},
        {"FileOpen", "Save", Outcome::OpenAsked},
        {"FileOpen", "Save?", Outcome::Kept},
        {"FileImportWordClue", "Cancel", Outcome::Kept},
        {"FileImportWordClue", "Don't Save", Outcome::ResetThenOpenAsked},
        {"FileImportWordClue", "Save", Outcome::ResetThenOpenAsked},
        {"FileImportWordClue", "Save?", Outcome::Kept},
    };
    for (const GuardRow& row : rows) {
        SCOPED_TRACE(std::string(row.command) + " / " + row.answer);
        vpxtest::resetProgram();
        unsavedWork();
        saveaction = 0;
        const QString target = dir.filePath(QString("%1.vpxtext").arg(row.command));
        const QString answer = QString(row.answer);
        QStringList expected{"SaveChanges"};
        if (answer == "Save") {
            savevolfile = target;
            Dialogs::script(DialogAnswer::press("Save"));
        } else if (answer == "Save?") {
            Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
            expected << "saveFile";
        } else {
            Dialogs::script(DialogAnswer::press(answer));
        }
        if (row.outcome == Outcome::OpenAsked || row.outcome == Outcome::ResetThenOpenAsked) {
            Dialogs::script(DialogAnswer::cancel()); // the command's own file dialog
            expected << "openFile";
        }

        const bool result = w.MenuCommand(row.command);

        EXPECT_EQ(kinds(), expected);
        EXPECT_EQ(saveaction, 2) << "the prompt marks the save as one for a replacing command";
        if (answer == "Save") {
            EXPECT_TRUE(QFile::exists(target)) << "saved before going on";
        }
        const bool reset = row.outcome == Outcome::Reset || row.outcome == Outcome::ResetThenOpenAsked;
        if (reset) {
            EXPECT_EQ(totalwords, 0);
            EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
            EXPECT_EQ(currentfile, "Untitled.vpxtext");
            EXPECT_FALSE(gsavecrossword);
            EXPECT_FALSE(srego);
            EXPECT_TRUE(savevolfile.isEmpty()) << "the next save asks for a name";
        } else {
            EXPECT_EQ(totalwords, 1);
            EXPECT_EQ(list(1), "CAT");
            // A save that wrote the file leaves it saved; otherwise the work is still unsaved.
            EXPECT_EQ(gsavecrossword, answer != "Save");
            if (answer != "Save") {
                EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Mine.vpxtext");
            }
        }
        // The import reports a stop at the prompt as handled; New and Open always do.
        if (QLatin1String(row.command) == QLatin1String("FileImportWordClue"))
            EXPECT_EQ(result, row.outcome == Outcome::Kept);
        else
            EXPECT_TRUE(result);
        EXPECT_EQ(Dialogs::pending(), 0);
        Dialogs::clear();
    }
}

TEST_F(GuardTest, UnsavedChangesWithoutPlacedWords)
{
    // New and Open need placed words for the prompt; the import does not.
    gsavecrossword = true;
    words(1) = "CAT";
    wcnt = 1;
    xzone = 10;
    w.MenuCommand("FileNew");
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(xzone, 25);

    gsavecrossword = true;
    Dialogs::script(DialogAnswer::cancel());
    w.MenuCommand("FileOpen");
    EXPECT_EQ(kinds(), QStringList{"openFile"});
    Dialogs::clear();

    // "Save" with nothing placed writes nothing and goes straight to the list, without the
    // reset: the document keeps its name until a list is read.
    gsavecrossword = true;
    w.setWindowTitle("Vorpalix V6 - Mine.vpxtext");
    xzone = 12;
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    EXPECT_FALSE(w.MenuCommand("FileImportWordClue"));
    EXPECT_EQ(kinds(), (QStringList{"SaveChanges", "openFile"}));
    EXPECT_EQ(xzone, 12);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Mine.vpxtext");
}

TEST_F(GuardTest, CreateWordlistAsksWithoutPlacedWordsAndCancelKeepsTheEditorClosed)
{
    gsavecrossword = true;
    Dialogs::script(DialogAnswer::press("Cancel"));
    w.MenuCommand("OptionsCreateWordlist");
    EXPECT_EQ(kinds(), QStringList{"SaveChanges"});
    EXPECT_FALSE(CreateWnd::exists());
    Dialogs::clear();

    Dialogs::script(DialogAnswer::press("Save"));
    w.MenuCommand("OptionsCreateWordlist");
    EXPECT_EQ(kinds(), QStringList{"SaveChanges"}) << "nothing to save, no dialog";
    ASSERT_TRUE(CreateWnd::exists());
    CreateWnd::instance().close();
}

} // namespace
