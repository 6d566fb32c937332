// The interactive crossword page and its solution page: the lines written, the escaping of
// puzzle texts into markup and script, the background picture, the save dialogs and failed
// writes. What the page does in a browser is checked by cases/interactive_page.mjs.
#include "common/testing.h"
#include "print/crossword_fixture.h"
#include "web/pagefile.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "text/letters.h"
#include "web/interactivepage.h"
#include "web/printhtmlwnd.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

using webtest::readLines;

// Fixture for the page tests. Each test starts from the same three-word puzzle and page settings
// in the program's globals, changes what it needs, queues the dialog answers and runs an export on
// MainWindow1. What the export wrote is then read back from the temporary folder line by line.
// Answers have to be queued before the export starts, because it asks while it runs.
class InteractivePageTest : public vpxtest::ProgramTest {
protected:
    // The base class goes first, so the puzzle and settings below are the last values written
    // before the test body runs.
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test exports into a folder
        // that was not created.
        ASSERT_TRUE(dir.isValid());
        // "Tiny": 5 x 5, CAT across and CUP down from the top left cell, TOP down from the third.
        printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Feline pet"}, {"CUP", 1, 1, 1, "Tea vessel"},
                                   {"TOP", 3, 1, 1, "Spinning toy"}});
        // With 1 the page export runs; RefusedCancelledAndFailedExports sets 5 and is turned away.
        worksheet = 1;
        // Form 1 puts the typed clue texts into the clue lists; ClueForms goes through other
        // values.
        wordlisttype = 1;
        Puzzletitle = QStringLiteral("Tiny");
        // Has to be empty for "Tiny" to show on the solution page: a saved title that is not empty
        // wins over Puzzletitle there.
        savepuzzletitle.clear();
        instructions = QStringLiteral("Fill in the grid.");
        HTMLTextHexColor = QStringLiteral("000000");
        printhtmlsol = false;
        // Tests that check that the export leaves this value alone set it to 1 first, so that it
        // differs from this start.
        solution = 0;
    }
    // Only joins the names. Folders within `name` are not created, which the failed-write tests
    // rely on.
    QString path(const QString& name) const { return dir.filePath(name); }
    // Saves the solution page as `name` in the test folder and returns its lines. Only the save
    // dialog is answered, so a test that expects an error message has to queue its own answers
    // instead.
    QStringList solutionTo(const QString& name)
    {
        Dialogs::script(DialogAnswer::file(path(name)));
        MainWindow1::instance().ExportHTMLP2Solution();
        return readLines(path(name));
    }
    // Exports the interactive page to `name` in the test folder; its lines, empty when none.
    QStringList pageTo(const QString& name, bool* written = nullptr)
    {
        // One answer is enough as long as no Clipart is set; with a picture the export asks a
        // further question.
        Dialogs::script(DialogAnswer::file(path(name)));
        const bool ok = MainWindow1::instance().ExportHTMLP4();
        if (written)
            *written = ok;
        // Read even after a failed export, so a caller that cares about success passes `written`.
        return readLines(path(name));
    }
    QTemporaryDir dir;
};

// The lines from the one equal to `first` on, `count` of them.
QStringList linesFrom(const QStringList& page, const QString& first, int count)
{
    // Compares whole lines, not parts of them. A missing first line gives an empty list, so the
    // comparison in the test fails with a readable difference instead of reading at index -1; near
    // the end of the page fewer than `count` lines come back.
    const qsizetype at = page.indexOf(first);
    return at < 0 ? QStringList() : page.mid(at, count);
}

// The style sheet's body rule, its declarations only.
QStringList bodyRule(const QStringList& page)
{
    const qsizetype at = page.indexOf(QStringLiteral("body{"));
    const qsizetype end = page.indexOf(QStringLiteral("}"), at);
    return at < 0 || end < 0 ? QStringList() : page.mid(at + 1, end - at - 1);
}

// %1 takes the letter as it stands in the page, so a test for a special character passes the
// escaped form. The empty cell below has no placeholder and is used without arg().
const QString kLetterCell = QStringLiteral("<TD BGCOLOR=#ccccff WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>%1</CENTER></FONT></TD>");
const QString kEmptyCell = QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
// `answer` must already be escaped. The colour fills both %1 places with one arg() call, and the
// answer is put in last, so a percent sign in it cannot be taken for a placeholder.
QString answerRow(int number, const QString& answer, const QString& colour = QStringLiteral("000000"))
{
    // answerRow(1, "CAT") gives the number cell "1." and the answer cell " CAT", both in colour
    // 000000.
    return QStringLiteral("<TD WIDTH=50><FONT COLOR=#%1>%2.  &nbsp;</TD><TD><FONT COLOR=#%1> %3</TD>").arg(colour).arg(number).arg(answer);
}

