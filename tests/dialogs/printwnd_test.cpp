// The standard crossword's print dialog driven as a user would: File > Print, clicks and
// typing, OK into the print run, Cancel, Escape and the close box.
#include "dialogs/printwnd_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "text/app.h"

#include <QTemporaryDir>

using namespace printwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

using PrintWndTest = PrintDialogTest;

// Opens the dialog through the menu handler and hands it back. The existence check has to come
// before instance(), which creates the dialog when there is none and would hide a handler that
// opened nothing.
PrintWnd& openFromMenu()
{
    MainWindow1::instance()._FilePrint_Action();
    EXPECT_TRUE(PrintWnd::exists());
    PrintWnd& d = PrintWnd::instance();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowModality(), Qt::WindowModal);
    return d;
}

TEST_F(PrintWndTest, FilePrintRefusesAnEmptyPuzzleAndOtherwiseOpensWithTheDefaults)
{
    Globals::totalwords = 0;
    // The answer is queued before the action because the message is asked, and must be answered,
    // while the handler is still running.
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance()._FilePrint_Action();
    EXPECT_FALSE(PrintWnd::exists());
    ASSERT_EQ(askedOf("message"), 1);
    EXPECT_EQ(Dialogs::asked().front().message, QStringLiteral("Printing Error"));

    // Puts the four words back, so the next File Print gets past the check for an empty puzzle.
    crossword();
    Globals::worksheet = 3;
    // With 0 the opener fills in the title and instructions itself; the tests that want stored
    // texts kept set it to 1.
    Globals::loadpuzzle = 0;
    Globals::wordlisttype = 2; // left by an anagram printout
    PrintWnd& d = openFromMenu();
    EXPECT_EQ(Globals::worksheet, 1);
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Crossword Puzzle"));
    // The opener prepared the anagram instructions; the dialog then resets to plain clues,
    // and with them to plain clues' instructions.
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct());
    EXPECT_TRUE(checked(d, "RadioButton4"));
    EXPECT_EQ(Globals::wordlisttype, 1);
}

TEST_F(PrintWndTest, PuzzleFromAFileKeepsItsTitleAndInstructions)
{
    // Marks the puzzle as loaded, so the opener leaves both texts alone. "Stored text" is no
    // default either, so the dialog has no reason to replace it.
    Globals::loadpuzzle = 1;
    Globals::Puzzletitle = QStringLiteral("Stored title");
    Globals::instructions = QStringLiteral("Stored text");
    PrintWnd& d = openFromMenu();
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("Stored title"));
    EXPECT_EQ(d.EditField2()->Text(), QStringLiteral("Stored text"));
}

