// The two older exercise pages: the lines each writes for a small crossword, the escaping of
// puzzle texts into the page's markup and script, the refusals, the save dialog and the
// failed write. The browser test (cases/exercise_pages.mjs) plays the pages this writes.
#include "common/testing.h"
#include "print/crossword_fixture.h"
#include "web/pagefile.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "text/app.h"
#include "web/exercisepage.h"
#include "web/printhtmlwnd.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

using Exporter = bool (MainWindow1::*)();
// Both exporters take no arguments and return whether a page was written, so one pointer type
// covers them and a test can loop over the pair. They are called through the main window's single
// instance.
const Exporter kP2 = &MainWindow1::ExportHTMLP2;
const Exporter kP5 = &MainWindow1::ExportHTMLP5;

using webtest::readLines;

// The lines from `first` up to and including `last` (whole lines), or nothing.
QStringList section(const QStringList& l, const QString& first, const QString& last)
{
    // Both lookups match whole lines. The search for the last line starts at the first one, so an
    // equal line earlier in the page cannot close the section. With no first line it starts at 0,
    // and the result is dropped below anyway.
    const qsizetype a = l.indexOf(first);
    const qsizetype b = l.indexOf(last, a < 0 ? 0 : a);
    return a < 0 || b < 0 ? QStringList() : l.mid(a, b - a + 1);
}

// Gives each test the same small puzzle and page settings, set in the program's globals, which the
// exporters read. Tests change those globals first and export afterwards; exportTo scripts the
// save dialog, runs one exporter and hands back the written lines.
class ExercisePageTest : public vpxtest::ProgramTest {
protected:
    // Two tests also call this by hand at the start of each loop round, to undo what the round
    // before did to the globals. The folder is a member and is not renewed by that, so files of
    // earlier rounds stay in it.
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no page is exported without
        // a folder to hold it.
        ASSERT_TRUE(dir.isValid());
        tiny();
        // Type 1 is one that the exporters accept; the tests further down set 5 to get the
        // refusal.
        worksheet = 1;
        wordlisttype = 1;
        answerlength = false;
        Puzzletitle = QStringLiteral("Tiny");
        savepuzzletitle.clear(); // the window title follows the title then
        instructions = QStringLiteral("Click a number.");
        // Title and background colours differ, so the test of the page head can tell which of them
        // went into which table cell.
        HTMLTitleHexColor = QStringLiteral("AAAAAA");
        HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        HTMLTextHexColor = QStringLiteral("000000");
        // Tests that check that an export puts this value back set it to 1 first, so that a
        // leftover 0 cannot pass for a restored value.
        solution = 0;
    }
    // 5 x 5: CAT across and CUP down from the top left cell, TOP down from column 3.
    static void tiny()
    {
        // Each entry is the word, its column, its row, its direction (2 across, 1 down) and its
        // clue. The order counts: CAT is word 1 and CUP word 2, so clist(1) and clist(2) in the
        // tests below are their clues. CAT and CUP share the C, and CAT and TOP share the T.
        printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Feline pet"}, {"CUP", 1, 1, 1, "Tea vessel"},
                                   {"TOP", 3, 1, 1, "Spinning toy"}});
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Runs `exporter` with its save dialog answered by `name`; the page's lines.
    QStringList exportTo(Exporter exporter, const QString& name = QStringLiteral("PlayableWebPage.html"),
                         QByteArray* raw = nullptr)
    {
        // The answer has to be queued before the export starts, because the exporter asks for the
        // file name while it runs.
        Dialogs::script(DialogAnswer::file(path(name)));
        // An EXPECT and not an ASSERT: GoogleTest's fatal checks return without a value, which a
        // function returning a list cannot do.
        EXPECT_TRUE((MainWindow1::instance().*exporter)());
        return readLines(path(name), raw);
    }
    // GoogleTest builds a new fixture object for each test, so each gets its own folder, deleted
    // with everything in it when the object goes.
    QTemporaryDir dir;
};

