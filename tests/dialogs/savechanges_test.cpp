// The save prompt: its layout, its keys and the answer it leaves.
#include "common/testing.h"

#include "dictionary/savechanges.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/placement.h"
#include "platform/livewindows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Drives the save prompt with real key presses and clicks, and once with scripted answers, and
// checks the word it leaves in Globals::ButtonPressed. The live tests first permit the real window
// and queue their input on a timer, because showing the prompt blocks until it is closed. The
// scripted test queues its answers in Dialogs instead and reads back what was asked. The prompt is
// a single shared instance and its answer lives in Globals, so a test that needs a known starting
// state has to set it before the prompt is shown.
class SaveChangesTest : public vpxtest::ProgramTest {
protected:
    void TearDown() override
    {
        // Withdraws the permission for the live window before the base class cleans up, so that it
        // does not carry over into the next test.
        platform::LiveWindows::clear();
        vpxtest::ProgramTest::TearDown();
    }
    // Runs the prompt for real within the main window; `act` runs once it is up.
    static void runReal(const std::function<void(SaveChanges&)>& act)
    {
        platform::LiveWindows::allow(QStringLiteral("SaveChanges"));
        SaveChanges& w = SaveChanges::instance();
        // Must be queued before ShowModalWithin, which returns only after the prompt has closed.
        // The zero timer fires once the modal event loop is running, so the prompt is already up
        // when `act` runs.
        QTimer::singleShot(0, &w, [&w, act] {
            EXPECT_TRUE(w.isVisible());
            act(w);
            // An action that fails to close the prompt would leave the modal loop running for
            // good. Closing it here turns a hang into a failed test.
            if (w.isVisible()) {
                ADD_FAILURE() << "the prompt stayed open";
                w.done(0);
            }
        });
        w.ShowModalWithin(&MainWindow1::instance());
    }
};

TEST_F(SaveChangesTest, LayoutHasNoCloseBoxAndItsTextsShowWhole)
{
    SaveChanges& w = SaveChanges::instance();
    EXPECT_EQ(w.size(), QSize(448, 116));
    EXPECT_EQ(w.windowTitle(), "Save Changes");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w.DontSave->geometry(), QRect(94, 72, 120, 24));
    EXPECT_EQ(w.Cancel->geometry(), QRect(226, 72, 95, 24));
    EXPECT_EQ(w.Save->geometry(), QRect(333, 72, 95, 24));
    EXPECT_TRUE(w.Save->isDefault());
    // The 8 extra pixels keep the caption clear of the button's frame.
    for (QPushButton* b : {w.DontSave, w.Cancel, w.Save})
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text();
    // The text may take up to two lines, so its length on one line is held against twice the
    // label's width.
    EXPECT_LE(w.StaticText1->fontMetrics().horizontalAdvance(w.StaticText1->text()), 2 * w.StaticText1->width());
}

TEST_F(SaveChangesTest, ReturnSavesEscapeCancelsAndEachButtonAnswersItsWord)
{
    struct Case {
        const char* what;
        std::function<void(SaveChanges&)> act;
        const char* answer;
    };
    // The second Return case sends the key to the focused Don't Save button and still expects
    // "Save": Return belongs to the default button wherever the focus is.
    const Case cases[] = {
        {"Return", [](SaveChanges& w) { QTest::keyClick(&w, Qt::Key_Return); }, "Save"},
        {"Return with the focus on Don't Save",
         [](SaveChanges& w) {
             w.DontSave->setFocus();
             QTest::keyClick(w.DontSave, Qt::Key_Return);
         },
         "Save"},
        {"Escape", [](SaveChanges& w) { QTest::keyClick(&w, Qt::Key_Escape); }, "Cancel"},
        {"Don't Save", [](SaveChanges& w) { QTest::mouseClick(w.DontSave, Qt::LeftButton); }, "DontSave"},
        {"Cancel", [](SaveChanges& w) { QTest::mouseClick(w.Cancel, Qt::LeftButton); }, "Cancel"},
        {"Save", [](SaveChanges& w) { QTest::mouseClick(w.Save, Qt::LeftButton); }, "Save"},
    };
    for (const Case& c : cases) {
        // "none" is not an answer the prompt gives, so a word left by the previous case cannot
        // pass for a new one.
        Globals::ButtonPressed = "none";
        Globals::gsavecrossword = true;
        Globals::saveaction = 2;
        runReal(c.act);
        EXPECT_EQ(Globals::ButtonPressed, c.answer) << c.what;
        // The prompt records the answer and nothing else.
        EXPECT_TRUE(Globals::gsavecrossword) << c.what;
        EXPECT_EQ(Globals::saveaction, 2) << c.what;
    }
}

