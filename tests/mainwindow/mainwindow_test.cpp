// The main window's start-up, layout, new puzzle, menu enabling and the close query.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_geometry.h"
#include "model/globals.h"
#include "model/placement.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class MainWindowTest : public vpxtest::ProgramTest {
protected:
    void TearDown() override
    {
        // The menu bar's own items come back.
        MainWindow1::instance().menuItems = saved_;
        for (QAction* a : actions_)
            delete a;
        vpxtest::ProgramTest::TearDown();
    }
    // Registers stand-in menu items under the given names, as the menu bar does.
    void registerItems(const QStringList& names)
    {
        saved_ = MainWindow1::instance().menuItems;
        for (const QString& n : names) {
            auto* a = new QAction(n);
            actions_ << a;
            MainWindow1::instance().menuItems.insert(n, a);
        }
    }
    bool enabled(const QString& name) { return MainWindow1::instance().menuItem(name)->isEnabled(); }
    QList<QAction*> actions_;
    // The initializer gives TearDown something valid to restore even in a test that does not call
    // registerItems; an empty hash there would wipe the menu bar's items.
    QHash<QString, QAction*> saved_ = MainWindow1::instance().menuItems;
};

void typeWord(const QString& word)
{
    // Sends key events to the entry box, so the word takes the path of a user's typing; Return is
    // what hands it over. After APPLE on an empty puzzle the close tests find totalwords at 1 and
    // gsavecrossword set.
    MainWindow1& w = MainWindow1::instance();
    QTest::keyClicks(w.EFHelp, word);
    QTest::keyClick(w.EFHelp, Qt::Key_Return);
}

TEST_F(MainWindowTest, StartsWithAnEmptyStandardCrossword)
{
    MainWindow1& w = MainWindow1::instance();
    EXPECT_EQ(w.TabPanel1->count(), 2);
    // The five trailing blanks are part of the caption and must match exactly; the same run of
    // five is the value expected of pad.
    EXPECT_EQ(w.TabPanel1->Caption(0), "Wordlist (0)     ");
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (0)");
    EXPECT_EQ(w.TabPanel1->Value(), 0);
    EXPECT_EQ(w.SizeEF->Text(), "25 x 20");
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
    EXPECT_EQ(Pworksheet, 2);
    EXPECT_EQ(pad, "     ");
    EXPECT_TRUE(w.bIHaveBeenInited);
    EXPECT_GT(w.myID, 0);
    ASSERT_TRUE(Buffpicture);
    // Text sizes of the entry row follow the entry box's height (24 gives 17).
    EXPECT_NEAR(TextSize(w.EFHelp), 17.0, 0.01);
    EXPECT_NEAR(TextSize(w.SizeEF), 17.0, 0.01);
    EXPECT_FALSE(w.Timer2->isActive());
    EXPECT_TRUE(w.BreakBtn->isHidden());
    EXPECT_TRUE(w.ExtraWordsBtn->isHidden());
    EXPECT_TRUE(w.RawTA->isHidden());
}