// Checks the first exporter's page piece by piece: its opening lines, the settings filled into the
// script, the puzzle data as one block, and the closing frameset. Then it checks what the export
// leaves in the globals and what it asked in the save dialog.
TEST_F(ExercisePageTest, ExercisePageHeadDataAndFrameset)
{
    author = QStringLiteral("Ann");
    // Differs from the 0 of SetUp, so the check near the end shows that the exporter leaves the
    // caller's value in place.
    solution = 1;
    QByteArray raw;
    const QStringList l = exportTo(kP2, QStringLiteral("PlayableWebPage.html"), &raw);
    ASSERT_GT(l.size(), 40);
    // Looked for in the file's bytes, where a carriage return would still show whatever the split
    // into lines does with it.
    EXPECT_FALSE(raw.contains('\r'));
    EXPECT_EQ(l.mid(0, 8),
              (QStringList{QStringLiteral("<html>"),
                           QStringLiteral("<head><meta name= \"author\" content= \"Created by Ann\"></meta><meta name= \"keywords\" "
                                          "content= \"Crossword\"></meta><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                          "charset=UTF-8\">"),
                           QStringLiteral("<title>"), QStringLiteral("Tiny"), QStringLiteral("</title>"),
                           QStringLiteral("<script language=\"javascript\" type=\"text/javascript\">"),
                           QStringLiteral("//<![CDATA["), QStringLiteral("<!--")}));
    EXPECT_TRUE(l.contains(QStringLiteral("ExerciseTitle = 'Tiny';")));
    EXPECT_TRUE(l.contains(QStringLiteral("Instructions = 'Click a number.';")));
    EXPECT_TRUE(l.contains(QStringLiteral("ExerciseSubtitle = '';")));
    // FFFFFF is the background setting and AAAAAA the title setting: the title's cell takes the
    // first, the button and output rows take the second.
    EXPECT_TRUE(l.contains(QStringLiteral("TitleCode = '<tr><td align=\"center\" valign=\"middle\" bgcolor=\"#FFFFFF\">';")));
    EXPECT_TRUE(l.contains(QStringLiteral("Buttons += '<td align=\"center\" valign=\"top\" bgcolor=\"#AAAAAA\">';")));
    EXPECT_TRUE(l.contains(QStringLiteral("Output += '<tr><td bgcolor=\"#AAAAAA\" align=\"center\">';")));

    // The data sit between the case tables and the character lists.
    const QStringList data = section(l, QStringLiteral("UpperString = unescape(UpperString);"),
                                     QStringLiteral("CharList = new Array()"));
    // Rows are indexed from 0 and list their columns left to right, with an empty string for a
    // cell without a letter. In C the top left cell holds 1, shared by CAT and CUP, and column 3
    // holds 2 for TOP. The clue arrays use those numbers as indexes, which gives A[1], D[1] and
    // D[2] but no A[2].
    EXPECT_EQ(data, (QStringList{
                        QStringLiteral("UpperString = unescape(UpperString);"),
                        QStringLiteral("L = new Array();"),
                        QStringLiteral("L[0] = new Array('C','A','T','','');"),
                        QStringLiteral("L[1] = new Array('U','','O','','');"),
                        QStringLiteral("L[2] = new Array('P','','P','','');"),
                        QStringLiteral("L[3] = new Array('','','','','');"),
                        QStringLiteral("L[4] = new Array('','','','','');"),
                        QStringLiteral("C = new Array();"),
                        QStringLiteral("C[0] = new Array('1','0','2','0','0');"),
                        QStringLiteral("C[1] = new Array('0','0','0','0','0');"),
                        QStringLiteral("C[2] = new Array('0','0','0','0','0');"),
                        QStringLiteral("C[3] = new Array('0','0','0','0','0');"),
                        QStringLiteral("C[4] = new Array('0','0','0','0','0');"),
                        QStringLiteral("G = new Array();"),
                        QStringLiteral("G[0] = new Array('','','','','');"),
                        QStringLiteral("G[1] = new Array('','','','','');"),
                        QStringLiteral("G[2] = new Array('','','','','');"),
                        QStringLiteral("G[3] = new Array('','','','','');"),
                        QStringLiteral("G[4] = new Array('','','','','');"),
                        QStringLiteral("A = new Array();"),
                        QStringLiteral("A[1] = 'Feline pet';"),
                        QStringLiteral("D = new Array();"),
                        QStringLiteral("D[1] = 'Tea vessel';"),
                        QStringLiteral("D[2] = 'Spinning toy';"),
                        QStringLiteral("CharList = new Array()"),
                    }));
    // Comparing the last seven lines as a block also proves that nothing follows the closing html
    // tag.
    EXPECT_EQ(l.mid(l.size() - 7),
              (QStringList{QStringLiteral("</head>"), QStringLiteral("<!--<body>Foobar</body>-->"),
                           QStringLiteral("<frameset rows=\"90,*\" framespacing=\"0\" border=\"0\" onload=\"StartUp()\">"),
                           QStringLiteral("<frame src=\"about:blank\" frameborder=\"0\" name=\"TopFrame\"></frame>"),
                           QStringLiteral("<frame src=\"about:blank\" frameborder=\"0\" name=\"BottomFrame\"></frame>"),
                           QStringLiteral("</frameset>"), QStringLiteral("</html>")}));
    EXPECT_EQ(l.filter(QStringLiteral("{{")), QStringList()); // every slot filled

    // A successful export moves the current folder to the one that the page was saved in.
    EXPECT_EQ(currentdir, dir.path());
    EXPECT_EQ(solution, 1); // put back
    const platform::DialogRequest& d = Dialogs::asked().at(0);
    EXPECT_EQ(d.title, QStringLiteral("Export As Playable Web Page"));
    EXPECT_EQ(d.message, QStringLiteral("Choose a location to save your Web Page"));
    EXPECT_EQ(d.defaultName, QStringLiteral("PlayableWebPage.html"));
    EXPECT_EQ(d.filter, QStringLiteral("HTML (*.html *.htm)"));
}

