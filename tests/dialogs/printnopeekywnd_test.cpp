// The no-peeky crossword's print dialog: the standard options without the print language,
// never with answer lengths, and the standard crossword's length choice kept.
#include "dialogs/printwnd_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "text/app.h"

#include <algorithm>

using namespace printwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Opens the no-peeky crossword's print dialog, leaves it by OK, Cancel or the close box, and
// checks which Globals come back and which keep their new values. open() sets worksheet 4 and has
// the main window prepare the instructions before Show(), so the dialog finds the opener's text
// and can replace it. The recorded sheets then show what was printed.
class PrintNoPeekyWndTest : public PrintDialogTest {
protected:
    static PrintNoPeekyWnd& open()
    {
        // Needed at every opening, because Cancel leaves the worksheet at 1.
        Globals::worksheet = 4;
        MainWindow1::instance().Instruct();
        PrintNoPeekyWnd::Show();
        return PrintNoPeekyWnd::instance();
    }
};

TEST_F(PrintNoPeekyWndTest, PrintsWithoutAnswerLengthsAndGivesTheChoiceBack)
{
    // Starts true so that both the switch-off during the dialog and the later return can be seen.
    Globals::answerlength = true;
    Globals::savepuzzletitle = QStringLiteral("Kept for the file");
    PrintNoPeekyWnd& d = open();
    // The box is both unticked and disabled, so the user cannot turn the lengths on from here.
    EXPECT_FALSE(checked(d, "AnswerLenBox"));
    EXPECT_FALSE(d.ctl<QWidget>("AnswerLenBox")->isEnabled());
    EXPECT_FALSE(Globals::answerlength);
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("No Peeky Crossword Puzzle"));
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct6());

    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    QApplication::processEvents();
    EXPECT_FALSE(PrintNoPeekyWnd::exists());
    EXPECT_EQ(sheetsSent(), 1u);
    // The no-peeky grid: all 25 cells open white boxes.
    size_t boxes = 0;
    // The whole condition chooses between 1 and 0. A cell not filled in pure white would bring the
    // sum below 25.
    for (const platform::GraphicsOp& op : platform::PrintJob::recordedSheets().front())
        boxes += op.kind == platform::GraphicsOp::FillRect && op.w == 20 && op.color == QColor(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(boxes, 25u);
    EXPECT_TRUE(Globals::answerlength);
    EXPECT_EQ(Globals::savepuzzletitle, QStringLiteral("Kept for the file"));

    // Both other ways out must also give the length choice back. They differ in the worksheet:
    // Cancel sets it to 1, the close box leaves 4.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "close box");
        PrintNoPeekyWnd& e = open();
        EXPECT_FALSE(Globals::answerlength);
        if (cancel)
            click(e, "CancelBtn");
        else
            e.close();
        QApplication::processEvents();
        EXPECT_TRUE(Globals::answerlength);
        EXPECT_EQ(Globals::worksheet, cancel ? 1 : 4);
    }
}

TEST_F(PrintNoPeekyWndTest, ClueStylesGiveTheNoPeekyInstructions)
{
    // A style from an earlier puzzle; the dialog opens on plain clues all the same.
    Globals::wordlisttype = 3;
    PrintNoPeekyWnd& d = open();
    EXPECT_TRUE(checked(d, "RadioButton4"));
    // The opener's text, from the earlier style, gives way to plain clues' own.
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct6());
    // A style change swaps the instructions but leaves the title alone.
    click(d, "RadioButton5");
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct7());
    EXPECT_EQ(Globals::wordlisttype, 2);
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("No Peeky Crossword Puzzle"));
}

TEST_F(PrintNoPeekyWndTest, BorderTicksTheNameEvenWhenCancelled)
{
    Globals::printborder = true;
    Globals::printsolution = false;
    PrintNoPeekyWnd& d = open();
    EXPECT_TRUE(checked(d, "DateCB"));
    click(d, "CheckBox5");
    click(d, "RadioButton1");
    click(d, "CancelBtn");
    // Cancel takes back the solution tick, but the Name flag set at opening and the hints value
    // written by RadioButton1 both stay.
    EXPECT_TRUE(Globals::PrintDate);
    EXPECT_FALSE(Globals::printsolution);
    EXPECT_TRUE(Globals::printpuzzle);
    EXPECT_EQ(Globals::hints, 1);
}

TEST_F(PrintNoPeekyWndTest, TitleTooLongAtSize18StaysOpenAndThenPrintsWithItsSolution)
{
    Globals::titlesize = 18;
    PrintNoPeekyWnd& d = open();
    EXPECT_EQ(d.EditField1()->maxLength(), 42);
    // This tick outlives the refused OK below, which is why the final print has two sheets, the
    // puzzle and its solution.
    click(d, "CheckBox5");
    // The field takes no more than OK prints; OK's own check stands behind it, reached here
    // by widening the field.
    d.EditField1()->setMaxLength(60);
    d.EditField1()->SetText(QString(43, QLatin1Char('n')));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "OKBtn");
    EXPECT_TRUE(PrintNoPeekyWnd::exists());
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Heading Size Error"));
    EXPECT_EQ(Dialogs::asked().back().explanation, QStringLiteral("Puzzle Heading too long for the selected Font size."));
    EXPECT_EQ(Dialogs::asked().back().captions(), QStringList{QStringLiteral("OK")});
    // One character fewer than the refused 43 just fits the limit of 42.
    d.EditField1()->SetText(QString(42, QLatin1Char('n')));
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    EXPECT_EQ(askedOf("print"), 1);
    EXPECT_EQ(sheetsSent(), 2u);
}

} // namespace
