// The auto-create window: its layout, its two openers and its four buttons, each with the
// save prompt where it replaces unsaved work.
#include "sourcefixture.h"

#include "mainwindow/menu_bar.h"
#include "text/app.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

using namespace Globals;
using namespace sourcetest;

namespace {

class AutoWndTest : public SourceTest {
protected:
    static AutoWnd& Opened()
    {
        MainWindow1::instance().MenuCommand("OptionsAutoCreate");
        EXPECT_TRUE(AutoWnd::exists());
        return AutoWnd::instance();
    }
    QString ListFile()
    {
        const QString path = dir.filePath("animals.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("horse\nzebra\nhen\n");
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(AutoWndTest, LayoutAsDesignedWithEveryCaptionWhole)
{
    AutoWnd& w = Opened();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Auto-Create Crossword");
    EXPECT_EQ(w.size(), QSize(515, 281));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_EQ(w.windowModality(), Qt::WindowModal);
    EXPECT_EQ(w.parentWidget(), &MainWindow1::instance());
    struct Place {
        QWidget* control;
        QRect rect;
        QString text;
    };
    const Place places[] = {
        {w.WordlistBtn, {329, 110, 166, 22}, "Wordlist Only"},
        {w.DictBtn, {329, 195, 166, 22}, "Dictionary"},
        {w.PushButton4, {362, 237, 100, 22}, "Cancel"},
        {w.StaticText1, {29, 101, 288, 40}, "Create a Crossword from a wordlist.\nFormat: One word per line"},
        {w.StaticText3, {29, 195, 288, 22}, "Create a Crossword from the built-in dictionary."},
        {w.StaticText4, {134, 33, 361, 55}, "You can auto-create a Crossword by selecting one of the following options."},
        {w.WordlistClueBtn, {329, 152, 166, 22}, "Wordlist + Clues"},
        {w.Label1, {29, 143, 288, 40}, "Create a Crossword from a wordlist including clues. \nFormat = Word : Clue"},
        {w.ImageWell1, {29, 20, 75, 75}, ""},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.rect);
        if (auto* b = qobject_cast<QPushButton*>(p.control)) {
            EXPECT_EQ(b->text(), p.text);
            EXPECT_TRUE(b->autoDefault()) << "Enter presses it when it has the focus";
        } else {
            EXPECT_EQ(static_cast<QLabel*>(p.control)->text(), p.text);
        }
    }
    EXPECT_TRUE(w.StaticText4->font().bold());
    EXPECT_FALSE(w.StaticText1->font().bold());
    // Arial, in the face the pages draw it in, whatever the system's aliases put first.
    EXPECT_EQ(w.WordlistBtn->font().family(), "Liberation Sans");
    ExpectCaptionsWhole(w);
    if (QFile::exists(QCoreApplication::applicationDirPath() + "/resources/auto60.png")) {
        EXPECT_FALSE(w.ImageWell1->pixmap().isNull());
    }
}

// Tab goes round the buttons as they stand on screen, top to bottom and left to right in a row.
TEST_F(AutoWndTest, TabFollowsTheButtonsAsTheyStandOnScreen)
{
    AutoWnd& w = Opened();
    QList<QWidget*> onScreen;
    for (QPushButton* b : w.findChildren<QPushButton*>())
        onScreen << b;
    std::sort(onScreen.begin(), onScreen.end(), [](QWidget* a, QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    ASSERT_EQ(onScreen.size(), 4);
    QList<QWidget*> byTab{onScreen.first()};
    for (QWidget* n = NextTabStop(onScreen.first()); n && n != onScreen.first(); n = NextTabStop(n))
        byTab << n;
    EXPECT_EQ(byTab, onScreen);
    EXPECT_EQ(onScreen, (QList<QWidget*>{w.WordlistBtn, w.WordlistClueBtn, w.DictBtn, w.PushButton4}));
}

// Return and the keypad's Enter press the button that has the focus, whichever it is.
TEST_F(AutoWndTest, EnterPressesTheFocusedButton)
{
    struct Case {
        QPushButton* AutoWnd::*button;
        Qt::Key key;
        QStringList asked; // what the button's work asks first (answered Cancel)
    };
    const Case cases[] = {
        {&AutoWnd::WordlistBtn, Qt::Key_Return, {"openFile"}},
        {&AutoWnd::WordlistClueBtn, Qt::Key_Enter, {"openFile"}},
        {&AutoWnd::DictBtn, Qt::Key_Return, {"DictWnd"}},
        {&AutoWnd::PushButton4, Qt::Key_Enter, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        AutoWnd& w = Opened();
        QPushButton* b = w.*c.button;
        SCOPED_TRACE(b->text().toStdString());
        if (!c.asked.isEmpty())
            Dialogs::script(DialogAnswer::cancel());
        b->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(w.focusWidget(), b);
        QTest::keyClick(b, c.key);
        EXPECT_FALSE(AutoWnd::exists());
        EXPECT_EQ(AskedKinds(), c.asked);
        Dialogs::clear();
    }
}

TEST_F(AutoWndTest, CancelEscapeAndTheCloseBoxOnlyCloseTheWindow)
{
    PlaceCat(true);
    const auto ways = std::vector<std::function<void(AutoWnd&)>>{
        [](AutoWnd& w) { Click(w.PushButton4); },
        [](AutoWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); },
        [](AutoWnd& w) { w.close(); },
    };
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE(i);
        worksheet = 6;
        AutoWnd& w = Opened();
        ways[i](w);
        EXPECT_FALSE(AutoWnd::exists());
        EXPECT_TRUE(Dialogs::asked().empty());
        EXPECT_TRUE(CatStillThere());
        EXPECT_EQ(worksheet, 6);
    }
    // The next opening is a fresh window.
    AutoWnd& again = Opened();
    EXPECT_TRUE(again.isVisible());
}

TEST_F(AutoWndTest, TheMenuOpensAtOnceAndTheToolbarAsksFirst)
{
    PlaceCat(true);
    Opened();
    EXPECT_TRUE(Dialogs::asked().empty()) << "no prompt from the menu";
    AutoWnd::instance().Close();

    MainWindow1& mw = MainWindow1::instance();
    Dialogs::script(DialogAnswer::press("Cancel"));
    mw.Toolbar12_Action(mw.Toolbar12->item("autotool"));
    EXPECT_EQ(AskedKinds(), QStringList{"SaveChanges"});
    EXPECT_FALSE(AutoWnd::exists());

    Dialogs::clear();
    Dialogs::script(DialogAnswer::press("Don't Save"));
    mw.Toolbar12_Action(mw.Toolbar12->item("autotool"));
    EXPECT_TRUE(AutoWnd::exists());
    EXPECT_TRUE(gsavecrossword) << "still unsaved, and the command has been asked about it";
    AutoWnd::instance().Close();

    // No placed words: nothing to lose, no prompt.
    Fresh();
    gsavecrossword = true;
    mw.Toolbar12_Action(mw.Toolbar12->item("autotool"));
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_TRUE(AutoWnd::exists());
}

// The list replaces the saved puzzle with a new one: the title no longer names the old file.
TEST_F(AutoWndTest, WordlistOnlyBuildsFromTheFileAsANewUntitledPuzzle)
{
    PlaceCat(false);
    worksheet = 6;
    AutoWnd& w = Opened();
    Dialogs::script(DialogAnswer::file(ListFile()));
    Click(w.WordlistBtn);
    EXPECT_FALSE(AutoWnd::exists());
    ASSERT_EQ(AskedKinds(), QStringList{"openFile"});
    EXPECT_EQ(Dialogs::asked()[0].title, App::kWordListPrompt1());
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(Entries(words, 1, wcnt), (QStringList{"HORSE", "ZEBRA", "HEN"}));
    EXPECT_GE(totalwords, 2);
    EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
}

// A list of 260 words: the crossword takes the first 200 and one message, over the built
// puzzle, counts the 60 lines it did not read; every word taken is on one of the two tabs.
TEST_F(AutoWndTest, WordlistOnlyCountsTheLinesPastTheTwoHundredthInOneMessage)
{
    const QString path = dir.filePath("long.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 260; ++i) {
        QByteArray word;
        for (int n = i; word.size() < 4; n /= 26)
            word.prepend(char('a' + n % 26));
        f.write(word + "\r\n");
    }
    f.close();
    AutoWnd& w = Opened();
    Dialogs::script({DialogAnswer::file(path), DialogAnswer::press("OK")});
    Click(w.WordlistBtn);
    ASSERT_EQ(AskedKinds(), (QStringList{"openFile", "message"}));
    const platform::DialogRequest& told = Dialogs::asked()[1];
    EXPECT_EQ(told.message, "Lines Not Read from the Word List");
    EXPECT_EQ(told.explanation, "60 lines of the word list were not read:\n\n"
                                "Words after the first 200 of the file, the most a crossword takes (60).");
    EXPECT_EQ(wcnt, 200);
    EXPECT_EQ(Entries(words, 1, wcnt).count("AAAA"), 1);
    EXPECT_EQ(Entries(words, 1, wcnt).count("AAHR"), 1) << "the 200th word (199 = 7 * 26 + 17)";
    EXPECT_EQ(Entries(words, 1, wcnt).count("AAHS"), 0) << "the 201st word";
    EXPECT_EQ(totalwords + ucnt, 200);

    // The message as it shows over the main window, for the docs.
    QWidget& main = MainWindow1::instance();
    main.show();
    vpxtest::writeDoc(vpxtest::messageOver(main, told), QStringLiteral("lines-past-200-message.png"));
}

TEST_F(AutoWndTest, WordlistAndCluesStartsAnUntitledPuzzleBeforeItsFileDialog)
{
    PlaceCat(false);
    AutoWnd& w = Opened();
    Dialogs::script(DialogAnswer::cancel());
    Click(w.WordlistClueBtn);
    EXPECT_FALSE(AutoWnd::exists());
    EXPECT_EQ(AskedKinds(), QStringList{"openFile"});
    EXPECT_EQ(totalwords, 0) << "a cancelled file dialog leaves the new empty puzzle";
    EXPECT_EQ(currentfile, "Untitled.vpxtext");
    EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
}

TEST_F(AutoWndTest, WordlistAndCluesWithUnsavedWorkButNothingPlaced)
{
    gsavecrossword = true;
    currentfile = "Mine.vpxtext";
    MainWindow1::instance().setWindowTitle("Vorpalix V6 - Mine.vpxtext");
    xzone = 12;
    AutoWnd& w = Opened();
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    Click(w.WordlistClueBtn);
    EXPECT_EQ(AskedKinds(), (QStringList{"SaveChanges", "openFile"})) << "nothing to save, no save dialog";
    EXPECT_EQ(xzone, 12) << "no new puzzle before the file dialog";
    EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Mine.vpxtext");
}

TEST_F(AutoWndTest, DictionaryHandsTheFoundWordsToANewCrossword)
{
    worksheet = 6; // left behind by the gallery's close box
    AutoWnd& w = Opened();
    Dialogs::script(DialogAnswer::cancel()); // the search window's modal run, scripted
    Click(w.DictBtn);
    EXPECT_FALSE(AutoWnd::exists());
    ASSERT_EQ(AskedKinds(), QStringList{"DictWnd"});
    EXPECT_EQ(worksheet, 1);
    ASSERT_TRUE(DictWnd::exists());
    DictWnd& d = DictWnd::instance();
    OpenD(d);
    d.show();
    Search(d, "30", "{3,5}");
    UseNamingTableTop(d.UseButton);
    EXPECT_EQ(wcnt, 11);
    EXPECT_GT(totalwords, 1);
}

// Each button with unsaved work: Cancel keeps it, a Save whose dialog is cancelled keeps it,
// Don't Save lets the source replace it. The Dictionary asks at its hand-over, once. Opened from
// the toolbar, whose Auto asked already, the question is not asked again: the command's
// "Don't Save" stands.
TEST_F(AutoWndTest, SavePromptForEachSource)
{
    enum class Button { WordlistOnly, WordlistClues, Dictionary };
    for (const bool fromToolbar : {false, true})
    for (const Button button : {Button::WordlistOnly, Button::WordlistClues, Button::Dictionary}) {
        for (const char* answer : {"Cancel", "Save?", "Don't Save"}) {
            if (fromToolbar && QString(answer) != "Don't Save")
                continue; // the toolbar's own answer is the command's
            SCOPED_TRACE(QString("%1 / %2 / %3").arg(fromToolbar ? "toolbar" : "menu").arg(int(button)).arg(answer).toStdString());
            // Each case is a command of its own, on a later turn of the event loop.
            QApplication::processEvents();
            Fresh();
            MenuLinks::calls().clear();
            PlaceCat(true);
            const bool goesOn = QString(answer) == "Don't Save";
            if (fromToolbar) {
                // "Don't Save" before the window leaves the work unsaved, and answers for the
                // source chosen in it.
                MainWindow1& mw = MainWindow1::instance();
                Dialogs::script(DialogAnswer::press("Don't Save"));
                mw.Toolbar12_Action(mw.Toolbar12->item("autotool"));
                ASSERT_EQ(AskedKinds(), QStringList{"SaveChanges"});
                Dialogs::clear();
            }
            AutoWnd& w = fromToolbar ? AutoWnd::instance() : Opened();
            ASSERT_TRUE(w.isVisible());
            if (button == Button::Dictionary) {
                Dialogs::script(DialogAnswer::cancel());
                Click(w.DictBtn);
                DictWnd& d = DictWnd::instance();
                OpenD(d);
                d.show();
                Search(d, "30", "{3,5}");
                Dialogs::clear();
            }
            QStringList expected;
            if (button == Button::Dictionary) {
                // TABLE TOP is named before anything is asked.
                Dialogs::script(DialogAnswer::press("OK"));
                expected << "message";
            }
            if (!fromToolbar) {
                if (QString(answer) == "Save?")
                    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
                else
                    Dialogs::script(DialogAnswer::press(answer));
                expected << "SaveChanges";
            }
            if (QString(answer) == "Save?")
                expected << "saveFile";
            if (goesOn && button != Button::Dictionary) {
                Dialogs::script(DialogAnswer::file(button == Button::WordlistOnly ? ListFile() : QString()));
                expected << "openFile";
            }

            switch (button) {
            case Button::WordlistOnly: Click(w.WordlistBtn); break;
            case Button::WordlistClues: Click(w.WordlistClueBtn); break;
            case Button::Dictionary: Click(DictWnd::instance().UseButton); break;
            }

            EXPECT_EQ(AskedKinds(), expected);
            EXPECT_FALSE(AutoWnd::exists());
            if (!goesOn) {
                EXPECT_TRUE(CatStillThere());
                EXPECT_TRUE(gsavecrossword);
                continue;
            }
            switch (button) {
            case Button::WordlistOnly:
                EXPECT_EQ(Entries(words, 1, wcnt), (QStringList{"HORSE", "ZEBRA", "HEN"}));
                break;
            case Button::WordlistClues:
                EXPECT_EQ(totalwords, 0);
                EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
                break;
            case Button::Dictionary: EXPECT_EQ(Entries(words, 1, wcnt).size(), 11); break;
            }
        }
    }
}

// The toolbar's Auto asks before its window; the source chosen there is the same command and
// asks no more, so a Return at a second question cannot open a save dialog. The answer is
// that command's alone: the next command asks again while the work is unsaved.
TEST_F(AutoWndTest, TheSaveQuestionIsAskedOncePerCommand)
{
    MainWindow1& mw = MainWindow1::instance();
    PlaceCat(true);
    Dialogs::script({DialogAnswer::press("Don't Save"), DialogAnswer::cancel()});
    mw.Toolbar12_Action(mw.Toolbar12->item("autotool"));
    ASSERT_TRUE(AutoWnd::exists());
    Click(AutoWnd::instance().WordlistClueBtn);
    EXPECT_EQ(AskedKinds(), (QStringList{"SaveChanges", "openFile"}));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
    QApplication::processEvents();

    // Don't Save at the toolbar, the window cancelled: the work is still unsaved, and the next
    // command, the menu's Auto Create with its Wordlist Only, asks for itself.
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled);
        Fresh();
        PlaceCat(true);
        Dialogs::clear();
        if (cancelled)
            Dialogs::script(DialogAnswer::press("Don't Save"));
        else
            Dialogs::script({DialogAnswer::press("Don't Save"), DialogAnswer::cancel()});
        mw.Toolbar12_Action(mw.Toolbar12->item("autotool"));
        ASSERT_TRUE(AutoWnd::exists());
        Click(cancelled ? AutoWnd::instance().PushButton4 : AutoWnd::instance().WordlistBtn);
        if (!cancelled) {
            EXPECT_EQ(AskedKinds(), (QStringList{"SaveChanges", "openFile"}));
        }
        QApplication::processEvents();
        if (!cancelled)
            continue;
        EXPECT_TRUE(CatStillThere());
        Dialogs::clear();
        Dialogs::script(DialogAnswer::press("Cancel"));
        AutoWnd& w = Opened();
        Click(w.WordlistBtn);
        EXPECT_EQ(AskedKinds(), QStringList{"SaveChanges"});
        EXPECT_TRUE(CatStillThere());
    }
}

TEST_F(AutoWndTest, Screenshot)
{
    AutoWnd& w = Opened();
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    EXPECT_EQ(image.size(), QSize(515, 281) * w.devicePixelRatioF());
    if (qEnvironmentVariableIsSet("VPX_WRITE_DOCS")) {
        QDir().mkpath(VPX_SOURCE_DIR "/docs");
        image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/autownd.png"));
    }
}

} // namespace
