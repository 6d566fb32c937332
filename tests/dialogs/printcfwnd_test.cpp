// The clue find-a-word and circle print dialogs: the clue style at opening, the missing-clue
// question, the fixed grid sizes, the circle's letter case and colour flags.
#include "dialogs/printfwnd_fixture.h"

#include "text/app.h"

#include <QComboBox>
#include <QPushButton>

using namespace printfwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Shared ground for the clue dialog's tests: worksheet 6 is set before the dialog is opened, and
// open() hands back the one instance. A test fills the Globals first, opens, scripts the answers,
// clicks, and then reads the Globals and the record of dialogs asked.
class PrintCFWndTest : public FindAWordDialogTest {
protected:
    void SetUp() override
    {
        FindAWordDialogTest::SetUp();
        Globals::worksheet = 6;
    }
    // Show() has to come before instance() is used. The reference is good only while the dialog is
    // open, so a test that closes it must call open() again.
    static PrintCFWnd& open()
    {
        PrintCFWnd::Show();
        return PrintCFWnd::instance();
    }
};

TEST_F(PrintCFWndTest, OpensOnTheClueStyleItShows)
{
    // style and before go into the Globals; button, after and shown are what opening must make of
    // them.
    struct Case {
        Globals::Integer style;
        const char* button;
        Globals::Integer after;
        QString before, shown;
    };
    // A style the buttons do not show becomes Crossword Clue, and a default text its default.
    const Case cases[] = {
        {1, "RadioButton7", 4, QString(), App::kInstruct12()},
        {2, "RadioButton5", 2, QString(), App::kInstruct10()},
        {3, "RadioButton6", 3, QString(), App::kInstruct11()},
        {4, "RadioButton7", 4, QString(), App::kInstruct12()},
        {5, "RadioButton7", 4, App::kInstruct15(), App::kInstruct12()},
        {5, "RadioButton7", 4, QStringLiteral("Write them down."), QStringLiteral("Write them down.")},
    };
    // The Globals are set before open() because the checks concern the opening itself. In the
    // first row style 1 goes in, RadioButton7 comes up checked and wordlisttype reads 4. A text of
    // the user's own, as in the last row, must survive the change of style.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Globals::wordlisttype = c.style;
        Globals::instructions = c.before;
        PrintCFWnd& d = open();
        EXPECT_TRUE(checked(d, c.button));
        EXPECT_EQ(Globals::wordlisttype, c.after);
        EXPECT_EQ(d.EditField2()->Text(), c.shown); // no hint until a button is chosen
        EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Clue Find-A-Word Puzzle"));
        closeMine();
    }
    Globals::lettercase = 1; // as the dictionary hand-over leaves it
    PrintCFWnd& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Clue Find-A-Word Printing Options"));
    EXPECT_EQ(d.ctl<QComboBox>("PopupMenu1")->currentText(), QStringLiteral("Uppercase"));
    // The style is now picked by hand, so its own text comes with the hint added, unlike at
    // opening.
    click(d, "RadioButton5");
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct10() + hint(8));
    // The new hint takes the place of the old one: the expected text holds hint(4) alone, not
    // hint(8) followed by it.
    click(d, "RadioButton2");
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct10() + hint(4));
    d.ctl<QComboBox>("PopupMenu1")->setCurrentIndex(0);
    EXPECT_EQ(Globals::lettercase, 0);
}