// Sets an author and a kept title that only the first exporter's page should show, then exports
// both pages and compares them. The second page must carry its built-in texts and colours in place
// of the puzzle's settings, while the clues still come from the puzzle.
TEST_F(ExercisePageTest, PlayablePageKeepsItsFixedTexts)
{
    author = QStringLiteral("Ann");
    savepuzzletitle = QStringLiteral("Kept");
    const QStringList l = exportTo(kP5);
    const QStringList p2 = exportTo(kP2, QStringLiteral("p2.html"));
    // No name follows "Created by", although the author is set to Ann above.
    EXPECT_EQ(l[1], QStringLiteral("<head><meta name= \"author\" content= \"Created by\"></meta><meta name= \"keywords\" "
                                   "content= \"Crossword\"></meta><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                   "charset=UTF-8\">"));
    EXPECT_EQ(l[3], QStringLiteral("My Title"));
    EXPECT_EQ(p2[3], QStringLiteral("Kept")); // the kept title names the window, the title row shows the puzzle's
    EXPECT_TRUE(p2.contains(QStringLiteral("ExerciseTitle = 'Tiny';")));
    // The list lookup compares whole lines, so the two clue entries also check that this page ends
    // them without a semicolon, unlike the other page.
    for (const char* line : {
             "ExerciseTitle = 'My Title';",
             "ExerciseSubtitle = 'Crossword';",
             "Correct = 'Correct! Well done.';",
             "Incorrect = 'Some of your answers are incorrect. Incorrect squares have been blanked out.';",
             "YourScoreIs = 'Your score is ';",
             "Instructions = 'Complete the crossword, then click on \"Check\" to check your answer. Click on a number in "
             "the grid to see the clue or clues for that number.';",
             "TitleCode = '<tr><td align=\"center\" valign=\"middle\" bgcolor=\"#ffffff\">';",
             "Buttons += '<td align=\"center\" valign=\"top\" bgcolor=\"#ccccff\">';",
             "A[1] = 'Feline pet'",
             "D[2] = 'Spinning toy'",
         })
        EXPECT_TRUE(l.contains(QString::fromUtf8(line))) << line;
    // Apart from its texts, colours, clue-line ends and frameset, the page is the same text.
    const qsizetype frameset = l.indexOf(QStringLiteral("<!--<body>Foobar</body>-->"));
    // indexOf gives -1 for a missing line, and the offsets below would then read the wrong lines,
    // so the test stops here.
    ASSERT_GT(frameset, 0);
    // Three lines of markup comment stand between the body placeholder and the live frameset,
    // which is why the frameset is looked for four lines on.
    EXPECT_TRUE(l[frameset + 1].startsWith(QStringLiteral("<!--")));
    EXPECT_TRUE(l[frameset + 3].endsWith(QStringLiteral("-->")));
    EXPECT_EQ(l[frameset + 4], QStringLiteral("<frameset rows=\"30%,*\" framespacing=\"0\" border=\"0\" onload=\"StartUp()\">"));
    EXPECT_EQ(l.mid(frameset + 5), p2.mid(p2.size() - 4)); // the frames, "</frameset>", "</html>"
    EXPECT_EQ(l.first(), QStringLiteral("<html>"));
    // From the placeholder to the end the first page has 6 lines and this one 9, the three
    // commented lines being extra. A total difference of exactly 3 therefore means that the parts
    // before it have equally many lines.
    EXPECT_EQ(l.size(), p2.size() + 3);
    // This page was exported first, so its save dialog is request 0. Its filter text differs from
    // the other page's.
    EXPECT_EQ(Dialogs::asked().at(0).filter, QStringLiteral("text/html (*.htm *.html)"));
}