TEST_F(MainWindowTest, ControlsStandAtTheirLaidOutPlaces)
{
    MainWindow1& w = MainWindow1::instance();
    w.contentArea()->resize(800, 611);
    struct Place {
        QWidget* control;
        QRect bounds; // in the content area
    };
    // The numbers fit together: RoundRectangle1 leaves 20 at the right (800 - 20 - 760) and 20 at
    // the bottom (611 - 60 - 531). Canvas1 lies 10 inside Canvas2 on each side, so 38 + 10 = 48
    // and 528 - 20 = 508. TabPanel1 and Canvas2 both end at 567, from 80 + 487 and 83 + 484.
    const Place places[] = {
        {w.RoundRectangle1, {20, 60, 760, 531}}, {w.TabPanel1, {574, 80, 193, 487}},
        {w.Canvas2, {38, 83, 528, 484}},         {w.Canvas1, {48, 93, 508, 464}},
        {w.StaticText2, {584, 9, 156, 18}},      {w.EFHelp, {584, 27, 160, 24}},
        {w.StaticText1, {44, 9, 245, 18}},       {w.CurrentClueEF, {44, 27, 436, 24}},
        {w.SizeEF, {492, 27, 80, 24}},           {w.SizeLabel, {492, 9, 78, 18}},
    };
    for (const Place& p : places) {
        // mapTo adds up the offsets of the parents in between, so a nested control is still
        // measured from the content area's corner; pos() would give its place in its direct
        // parent.
        const QPoint topLeft = p.control->mapTo(w.contentArea(), QPoint(0, 0));
        EXPECT_EQ(QRect(topLeft, p.control->size()), p.bounds) << p.control->objectName();
    }
    EXPECT_EQ(w.contentArea()->minimumSize(), QSize(800, 611));
    EXPECT_EQ(w.contentArea()->maximumSize(), QSize(5120, 2048));
    EXPECT_EQ(w.EFHelp->maxLength(), 25);
    EXPECT_EQ(w.CurrentClueEF->maxLength(), 1000);
    EXPECT_TRUE(w.CurrentClueEF->isReadOnly());
    EXPECT_TRUE(w.SizeEF->isReadOnly());
    EXPECT_TRUE(w.StaticText1->font().bold());
    EXPECT_TRUE(w.ListBox2->dragEnabled());
    EXPECT_FALSE(w.ListBox1->dragEnabled());
}

TEST_F(MainWindowTest, NewPuzzleClearsShapeSizeAndDocumentButKeepsRunChoices)
{
    MainWindow1& w = MainWindow1::instance();
    // Each value assigned here differs from what a cleared puzzle is expected to hold, so a field
    // that newfw skips shows up. 15 by 12 must become 25 by 20, while wordlisttype 3, Pworksheet 7
    // and puzzlefont must come through as set.
    xzone = 15;
    yzone = 12;
    applyshape = 1;
    shapegrid(3, 4) = 2;
    words(0) = "ZERO";
    wcnt = 3;
    gsavecrossword = true;
    currentfile = "x.vpxtext";
    savevolfile = "/tmp/x.vpxtext";
    wordlisttype = 3;
    Pworksheet = 7;
    puzzlefont = "Courier";
    w.newfw();
    EXPECT_EQ(xzone, 25);
    EXPECT_EQ(yzone, 20);
    EXPECT_EQ(w.SizeEF->Text(), "25 x 20");
    EXPECT_EQ(applyshape, 0);
    EXPECT_EQ(shapegrid(3, 4), 0);
    EXPECT_EQ(words(0), "");
    EXPECT_EQ(wcnt, 0);
    EXPECT_FALSE(gsavecrossword);
    EXPECT_EQ(currentfile, "");
    EXPECT_EQ(savevolfile, "");
    EXPECT_EQ(wordlisttype, 3);
    EXPECT_EQ(Pworksheet, 7);
    EXPECT_EQ(puzzlefont, "Courier");
    EXPECT_EQ(Puzzletitle, "Crossword Puzzle");
}

TEST_F(MainWindowTest, NewPuzzleDropsThePictureOnlyWhenTheGridWasNotRebuilt)
{
    MainWindow1& w = MainWindow1::instance();
    // With regen at 0 the picture and nographicselected are both dropped; with 1 both stay. Either
    // way newfw leaves newbmp at 2 and regen at 1, which is why the loop sets the flags afresh
    // before each call.
    for (int regenValue : {0, 1}) {
        Clipart = std::make_shared<platform::Picture>(10, 10);
        newbmp = 1;
        regen = regenValue;
        w.nographicselected = true;
        w.newfw();
        EXPECT_EQ(static_cast<bool>(Clipart), regenValue == 1) << "regen " << regenValue;
        EXPECT_EQ(w.nographicselected, regenValue == 1);
        EXPECT_EQ(newbmp, 2);
        EXPECT_EQ(regen, 1);
    }
}

