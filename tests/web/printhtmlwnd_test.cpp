// The web page options window: what each opening puts in, the colour picks, the clue-style
// buttons, OK's storing and dispatch, Cancel, and the menu command that opens it.
#include "common/testing.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "mainwindow/menu_links.h"
#include "mainwindow/mw_controls.h"
#include "model/globals.h"
#include "text/app.h"
#include "web/printhtmlwnd.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

class WebOptionsTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}, {"CUP", 1, 1, 1, "Tea vessel"}});
        MenuLinks::calls().clear();
    }
    void TearDown() override
    {
        if (PrintHTMLWnd::exists())
            PrintHTMLWnd::instance().CancelBtn_Action();
        ProgramTest::TearDown();
    }
};

TEST_F(WebOptionsTest, FirstOpeningPutsInTheDefaults)
{
    wordlisttype = 3;
    // No title at all, not even the crossword's own copy: the window's default comes in,
    // whatever title an earlier export of the run took.
    Puzzletitle.clear();
    savepuzzletitle.clear();
    instructions = QStringLiteral("Old");
    answerlength = true;
    printhtmlsol = false;
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Web Page Options"));
    EXPECT_EQ(w.size(), QSize(563, 416));
    EXPECT_EQ(wordlisttype, 1);
    EXPECT_TRUE(w.RadioButton4->isChecked());
    EXPECT_EQ(Puzzletitle, QStringLiteral("Web Crossword"));
    EXPECT_EQ(w.EditField1->text(), QStringLiteral("Web Crossword"));
    EXPECT_EQ(instructions, QStringLiteral("Old")) << "the user's own instructions stay";
    EXPECT_TRUE(w.AnswerLenBox->isChecked());
    EXPECT_TRUE(w.PrintHTMLSolCB->isChecked());
    EXPECT_EQ(w.Rectangle9->FillColor, QColor(170, 170, 170));
    EXPECT_EQ(w.Rectangle3->FillColor, QColor(170, 170, 170));
    EXPECT_EQ(w.Rectangle1->FillColor, QColor(255, 255, 255));
    EXPECT_EQ(w.Rectangle2->FillColor, QColor(0, 0, 0));
    EXPECT_EQ(HTMLTitleHexColor, QStringLiteral("AAAAAA"));
    EXPECT_EQ(HTMLBkgndHexColor, QStringLiteral("FFFFFF"));
    EXPECT_EQ(HTMLTextHexColor, QStringLiteral("000000"));
}

