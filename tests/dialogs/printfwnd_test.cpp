// The find-a-word print dialog: defaults and the direction hint at opening, the style and
// direction buttons, the grid size, OK laying and printing the grid, and Cancel.
#include "dialogs/printfwnd_fixture.h"

#include "text/app.h"

#include <QComboBox>

using namespace printfwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Drives the find-a-word print dialog the way a user would, clicking controls by name and then
// reading back the Globals they write and the sheets the print job recorded. Each test sets its
// Globals before open(), since the dialog takes its starting state from them, and SetUp picks
// worksheet 5 once the shared fixture has put the direction and letter case at known values.
// Answers to message boxes and to the print dialog are scripted before the click that raises them.
// The last test needs no dialog: it puts texts straight to the rule that tells a default
// instruction from a user's own.
class PrintFWndTest : public FindAWordDialogTest {
protected:
    // The grid's cells on a printed sheet: its 20 x 20 outlines.
    static int cellsOf(const std::vector<platform::GraphicsOp>& sheet)
    {
        int n = 0;
        // Each comparison adds 0 or 1. The exact size keeps rectangles of other sizes out of the
        // count, so a 13 x 8 grid must give 104.
        for (const auto& op : sheet)
            n += op.kind == platform::GraphicsOp::Rect && op.w == 20 && op.h == 20;
        return n;
    }
    void SetUp() override
    {
        FindAWordDialogTest::SetUp();
        Globals::worksheet = 5;
    }
    static PrintFWnd& open()
    {
        PrintFWnd::Show();
        return PrintFWnd::instance();
    }
};

TEST_F(PrintFWndTest, TitleLimitFollowsTheTitleSize)
{
    // Only the first element names std::pair; the later braces take their type from it. The limit
    // does not simply grow as the type shrinks: 20 and 24 both allow 40 characters, 16 allows 48,
    // but 14 allows 32.
    for (const auto& [size, limit] : {std::pair{20, 40}, {24, 40}, {16, 48}, {14, 32}}) {
        Globals::titlesize = size;
        PrintFWnd& d = open();
        EXPECT_EQ(d.EditField1()->maxLength(), limit) << size;
        // Closed in each round so that the next open() is a new opening under the next title size.
        closeMine();
    }
}

TEST_F(PrintFWndTest, OpensOnTheDefaultsWithTheHint)
{
    // A leftover title, which must give way to the default heading checked below.
    Globals::Puzzletitle = QStringLiteral("Typed last time");
    Globals::wordlisttype = 1;
    PrintFWnd& d = open();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Find-A-Word Printing Options"));
    EXPECT_EQ(d.size(), QSize(563, 389));
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Find-A-Word Puzzle"));
    // The hint joins the full stop without a blank. Its 8 comes from direction 2, set by the
    // fixture, which also explains RadioButton3 below.
    EXPECT_EQ(d.EditField2()->Text(),
              QStringLiteral("Instructions: Find each word from the wordlist in the puzzle below.(Hint: 8 directions)"));
    EXPECT_TRUE(checked(d, "RadioButton4"));
    EXPECT_TRUE(checked(d, "RadioButton3"));
    EXPECT_EQ(d.ctl<QComboBox>("HorzPopupMenu2")->currentText(), QStringLiteral("20"));
    EXPECT_EQ(d.ctl<QComboBox>("VertPopupMenu2")->currentText(), QStringLiteral("20"));
    EXPECT_EQ(d.ctl<QComboBox>("PopupMenu1")->currentText(), QStringLiteral("Lowercase"));
    closeMine();

    // Styles the buttons do not show: Plain, and a default text becomes Plain's default.
    struct Case {
        Globals::Integer style;
        QString before, shown;
    };
    // Rows one and four start with no text and get the default of the style shown. Row two holds
    // another style's default, which is replaced, while row three's own wording survives and only
    // gains the hint.
    const Case cases[] = {
        {4, QString(), App::kInstruct9()},
        {5, App::kInstruct13(), App::kInstruct9()},
        {5, QStringLiteral("Circle the fruit."), QStringLiteral("Circle the fruit.")},
        {2, QString(), App::kInstruct10()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Globals::wordlisttype = c.style;
        Globals::instructions = c.before;
        // Direction 1 goes with RadioButton2 and a hint of 4; 0 goes with 2 directions and 2 with
        // 8.
        Globals::direction = 1;
        PrintFWnd& e = open();
        EXPECT_EQ(e.EditField2()->Text(), c.shown + hint(4));
        EXPECT_EQ(checked(e, "RadioButton5"), c.style == 2);
        EXPECT_EQ(checked(e, "RadioButton4"), c.style != 2);
        EXPECT_TRUE(checked(e, "RadioButton2"));
        closeMine();
    }
}

TEST_F(PrintFWndTest, StyleAndDirectionButtonsRewriteTheInstructions)
{
    PrintFWnd& d = open();
    d.ctl<QComboBox>("VertPopupMenu2")->setCurrentText(QStringLiteral("7"));
    EXPECT_EQ(Globals::fyzone, 7); // each popup writes its size as it changes
    // Unlike an opening, which keeps the user's wording, a click on a style button overwrites it.
    // The typed text is there to prove that.
    d.EditField2()->SetText(QStringLiteral("typed"));
    click(d, "RadioButton5");
    EXPECT_EQ(Globals::wordlisttype, 2);
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct10() + hint(8));
    d.EditField2()->SetText(QStringLiteral("typed"));
    // A direction button also discards typed text. It rebuilds the default of the current style,
    // here 2 from the click above, with the new hint.
    click(d, "RadioButton1");
    EXPECT_EQ(Globals::direction, 0);
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct10() + hint(2));
    click(d, "RadioButton6"); // Mystery's text has no full stop: the hint follows its last word
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct11() + hint(2));
    d.ctl<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    EXPECT_EQ(Globals::flettercase, 1);
}