// Pins the solution page by line position, so a line added or dropped anywhere shifts every index
// after it and has to be carried through the numbers below.
TEST_F(InteractivePageTest, SolutionPageLines)
{
    // The save dialog is expected to open in this folder.
    currentdir = dir.path();
    const QStringList s = solutionTo(QStringLiteral("PlayableWebSol.html"));
    // Fatal, since the fixed indexes below would otherwise read past the end of a shorter page.
    ASSERT_EQ(s.size(), 76);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& ask = Dialogs::asked()[0];
    EXPECT_EQ(ask.title, QStringLiteral("List Web Page"));
    EXPECT_EQ(ask.message, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(ask.defaultName, QStringLiteral("PlayableWebSol.html"));
    EXPECT_EQ(ask.directory, dir.path());

    EXPECT_EQ(s.mid(0, 10), (QStringList{"<HTML>", "<HEAD>",
                                         "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">",
                                         "<TITLE>Vorpalix V6.0</TITLE>", "</HEAD>",
                                        "<BODY BGCOLOR=#FFFFFF>", "<CENTER>",
                                        "<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>",
                                        "<TR ALIGN=CENTER>",
                                        "<TD><FONT COLOR=#000066 SIZE=5><B><FONT SIZE=5><B> Tiny Solution</B></FONT><BR></B></FONT></TD>"}));
    // The first grid row: CAT fills three of the five columns and the other two are empty cells. A
    // row takes seven lines: its opening, five cells and its closing.
    EXPECT_EQ(s.mid(13, 9), (QStringList{"<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>", "<TR ALIGN=CENTER>",
                                         kLetterCell.arg("C"), kLetterCell.arg("A"), kLetterCell.arg("T"), kEmptyCell,
                                         kEmptyCell, "</TR>", "<TR ALIGN=CENTER>"}));
    EXPECT_EQ(s[49], QStringLiteral("</TABLE>"));
    // In the across list one answer takes three lines, 53 to 55: row opening, text, row closing.
    EXPECT_EQ(s.mid(50, 8), (QStringList{"<TABLE WIDTH=\"700\">", "<TR VALIGN=TOP>",
                                         "<P><FONT COLOR=#000000 SIZE=4><B>Across Answers:</B><BR></P>", "<TR VALIGN=TOP>",
                                         answerRow(1, "CAT"), "</TR>", "</TABLE>", "<P>&nbsp;</P>"}));
    EXPECT_EQ(s[60], QStringLiteral("<P><FONT COLOR=#000000 SIZE=4><B>Down Answers:</B><BR></P>"));
    EXPECT_EQ(s[62], answerRow(1, "CUP"));
    // Three lines after CUP at 62, one list row further. TOP has number 2 because it starts in the
    // third cell of the top row, after the cell that CAT and CUP share.
    EXPECT_EQ(s[65], answerRow(2, "TOP"));
    EXPECT_EQ(s.mid(67, 3), (QStringList{"</TABLE>", "<P>", "<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>"}));
    EXPECT_TRUE(s[71].contains(QStringLiteral(">Visit The Vorpalix Home Page</A></CENTER></B></FONT></TD>")));
    EXPECT_EQ(s.mid(73), (QStringList{"</TABLE>", "</BODY>", "</HTML>"}));
    EXPECT_EQ(currentdir, dir.path());
}

// The lists come from a numbering made for this page, never from an earlier one.
TEST_F(InteractivePageTest, SolutionPageNumbersTheCluesItself)
{
    // Wrong across and down counts are planted here. The export has to replace them with 1 (CAT)
    // and 2 (CUP and TOP), which the last two checks read back.
    ac = 0;
    dc = 0;
    const QStringList s = solutionTo(QStringLiteral("sol.html"));
    EXPECT_TRUE(s.contains(answerRow(1, "CAT")));
    EXPECT_TRUE(s.contains(answerRow(2, "TOP")));
    EXPECT_EQ(ac, 1);
    EXPECT_EQ(dc, 2);
}

// Asks for the page's lines directly, without a dialog or a file, so many combinations can be
// tried cheaply.
TEST_F(InteractivePageTest, SolutionPageTitleColourAndEscaping)
{
    struct Case {
        const char* saved;
        const char* title;
        const char* colour;
        const char* heading;
        const char* written;
    };
    // The first case shows the typed title and a valid colour passing through. The second shows
    // that a saved title wins and that an empty colour becomes 000000. The third shows a title
    // escaped for markup, and a colour holding a quote replaced by 000000 as a whole rather than
    // cut to its first digits.
    for (const Case& c : {Case{"", "Tiny", "123ABC", "Tiny", "123ABC"},
                          Case{"Kept", "Typed", "", "Kept", "000000"},
                          Case{"", "<b>R&D</b>", "00\" onload=\"x", "&lt;b&gt;R&amp;D&lt;/b&gt;", "000000"}}) {
        savepuzzletitle = QString::fromUtf8(c.saved);
        Puzzletitle = QString::fromUtf8(c.title);
        HTMLTextHexColor = QString::fromUtf8(c.colour);
        const QStringList s = WebPages::playableSolutionPage();
        EXPECT_EQ(s[9], QStringLiteral("<TD><FONT COLOR=#000066 SIZE=5><B><FONT SIZE=5><B> ") + QString::fromUtf8(c.heading)
                            + QStringLiteral(" Solution</B></FONT><BR></B></FONT></TD>"))
            << c.title;
        // The heading of the down list stands for the text colour; the title line above it has its
        // own fixed colour.
        EXPECT_TRUE(s.contains(QStringLiteral("<P><FONT COLOR=#%1 SIZE=4><B>Down Answers:</B><BR></P>").arg(c.written))) << c.colour;
    }
    // Letters and answers as stored, as text: markup in them is shown, not obeyed.
    printtest::layWords(5, 5, {{"A<B", 1, 1, 2, ""}});
    // The new word needs its number before the lines are asked for, as this path does not go
    // through the export.
    MainWindow1::instance().cluenum();
    const QStringList s = WebPages::playableSolutionPage();
    EXPECT_EQ(s[16], kLetterCell.arg("&lt;"));
    EXPECT_TRUE(s.contains(answerRow(1, "A&lt;B")));
}

// Neither a cancelled dialog nor a failed write may change the remembered folder; only a
// successful save does.
TEST_F(InteractivePageTest, SolutionPageCancelAndFailedWrite)
{
    // A folder that no answer in this test leads to, so any change to currentdir shows.
    currentdir = QStringLiteral("/nowhere/remembered");
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportHTMLP2Solution();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(currentdir, QStringLiteral("/nowhere/remembered"));

    // An ordinary file in the place of a folder: a path that goes through it cannot be opened for
    // writing, whatever rights the user running the test has.
    QFile blocker(path(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Dialogs::clear();
    // The second answer closes the error message that the failed write brings up.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("notafolder/sol.html"))), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ExportHTMLP2Solution();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
    // The reason's wording can differ between systems, so the test only asks that there is one.
    EXPECT_FALSE(Dialogs::asked()[1].explanation.isEmpty());
    EXPECT_EQ(currentdir, QStringLiteral("/nowhere/remembered"));
}

// The placeholders are clue number, row and column, with rows and columns counted from 0.
// kNumbered.arg(2).arg(0).arg(2) is the cell where TOP starts: clue 2, row 0, column 2, with the
// id L_0_2. The number and the letter both call ShowClue with the same three values.
const QString kNumbered = QStringLiteral(
    "<td class=\"NumLetterCell\"><a href=\"javascript:void(0);\" class=\"GridNum\" onclick=\"ShowClue(%1,%2,%3)\">%1</a>"
    "<span class=\"NumLetterCellText\" id=\"L_%2_%3\" onclick=\"ShowClue(%1,%2,%3)\">&nbsp;&nbsp;&nbsp;</span></td>");
// Here %1 is the row and %2 the column, unlike in the numbered cell, where the clue number comes
// first. Such a cell has no click handler.
const QString kPlain = QStringLiteral("<td class=\"LetterOnlyCell\"><span id=\"L_%1_%2\">&nbsp;</span></td>");
const QString kBlank = QStringLiteral("<td class=\"BlankCell\">&nbsp;</td>");

// The full check of the page for Tiny: dialog, head, script arrays, grid and clue lists. Most
// blocks are found by their first line, so text added elsewhere in the page does not disturb them.
TEST_F(InteractivePageTest, PageOfTheTinyCrossword)
{
    // Set apart from the fixture's 0, so that the check after the export shows the value was
    // restored and not merely left at its start.
    solution = 1;
    bool written = false;
    const QStringList p = pageTo(QStringLiteral("tiny.html"), &written);
    EXPECT_TRUE(written);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& ask = Dialogs::asked()[0];
    EXPECT_EQ(ask.title, QStringLiteral("Export As Web Page"));
    EXPECT_EQ(ask.message, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(ask.defaultName, QStringLiteral("WebPage.html"));
    // This test sets no folder itself, so the dialog opens in the Documents folder of the test
    // home. VPX_BINARY_DIR has to be defined as a string literal for the two parts to join.
    EXPECT_EQ(ask.directory, QStringLiteral(VPX_BINARY_DIR "/testhome/Documents"));
    EXPECT_EQ(ask.filter, QStringLiteral("text/html (*.htm *.html)"));
    // After a successful save the folder of the chosen file is remembered.
    EXPECT_EQ(currentdir, dir.path());
    EXPECT_EQ(solution, 1); // put back

    // Guards the indexing that follows, including the one counted back from the end.
    ASSERT_GT(p.size(), 40);
    EXPECT_EQ(p.mid(0, 13), (QStringList{
                                "<?xml version=\"1.0\"?>",
                                "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"xhtml11.dtd\">",
                                "<html xmlns=\"http://www.w3.org/1999/xhtml\"",
                                "xml:lang=\"en\"><head>",
                                "<meta name=\"author\" content=\"username here\"></meta>",
                                "<meta name=\"keywords\" content=\"puzzle name here\"></meta>",
                                "<link rel=\"schema.DC\" href=\"http://purl.org/dc/elements/1.1/\" />",
                                "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>",
                                "<title>", "Tiny", "</title>", "<style type=\"text/css\">", "body{"}));
    EXPECT_EQ(p.last(), QStringLiteral("</html>"));
    EXPECT_EQ(p[p.size() - 2], QStringLiteral("</body>"));

    // Three arrays of one opening line and five rows make 18 lines. The first index is the row:
    // L[1] holds the second letters of CUP and TOP, U in column 0 and O in column 2. A cell
    // without a letter is an empty string in L, while a cell without a number is '0' in CL. G
    // starts with an empty string for every cell.
    EXPECT_EQ(linesFrom(p, QStringLiteral("L = new Array();"), 18),
              (QStringList{"L = new Array();", "L[0] = new Array('C','A','T','','');", "L[1] = new Array('U','','O','','');",
                           "L[2] = new Array('P','','P','','');", "L[3] = new Array('','','','','');",
                           "L[4] = new Array('','','','','');", "CL = new Array();", "CL[0] = new Array('1','0','2','0','0');",
                           "CL[1] = new Array('0','0','0','0','0');", "CL[2] = new Array('0','0','0','0','0');",
                           "CL[3] = new Array('0','0','0','0','0');", "CL[4] = new Array('0','0','0','0','0');",
                           "G = new Array();", "G[0] = new Array('','','','','');", "G[1] = new Array('','','','','');",
                           "G[2] = new Array('','','','','');", "G[3] = new Array('','','','','');",
                           "G[4] = new Array('','','','','');"}));
    // The script goes straight on with the checking, then closes the head.
    EXPECT_EQ(p[p.indexOf(QStringLiteral("G[4] = new Array('','','','','');")) + 3], QStringLiteral("function CheckAnswers(){"));

    // In row 0 the first and third cells carry the numbers 1 and 2, the A between them is a plain
    // letter cell, and the last two are blank. Row 1 has letters but no word starts there, so it
    // has no numbered cell.
    EXPECT_EQ(linesFrom(p, QStringLiteral("<table class=\"CrosswordGrid\">"), 4),
              (QStringList{"<table class=\"CrosswordGrid\">", "<tbody>",
                           "<tr id=\"Row_0\">" + kNumbered.arg(1).arg(0).arg(0) + kPlain.arg(0).arg(1) + kNumbered.arg(2).arg(0).arg(2)
                               + kBlank + kBlank + "</tr>",
                           "<tr id=\"Row_1\">" + kPlain.arg(1).arg(0) + kBlank + kPlain.arg(1).arg(2) + kBlank + kBlank + "</tr>"}));
    // The table line, the body line and rows 0 to 3 come first, so row 4 is six lines below the
    // table line.
    EXPECT_EQ(p[p.indexOf(QStringLiteral("<table class=\"CrosswordGrid\">")) + 6], QStringLiteral("<tr id=\"Row_4\">") + kBlank
                                                                                          + kBlank + kBlank + kBlank + kBlank + "</tr>");
    // Ids are built from the direction and the clue number. CAT and CUP share the number 1 and
    // stay apart through the A and D in Clue_A_1 and Clue_D_1.
    EXPECT_EQ(linesFrom(p, QStringLiteral("<table id=\"Clues\" style=\"display: table;\">"), 22),
              (QStringList{"<table id=\"Clues\" style=\"display: table;\">", "<tbody>", "<tr>", "<td>",
                           "<table class=\"ClueList\">", "<tbody id=\"CluesAcross\">",
                           "<tr><td colspan=\"2\"><h3 class=\"ExerciseSubtitle\" id=\"CluesAcrossLabel\">Across</h3></td></tr>",
                           "<tr><td class=\"ClueNum\">1. </td><td id=\"Clue_A_1\" class=\"Clue\">Feline pet</td></tr>", "</tbody>",
                           "</table>", "</td>", "<td>", "<table class=\"ClueList\">", "<tbody id=\"CluesDown\">",
                           "<tr><td colspan=\"2\"><h3 class=\"ExerciseSubtitle\" id=\"CluesDownLabel\">Down</h3></td></tr>",
                           "<tr><td class=\"ClueNum\">1. </td><td id=\"Clue_D_1\" class=\"Clue\">Tea vessel</td></tr>",
                           "<tr><td class=\"ClueNum\">2. </td><td id=\"Clue_D_2\" class=\"Clue\">Spinning toy</td></tr>",
                           "</tbody>", "</table>", "</td>", "</tr>", "</tbody>"}));
    // Number 2 starts only a down word, so the across list must not have an entry for it.
    EXPECT_FALSE(p.join('\n').contains(QStringLiteral("Clue_A_2")));
    EXPECT_TRUE(p.contains(QStringLiteral("<h2 class=\"ExerciseTitle\">Tiny</h2>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<div id=\"Instructions\">Fill in the grid.</div>")));
    // Below the grid: the one Check button, then the clue tables.
    const qsizetype check = p.indexOf(QStringLiteral("</table>"), p.indexOf(QStringLiteral("<table class=\"CrosswordGrid\">"))) + 1;
    // Only the beginning of the button line is pinned; its other attributes may change without
    // failing this test.
    EXPECT_TRUE(p[check].startsWith(QStringLiteral("<button id=\"CheckButton2\" class=\"FuncButton\" ")));
    EXPECT_EQ(p[check + 1], QStringLiteral("<table id=\"Clues\" style=\"display: table;\">"));
    // No grid picture: no question, and the body rule keeps its six declarations.
    EXPECT_EQ(bodyRule(p).size(), 6);
}

// Shows what wordlisttype does to the clue column. The numbers and ids stay the same in every
// form.
TEST_F(InteractivePageTest, ClueForms)
{
    struct Case {
        Integer form;
        QStringList shown; // CAT, CUP, TOP
    };
    // Form 1 shows the typed clue, form 3 the first and last letter with two underscores between
    // them, so CAT gives C__T, and form 7 leaves the text empty but keeps the row.
    for (const Case& c : {Case{1, {"Feline pet", "Tea vessel", "Spinning toy"}}, Case{3, {"C__T", "C__P", "T__P"}},
                          Case{7, {"", "", ""}}}) {
        wordlisttype = c.form;
        const QString text = pageTo(QStringLiteral("p.html")).join('\n');
        EXPECT_TRUE(text.contains(QStringLiteral("<td id=\"Clue_A_1\" class=\"Clue\">") + c.shown[0] + "</td>")) << c.form;
        EXPECT_TRUE(text.contains(QStringLiteral("<td id=\"Clue_D_1\" class=\"Clue\">") + c.shown[1] + "</td>")) << c.form;
        EXPECT_TRUE(text.contains(QStringLiteral("<td id=\"Clue_D_2\" class=\"Clue\">") + c.shown[2] + "</td>")) << c.form;
        // Clears the record of this export's dialogs before the next form is scripted.
        Dialogs::clear();
    }
    // Scrambled: the word's own letters in some order, and no length added.
    wordlisttype = 2;
    // Switched on to prove that it has no effect here: a length after the scrambled word would
    // leave extra characters in the comparison below.
    answerlength = true;
    const QStringList p = pageTo(QStringLiteral("p.html"));
    const QString prefix = QStringLiteral("<tr><td class=\"ClueNum\">2. </td><td id=\"Clue_D_2\" class=\"Clue\">");
    const auto row = std::find_if(p.begin(), p.end(), [&](const QString& l) { return l.startsWith(prefix); });
    // Has to stop the test, as the next line reads through the iterator.
    ASSERT_NE(row, p.end());
    QString shown = row->mid(prefix.size());
    shown.chop(QStringLiteral("</td></tr>").size());
    // The scrambled order is not fixed, so the letters are sorted before comparing: any order of
    // TOP becomes OPT. A missing, doubled or added character still fails.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, QStringLiteral("OPT"));
}

// Puzzle texts go into markup escaped and into the script as string literals, so none can
// change what the page does; plain texts come out as typed.
TEST_F(InteractivePageTest, PuzzleTextsCannotChangeThePage)
{
    // The two titles differ on purpose: the saved one belongs in the page's title element and this
    // one in the visible heading, so a mix-up would show.
    Puzzletitle = QStringLiteral("</title><script>x()</script>");
    savepuzzletitle = QStringLiteral("R&D <1>");
    // The line break is kept in the page, which is why the check below expects the instructions on
    // two lines.
    instructions = QStringLiteral("Type \"A\" & <b>go</b>\nnow");
    clist(1) = QStringLiteral("<img src=x onerror=\"document.title='X'\">");
    // Text that looks like a placeholder or a replacement pattern has to arrive as typed, with
    // only the ampersand escaped. If clue text were run through another round of filling in, it
    // would be altered here.
    clist(2) = QStringLiteral("{{Grid}} $& [strClue]");
    // letter() takes the column first and then the row, both from 1, while the script's arrays
    // take the row first, from 0: letter(2, 1) is the second entry of L[0], and letter(1, 2)
    // further down is the first entry of L[1].
    letter(2, 1) = QStringLiteral("'");
    letter(3, 1) = QStringLiteral("\\");
    letter(1, 2) = QStringLiteral("</script>");
    const QStringList p = pageTo(QStringLiteral("p.html"));
    EXPECT_EQ(p.mid(8, 3), (QStringList{"<title>", "R&amp;D &lt;1&gt;", "</title>"}));
    EXPECT_TRUE(p.contains(QStringLiteral("<h2 class=\"ExerciseTitle\">&lt;/title&gt;&lt;script&gt;x()&lt;/script&gt;</h2>")));
    EXPECT_EQ(linesFrom(p, QStringLiteral("<div id=\"Instructions\">Type &quot;A&quot; &amp; &lt;b&gt;go&lt;/b&gt;"), 2),
              (QStringList{"<div id=\"Instructions\">Type &quot;A&quot; &amp; &lt;b&gt;go&lt;/b&gt;", "now</div>"}));
    EXPECT_TRUE(p.contains(QStringLiteral(
        "<tr><td class=\"ClueNum\">1. </td><td id=\"Clue_A_1\" class=\"Clue\">&lt;img src=x onerror=&quot;document.title='X'&quot;&gt;</td></tr>")));
    EXPECT_TRUE(p.contains(QStringLiteral("<tr><td class=\"ClueNum\">1. </td><td id=\"Clue_D_1\" class=\"Clue\">{{Grid}} $&amp; [strClue]</td></tr>")));
    // In the page the quote has one backslash before it and the single backslash is doubled, so
    // each stays inside its string literal.
    EXPECT_TRUE(p.contains(QStringLiteral("L[0] = new Array('C','\\'','\\\\','','');")));
    // A browser ends a script at its end tag even within a string literal, so the less-than sign
    // is written as the escape \x3C. The script still reads the original character.
    EXPECT_TRUE(p.contains(QStringLiteral("L[1] = new Array('\\x3C/script>','','O','','');")));
    // Just one line may contain a script end tag: the one that really closes the page's script.
    EXPECT_EQ(p.filter(QStringLiteral("</script>")).size(), 1);
}

// A picture in Clipart adds a question to the export and, if it is answered with OK, a second save
// dialog. The three parts refuse the picture, save it in two places, and fail to save it.
TEST_F(InteractivePageTest, BackgroundPicture)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 20));
    Clipart = std::make_shared<platform::Picture>(image);
    const QString question = QStringLiteral("Do you wish to save the current Background image as the Web Page Background?");

    // Cancel: no save dialog and no picture.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("a.html"))), DialogAnswer::press(QStringLiteral("Cancel"))});
    // Refusing the picture does not cancel the page: the export still succeeds, and the body rule
    // keeps its six declarations.
    ASSERT_TRUE(MainWindow1::instance().ExportHTMLP4());
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Web Page Save Request"));
    EXPECT_EQ(Dialogs::asked()[1].explanation, question);
    EXPECT_EQ(Dialogs::asked()[1].captions(), (QStringList{"OK", "Cancel"}));
    EXPECT_EQ(bodyRule(readLines(path(QStringLiteral("a.html")))).size(), 6);

    // OK: the picture is saved where chosen (the dialog starts beside the page) and the page
    // names it relative to itself, as an address.
    QDir(dir.path()).mkpath(QStringLiteral("pages"));
    // Both folders have to exist before the export writes into them. The folder "missing" used at
    // the end is deliberately not made.
    QDir(dir.path()).mkpath(QStringLiteral("my pics"));
    struct Case {
        const char* picture;
        const char* rule;
    };
    // In the first case page and picture share a folder, so the bare file name is enough. In the
    // second the path goes up from pages and into my pics, with the space written as %20 and the
    // quotes as %22; a raw quote would end the quoted address in the style sheet.
    for (const Case& c : {Case{"pages/Clipart.jpg", "background-image: url(\"Clipart.jpg\");"},
                          Case{"my pics/Grid \"1\".jpg", "background-image: url(\"../my%20pics/Grid%20%221%22.jpg\");"}}) {
        Dialogs::clear();
        Dialogs::script({DialogAnswer::file(path(QStringLiteral("pages/b.html"))), DialogAnswer::press(QStringLiteral("OK")),
                         DialogAnswer::file(path(QString::fromUtf8(c.picture)))});
        ASSERT_TRUE(MainWindow1::instance().ExportHTMLP4());
        // Page, question, picture: three dialogs in this order, and the third is read by index
        // below.
        ASSERT_EQ(Dialogs::asked().size(), 3u);
        EXPECT_EQ(Dialogs::asked()[2].directory, path(QStringLiteral("pages")));
        EXPECT_EQ(Dialogs::asked()[2].defaultName, QStringLiteral("Clipart.jpg"));
        const QStringList rule = bodyRule(readLines(path(QStringLiteral("pages/b.html"))));
        // The six usual declarations and the picture. It is the fourth, at index 3, and moves
        // margin-left to index 4.
        ASSERT_EQ(rule.size(), 7);
        EXPECT_EQ(rule[3], QString::fromUtf8(c.rule));
        EXPECT_EQ(rule[4], QStringLiteral("margin-left: 5%;"));
        QFile jpeg(path(QString::fromUtf8(c.picture)));
        ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
        // JPEG data starts with the bytes FF D8. This shows that the file really is in that format
        // and not merely named so.
        EXPECT_TRUE(jpeg.read(2) == QByteArray("\xFF\xD8", 2));
        jpeg.close();
        // Only the size is compared, because JPEG compression may change colours slightly.
        EXPECT_EQ(QImage(jpeg.fileName()).size(), QSize(40, 30));
    }

    // A picture that cannot be saved ends the export with the reason: no page.
    Dialogs::clear();
    // The answers in order: a place for the page, yes to the picture, a place in a folder that
    // does not exist, and OK to the error message.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("c.html"))), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::file(path(QStringLiteral("missing/Clipart.jpg"))), DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_FALSE(MainWindow1::instance().ExportHTMLP4());
    ASSERT_EQ(Dialogs::asked().size(), 4u);
    EXPECT_EQ(Dialogs::asked()[3].message, QStringLiteral("File Saving Error"));
    // The page's place was chosen first, yet no page may be left behind, since it would refer to a
    // picture that was never saved.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("c.html"))));
}

// Three ways for the export to return false: a puzzle kind it does not take, a cancelled dialog
// and a failed write.
TEST_F(InteractivePageTest, RefusedCancelledAndFailedExports)
{
    worksheet = 5;
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    EXPECT_FALSE(MainWindow1::instance().ExportHTMLP4());
    // The message is the only dialog, so the refusal comes before the user is asked for a file.
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Error Alert"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.\n"));

    worksheet = 1;
    currentdir = dir.path();
    Dialogs::clear();
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_FALSE(MainWindow1::instance().ExportHTMLP4());
    // Once a folder is remembered, the dialog opens there.
    EXPECT_EQ(Dialogs::asked()[0].directory, dir.path());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A folder that cannot hold the page: the reason is shown and nothing is left behind.
    solution = 1;
    QFile blocker(path(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // An easily recognised value: a failed write must not replace it with the folder that was
    // tried.
    currentdir = QStringLiteral("/kept");
    Dialogs::clear();
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("notafolder/p.html"))), DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_FALSE(MainWindow1::instance().ExportHTMLP4());
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
    EXPECT_FALSE(Dialogs::asked()[1].explanation.isEmpty());
    EXPECT_EQ(currentdir, QStringLiteral("/kept"));
    // The value has to survive a failed export as well as a successful one.
    EXPECT_EQ(solution, 1);
}