// The page is the crossword's: after a jumble was printed, the window opens with the
// crossword's title, not the jumble's; so too after a communicative print once the gallery
// has set the type back to the crossword; after the crossword's own print its title stays.
TEST_F(WebOptionsTest, OpensWithTheCrosswordsTitleAfterAnotherTypesPrint)
{
    struct Case {
        Integer worksheet;
        const char* lastTitle;
        const char* shown;
    };
    const Case cases[] = {
        {8, "Word Jumble", "Our Crossword"},
        {5, "Find-A-Word Puzzle", "Our Crossword"},
        {1, "Communicative Crossword Puzzle", "Our Crossword"},
        {1, "Our Crossword", "Our Crossword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastTitle);
        worksheet = c.worksheet;
        savepuzzletitle = QStringLiteral("Our Crossword");
        Puzzletitle = QString::fromUtf8(c.lastTitle);
        PrintHTMLWnd& w = PrintHTMLWnd::instance();
        EXPECT_EQ(w.EditField1->text(), QString::fromUtf8(c.shown));
        w.CancelBtn_Action();
    }
}

// Any default text (a print dialog's, of any clue style) becomes the window's own default;
// the user's own words stay, also through the clue-style buttons.
TEST_F(WebOptionsTest, DefaultInstructionsBecomeTheWindowsOwn)
{
    const QString web = QStringLiteral("Print the Crossword and complete the puzzle. Check the solution online when completed.");
    for (const QString& before : {App::kInstruct(), App::kInstruct1(), App::kInstruct8(), App::kInstruct3(), web}) {
        SCOPED_TRACE(before.toStdString());
        instructions = before;
        PrintHTMLWnd& w = PrintHTMLWnd::instance();
        EXPECT_EQ(instructions, web);
        EXPECT_EQ(w.EditField2->toPlainText(), web);
        w.CancelBtn_Action();
    }
    // The direction hint a find-a-word's print puts after its instructions tells nothing on
    // the crossword's page: a default stays a default with it, the user's words lose it.
    for (const auto& [before, shown] : {std::pair{App::kInstruct8() + QStringLiteral("(Hint: 4 directions)"), web},
                                        std::pair{QStringLiteral("Do it in pen.(Hint: 2 directions)"),
                                                  QStringLiteral("Do it in pen.")}}) {
        SCOPED_TRACE(before.toStdString());
        instructions = before;
        PrintHTMLWnd& w = PrintHTMLWnd::instance();
        EXPECT_EQ(w.EditField2->toPlainText(), shown);
        w.CancelBtn_Action();
    }
    instructions = QStringLiteral("Do it in pen.");
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    w.RadioButton5->click();
    EXPECT_EQ(w.EditField2->toPlainText(), QStringLiteral("Do it in pen."));
}

TEST_F(WebOptionsTest, PickedColoursAndWhatOkKeeps)
{
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    Dialogs::script(DialogAnswer::pick(QColor(5, 10, 200)));
    EXPECT_FALSE(w.Rectangle2_MouseDown());
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Select a Color for your puzzle TEXT"));
    EXPECT_EQ(Dialogs::asked()[0].color, QColor(0, 0, 0));
    EXPECT_EQ(HTMLTextHexColor, QStringLiteral("050AC8")); // at once
    EXPECT_EQ(w.Rectangle2->FillColor, QColor(5, 10, 200));
    EXPECT_EQ(HTMLTextColor, QColor(0, 0, 0)); // only OK stores the colour itself

    Dialogs::script(DialogAnswer::cancel());
    w.Rectangle9_MouseDown();
    EXPECT_EQ(HTMLTitleHexColor, QStringLiteral("AAAAAA"));

    // A black background confirmed with OK is kept at the next opening.
    Dialogs::script({DialogAnswer::pick(QColor(0, 0, 0)), DialogAnswer::cancel()});
    w.Rectangle1_MouseDown();
    htmltype = 0;
    w.OKBtn_Action(); // the exporter's save dialog is cancelled
    EXPECT_FALSE(PrintHTMLWnd::exists());
    EXPECT_EQ(Dialogs::asked().back().title, QStringLiteral("Export As HTML"));
    EXPECT_EQ(HTMLBkgndColor, QColor(0, 0, 0));
    PrintHTMLWnd& again = PrintHTMLWnd::instance();
    EXPECT_EQ(again.Rectangle1->FillColor, QColor(0, 0, 0));
    EXPECT_EQ(again.Rectangle2->FillColor, QColor(5, 10, 200));
    EXPECT_EQ(HTMLBkgndHexColor, QStringLiteral("000000"));
    EXPECT_EQ(HTMLTextHexColor, QStringLiteral("050AC8"));
}

TEST_F(WebOptionsTest, CancelKeepsPickedStringButNotTheColour)
{
    PrintHTMLWnd::instance().CancelBtn_Action(); // defaults confirmed by nobody
    Dialogs::clear();
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    Dialogs::script(DialogAnswer::pick(QColor(255, 0, 0)));
    w.Rectangle9_MouseDown();
    worksheet = 4;
    w.CancelBtn_Action();
    EXPECT_EQ(ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(HTMLTitleHexColor, QStringLiteral("FF0000"));
    EXPECT_FALSE(PrintHTMLWnd::exists());
    // The next opening shows the colour last confirmed (the default) but keeps the picked
    // string, and the export after it writes the picked colour.
    PrintHTMLWnd& again = PrintHTMLWnd::instance();
    EXPECT_EQ(again.Rectangle9->FillColor, QColor(170, 170, 170));
    EXPECT_EQ(HTMLTitleHexColor, QStringLiteral("FF0000"));
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("p.html"));
    htmltype = 0;
    again.PrintHTMLSolCB->setChecked(false);
    Dialogs::script(DialogAnswer::file(page));
    again.OKBtn_Action();
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("FF0000"));
}