TEST_F(PrintFWndTest, OkWithTheSizesUntouchedPrintsA20By20Grid)
{
    fruit();
    // Sizes left from an earlier puzzle. The popups open on 20 whatever these hold, so OK without
    // touching them must give 20 x 20, not 9 x 7.
    Globals::fxzone = 9;
    Globals::fyzone = 7;
    Globals::printclues = true;
    // A carriage return (from a puzzle file) shows and prints as a blank.
    Globals::wordlisttype = 5;
    Globals::instructions = QStringLiteral("Look\rhard.");
    PrintFWnd& d = open();
    EXPECT_EQ(d.EditField2()->Text(), QStringLiteral("Look hard.") + hint(8));
    // Queued before the click, because the print dialog is raised while OK is being handled.
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintFWnd::exists());
    EXPECT_EQ(Globals::fxzone, 20);
    EXPECT_EQ(Globals::fyzone, 20);
    EXPECT_EQ(Globals::ftotalwords, 6);
    // OK stores the text as the field shows it, with the hint included and the carriage return
    // already turned into a blank.
    EXPECT_EQ(Globals::instructions, QStringLiteral("Look hard.") + hint(8));
    EXPECT_EQ(Globals::wordlisttype, 1); // Plain, as shown
    EXPECT_EQ(Globals::preview, 0);
    EXPECT_EQ(Globals::worksheet, 5);
    ASSERT_EQ(sheetsSent(), 1u);
    EXPECT_EQ(cellsOf(platform::PrintJob::recordedSheets()[0]), 400);
}

TEST_F(PrintFWndTest, SizePopupsChooseTheGrid)
{
    fruit();
    for (const auto& [across, down] : {std::pair{25, 20}, {6, 6}, {13, 8}}) {
        // Cleared so that sizes from the previous round cannot pass for this one's.
        Globals::fxzone = Globals::fyzone = 0;
        PrintFWnd& d = open();
        d.ctl<QComboBox>("HorzPopupMenu2")->setCurrentText(QString::number(across));
        d.ctl<QComboBox>("VertPopupMenu2")->setCurrentText(QString::number(down));
        Dialogs::script(DialogAnswer::print(QString()));
        click(d, "PushButton1");
        QApplication::processEvents();
        EXPECT_EQ(Globals::fxzone, across);
        EXPECT_EQ(Globals::fyzone, down);
        // The product alone would not notice across and down being swapped; the two checks above
        // do. The expected counts are 500, 36 and 104.
        EXPECT_EQ(cellsOf(platform::PrintJob::recordedSheets().at(0)), across * down);
    }
}

TEST_F(PrintFWndTest, NothingPlacedIsAPrintingError)
{
    // With no words there is nothing to lay. OK still closes the dialog, unlike a refused title,
    // and a message appears in place of the print dialog.
    Globals::fwcnt = 0;
    PrintFWnd& d = open();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintFWnd::exists());
    // An ASSERT, because back() below needs at least one recorded question.
    ASSERT_EQ(askedOf("message"), 1);
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Printing Error"));
    EXPECT_EQ(Dialogs::asked().back().explanation, QStringLiteral("There is no puzzle to print yet."));
    EXPECT_EQ(askedOf("print"), 0);
}