// The page carries the numbering of the grid as it is now, up to the largest grid.
TEST_F(InteractivePageTest, LargestGridAndFreshNumbering)
{
    // Each entry is a word, the column and row of its first cell, a direction and a clue;
    // direction 2 runs across and 1 down. Ten across words of 25 letters go on the odd rows 1 to
    // 19, so no two words touch and the even rows stay blank.
    std::vector<printtest::Placed> words;
    static const char* const kRows[] = {"ABCDEFGHIJKLMNOPQRSTUVWXY"};
    for (Integer y = 1; y <= 20; y += 2)
        words.push_back({kRows[0], 1, y, 2, "Row"});
    printtest::layWords(25, 20, words);
    // If the export used the numbers left in the grid, the first entry of CL[0] would be 99. It
    // has to number the grid again and write 1.
    clnum(1, 1) = 99; // a stale numbering
    const QStringList p = pageTo(QStringLiteral("big.html"));
    EXPECT_TRUE(p.contains(QStringLiteral("CL[0] = new Array('1'") + QStringLiteral(",'0'").repeated(24) + ");"));
    // The pattern is anchored at the start of the line, so that the CL rows, which also contain
    // "L[", are not counted as letter rows.
    EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral("^L\\[\\d+\\] = "))).size(), 20);
    EXPECT_EQ(p.filter(QRegularExpression(QStringLiteral("^CL\\[\\d+\\] = "))).size(), 20);
    // Index 18 is grid row 19, where the tenth word starts. The 24 zeros after its number make up
    // the 25 columns.
    EXPECT_TRUE(p.contains(QStringLiteral("CL[18] = new Array('10'") + QStringLiteral(",'0'").repeated(24) + ");"));
    // Grid row 20 is blank: 24 entries with a comma and a last one without give 25 zeros.
    EXPECT_TRUE(p.contains(QStringLiteral("CL[19] = new Array(") + QStringLiteral("'0',").repeated(24) + "'0');"));
    // A search in a string list by regular expression has to match the whole line, hence the ".*"
    // for the rest of the row.
    const qsizetype last = p.indexOf(QRegularExpression(QStringLiteral("<tr id=\"Row_19\">.*")));
    ASSERT_GE(last, 0);
    EXPECT_TRUE(p[last].endsWith(kBlank + "</tr>"));
    EXPECT_TRUE(p[last - 1].contains(kNumbered.arg(10).arg(18).arg(0)));
    // Column index 24 is the last of the 25, so the Y at the end of the word has not been cut off.
    EXPECT_TRUE(p[last - 1].endsWith(kPlain.arg(18).arg(24) + "</tr>"));
    EXPECT_TRUE(p.contains(QStringLiteral("<tr><td class=\"ClueNum\">10. </td><td id=\"Clue_A_10\" class=\"Clue\">Row</td></tr>")));
}