TEST_F(WebOptionsTest, ClueStylesAndSwitches)
{
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    w.AnswerLenBox->setChecked(true);
    EXPECT_TRUE(answerlength);
    w.RadioButton5->click();
    EXPECT_EQ(wordlisttype, 2);
    EXPECT_FALSE(w.AnswerLenBox->isChecked());
    EXPECT_FALSE(answerlength);
    w.AnswerLenBox->setChecked(true);
    w.RadioButton6->click();
    EXPECT_EQ(wordlisttype, 3);
    EXPECT_FALSE(answerlength);
    w.RadioButton4->click();
    EXPECT_EQ(wordlisttype, 1);
    EXPECT_FALSE(w.AnswerLenBox->isChecked()); // Standard does not tick it again
    w.PrintHTMLSolCB->setChecked(false);
    EXPECT_FALSE(printhtmlsol);
}

TEST_F(WebOptionsTest, OkStoresTheFieldsAndRunsTheChosenExporter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    w.EditField1->setText(QStringLiteral(" Don't "));
    w.EditField2->setPlainText(QStringLiteral("It's here\nnow")); // a line feed stays
    w.RadioButton6->click();
    htmltype = 2;
    Dialogs::script({DialogAnswer::file(dir.filePath(QStringLiteral("page.html"))),
                     DialogAnswer::file(dir.filePath(QStringLiteral("sol.html")))});
    w.OKBtn_Action();
    EXPECT_EQ(Puzzletitle, QStringLiteral(" Don't "));
    EXPECT_EQ(instructions, QStringLiteral("It-s here\nnow"));
    EXPECT_EQ(wordlisttype, 3);
    EXPECT_TRUE(printhtmlsol);
    EXPECT_TRUE(ButtonPressed.isEmpty());
    EXPECT_TRUE(MenuLinks::calls().isEmpty());

    // The interactive page with what OK stored, then its solution page, offered beside it.
    QFile page(dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<h2 class=\"ExerciseTitle\"> Don't </h2>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<div id=\"Instructions\">It-s here\nnow</div>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<td id=\"Clue_A_1\" class=\"Clue\">C__T</td>")));
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].defaultName, QStringLiteral("PlayableWebSol.html"));
    EXPECT_EQ(Dialogs::asked()[1].directory, dir.path());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sol.html"))));

    // No solution page after a page that was not written, nor when it is not wanted.
    struct Case {
        DialogAnswer first;
        bool solution;
    };
    for (const Case& c : {Case{DialogAnswer::cancel(), true}, Case{DialogAnswer::file(dir.filePath(QStringLiteral("p2.html"))), false}}) {
        Dialogs::clear();
        PrintHTMLWnd& again = PrintHTMLWnd::instance();
        again.PrintHTMLSolCB->setChecked(c.solution);
        Dialogs::script(c.first);
        again.OKBtn_Action();
        EXPECT_EQ(Dialogs::asked().size(), 1u) << c.solution;
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("p2.html"))));
}

TEST_F(WebOptionsTest, TheMenuCommandOpensTheWindowModal)
{
    MainWindow1& mw = MainWindow1::instance();
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}});
    htmltype = 5;
    mw._ExportAsHTMLStaticWebPage_Action();
    EXPECT_EQ(htmltype, 0);
    ASSERT_TRUE(PrintHTMLWnd::exists());
    EXPECT_TRUE(PrintHTMLWnd::instance().isVisible());
    EXPECT_TRUE(PrintHTMLWnd::instance().isModal());
}

} // namespace

namespace {

// Pictures of the window for the documentation, into the folder VPX_SHOTS names.
TEST_F(WebOptionsTest, WindowPicture)
{
    const QString out = qEnvironmentVariable("VPX_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "only for the documentation pictures";
    PrintHTMLWnd& w = PrintHTMLWnd::instance();
    EXPECT_TRUE(w.grab().save(out + QStringLiteral("/web_options_window.png")));
}

} // namespace