TEST_F(PrintCFWndTest, MissingCluesAreCountedAndAskedAbout)
{
    struct Case {
        int missing;
        QString text;
    };
    const Case cases[] = {
        {1, QStringLiteral("1 clue is missing. Do you want to continue printing?")},
        {3, QStringLiteral("3 clue(s) are missing. Do you want to continue printing?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // Filled again for each case, since the pass before cleared some of the clues. The list
        // ends at word 6, which makes slot 7 the first one past it.
        fruit();
        for (int i = 1; i <= c.missing; ++i)
            Globals::fclues(i).clear();
        Globals::fclues(7) = QString(); // beyond the list: not counted
        // Zeroed so that the 6 checked below must come from this pass's layout and not from the
        // one before.
        Globals::ftotalwords = 0;
        PrintCFWnd& d = open();
        // The answers are queued before the click, in the order the dialogs come up: the clue
        // question first, then the print dialog.
        Dialogs::script(DialogAnswer::press(QStringLiteral("Continue")));
        Dialogs::script(DialogAnswer::print(QString()));
        click(d, "PushButton1");
        // Runs the events the click left pending, so that the checks see the finished state.
        QApplication::processEvents();
        EXPECT_EQ(Globals::misscnt, c.missing);
        const auto& asked = Dialogs::asked();
        // An ASSERT, because asked[0] is read next and a shorter list would be indexed past its
        // end.
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[0].message, QStringLiteral("Clue Error"));
        EXPECT_EQ(asked[0].explanation, c.text);
        EXPECT_EQ(asked[0].captions(), (QStringList{"Continue", "Cancel"}));
        EXPECT_FALSE(PrintCFWnd::exists());
        EXPECT_EQ(Globals::fxzone, 18);
        EXPECT_EQ(Globals::fyzone, 18);
        EXPECT_EQ(Globals::ftotalwords, 6); // the words without a clue are laid too
        EXPECT_EQ(askedOf("print"), 1);
        // Empties the record of dialogs; otherwise asked[0] would still be the first case's
        // question and the print count would reach 2.
        Dialogs::clear();
    }
}

TEST_F(PrintCFWndTest, CancelOrNoAnswerToTheQuestionPrintsNothing)
{
    fruit();
    Globals::fclues(2).clear();
    PrintCFWnd& d = open();
    // Closed without either button: nothing laid or printed, the dialog stays open.
    Dialogs::script(DialogAnswer::cancel());
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_TRUE(PrintCFWnd::exists());
    EXPECT_EQ(askedOf("print"), 0);
    EXPECT_EQ(Globals::ftotalwords, 0);
    // Its Cancel closes the dialog, prints nothing and keeps the puzzle type.
    Dialogs::script(DialogAnswer::press(QStringLiteral("Cancel")));
    // The same reference can be clicked again because the first answer left the dialog open.
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintCFWnd::exists());
    EXPECT_EQ(askedOf("print"), 0);
    EXPECT_EQ(Globals::worksheet, 6);
    // Two clicks have counted the one missing clue, and the result is still 1: each count starts
    // afresh.
    EXPECT_EQ(Globals::misscnt, 1);
}

TEST_F(PrintCFWndTest, AtMostThirtyWordsAndAnEmptyList)
{
    Globals::fwcnt = 0;
    for (const char* w : {"OWL", "CAT", "EMU", "HEN", "FOX", "ELK", "RAM", "YAK", "GNU", "APE", "BAT", "COW",
                          "DOG", "EEL", "PIG", "RAT", "ASP", "BEE", "COD", "DAB", "EWE", "JAY", "KOI", "ORC",
                          "ROC", "TIT", "ANT", "BOA", "DOE", "GAR", "HOG", "MOLE", "NEWT", "TOAD"}) {
        // The list is numbered from 1, so the count goes up before the word is stored. It ends at
        // 34, and every word gets a clue so that the missing-clue question does not come up and
        // take the first scripted answer.
        Globals::fwcnt += 1;
        Globals::fwords(Globals::fwcnt) = QString::fromLatin1(w);
        Globals::fclues(Globals::fwcnt) = QStringLiteral("An animal");
    }
    PrintCFWnd& d = open();
    // The four words past the thirtieth are named before the print.
    Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::print(QString())});
    click(d, "PushButton1");
    QApplication::processEvents();
    // 34 words less the limit of 30 leaves four, and the message names them in list order, from
    // the 31st, HOG, on.
    EXPECT_EQ(Globals::ftotalwords, 30);
    EXPECT_TRUE(Dialogs::asked().front().explanation.startsWith(
        QStringLiteral("4 words could not be placed in the puzzle and are left out: HOG, MOLE, NEWT, TOAD.")));

    Globals::fwcnt = 0;
    PrintCFWnd& e = open();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(e, "PushButton1");
    QApplication::processEvents();
    // The record was not cleared after the first print, so the error is looked for at its back.
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Printing Error"));
    // Still the one print from the full list; the empty list added none.
    EXPECT_EQ(askedOf("print"), 1);
}