TEST_F(PrintFWndTest, TitleTooLongForItsSizeStaysOpen)
{
    fruit();
    Globals::titlesize = 20;
    PrintFWnd& d = open();
    d.EditField1()->clear();
    // Fifty keystrokes stop at 40, the field's limit for size 20.
    QTest::keyClicks(d.EditField1(), QString(50, QLatin1Char('t')));
    EXPECT_EQ(d.EditField1()->Text().size(), 40);
    // OK's own check stands behind the field; reached here by widening the field.
    d.EditField1()->setMaxLength(60);
    d.EditField1()->SetText(QString(44, QLatin1Char('t')));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "PushButton1");
    QApplication::processEvents();
    // The test must stop here if the dialog has closed, since d is used again below.
    ASSERT_TRUE(PrintFWnd::exists());
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Heading Size Error"));
    EXPECT_EQ(askedOf("print"), 0);
    // Exactly 40 is still accepted, so the limit is inclusive.
    d.EditField1()->SetText(QString(40, QLatin1Char('t')));
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintFWnd::exists());
    // The count covers the whole test: the refused attempt asked for no print, the second asked
    // once.
    EXPECT_EQ(askedOf("print"), 1);
}

TEST_F(PrintFWndTest, CancelEscapeAndTheCloseBox)
{
    Globals::printborder = true;
    Globals::PrintDate = false;
    PrintFWnd& d = open();
    EXPECT_TRUE(checked(d, "DateCB")); // Name follows Border
    // Opening the dialog writes the Name flag at once, without waiting for OK.
    EXPECT_TRUE(Globals::PrintDate);
    click(d, "CheckBox5");
    click(d, "ColourBtn");
    click(d, "CheckBox1");
    EXPECT_TRUE(Globals::printsolution);
    EXPECT_TRUE(Globals::printpuzzle);
    EXPECT_FALSE(Globals::printborder);
    // Changed behind the dialog's back, so that Cancel has a difference to restore: the flag was
    // true at opening.
    Globals::printpuzzle = false;
    click(d, "PushButton2");
    QApplication::processEvents();
    EXPECT_FALSE(PrintFWnd::exists());
    EXPECT_FALSE(Globals::printsolution);
    EXPECT_TRUE(Globals::printpuzzle);
    EXPECT_TRUE(Globals::printborder);
    EXPECT_TRUE(Globals::printpuzzcolour); // not one of the four flags
    EXPECT_EQ(Globals::worksheet, 1);
    EXPECT_EQ(Globals::ButtonPressed, QStringLiteral("Cancel"));

    // Escape is Cancel; the close box restores nothing.
    for (bool escape : {true, false}) {
        // Set again in each round, because Cancel changes the worksheet and the button name, and
        // the solution flag must start false for the click to turn it on.
        Globals::worksheet = 5;
        Globals::ButtonPressed.clear();
        Globals::printsolution = false;
        PrintFWnd& e = open();
        click(e, "CheckBox5");
        if (escape)
            QTest::keyClick(&e, Qt::Key_Escape);
        else
            e.close();
        QApplication::processEvents();
        EXPECT_FALSE(PrintFWnd::exists());
        // After Escape the tick is undone and the worksheet goes back to 1. After close() the
        // solution flag stays true, the worksheet stays 5 and no button name is recorded.
        EXPECT_EQ(Globals::printsolution, !escape);
        EXPECT_EQ(Globals::worksheet, escape ? 1 : 5);
        EXPECT_EQ(Globals::ButtonPressed, escape ? QStringLiteral("Cancel") : QString());
    }
}

} // namespace

namespace {

// The default texts are the page routines' own: the program's, with its window.
class FindAWordDefaults : public FindAWordDialogTest {};

TEST_F(FindAWordDefaults, DefaultTextsOfEveryKindWithOrWithoutTheHint)
{
    Globals::PrintLanguage = QStringLiteral("Default");
    struct Case {
        QString text;
        bool isDefault;
    };
    // A hint is disregarded only at the end of a text, with or without a line feed after it. Words
    // following it, or following the default itself, make the text the user's own. A hint alone
    // and an empty text are not defaults either.
    const Case cases[] = {
        {App::kInstruct9(), true},
        {App::kInstruct12() + QStringLiteral("(Hint: 4 directions)"), true},
        {App::kInstruct9() + QStringLiteral("(Hint: 2 directions)\n"), true},
        {App::kInstruct() + QStringLiteral("(Hint: 8 directions)"), true},
        {QStringLiteral("Circle the fruit.(Hint: 2 directions)"), false},
        {QStringLiteral("(Hint: 2 directions)"), false},
        {App::kInstruct9() + QStringLiteral("(Hint: 2 directions) Good luck!"), false},
        {App::kInstruct1(), true}, // the anagram crossword's, ending in a line feed
        {App::kInstruct13(), true},
        {App::kHTMLTitleInstructions(), true},
        {QStringLiteral("Instructions: Unscramble each word in the puzzle using the clues to help."), true},
        {QStringLiteral("Circle the fruit."), false},
        {App::kInstruct9() + QStringLiteral(" Good luck!"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintOptionRules::isDefaultInstructions(c.text), c.isDefault) << c.text;
}

} // namespace