// Tab goes round the three buttons, and each shows that it has the focus: drawn otherwise than
// when the focus is on the next one. (The style draws the default button, Save, as it draws a
// focused one.)
TEST_F(SaveChangesTest, EveryTabStopShowsItsFocus)
{
    runReal([](SaveChanges& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The round starts from whichever widget has the focus on opening, so the test does not
        // depend on which button that is.
        QList<QWidget*> stops{w.focusWidget()};
        // Six steps are more than three buttons need. The limit ends the loop if Tab never comes
        // back to the first stop.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
            if (w.focusWidget() == stops.first())
                break;
            stops << w.focusWidget();
        }
        EXPECT_EQ(QSet<QWidget*>(stops.begin(), stops.end()), (QSet<QWidget*>{w.DontSave, w.Cancel, w.Save}));
        // The set comparison hides repeats, so the count is checked too. A failed ASSERT leaves
        // only this lambda, and runReal then closes the prompt.
        ASSERT_EQ(stops.size(), 3);
        for (QWidget* stop : stops) {
            SCOPED_TRACE(static_cast<QPushButton*>(stop)->text().toStdString());
            ASSERT_EQ(w.focusWidget(), stop);
            // The same button is pictured with the focus and again after Tab has moved it on, so
            // the focus is the only thing meant to differ between the two images.
            const QImage focused = stop->grab().toImage();
            QTest::keyClick(stop, Qt::Key_Tab);
            EXPECT_NE(stop->grab().toImage(), focused);
        }
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(Globals::ButtonPressed, "Cancel");
}

TEST_F(SaveChangesTest, ScriptedAnswersReachTheSameHandlers)
{
    // Answers are used up in order, one for each ShowModalWithin call. The live window is not
    // allowed here, so no timer is needed.
    Dialogs::script({DialogAnswer::press("Don't Save"), DialogAnswer::cancel()});
    SaveChanges::instance().ShowModalWithin(nullptr);
    EXPECT_EQ(Globals::ButtonPressed, "DontSave");
    SaveChanges::instance().ShowModalWithin(nullptr);
    EXPECT_EQ(Globals::ButtonPressed, "Cancel");
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].name, "SaveChanges");
}

TEST_F(SaveChangesTest, EscapeOnTheRealPromptKeepsThePuzzleThatFileNewWouldReplace)
{
    Globals::currword = "CROSSWORD";
    Globals::currentclue = "A puzzle";
    Globals::pdir = 2;
    // One placed word and the unsaved flag are what make FileNew ask before it replaces the
    // puzzle.
    Globals::Tryword(3, 3);
    ASSERT_EQ(Globals::totalwords, 1);
    Globals::gsavecrossword = true;
    platform::LiveWindows::allow(QStringLiteral("SaveChanges"));
    SaveChanges& w = SaveChanges::instance();
    // Queued before MenuCommand for the same reason as in runReal: the command does not return
    // while the prompt is open.
    QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_Escape); });
    MainWindow1::instance().MenuCommand("FileNew");
    EXPECT_EQ(Globals::ButtonPressed, "Cancel");
    EXPECT_EQ(Globals::totalwords, 1);
    EXPECT_EQ(Globals::list(1), "CROSSWORD");
    EXPECT_TRUE(Globals::gsavecrossword);
}

} // namespace