// What the open loads, and what loading writes back through the handlers.
TEST_F(PrintWndTest, OpenLoadsTheOptions)
{
    // Each case changes some Globals in before and looks at the newly built dialog in check.
    // Several checks read the Globals as well, since filling in the controls can run their
    // handlers and write values back.
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void(PrintWnd&)> check;
    } cases[] = {
        {"grid style", [] { Globals::blackouts = 2; },
         [](PrintWnd& d) { EXPECT_EQ(d.ctl<QComboBox>("PopupMenu1")->currentIndex(), 2); }},
        {"picture in the grid", [] { Globals::blackouts = 3; Globals::newbmp = 1; },
         [](PrintWnd& d) {
             EXPECT_EQ(d.ctl<QComboBox>("PopupMenu1")->currentIndex(), 0);
             EXPECT_EQ(Globals::blackouts, 3); // changes only when the user picks a row
         }},
        {"hint 0", [] { Globals::hints = 0; }, [](PrintWnd& d) { EXPECT_TRUE(checked(d, "RadioButton14")); }},
        {"hint 4", [] { Globals::hints = 4; },
         [](PrintWnd& d) {
             // Hint value 4 has no button in this dialog, so none of the four may be ticked.
             for (const char* b : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton14"})
                 EXPECT_FALSE(checked(d, b)) << b;
         }},
        {"one column", [] { Globals::cluecolumns = 1; }, [](PrintWnd& d) { EXPECT_TRUE(checked(d, "ColumnsBtn1")); }},
        {"border ticks the name", [] { Globals::printborder = true; Globals::PrintDate = false; },
         [](PrintWnd& d) {
             EXPECT_TRUE(checked(d, "DateCB"));
             EXPECT_TRUE(Globals::PrintDate);
         }},
        {"no border, name left alone", [] { Globals::printborder = false; Globals::PrintDate = true; },
         [](PrintWnd& d) {
             // The name box opens unticked without a border, but that does not clear PrintDate:
             // the box and the setting differ until the user clicks.
             EXPECT_FALSE(checked(d, "DateCB"));
             EXPECT_TRUE(Globals::PrintDate);
         }},
        {"solution", [] { Globals::printsolution = true; Globals::printpuzzle = false; Globals::solution = 1; },
         [](PrintWnd& d) {
             EXPECT_TRUE(checked(d, "CheckBox5"));
             // Opening with the solution chosen also switches the puzzle back on and resets the
             // solution value to 0.
             EXPECT_TRUE(Globals::printpuzzle);
             EXPECT_EQ(Globals::solution, 0);
         }},
        {"no answer lengths", [] { Globals::answerlength = false; },
         [](PrintWnd& d) { EXPECT_FALSE(checked(d, "AnswerLenBox")); }},
        {"no-peeky type", [] { Globals::worksheet = 4; Globals::answerlength = true; },
         [](PrintWnd& d) {
             // For worksheet 4 the answer length box is cleared and disabled, and the clearing
             // reaches the setting, which was true just before.
             EXPECT_FALSE(checked(d, "AnswerLenBox"));
             EXPECT_FALSE(d.ctl<QWidget>("AnswerLenBox")->isEnabled());
             EXPECT_FALSE(Globals::answerlength);
         }},
        {"language nl", [] { Globals::PrintLanguage = QStringLiteral("Nl"); },
         [](PrintWnd& d) {
             // The code is matched without regard to case: "Nl" selects row 5, Dutch counted from
             // 0, and is stored again as "nl".
             EXPECT_EQ(d.ctl<QComboBox>("LanguagePopup")->currentIndex(), 5);
             EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("nl"));
         }},
        {"unknown language", [] { Globals::PrintLanguage = QStringLiteral("xx"); },
         [](PrintWnd& d) {
             // An unknown code falls back to the first row, and the setting becomes "Default"
             // instead of keeping the unusable value.
             EXPECT_EQ(d.ctl<QComboBox>("LanguagePopup")->currentIndex(), 0);
             EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("Default"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters. The old dialog must go first, or instance() would return it with its
        // earlier state; then the options are reset, with worksheet and newbmp set by hand because
        // options() does not touch them; only then does the case make its change.
        closeAll();
        options();
        Globals::worksheet = 1;
        Globals::newbmp = 0;
        c.before();
        PrintWnd& d = PrintWnd::instance();
        c.check(d);
    }
}

TEST_F(PrintWndTest, ClueStyleButtonsReplaceTheInstructionsButNotTheTitleField)
{
    PrintWnd& d = openFromMenu();
    d.EditField1()->clear();
    QTest::keyClicks(d.EditField1(), QStringLiteral("My title"));
    click(d, "RadioButton6");
    EXPECT_EQ(Globals::wordlisttype, 3);
    EXPECT_EQ(d.EditField2()->Text(), App::kInstruct2());
    // Typing alone does not reach the stored title. The clue style button replaces the
    // instructions and leaves the typed title in the field, and OK is what copies it to
    // Puzzletitle.
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("Crossword Puzzle"));
    EXPECT_EQ(d.EditField1()->Text(), QStringLiteral("My title"));

    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("My title"));
    EXPECT_EQ(Globals::savepuzzletitle, QStringLiteral("My title"));
    EXPECT_EQ(Globals::saveinstructions, App::kInstruct2());
    EXPECT_EQ(Globals::wordlisttype, 3);
}