// The one road to the page: the registered command that no menu item shows, the options
// window's OK, the page and then its solution page beside it.
TEST_F(InteractivePageTest, TheUnlistedCommandLeadsToBothPages)
{
    MainWindow1& mw = MainWindow1::instance();
    // The command opens the options window and sets htmltype; files are written only when OK is
    // pressed there.
    EXPECT_TRUE(mw.MenuCommand(QStringLiteral("ExportAsHTMLStaticGraphicWebPage")));
    EXPECT_EQ(htmltype, 2);
    ASSERT_TRUE(PrintHTMLWnd::exists());
    // Both answers are queued in the order in which OK uses them: first the page, then its
    // solution page.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("tiny.html"))), DialogAnswer::file(path(QStringLiteral("sol.html")))});
    PrintHTMLWnd::instance().OKBtn_Action();
    EXPECT_EQ(readLines(path(QStringLiteral("tiny.html"))).last(), QStringLiteral("</html>"));
    // As many lines as SolutionPageLines pins, so the solution page made by this route is
    // complete.
    EXPECT_EQ(readLines(path(QStringLiteral("sol.html"))).size(), 76);
    EXPECT_EQ(currentdir, dir.path());

    // With no words the command still counts as handled, but it shows a message and opens no
    // window. The window check at the end also requires that the window of the first run is gone.
    totalwords = 0;
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    EXPECT_TRUE(mw.MenuCommand(QStringLiteral("ExportAsHTMLStaticGraphicWebPage")));
    EXPECT_EQ(Dialogs::asked().back().explanation, QStringLiteral("There is no crossword puzzle to export."));
    EXPECT_FALSE(PrintHTMLWnd::exists());
}