// The same arrangement for the circle dialog, with worksheet 7.
class PrintCircleWndTest : public FindAWordDialogTest {
protected:
    void SetUp() override
    {
        FindAWordDialogTest::SetUp();
        Globals::worksheet = 7;
    }
    static PrintCircleWnd& open()
    {
        PrintCircleWnd::Show();
        return PrintCircleWnd::instance();
    }
};

TEST_F(PrintCircleWndTest, OpensWithTheHintAndStylesDropIt)
{
    Globals::direction = 1;
    PrintCircleWnd& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Printing Options"));
    EXPECT_EQ(d.size(), QSize(563, 410));
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Circle Find-A-Word Puzzle"));
    // Here the hint is present from the start, where the clue dialog opens without one.
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct9() + hint(4));
    EXPECT_FALSE(d.ctl<QPushButton>("PreviewBtn")->isVisible());
    // Checked apart from visibility, since a hidden Qt button can still be enabled.
    EXPECT_FALSE(d.ctl<QPushButton>("PreviewBtn")->isEnabled());
    click(d, "RadioButton5");
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct10()); // the style's own text, no hint
    click(d, "RadioButton3");
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct10() + hint(8));
}

// The case popup and the Colour box write both their flags; the Border box its own alone, its
// footer going with the circle's print only.
TEST_F(PrintCircleWndTest, CaseAndColourWriteBothTheirFlagsTheBorderItsOwn)
{
    // The two case flags start out different, so the check on flettercase shows that opening the
    // dialog wrote it.
    Globals::lettercase = 1;
    Globals::flettercase = 0;
    Globals::printfooter = false;
    PrintCircleWnd& d = open();
    EXPECT_EQ(d.ctl<QComboBox>("PopupMenu1")->currentText(), QStringLiteral("Uppercase"));
    EXPECT_EQ(Globals::flettercase, 1); // the loaded row runs the popup's handler
    d.ctl<QComboBox>("PopupMenu1")->setCurrentIndex(0);
    EXPECT_EQ(Globals::lettercase, 0);
    EXPECT_EQ(Globals::flettercase, 0);
    click(d, "CheckBox1");
    EXPECT_TRUE(Globals::printborder);
    EXPECT_FALSE(Globals::printfooter) << "the crossword's Footer box is left as it was";
    click(d, "ColourBtn");
    EXPECT_TRUE(Globals::printcolour);
    EXPECT_TRUE(Globals::printpuzzcolour);
    // The border flag goes back to its value before the dialog, while the colour choice stays and
    // the worksheet changes from 7 to 1.
    click(d, "PushButton2");
    QApplication::processEvents();
    EXPECT_FALSE(Globals::printborder); // restored
    EXPECT_FALSE(Globals::printfooter);
    EXPECT_TRUE(Globals::printcolour);
    EXPECT_EQ(Globals::worksheet, 1);
}

TEST_F(PrintCircleWndTest, OkLaysTwentyByEight)
{
    fruit();
    // A size other than the circle's, so that 20 and 8 cannot be left over from before.
    Globals::fxzone = 25;
    Globals::fyzone = 20;
    PrintCircleWnd& d = open();
    click(d, "RadioButton6");
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintCircleWnd::exists());
    EXPECT_EQ(Globals::fxzone, 20);
    EXPECT_EQ(Globals::fyzone, 8);
    EXPECT_EQ(Globals::wordlisttype, 3);
    EXPECT_EQ(Globals::ftotalwords, 6);
    EXPECT_EQ(askedOf("print"), 1);
    // Words are numbered from 1. The count of 6 checked above keeps this loop from passing with
    // nothing to look at.
    for (Globals::Integer n = 1; n <= Globals::ftotalwords; ++n) {
        EXPECT_LE(Globals::flistx(n), 20);
        EXPECT_LE(Globals::flisty(n), 8);
    }
}

} // namespace