// The clue text of word k by clue form and the answer-length choice, in both pages.
TEST_F(ExercisePageTest, ClueFormsAndAnswerLengths)
{
    // One row per clue form and length setting, with the line expected in each page. The length of
    // CAT, (3), appears just with form 1 and in the first page alone; form 3 leaves it out even
    // when it is switched on, and form 4 writes an empty clue.
    struct Case {
        Integer form;
        bool lengths;
        const char* p2;
        const char* p5;
    } cases[] = {
        {1, false, "A[1] = 'Feline pet';", "A[1] = 'Feline pet'"},
        {1, true, "A[1] = 'Feline pet (3)';", "A[1] = 'Feline pet'"},
        {3, true, "A[1] = 'C__T';", "A[1] = 'C__T'"},
        {4, false, "A[1] = '';", "A[1] = ''"},
    };
    for (const Case& c : cases) {
        wordlisttype = c.form;
        answerlength = c.lengths;
        // Both exports save under the same default name, so each page replaces the one before; the
        // lines are read back right after each write.
        EXPECT_TRUE(exportTo(kP2).contains(QString::fromUtf8(c.p2))) << c.p2;
        EXPECT_TRUE(exportTo(kP5).contains(QString::fromUtf8(c.p5))) << c.p5;
    }
    // Form 2 draws the letters afresh and writes the draw it left in the puzzle.
    wordlisttype = 2;
    // Lengths are on, yet the line expected below has none: form 2 writes the bare letters.
    answerlength = true;
    const QStringList l = exportTo(kP2);
    // The expected text is read after the export, since exporting makes a new draw; a value saved
    // beforehand could differ from the one in the page.
    EXPECT_TRUE(l.contains(QStringLiteral("A[1] = '%1';").arg(anagram(1)))) << anagram(1);
    // The draw is random, so the test sorts a copy of it: any order of C, A and T becomes ACT,
    // which proves that no letter was lost or added.
    QString letters = anagram(1);
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, QStringLiteral("ACT"));
}