// Instructions follow the clue style shown: any default text (another style's, another
// type's, the web page window's) becomes the shown style's default; the user's own stay, at
// the opening and when a clue style is chosen.
TEST_F(PrintWndTest, InstructionsFollowTheClueStyleUnlessTheUserWroteThem)
{
    // before is the stored text, shown is what the dialog must display once it has opened with
    // plain clues.
    struct Case {
        QString before, shown;
    };
    const QString own = QStringLiteral("Work with a partner.\nNo dictionaries!");
    const Case cases[] = {{App::kInstruct1(), App::kInstruct()},
                          {App::kInstruct2(), App::kInstruct()},
                          {App::kHTMLTitleInstructions(), App::kInstruct()},
                          {App::kInstruct7(), App::kInstruct()},
                          {App::kInstruct4() + QStringLiteral(" Level 3"), App::kInstruct()},
                          {App::kInstruct1().trimmed() + QStringLiteral("  "), App::kInstruct()},
                          {own, own},
                          {QString(), QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        crossword();
        Globals::loadpuzzle = 1; // the opener leaves the instructions alone
        // Style 2 is stored, yet the expected text is that of plain clues, because opening resets
        // the style to 1 before the instructions are chosen.
        Globals::wordlisttype = 2;
        Globals::instructions = c.before;
        PrintWnd& d = openFromMenu();
        EXPECT_EQ(d.EditField2()->Text(), c.shown);
        EXPECT_TRUE(checked(d, "RadioButton4"));
        click(d, "RadioButton5");
        // The button switches a default to kInstruct1, while the user's own text stays. An empty
        // field counts as the user's choice and is not filled.
        EXPECT_EQ(d.EditField2()->Text(), c.shown == own || c.shown.isEmpty() ? c.shown : App::kInstruct1());
        // Closes the dialog so that the next round opens a new one and loads its own instructions.
        click(d, "CancelBtn");
    }
    // Typed over a default, the user's words stay through the style buttons and reach OK.
    PrintWnd& d = openFromMenu();
    d.EditField2()->SetText(own);
    // The style changes to 3 all the same; only the text is left alone.
    click(d, "RadioButton6");
    EXPECT_EQ(d.EditField2()->Text(), own);
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    EXPECT_EQ(Globals::instructions, own);
    EXPECT_EQ(Globals::wordlisttype, 3);
}

TEST_F(PrintWndTest, EachChoiceIsWrittenAtOnceAndOkPrintsWithThem)
{
    PrintWnd& d = openFromMenu();
    click(d, "RadioButton5");
    click(d, "RadioButton2");
    click(d, "ColumnsBtn1");
    // Clicks toggle, so the result depends on options(): printclues and answerlength start true
    // and end false, while the other five start false and end true.
    for (const char* box : {"CheckBox2", "CheckBox1", "CheckBox5", "ColourBtn", "CheckBox6", "AnswerLenBox", "CheckBox3"})
        click(d, box);
    // Setting the row in code runs the same handler as a user's choice, so blackouts becomes 3 at
    // once.
    d.ctl<QComboBox>("PopupMenu1")->setCurrentIndex(3);
    using namespace Globals;
    EXPECT_EQ(wordlisttype, 2);
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(cluecolumns, 1);
    EXPECT_TRUE(printwordlist);
    EXPECT_TRUE(printborder);
    EXPECT_TRUE(printsolution);
    EXPECT_TRUE(printpuzzcolour);
    EXPECT_TRUE(printfooter);
    EXPECT_FALSE(answerlength);
    EXPECT_FALSE(printclues);
    EXPECT_EQ(blackouts, 3);
    EXPECT_FALSE(checked(d, "DateCB")); // ticking Border later does not tick the name
    click(d, "DateCB");
    EXPECT_TRUE(PrintDate);

    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    QApplication::processEvents();
    EXPECT_FALSE(PrintWnd::exists());
    EXPECT_EQ(askedOf("print"), 1);
    // printpuzzle was left on and the solution was ticked, which makes one sheet each.
    EXPECT_EQ(sheetsSent(), 2u); // the puzzle and its solution
    EXPECT_EQ(ButtonPressed, QString());
}

TEST_F(PrintWndTest, CancelRestoresTheFourFlagsEscapeTooAndTheCloseBoxNothing)
{
    for (const char* how : {"Cancel", "Escape", "close box"}) {
        SCOPED_TRACE(how);
        closeAll();
        options();
        Globals::worksheet = 1;
        PrintWnd& d = openFromMenu();
        // Changed after opening, so the value at the end tells the ways of closing apart: Cancel
        // and Escape bring it to 1, the close box leaves 4.
        Globals::worksheet = 4;
        click(d, "CheckBox5");
        click(d, "ColourBtn");
        // A marker value: none of the three ways of closing may overwrite it.
        Globals::ButtonPressed = QStringLiteral("Save");
        if (QString::fromLatin1(how) == QLatin1String("Cancel"))
            click(d, "CancelBtn");
        else if (QString::fromLatin1(how) == QLatin1String("Escape"))
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        QApplication::processEvents();
        EXPECT_FALSE(PrintWnd::exists());
        const bool restored = QString::fromLatin1(how) != QLatin1String("close box");
        // The click turned printsolution on, so it is false again after Cancel or Escape and still
        // true after the close box.
        EXPECT_EQ(Globals::printsolution, !restored);
        EXPECT_EQ(Globals::worksheet, restored ? 1 : 4);
        // Colour is not among the four saved flags, so the click on it survives even Cancel.
        EXPECT_TRUE(Globals::printpuzzcolour);
        EXPECT_EQ(Globals::ButtonPressed, QStringLiteral("Save"));
    }
    EXPECT_EQ(askedOf("print"), 0);
}

TEST_F(PrintWndTest, TitleLengthByTitleSize)
{
    Globals::titlesize = 28;
    PrintWnd& d = openFromMenu();
    d.EditField1()->clear();
    QTest::keyClicks(d.EditField1(), QString(37, QLatin1Char('a')));
    // At 28 points 36 characters are let in, so the last of the 37 typed is dropped.
    EXPECT_EQ(d.EditField1()->Text().size(), 36);
    // The field takes no more than OK prints; OK's own check stands behind it, reached here
    // by widening the field.
    d.EditField1()->setMaxLength(60);
    d.EditField1()->SetText(QString(37, QLatin1Char('a')));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "OKBtn");
    // A refused title leaves the dialog open for the user to shorten it, and nothing is sent to
    // the printer.
    EXPECT_TRUE(PrintWnd::exists());
    ASSERT_FALSE(Dialogs::asked().empty());
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Heading Size Error"));
    EXPECT_EQ(askedOf("print"), 0);
    // The limit is expected to follow the new title size, so the dialog has to be opened afresh
    // after titlesize changes.
    closeAll();

    // At 20 points the field stops where the page does: a title typed to its end prints.
    Globals::titlesize = 20;
    PrintWnd& e = openFromMenu();
    e.EditField1()->clear();
    QTest::keyClicks(e.EditField1(), QString(44, QLatin1Char('b')));
    // Of the 44 characters typed 40 remain: the field uses the smaller of the two limits for this
    // size, 44 for the field and 40 for the page.
    EXPECT_EQ(e.EditField1()->Text().size(), 40);
    Dialogs::script(DialogAnswer::print(QString()));
    QTest::keyClick(e.EditField1(), Qt::Key_Return); // Return is OK's
    QApplication::processEvents();
    EXPECT_FALSE(PrintWnd::exists());
    EXPECT_EQ(askedOf("print"), 1);
}