TEST_F(MainWindowTest, MenuItemsFollowTheDocumentFlags)
{
    MainWindow1& w = MainWindow1::instance();
    registerItems({"FileSave", "FileSaveAs", "FileSaveAsPlayerFile", "FilePrint", "FileExportHTML",
                   "ExportAsHTMLStaticWebPage", "ExportWordListOnly", "ExportFormattedClues",
                   "ExportWordClueListTabSeparated", "ExportWordClueListColonSeparated", "OptionsRemoveGraphic",
                   "FileExport", "FileExport2", "FileNew"});
    // Start-up: the preferences reader enables Save, Save As and Print.
    w.nographicselected = false; // as the window is created
    w.Event_Open();
    EXPECT_TRUE(enabled("FileSave"));
    EXPECT_TRUE(enabled("FileSaveAs"));
    EXPECT_TRUE(enabled("FileSaveAsPlayerFile"));
    EXPECT_TRUE(enabled("FilePrint"));
    EXPECT_FALSE(enabled("FileExportHTML"));
    EXPECT_FALSE(enabled("ExportWordListOnly"));
    EXPECT_FALSE(enabled("OptionsRemoveGraphic"));
    EXPECT_TRUE(enabled("FileExport"));
    EXPECT_TRUE(enabled("FileExport2"));

    w.newfw();
    EXPECT_FALSE(enabled("FileSave"));
    EXPECT_FALSE(enabled("FileSaveAs"));
    EXPECT_TRUE(enabled("FilePrint"));

    typeWord("APPLE");
    for (const char* item : {"FileSave", "FileSaveAs", "FileSaveAsPlayerFile", "FileExportHTML",
                             "ExportAsHTMLStaticWebPage", "ExportWordListOnly", "ExportFormattedClues",
                             "ExportWordClueListTabSeparated", "ExportWordClueListColonSeparated"})
        EXPECT_TRUE(enabled(item)) << item;
    EXPECT_FALSE(enabled("OptionsRemoveGraphic"));
    EXPECT_TRUE(enabled("FileNew"));
}

// ---- close ----

class CloseTest : public MainWindowTest {
protected:
    // The window file is the sign that a close went through, so one left by an earlier run must be
    // gone before the test body starts.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        QFile::remove(MainWindowFiles::windowFile());
    }
    void TearDown() override
    {
        QFile::remove(MainWindowFiles::windowFile());
        MainWindowTest::TearDown();
    }
    static bool windowFileWritten() { return QFile::exists(MainWindowFiles::windowFile()); }
};

TEST_F(CloseTest, NothingToSaveClosesWithoutAskingAndWritesTheWindowFile)
{
    MainWindow1& w = MainWindow1::instance();
    // Either half is enough to skip the prompt: no words although marked unsaved, or three words
    // already saved.
    struct Case {
        qint64 words;
        bool unsaved;
    };
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        // Event_CancelClose sets this flag on a close that goes through, and with the flag set it
        // no longer asks. Left standing, it would let the second case pass whatever totalwords and
        // gsavecrossword say.
        AlreadyDoneSaveCheck = false;
        totalwords = c.words;
        gsavecrossword = c.unsaved;
        EXPECT_FALSE(w.Event_CancelClose()) << c.words;
        EXPECT_TRUE(AlreadyDoneSaveCheck);
        EXPECT_TRUE(windowFileWritten());
        QFile::remove(MainWindowFiles::windowFile());
    }
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(CloseTest, CancelKeepsTheProgramOpenAndAsksAgainNextTime)
{
    MainWindow1& w = MainWindow1::instance();
    totalwords = 1;
    gsavecrossword = true;
    // Cancel makes the query return true and leaves both AlreadyDoneSaveCheck and the window file
    // alone, so the next attempt starts from the beginning.
    Dialogs::script({DialogAnswer::press("Cancel")});
    EXPECT_TRUE(w.Event_CancelClose());
    EXPECT_FALSE(AlreadyDoneSaveCheck);
    EXPECT_FALSE(windowFileWritten());

    Dialogs::script({DialogAnswer::press("Don't Save")});
    EXPECT_FALSE(w.Event_CancelClose());
    EXPECT_TRUE(AlreadyDoneSaveCheck);
    EXPECT_TRUE(windowFileWritten());
    // The quit's own close passes without a second prompt.
    EXPECT_FALSE(w.Event_CancelClose());
    // The record is not cleared in between: one prompt for Cancel, one for Don't Save, none for
    // the third call.
    EXPECT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_TRUE(gsavecrossword); // "Don't Save" saved nothing
}