// Puts quotes, backslashes, tags and line breaks into each puzzle text and checks the page for the
// escaped forms. Texts in markup need their markup signs escaped; texts in script strings need
// that and the script's own escapes too.
TEST_F(ExercisePageTest, PuzzleTextsCannotLeaveTheirPlace)
{
    // Word 1 is CAT, so this text comes out as A[1]; the next one belongs to CUP and comes out as
    // D[1].
    clist(1) = QStringLiteral("It's a \\ test </script>\n");
    clist(2) = QStringLiteral("<img src=x onerror=\"document.title='X'\">");
    Puzzletitle = QStringLiteral("</title><script>x</script>");
    author = QStringLiteral("\"><script>");
    instructions = QStringLiteral("Line one\nline <b>two</b>\u2028");
    // The corner cell is empty in this puzzle, so the quote changes no word and shows up alone as
    // the last entry of L[4].
    letter(5, 5) = QStringLiteral("'"); // a letter that would end its string
    const QStringList l = exportTo(kP2);
    EXPECT_TRUE(l[1].contains(QStringLiteral("content= \"Created by &quot;&gt;&lt;script&gt;\"")));
    EXPECT_EQ(l[3], QStringLiteral("&lt;/title&gt;&lt;script&gt;x&lt;/script&gt;"));
    // In the first line the apostrophe gets a backslash, the backslash is doubled, the angle
    // brackets become entities and the newline becomes the two characters \n.
    for (const char* line : {
             "A[1] = 'It\\'s a \\\\ test &lt;/script&gt;\\n';",
             "D[1] = '&lt;img src=x onerror=&quot;document.title=\\'X\\'&quot;&gt;';",
             "ExerciseTitle = '&lt;/title&gt;&lt;script&gt;x&lt;/script&gt;';",
             "Instructions = 'Line one\\nline &lt;b&gt;two&lt;/b&gt;\\u2028';",
             "L[4] = new Array('','','','','\\'');",
         })
        EXPECT_TRUE(l.contains(QString::fromUtf8(line))) << line;
    // A browser ends a script block at the first closing tag, even one inside a string. The
    // comparison allows exactly one line with that tag, the page's own, which holds nothing else.
    EXPECT_EQ(l.filter(QStringLiteral("</script>")), QStringList{QStringLiteral("</script>")});

    // The second page has fixed titles and instructions, so just the clue and the letter are left
    // to check in it.
    const QStringList p5 = exportTo(kP5, QStringLiteral("p5.html"));
    EXPECT_TRUE(p5.contains(QStringLiteral("A[1] = 'It\\'s a \\\\ test &lt;/script&gt;\\n'")));
    EXPECT_TRUE(p5.contains(QStringLiteral("L[4] = new Array('','','','','\\'');")));
}

TEST_F(ExercisePageTest, LowerCaseLettersStayLowerCase)
{
    // The first index is the column and the second the row; going over the whole 5 x 5 grid does
    // no harm to the empty cells.
    for (Integer c = 1; c <= 5; ++c)
        for (Integer r = 1; r <= 5; ++r)
            letter(c, r) = letter(c, r).toLower();
    EXPECT_TRUE(exportTo(kP5).contains(QStringLiteral("L[0] = new Array('c','a','t','','');")));
}