TEST_F(PrintWndTest, TitleSizeOutsideTheTableHoldsTo32AndPrints)
{
    // No title size 22 is in the table, so the limit is 32; a title of just that length must also
    // pass the check made by OK.
    Globals::titlesize = 22;
    PrintWnd& d = openFromMenu();
    EXPECT_EQ(d.EditField1()->maxLength(), 32);
    d.EditField1()->SetText(QString(32, QLatin1Char('c')));
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    EXPECT_EQ(askedOf("print"), 1);
}

TEST_F(PrintWndTest, InstructionsAreCleanedOfCarriageReturns)
{
    // Stored with a carriage return (a puzzle file's line break): shown and printed as a blank.
    Globals::loadpuzzle = 1;
    Globals::instructions = QStringLiteral("A\rB");
    PrintWnd& d = openFromMenu();
    EXPECT_EQ(d.EditField2()->Text(), QStringLiteral("A B"));
    // Moves the cursor to the end of the loaded text first, so that the Return and the C are added
    // after "A B" and not typed in front of it.
    QTest::keyClick(d.EditField2(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(d.EditField2(), Qt::Key_Return);
    QTest::keyClicks(d.EditField2(), QStringLiteral("C"));
    Dialogs::script(DialogAnswer::print(QString()));
    click(d, "OKBtn");
    // A typed Return is a line feed and stays a line break.
    EXPECT_EQ(Globals::instructions, QStringLiteral("A B\nC"));
}

TEST_F(PrintWndTest, InstructionsAreaTakesAt180Characters)
{
    PrintWnd& d = openFromMenu();
    d.EditField2()->clear();
    // One insertion of 200 characters, as a paste would make, is cut to 180. The keys typed next
    // change nothing, so the limit holds for both ways of entering text.
    d.EditField2()->insertPlainText(QString(200, QLatin1Char('i')));
    EXPECT_EQ(d.EditField2()->Text().size(), 180);
    QTest::keyClicks(d.EditField2(), QStringLiteral("xyz"));
    EXPECT_EQ(d.EditField2()->Text().size(), 180);
}

TEST_F(PrintWndTest, ChineseIsNotAvailable)
{
    PrintWnd& d = openFromMenu();
    // Set after opening so that the "Default" expected below is seen to be written by the refusal
    // and is not just left over from options().
    Globals::PrintLanguage = QStringLiteral("fr");
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    // Row 6 is Chinese, counted from 0. The popup is disabled for the user, but setting the row in
    // code still runs its handler.
    d.ctl<QComboBox>("LanguagePopup")->setCurrentIndex(6);
    EXPECT_EQ(Globals::PrintLanguage, QStringLiteral("Default"));
    ASSERT_EQ(askedOf("alert"), 1);
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Not Available"));
}

TEST_F(PrintWndTest, OkPrintsThePuzzleAndTheSolutionIntoAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("crossword.pdf"));
    PrintWnd& d = openFromMenu();
    d.EditField1()->SetText(QStringLiteral("Farmyard Words"));
    click(d, "CheckBox5");
    // The path in the scripted answer sends the print run to a PDF file, which is then read back
    // page by page.
    Dialogs::script(DialogAnswer::print(pdf));
    click(d, "OKBtn");
    const QStringList pages = pdfPages(pdf);
    // Must stop the test on failure, since the pages are indexed below; the list is also empty
    // when the page count cannot be read.
    ASSERT_EQ(pages.size(), 2);
    // The "(3)" after a clue is the answer length, printed because options() leaves answerlength
    // on.
    for (const char* t : {"Farmyard Words", "Across", "Down", "Pet (3)", "Farm animal (3)"})
        EXPECT_TRUE(pages[0].contains(QLatin1String(t))) << t << "\n" << pages[0];
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Solution"))) << pages[1];
    // The answers are on the solution sheet only.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("WOE"))) << pages[0];
    // WOE suits this check because it runs across, so its letters stand on one line of the
    // extracted text, and its clue, "Sorrow", does not contain it.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("WOE"))) << pages[1];
}

} // namespace

namespace {

TEST_F(PrintDialogTest, PrintToolOpensTheDialogLikeFilePrint)
{
    MainWindow1& w = MainWindow1::instance();
    Globals::worksheet = 2;
    w.Toolbar12_Action(w.Toolbar12->item(QStringLiteral("printtool")));
    // Stops here on failure, because instance() below would otherwise create the dialog itself.
    ASSERT_TRUE(PrintWnd::exists());
    EXPECT_TRUE(PrintWnd::instance().isVisible());
    // The tool started from worksheet 2; as with File Print, opening the standard dialog sets it
    // to 1.
    EXPECT_EQ(Globals::worksheet, 1);
}

} // namespace