// A Turkish puzzle's pages compare a typed letter with the answer's in Turkish capitals
// (toLocaleUpperCase('tr'): a typed i is İ): the same page of another language differs in those
// calls alone, and is written as it always was. The browser cases play the Turkish pages.
TEST_F(InteractivePageTest, ATurkishPuzzlesPagesCompareInTurkishCapitals)
{
    // Switches the program's own case rules to English for this test. The reset is in a destructor
    // because a failed ASSERT leaves the function early and would otherwise carry the setting into
    // later tests.
    struct EnglishSystem {
        EnglishSystem() { Letters::setCaseLocale(QStringLiteral("en_US")); }
        ~EnglishSystem() { Letters::setCaseLocale(QString()); }
    } system;
    HTMLBkgndHexColor = QStringLiteral("FFFFFF");
    HTMLTitleHexColor = QStringLiteral("AAAAAA");
    MainWindow1& w = MainWindow1::instance();
    // One kind of page: a name for failure messages, which also picks out the playable page below,
    // and a function that exports it and returns the path of the file holding the script.
    struct Family {
        const char* name;
        std::function<QString(const QString&)> write; // the page of the script, into a folder
    };
    // The functions refer to `w` by reference and are called only within this test, while it is in
    // scope.
    const Family families[] = {
        {"interactive", [&](const QString& base) {
             Dialogs::script(DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.html"))));
             EXPECT_TRUE(w.ExportHTMLP4());
             return QDir(base).filePath(QStringLiteral("page.html"));
         }},
        {"exercise", [&](const QString& base) {
             Dialogs::script(DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.html"))));
             EXPECT_TRUE(w.ExportHTMLP2());
             return QDir(base).filePath(QStringLiteral("page.html"));
         }},
        {"exercise, playable variant", [&](const QString& base) {
             Dialogs::script(DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.html"))));
             EXPECT_TRUE(w.ExportHTMLP5());
             return QDir(base).filePath(QStringLiteral("page.html"));
         }},
        {"playable", [&](const QString& base) {
             // The second dialog is cancelled. The path returned below is not the chosen one:
             // choosing page.htm puts the code frame beside it as pagec.htm.
             Dialogs::script({DialogAnswer::file(QDir(base).filePath(QStringLiteral("page.htm"))), DialogAnswer::cancel()});
             w.ExportHTMLPlayable();
             return QDir(base).filePath(QStringLiteral("pagec.htm")); // the code frame holds the script
         }},
    };
    // The playable page's table of capitals gives ı its I and i its İ.
    const QStringList playableTable{QStringLiteral("UpperString = UpperString.replace('I', '\\u0130');"),
                                    QStringLiteral("LowerString += '\\u0131'; UpperString += 'I';")};
    for (const Family& f : families) {
        // Adds the family's name to a failure, as the same checks run for all four.
        SCOPED_TRACE(f.name);
        // The same file name in two folders, as a page names its own files.
        const QString de = dir.filePath(QStringLiteral("de")), tr = dir.filePath(QStringLiteral("tr"));
        ASSERT_TRUE(QDir().mkpath(de) && QDir().mkpath(tr));
        // German stands for any language other than Turkish and provides the page to compare with.
        PrintLanguage = QStringLiteral("de");
        const QStringList other = webtest::readLines(f.write(de));
        PrintLanguage = QStringLiteral("tr");
        QStringList turkish = webtest::readLines(f.write(tr));
        ASSERT_FALSE(other.isEmpty());
        // Without this check, the Turkish call leaking into other languages would go unnoticed
        // wherever both pages have it.
        EXPECT_FALSE(other.join(QLatin1Char('\n')).contains(QStringLiteral("toLocaleUpperCase")));
        // The Turkish playable page has two lines more than the other one. They are checked here
        // and then removed, so that both lists can be compared index by index.
        if (QString::fromLatin1(f.name) == QLatin1String("playable")) {
            const qsizetype at = turkish.indexOf(playableTable.first());
            ASSERT_GE(at, 0);
            EXPECT_EQ(turkish.mid(at, 2), playableTable);
            turkish.remove(at, 2);
        }
        // Fatal, since the loop reads both lists with the same index.
        ASSERT_EQ(turkish.size(), other.size());
        int differing = 0;
        for (qsizetype i = 0; i < other.size(); ++i) {
            if (other[i] == turkish[i])
                continue;
            ++differing;
            // Makes the expected Turkish line from the other page by exchanging the call. A line
            // that differs in any further way fails here. The copy is needed because replace()
            // changes the string it is called on.
            EXPECT_EQ(QString(other[i]).replace(QStringLiteral(".toUpperCase()"), QStringLiteral(".toLocaleUpperCase('tr')")),
                      turkish[i]);
        }
        // If the language had no effect, the loop would find nothing to compare and pass; at least
        // one changed line is required.
        EXPECT_GE(differing, 1);
    }
}

// Writes the pages that the browser test opens, into the folder it names; skipped otherwise.
TEST_F(InteractivePageTest, BrowserFixturePages)
{
    // An unset variable reads as empty, so an ordinary test run skips this test and writes
    // nothing.
    const QString out = qEnvironmentVariable("VPX_WEB_OUT");
    if (out.isEmpty())
        GTEST_SKIP() << "only run by the browser test";
    MainWindow1& mw = MainWindow1::instance();
    Dialogs::script({DialogAnswer::file(out + QStringLiteral("/tiny.html")),
                     DialogAnswer::file(out + QStringLiteral("/PlayableWebSol.html"))});
    // The page uses up the first answer and the solution page the second, so the calls have to
    // keep this order.
    ASSERT_TRUE(mw.ExportHTMLP4());
    mw.ExportHTMLP2Solution();

    // Markup in a clue and a quote for a letter.
    clist(1) = QStringLiteral("<img src=x onerror=\"document.title='X'\">");
    // The puzzle is changed in place after the first two files are written, so tiny.html stays
    // plain, while safety.html and background.html carry the changed clue and letter.
    letter(2, 1) = QStringLiteral("'");
    Dialogs::script(DialogAnswer::file(out + QStringLiteral("/safety.html")));
    ASSERT_TRUE(mw.ExportHTMLP4());

    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor(250, 220, 120));
    Clipart = std::make_shared<platform::Picture>(image);
    // The picture goes beside the page, so the page can name it by its file name alone.
    Dialogs::script({DialogAnswer::file(out + QStringLiteral("/background.html")), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::file(out + QStringLiteral("/Clipart.jpg"))});
    ASSERT_TRUE(mw.ExportHTMLP4());

    // A Turkish puzzle: İKİ across, İNCİ and İLK down from its İs.
    Clipart.reset();
    PrintLanguage = QStringLiteral("tr");
    // Replaces the Tiny words. The down words start at columns 1 and 3 of the top row, where İKİ
    // has its two İs, so the crossing letters agree.
    printtest::layWords(5, 5, {{"İKİ", 1, 1, 2, "İki"}, {"İNCİ", 1, 1, 1, "Pearl"}, {"İLK", 3, 1, 1, "First"}});
    Dialogs::script(DialogAnswer::file(out + QStringLiteral("/turkish.html")));
    ASSERT_TRUE(mw.ExportHTMLP4());
}

} // namespace