// Runs both exporters through two refusals and a cancelled dialog. Each must return false after a
// single dialog, leave the numbering and the solution setting alone, and write no file.
TEST_F(ExercisePageTest, RefusalsAndCancelWriteNothing)
{
    struct Case {
        const char* name;
        // Captureless lambdas convert to plain function pointers, and they can reach the puzzle
        // state because it is global.
        void (*setUp)();
        const char* message; // nullptr: the save dialog is asked and cancelled
    } cases[] = {
        {"find-a-word", [] { worksheet = 5; }, "Error Alert"},
        {"no words", [] { printtest::layWords(5, 5, {}); }, "Vorpalix Error"},
        {"cancelled", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        for (Exporter exporter : {kP2, kP5}) {
            // Must come before the case's own setup, which it would otherwise undo, and it clears
            // away what the previous case changed.
            SetUp();
            c.setUp();
            currentdir = dir.path();
            solution = 1;
            const Integer acBefore = ac = 7;
            // A refusal shows a message that wants its OK pressed, while the last case cancels the
            // save dialog. Either way one answer is enough, because one dialog is expected.
            Dialogs::script(c.message ? DialogAnswer::press(App::kManualOK()) : DialogAnswer::cancel());
            EXPECT_FALSE((MainWindow1::instance().*exporter)()) << c.name;
            // Exactly one dialog means that a refusal comes before any question about where to
            // save.
            ASSERT_EQ(Dialogs::asked().size(), 1u) << c.name;
            if (c.message) {
                EXPECT_EQ(Dialogs::asked()[0].message, QString::fromUtf8(c.message)) << c.name;
            } else {
                EXPECT_EQ(Dialogs::asked()[0].kind, QStringLiteral("saveFile"));
                EXPECT_EQ(Dialogs::asked()[0].directory, dir.path());
            }
            EXPECT_EQ(ac, acBefore) << c.name; // not renumbered
            EXPECT_EQ(solution, 1);
            // The folder is shared by the six rounds, so this also catches a file left behind by
            // an earlier one.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList()) << c.name;
            // The next round counts its dialogs from zero and would otherwise find this round's
            // request as well.
            Dialogs::clear();
        }
    }
    // Checks the wording itself; the loop above compares only the short message of the refusal
    // dialog.
    EXPECT_EQ(App::kErrorAlert16(), QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.\n"));
}

// With no current folder the save dialog opens in the documents folder of the test home. After a
// page is saved it opens in that page's folder, for the other exporter too.
TEST_F(ExercisePageTest, DialogStartsInTheDocumentsFolderThenInThePagesFolder)
{
    currentdir.clear();
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    exportTo(kP5, QStringLiteral("sub/first.html"));
    EXPECT_EQ(Dialogs::asked().at(0).directory,
              QStringLiteral(VPX_BINARY_DIR "/testhome/Documents"));
    EXPECT_EQ(currentdir, path(QStringLiteral("sub")));
    exportTo(kP2, QStringLiteral("sub/first.html")); // replaces the page
    EXPECT_EQ(Dialogs::asked().at(1).directory, path(QStringLiteral("sub")));
    // The first page carries the fixed title 'My Title', so finding 'Tiny' proves that the second
    // export replaced the file's content.
    EXPECT_TRUE(readLines(path(QStringLiteral("sub/first.html"))).contains(QStringLiteral("ExerciseTitle = 'Tiny';")));
}

// Lets the write fail after a file was chosen and checks that the error is shown, that the export
// returns false, and that the current folder is not moved to the one that failed.
TEST_F(ExercisePageTest, AFailedWriteIsReportedAndKeepsTheFolder)
{
    // An ordinary file stands where the target path needs a folder, so the page cannot be created
    // there. Unlike a read-only folder, this also fails for a test run as root.
    QFile blocker(path(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = path(QStringLiteral("notafolder/PlayableWebPage.html"));
    for (Exporter exporter : {kP2, kP5}) {
        currentdir = QStringLiteral("/kept");
        solution = 1;
        // The answers are used in order: the first names the file in the save dialog, the second
        // closes the error message that follows.
        Dialogs::script({DialogAnswer::file(target), DialogAnswer::press(App::kManualOK())});
        EXPECT_FALSE((MainWindow1::instance().*exporter)());
        ASSERT_EQ(Dialogs::asked().size(), 2u);
        EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
        // Only the presence of an explanation is checked, not its wording.
        EXPECT_FALSE(Dialogs::asked()[1].explanation.isEmpty());
        EXPECT_EQ(currentdir, QStringLiteral("/kept"));
        EXPECT_EQ(solution, 1);
        Dialogs::clear();
    }
}

// The options window's OK with export kind 1: the exercise page, then its solution page,
// but only after a page that was written.
TEST_F(ExercisePageTest, OptionsWindowOkRunsTheExercisePageThenItsSolution)
{
    // Cases two and three both end after one dialog, for different reasons: in one the save dialog
    // is cancelled, in the other the puzzle type is refused with a message.
    struct Case {
        const char* name;
        Integer worksheet;
        bool pageChosen;
        size_t asked;  // dialogs asked in all
    } cases[] = {
        {"page written", 1, true, 2},
        {"page cancelled", 1, false, 1},
        {"other type", 5, false, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Globals::worksheet = c.worksheet;
        htmltype = 1;
        // Each case has its own file name because the folder outlives the round; with a shared
        // name, the page of the first case would make the later checks for a missing file fail.
        const QString page = path(QString::fromUtf8(c.name) + QStringLiteral(".html"));
        PrintHTMLWnd& w = PrintHTMLWnd::instance();
        // The solution page is requested in each case, so a count of one dialog shows that it was
        // held back and not merely left unticked.
        w.PrintHTMLSolCB->setChecked(true);
        // The written page needs two answers, the second cancelling the solution page's own save
        // dialog, so only the first page reaches the folder.
        if (c.worksheet != 1)
            Dialogs::script(DialogAnswer::press(App::kManualOK()));
        else if (c.pageChosen)
            Dialogs::script({DialogAnswer::file(page), DialogAnswer::cancel()});
        else
            Dialogs::script(DialogAnswer::cancel());
        w.OKBtn_Action();
        ASSERT_EQ(Dialogs::asked().size(), c.asked) << c.name;
        EXPECT_EQ(QFile::exists(page), c.pageChosen) << c.name;
        if (c.asked == 2) {
            EXPECT_EQ(Dialogs::asked()[1].kind, QStringLiteral("saveFile"));
            // The default name is what tells this second save dialog from the first page's.
            EXPECT_EQ(Dialogs::asked()[1].defaultName, QStringLiteral("PlayableWebSol.html"));
        }
        Dialogs::clear();
    }
}

// Writes the pages that the browser test plays, into the folder it names; skipped otherwise.
TEST_F(ExercisePageTest, BrowserFixturePages)
{
    // The folder comes from the environment and not from the fixture, so the pages are still there
    // when this test has ended.
    const QString out = qEnvironmentVariable("VPX_WEB_OUT");
    if (out.isEmpty())
        GTEST_SKIP() << "only run by the browser test";
    MainWindow1& w = MainWindow1::instance();
    // Each call queues its own dialog answer first, so the calls can follow one another with
    // changes to the puzzle in between.
    auto write = [&](Exporter exporter, const char* name) {
        Dialogs::script(DialogAnswer::file(out + QLatin1Char('/') + QString::fromUtf8(name)));
        EXPECT_TRUE((w.*exporter)()) << name;
    };
    write(kP2, "exercise.html");
    write(kP5, "playable.html");
    for (Integer c = 1; c <= 5; ++c)
        for (Integer r = 1; r <= 5; ++r)
            letter(c, r) = letter(c, r).toLower();
    write(kP2, "exercise-lower.html");
    // Lays the words again to get the capital letters back after the lower-case page. The clues
    // have to be replaced after this, because laying the words sets them too.
    tiny();
    clist(1) = QStringLiteral("It's a \\ test </script>\n");
    clist(2) = QStringLiteral("<img src=x onerror=\"document.title='X'\">");
    Puzzletitle = QStringLiteral("Tiny </title><b>bold</b>");
    write(kP2, "exercise-unsafe.html");
    write(kP5, "playable-unsafe.html");
    // A Turkish puzzle: İKİ across, İNCİ and İLK down from its İs.
    PrintLanguage = QStringLiteral("tr");
    // Takes the markup out of the title again; the clues need no such step, as the new words bring
    // their own.
    Puzzletitle = QStringLiteral("Tiny");
    // The two down words start at the first and third letters of İKİ, both İ. In Turkish its lower
    // case is i, whereas other languages pair i with I, so these words need case handling that
    // follows the puzzle's language.
    printtest::layWords(5, 5, {{"İKİ", 1, 1, 2, "İki"}, {"İNCİ", 1, 1, 1, "Pearl"}, {"İLK", 3, 1, 1, "First"}});
    write(kP2, "exercise-turkish.html");
    write(kP5, "playable-turkish.html");
}

} // namespace