TEST_F(CloseTest, SaveWithACancelledFileDialogKeepsTheProgramOpen)
{
    MainWindow1& w = MainWindow1::instance();
    typeWord("APPLE");
    ASSERT_EQ(totalwords, 1);
    ASSERT_TRUE(gsavecrossword);
    // Drops whatever typing the word may have recorded, so the indexes below count from the
    // close's own first dialog.
    Dialogs::clear();
    // Answers are used in order: Save for the question, then a cancel for the file dialog that
    // follows. With nothing written, the close has to be called off and the puzzle stays marked
    // unsaved.
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    EXPECT_TRUE(w.Event_CancelClose());
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].name, "SaveChanges");
    EXPECT_EQ(Dialogs::asked()[1].kind, "saveFile");
    EXPECT_FALSE(AlreadyDoneSaveCheck);
    EXPECT_FALSE(windowFileWritten());
    EXPECT_TRUE(gsavecrossword);
}

TEST_F(CloseTest, TheWindowCloseBoxGoesThroughTheSameQuery)
{
    MainWindow1& w = MainWindow1::instance();
    w.show();
    totalwords = 1;
    gsavecrossword = true;
    Dialogs::script({DialogAnswer::press("Cancel")});
    // QWidget::close returns false when the close event is ignored, which is how the query's true
    // result reaches the caller.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    // hide sends no close event, so it ends the test without another question.
    w.hide();
}

// The window with a built puzzle, as the issue note shows it. Writes docs/mainwindow.png
// when VPX_SCREENSHOT is set, else a copy in the build folder.
TEST_F(MainWindowTest, ScreenshotOfABuiltPuzzle)
{
    MainWindow1& w = MainWindow1::instance();
    const QSize opened = w.size();
    // On a display wider than 800 the controls follow the window's size.
    MainWindow1::displayWidthOverride = 1920;
    w.show();
    w.resize(1000, 760);
    QApplication::processEvents();
    w.Event_Resized();
    QApplication::processEvents();
    for (const char* word : {"CROSSWORD", "PUZZLE", "ORANGE", "WINDOW", "LETTER", "GRID", "CLUE", "ACROSS", "DOWN",
                             "ZEBRA", "QUIZ", "XYLOPHONE"})
        typeWord(QString::fromLatin1(word));
    // Some words may find no place in the grid, so the check asks for more than three, not for all
    // twelve.
    ASSERT_GT(totalwords, 3);
    QApplication::processEvents();
    const QPixmap shot = w.grab();
    ASSERT_FALSE(shot.isNull());
    const QString out = qEnvironmentVariableIsSet("VPX_SCREENSHOT")
        ? QStringLiteral(VPX_SOURCE_DIR "/docs/mainwindow.png")
        : QStringLiteral(VPX_BINARY_DIR "/mainwindow.png");
    EXPECT_TRUE(shot.save(out, "PNG"));
    // The controls back at their laid-out places for the tests after this one: they follow
    // the window back while the display is still a wide one.
    w.resize(opened);
    QApplication::processEvents();
    w.Event_Resized();
    QApplication::processEvents();
    w.hide();
    MainWindow1::displayWidthOverride = 0;
}

} // namespace
