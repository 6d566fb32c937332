// The playable frame pages: the files of the set and their names, the frameset, feedback,
// code and solution pages line by line, the escaping of puzzle texts and file names, and
// the export's dialogs, refusals and failed writes.
#include "common/testing.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "web/playablepage.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

// Both file dialogs of the export carry this filter. Its first ending, .htm, is the one added to a
// name typed without any, so "plain" is stored as plain.htm.
const QString kFilter = QStringLiteral("text/html (*.htm *.html)");
// Expected third line of the frameset, feedback, code and solution pages alike. It matches how
// pageLines decodes the bytes, as UTF-8.
const QString kCharset = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");

// Reads a written page as the list of lines that the tests compare. "a\nb\n" splits into "a", "b"
// and an empty text, and that last one is dropped, so the result has two lines; a further blank
// line at the end would stay and show up in a comparison. An unreadable file and an empty one both
// give an empty list, so a page that was not written fails on its content or size.
QStringList pageLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines from the first that starts with `from` up to and including the first after it
// that starts with `to`.
QStringList stretch(const QStringList& lines, const QString& from, const QString& to)
{
    // Matching by prefix lets a caller name a long line by its opening alone. If no line matches,
    // the result is empty, and the size checks in the tests then fail.
    const auto start = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(from); });
    if (start == lines.end())
        return {};
    // The search for the end begins one line after the start, so a first line that also matches
    // `to` does not close the stretch at once.
    const auto end = std::find_if(start + 1, lines.end(), [&](const QString& l) { return l.startsWith(to); });
    // Without a closing line the stretch runs to the end of the page. The past-the-end iterator
    // must not be advanced, hence the two cases.
    return QStringList(start, end == lines.end() ? end : end + 1);
}

// Used for counting, such as the boxes of a grid: callers take the size of the result, not its
// lines.
QStringList startingWith(const QStringList& lines, const QString& prefix)
{
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(prefix))
            out << l;
    return out;
}

// "Tiny": 5 x 5, CAT Across and CUP Down from the top left cell, TOP Down from (3,1).
void layTiny()
{
    // Each entry is the word, its column and row, its direction (2 across, 1 down) and its clue.
    // The order fixes the word numbers that the tests use for clist and anagram: 1 is CAT, 2 is
    // CUP, 3 is TOP. The words share C and T, so nine letters fill seven cells.
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Feline pet"}, {"CUP", 1, 1, 1, "Tea vessel"}, {"TOP", 3, 1, 1, "Spinning toy"}});
}

// Gives each test a fresh folder and the Tiny puzzle with known settings. The export takes its
// texts, colours and modes from the program's globals, so a test changes those first, then calls
// exportAs, which scripts the dialog answers and runs the export, and finally reads the pages back
// with lines() and the dialogs with Dialogs::asked().
class PlayablePageTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in the set-up keeps the test body from running, so no test exports into
        // a folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        layTiny();
        // A puzzle type that the export accepts; RefusedPuzzleTypeAsksNothingElse sets 3 to be
        // turned away.
        worksheet = 1;
        // Plain clue texts. The other forms are 2 for mixed letters, 3 for the first and last
        // letter, and 4, which lists no text.
        wordlisttype = 1;
        answerlength = false;
        Puzzletitle = QStringLiteral("Tiny");
        // When this is empty the code page takes its heading from Puzzletitle; when set, it comes
        // first there. The solution page keeps to Puzzletitle in both cases.
        savepuzzletitle.clear();
        instructions = QStringLiteral("Type one letter in each box.");
        // The colours are stored without a number sign; the pages put it in front.
        HTMLTitleHexColor = QStringLiteral("AAAAAA");
        HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        HTMLTextHexColor = QStringLiteral("000000");
        // Tests that watch this value give it another number before exporting, to show that the
        // export leaves it as it was.
        solution = 0;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList lines(const QString& name) const { return pageLines(path(name)); }
    // Folders are listed too, because one test puts a folder in the place of a page. The sort by
    // name is case sensitive, so tinySol.htm comes before tinyc.htm in the expected lists.
    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Lets a test export the same name again without the question about replacing pages, which
    // would use up an answer meant for the solution dialog. It deletes files; a folder would stay.
    void emptyFolder() const
    {
        for (const QString& f : files())
            QFile::remove(path(f));
    }
    // Exports with `name` chosen first and `solName` (empty: cancelled) in the solution dialog.
    void exportAs(const QString& name, const QString& solName = QStringLiteral("tinySol.htm"))
    {
        // The answers are given in the order the dialogs appear: first the page, then the
        // solution. This fits a folder without pages of that name; if some exist, the replace
        // question comes between the two, and the test has to script its own answers.
        Dialogs::script({DialogAnswer::file(path(name)),
                         solName.isEmpty() ? DialogAnswer::cancel() : DialogAnswer::file(path(solName))});
        MainWindow1::instance().ExportHTMLPlayable();
    }
    // Removed with its contents when the fixture is destroyed, so pages do not leak from one test
    // into the next.
    QTemporaryDir dir;
};

// The stored place is a file path, not a folder, so the next dialog has to cut the name off. The
// second export is a different one, which shows that the place is shared between them.
TEST_F(PlayablePageTest, TheNextExportStartsInTheFolderOfTheChosenFile)
{
    exportAs(QStringLiteral("tiny.htm"));
    ASSERT_EQ(currentdir, path(QStringLiteral("tiny.htm")));
    // The list of asked dialogs grows until it is cleared. Clearing it here makes the single entry
    // below the dialog of the second export.
    Dialogs::clear();
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportHTMLP4();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].directory, dir.path());
    EXPECT_EQ(Dialogs::asked()[0].defaultName, QStringLiteral("WebPage.html"));
    EXPECT_EQ(currentdir, path(QStringLiteral("tiny.htm"))); // the stored place stays the file
}

TEST_F(PlayablePageTest, TheSetIsNamedAfterTheChosenFile)
{
    // A number unlike the fixture's 0, so that a reset during the export would show in the last
    // check.
    solution = 7;
    exportAs(QStringLiteral("tiny.htm"));
    // The chosen name itself is not written: tiny.htm yields tinymain.htm for the frameset,
    // tinyw.htm for the feedback, tinyc.htm for the code page and tinySol.htm for the solution.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("tinySol.htm"), QStringLiteral("tinyc.htm"), QStringLiteral("tinymain.htm"),
                                    QStringLiteral("tinyw.htm")}));
    EXPECT_EQ(lines(QStringLiteral("tinymain.htm")),
              (QStringList{QStringLiteral("<HTML><HEAD><TITLE>"), QStringLiteral("</TITLE><META NAME= \"Vorpalix\">"), kCharset,
                           QStringLiteral("</HEAD>"),
                           QStringLiteral("<FRAMESET ROWS=\"15%,85%\" FRAMEBORDER=NO FRAMESPACING=0 BORDER=0>"),
                           QStringLiteral("<FRAME NAME=\"FeedbackFrame\" SRC=\"tinyw.htm\">"),
                           QStringLiteral("<FRAME NAME=\"CodeFrame\" SRC=\"tinyc.htm\">"), QStringLiteral("</FRAMESET>"),
                           QStringLiteral("</HTML>")}));

    ASSERT_EQ(Dialogs::asked().size(), 2u);
    const auto& first = Dialogs::asked()[0];
    EXPECT_EQ(first.title, QStringLiteral("Export Playable Web Page"));
    EXPECT_EQ(first.message, QStringLiteral("Choose a location to save your Playable Web Page"));
    EXPECT_EQ(first.directory, QStringLiteral(VPX_BINARY_DIR "/testhome/Documents"));
    EXPECT_EQ(first.defaultName, QString());
    EXPECT_EQ(first.filter, kFilter);
    // The solution dialog starts in the folder just chosen and proposes the base name with Sol.htm
    // added.
    const auto& second = Dialogs::asked()[1];
    EXPECT_EQ(second.title, QStringLiteral("Export As HTML"));
    EXPECT_EQ(second.message, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(second.defaultName, QStringLiteral("tinySol.htm"));
    EXPECT_EQ(second.directory, dir.path());
    EXPECT_EQ(second.filter, kFilter);

    EXPECT_EQ(currentdir, path(QStringLiteral("tiny.htm"))); // the chosen file itself
    EXPECT_EQ(solution, 7);
}

TEST_F(PlayablePageTest, BaseNameIsTheNameUpToItsFirstDot)
{
    // Cutting at the first dot means a base name holds no dot: "my.puzzle.html" gives "my", not
    // "my.puzzle". A name that starts with a dot gives an empty base, which the export refuses, as
    // the next test shows.
    for (const auto& [name, base] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("tiny.htm"), QStringLiteral("tiny")},
             {QStringLiteral("my.puzzle.html"), QStringLiteral("my")},
             {QStringLiteral("plain"), QStringLiteral("plain")},
             {QStringLiteral(".htm"), QString()}})
        EXPECT_EQ(WebPages::playableBaseName(name), base) << name;

    // A bare name takes the filter's first ending; the set is named after the part before it.
    exportAs(QStringLiteral("my.puzzle.html"), QString());
    // A second base in the same folder meets no existing pages, so no replace question is asked
    // and two scripted answers are enough.
    exportAs(QStringLiteral("plain"), QString());
    // Entries 0 and 1 are the dialogs of the first export, 2 and 3 those of the second, so index 1
    // is the solution dialog for "my".
    EXPECT_EQ(Dialogs::asked()[1].defaultName, QStringLiteral("mySol.htm"));
    EXPECT_EQ(currentdir, path(QStringLiteral("plain.htm")));
    // Three pages for each base and no solution page, since both solution dialogs were cancelled.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("myc.htm"), QStringLiteral("mymain.htm"), QStringLiteral("myw.htm"),
                                    QStringLiteral("plainc.htm"), QStringLiteral("plainmain.htm"), QStringLiteral("plainw.htm")}));
}

TEST_F(PlayablePageTest, NameWithoutABaseIsRefused)
{
    const QString before = currentdir;
    // The second answer closes the error message. No solution dialog follows, which the count of
    // two confirms.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral(".htm"))), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ExportHTMLPlayable();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
    EXPECT_TRUE(Dialogs::asked()[1].explanation.contains(QStringLiteral("\".htm\""))) << Dialogs::asked()[1].explanation;
    EXPECT_TRUE(files().isEmpty());
    // The refusal comes before the chosen place is stored, so a later dialog still starts where it
    // did.
    EXPECT_EQ(currentdir, before);
}

TEST_F(PlayablePageTest, FeedbackPageShowsTheInstructions)
{
    exportAs(QStringLiteral("tiny.htm"), QString());
    const QStringList w = lines(QStringLiteral("tinyw.htm"));
    // The whole page is compared, so an added or missing line fails here. The instructions are at
    // index 16, which the escaping test relies on. The body's text colour #000033 is not one of
    // the fixture's colours, while the title bar and the instructions show AAAAAA and 000000.
    EXPECT_EQ(w, (QStringList{
                     QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), kCharset, QStringLiteral("<TITLE>"),
                     QStringLiteral("</TITLE>"), QStringLiteral("</HEAD>"),
                     QStringLiteral("<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000033\">"),
                     QStringLiteral("<CENTER>"),
                     QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"4\" CELLSPACING=\"1\" WIDTH=\"90%\">"),
                     QStringLiteral("<TR>"), QStringLiteral("<FORM NAME=\"NavButtons1\">"),
                     QStringLiteral("<TD BGCOLOR=\"#AAAAAA\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\" "
                                    "COLOR=\"#000000\">\"Vorpalix\" </FONT></TD>"),
                     QStringLiteral("</FORM>"), QStringLiteral("</TR>"), QStringLiteral("<TR>"),
                     QStringLiteral("<TD ALIGN=\"CENTER\" BGCOLOR=\"#FFFFFF\"><A NAME=\"\"></A>"),
                     QStringLiteral("<FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#000000\">Type one letter in each box.</FONT>"),
                     QStringLiteral("</TD>"), QStringLiteral("</TR>"), QStringLiteral("</TABLE>"), QStringLiteral("</CENTER>"),
                     QStringLiteral("</BODY>"), QStringLiteral("</HTML>")}));
}

TEST_F(PlayablePageTest, CodePageScriptCarriesLettersAndClues)
{
    exportAs(QStringLiteral("tiny.htm"), QString());
    const QStringList c = lines(QStringLiteral("tinyc.htm"));
    ASSERT_GT(c.size(), 20);
    // The opening of the script: fixed messages, then the empty array for the letters, which is
    // filled from index 11 on.
    EXPECT_EQ(c.mid(0, 11), (QStringList{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), kCharset,
                                         QStringLiteral("<TITLE>Vorpalix</TITLE>"), QStringLiteral("</HEAD>"),
                                         QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">"), QStringLiteral("var Feedback = '';"),
                                         QStringLiteral("var Correct = 'All words are Correct. Great Work!';"),
                                         QStringLiteral("var Incorrect = 'Some of your answers are incorrect. The incorrect "
                                                        "letters have been erased.';"),
                                         QStringLiteral("var platform = 'win';"), QStringLiteral("WinLetters = new Array()")}));
    // Reading order: row 1 C A T, row 2 U O, row 3 P P.
    EXPECT_EQ(c.mid(11, 13),
              (QStringList{QStringLiteral("WinLetters[0]='C';"), QStringLiteral("WinLetters[1]='A';"),
                           QStringLiteral("WinLetters[2]='T';"), QStringLiteral("WinLetters[3]='U';"),
                           QStringLiteral("WinLetters[4]='O';"), QStringLiteral("WinLetters[5]='P';"),
                           QStringLiteral("WinLetters[6]='P';"), QStringLiteral("Letters = new Array()"),
                           QStringLiteral("AClues = new Array();"), QStringLiteral("AClues[1]='Feline pet (3)';"),
                           QStringLiteral("DClues = new Array();"), QStringLiteral("DClues[1]='Tea vessel (3)';"),
                           QStringLiteral("DClues[2]='Spinning toy (3)';")}));
    // The case tables are written as percent escapes, which keeps this part of the page in plain
    // ASCII; the unescape line turns them into characters when the script runs.
    EXPECT_TRUE(c[24].startsWith(QStringLiteral("var LowerString = 'abcdefghijklmnopqrstuvwxyz%9A%9C%E0")));
    EXPECT_EQ(c[25], QStringLiteral("LowerString = unescape(LowerString);"));
    EXPECT_TRUE(c[26].endsWith(QStringLiteral("%DC%DD%DE%9F';")));
    // The functions follow, with the page colours in the feedback they write.
    const QStringList script = stretch(c, QStringLiteral("function ShowClue"), QStringLiteral("</SCRIPT>"));
    ASSERT_FALSE(script.isEmpty());
    const QString all = script.join(QLatin1Char('\n'));
    for (const char* name : {"function StartUp()", "function ConvertCase(InString, Direction)", "function CheckAnswer()",
                             "function WriteFeedback(Feedback)", "function Cheat()", "function DoNothing() {}"})
        EXPECT_TRUE(all.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(all.contains(QStringLiteral("TEXT=\"#000000\"")));
    EXPECT_TRUE(all.contains(QStringLiteral("<TD BGCOLOR=\"#FFFFFF\" ALIGN=\"CENTER\">")));
    EXPECT_FALSE(all.contains(QLatin1Char('@')));
    // The closing tag shares its line with the author tag and the end of the head, so the stretch
    // ends on that whole line.
    EXPECT_EQ(script.last(), QStringLiteral("</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>"));
}

TEST_F(PlayablePageTest, CodePageTitleButtonsAndGrid)
{
    // Three different colours show where each one goes: 112233 to the heading, 445566 to the cells
    // behind the buttons and the grid, 778899 to the body text. The body background stays white
    // whatever is set.
    HTMLTitleHexColor = QStringLiteral("112233");
    HTMLBkgndHexColor = QStringLiteral("445566");
    HTMLTextHexColor = QStringLiteral("778899");
    // Has to win over the fixture's Puzzletitle, "Tiny", in the heading.
    savepuzzletitle = QStringLiteral("Kept title");
    exportAs(QStringLiteral("tiny.htm"), QString());
    const QStringList c = lines(QStringLiteral("tinyc.htm"));
    // The end is matched with its closing bracket, so the earlier table, which goes on with
    // CELLPADDING, does not stop the stretch before the grid's table.
    const QStringList head = stretch(c, QStringLiteral("</SCRIPT>"), QStringLiteral("<TABLE BORDER=\"0\">"));
    EXPECT_EQ(head, (QStringList{
                        QStringLiteral("</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>"),
                        QStringLiteral("<BODY BACKGROUND=\"image.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#778899\" onLoad=\"StartUp()\">"),
                        QStringLiteral("<CENTER>"),
                        QStringLiteral("<TABLE BORDER=\"0\" CELLPADDING=\"5\" CELLSPACING=\"1\" WIDTH=\"85%\">"),
                        QStringLiteral("<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"+1\" FACE=\"Geneva,Arial\" COLOR=\"#006666\"></FONT></TD></TR>"),
                        QStringLiteral("<TR><TD ALIGN=\"CENTER\"><FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#112233\"><FONT SIZE=5>"
                                       "<B>Kept title</B><BR>&nbsp;</FONT></TD></TR>"),
                        QStringLiteral("<TR>"), QStringLiteral("<FORM NAME=\"CheckForm\">"),
                        QStringLiteral("<TD BGCOLOR=\"#445566\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\"><INPUT TYPE=\"button\" "
                                       "VALUE=\"Check\" onClick='CheckAnswer()'><FORM name=instructions>  <INPUT TYPE=\"button\" "
                                       "VALUE=\"Instructions\" onClick=\"parent.FeedbackFrame.location='tinyw.htm'\"> "
                                       "</FORM></FONT></TD>"),
                        QStringLiteral("</FORM></TR>"), QStringLiteral("<TR>"),
                        QStringLiteral("<TD BGCOLOR=\"#445566\" VALIGN=\"TOP\">"), QStringLiteral("<FORM NAME=\"crossword\">"),
                        QStringLiteral("<CENTER>"), QStringLiteral("<TABLE BORDER=\"0\">")}));

    const QString empty = QStringLiteral("<TD></TD>");
    // The narrow cell to the left of a letter box. With a number it is a link that calls ShowClue
    // with that number; without one it is the plain empty cell.
    auto number = [](int n) {
        const QString s = QString::number(n);
        return QStringLiteral("<TD VALIGN=\"TOP\"><FONT FACE=\"Geneva,Arial\" SIZE=\"-3\"><A HREF=\"javascript:DoNothing(); \" "
                              "onClick=\"ShowClue(")
               + s + QStringLiteral(");\" onMouseover=\"window.status='") + s + QStringLiteral("'; return true\">") + s
               + QStringLiteral("</A></FONT></TD>");
    };
    // The name of a box is the index of its answer in WinLetters: box 3 is the U in row 2, and the
    // script has WinLetters[3]='U'.
    auto box = [](int k) {
        return QStringLiteral("<TD><FONT FACE=\"Courier\" SIZE=\"4\"><INPUT TYPE=\"TEXT\" NAME=\"") + QString::number(k)
               + QStringLiteral("\" SIZE=\"2\" MAXLENGTH=\"1\"></FONT></TD>");
    };
    const QStringList grid = stretch(c, QStringLiteral("<TR ALIGN=RIGHT>"), QStringLiteral("</TABLE></CENTER>"));
    // A row takes twelve lines: its opening, two cells for each of the five columns, and its
    // closing. The closing line of the table adds one, giving 61.
    ASSERT_EQ(grid.size(), 5 * 12 + 1);
    // Row 1 read in pairs: number 1 with C, no number with A, number 2 with T, then two dark
    // squares of two empty cells each.
    EXPECT_EQ(grid.mid(0, 12), (QStringList{QStringLiteral("<TR ALIGN=RIGHT>"), number(1), box(0), empty, box(1), number(2),
                                            box(2), empty, empty, empty, empty, QStringLiteral("</TR>")}));
    // Row 2 starts no word, so its number cells are empty. The dark square between U and O takes
    // two more, and O carries on the count as box 4.
    EXPECT_EQ(grid.mid(12, 12), (QStringList{QStringLiteral("<TR ALIGN=RIGHT>"), empty, box(3), empty, empty, empty, box(4),
                                             empty, empty, empty, empty, QStringLiteral("</TR>")}));
    EXPECT_EQ(grid.mid(24, 12), (QStringList{QStringLiteral("<TR ALIGN=RIGHT>"), empty, box(5), empty, empty, empty, box(6),
                                             empty, empty, empty, empty, QStringLiteral("</TR>")}));
    // As many boxes as there are entries in WinLetters, so the script's indexes and the boxes run
    // over the same range.
    EXPECT_EQ(startingWith(grid, QStringLiteral("<TD><FONT FACE=\"Courier\"")).size(), 7);
    EXPECT_EQ(grid.last(), QStringLiteral("</TABLE></CENTER>"));
}

TEST_F(PlayablePageTest, ClueListsAndFooter)
{
    exportAs(QStringLiteral("tiny.htm"), QString());
    const QStringList c = lines(QStringLiteral("tinyc.htm"));
    const QString font = QStringLiteral("<FONT FACE=\"Geneva,Arial\" SIZE=\"2\">");
    // The label is passed in with its spaces because the lists differ: two after the dot for
    // Across, one for Down.
    auto numberCell = [&](const char* n) {
        return QStringLiteral("<TR><TD VALIGN=\"TOP\" ALIGN=\"RIGHT\">") + font + QLatin1String(n) + QStringLiteral("</FONT></TD>");
    };
    auto textCell = [&](const char* t) {
        return QStringLiteral("<TD VALIGN=\"TOP\" ALIGN=\"LEFT\">") + font + QString::fromUtf8(t) + QStringLiteral("</FONT></TD></TR>");
    };
    // Starts at the line that closes the grid, so nothing between the grid and the lists goes
    // unchecked.
    const QStringList tail = stretch(c, QStringLiteral("</TABLE></CENTER>"), QStringLiteral("</BODY></HTML>"));
    // The listed clues carry no length, as answerlength is off in the fixture, while the script's
    // entries for the same words end in (3).
    EXPECT_EQ(tail, (QStringList{
                        QStringLiteral("</TABLE></CENTER>"), QStringLiteral("</TD>"), QStringLiteral("</TR>"), QStringLiteral("<TR>"),
                        QStringLiteral("<TD BGCOLOR=\"#FFFFFF\">"),
                        QStringLiteral("<TABLE BORDER=\"0\" WIDTH=\"100%\"><TR><TD VALIGN=\"TOP\">"), QStringLiteral("<CENTER>"),
                        QStringLiteral("<TABLE BORDER=\"0\">"),
                        QStringLiteral("<TR><TD COLSPAN=\"2\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Across:</FONT></TD></TR>"),
                        numberCell("1.  "), textCell("Feline pet"), QStringLiteral("</TABLE>"), QStringLiteral("</TD>"),
                        QStringLiteral("<TD VALIGN=\"TOP\">"), QStringLiteral("<TABLE BORDER=\"0\">"),
                        QStringLiteral("<TR><TD COLSPAN=\"2\"><FONT FACE=\"Geneva,Arial\" SIZE=\"4\">Down:</FONT></TD></TR>"),
                        numberCell("1. "), textCell("Tea vessel"), numberCell("2. "), textCell("Spinning toy"),
                        QStringLiteral("</TABLE>"), QStringLiteral("</TR></TABLE></FORM>"), QStringLiteral("</TD></TR>"),
                        QStringLiteral("<TR><FORM NAME=\"NavButtons2\">"),
                        QStringLiteral("<TD BGCOLOR=\"#AAAAAA\" ALIGN=\"CENTER\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\""),
                        QStringLiteral("COLOR=\"#FFFFFF\"><A HREF=\"https://vorpalix.example.org/support\" target=NEW "
                                       "rel=\"noopener noreferrer\">Visit The Vorpalix Home Page</A></CENTER> </FONT></TD>"),
                        QStringLiteral("</FORM></TR>"), QStringLiteral("</TABLE>"), QStringLiteral("</CENTER>"),
                        QStringLiteral("</BODY></HTML>")}));
    EXPECT_EQ(c.last(), QStringLiteral("</BODY></HTML>"));
}

TEST_F(PlayablePageTest, PuzzleWithoutWordsHasNoBoxesAndNoEntries)
{
    // Lays an empty grid of the same size over the fixture's puzzle.
    printtest::layWords(5, 5, {});
    exportAs(QStringLiteral("tiny.htm"), QString());
    const QStringList c = lines(QStringLiteral("tinyc.htm"));
    const QStringList data = stretch(c, QStringLiteral("WinLetters = new Array()"), QStringLiteral("var LowerString"));
    // The four array lines and the LowerString line that ended the stretch; the comparison below
    // leaves that last one out.
    ASSERT_EQ(data.size(), 5);
    EXPECT_EQ(data.mid(0, 4), (QStringList{QStringLiteral("WinLetters = new Array()"), QStringLiteral("Letters = new Array()"),
                                           QStringLiteral("AClues = new Array();"), QStringLiteral("DClues = new Array();")}));
    const QStringList grid = stretch(c, QStringLiteral("<TR ALIGN=RIGHT>"), QStringLiteral("</TABLE></CENTER>"));
    ASSERT_EQ(grid.size(), 5 * 12 + 1);
    // All 25 squares are dark and each is two empty cells, so the grid keeps its full size with 50
    // of them.
    EXPECT_EQ(startingWith(grid, QStringLiteral("<TD></TD>")).size(), 50);
    const QStringList lists = stretch(c, QStringLiteral("<TR><TD COLSPAN=\"2\">"), QStringLiteral("</TR></TABLE></FORM>"));
    EXPECT_EQ(lists.size(), 8); // the two headings and the lines between and after the tables
}

TEST_F(PlayablePageTest, ClueFormsInTheListsAndTheScript)
{
    // The script's entries always carry the length; the lists only for plain clues with
    // lengths on. Clue form 2 draws a new letter order, the same in both places.
    struct Case {
        // Goes into wordlisttype, and the next field into answerlength.
        Integer form;
        bool lengths;
        const char* listed; // empty: the hint as drawn
        // The text expected in AClues[1], with its length.
        const char* scripted;
    };
    // All cases look at word 1, CAT. Form 3 lists C__T without a length although lengths are on.
    // Form 4 lists nothing, yet its script entry is still the blank and the length, " (3)".
    for (const Case& k : {Case{1, false, "Feline pet", "Feline pet (3)"}, Case{1, true, "Feline pet (3)", "Feline pet (3)"},
                          Case{2, true, "", ""}, Case{3, true, "C__T", "C__T (3)"}, Case{4, true, "", " (3)"}}) {
        wordlisttype = k.form;
        answerlength = k.lengths;
        // A marker that no hint for CAT could equal, so it shows whether the export drew hints
        // again.
        anagram(1) = QStringLiteral("kept");
        Dialogs::clear();
        // Needed because each round exports the same name; pages left from the last round would
        // bring up the replace question.
        emptyFolder();
        exportAs(QStringLiteral("tiny.htm"), QString());
        const QStringList c = lines(QStringLiteral("tinyc.htm"));
        QString listed = QString::fromUtf8(k.listed);
        QString scripted = QString::fromUtf8(k.scripted);
        if (k.form == 2) {
            // The mixed order cannot be known beforehand, so the letters are sorted: ACT shows
            // that they are those of CAT, none lost or doubled. The expected texts are then taken
            // from the hint as it stands after the export, which proves that the list and the
            // script used the same one.
            QString sorted = anagram(1);
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, QStringLiteral("ACT"));
            listed = anagram(1);
            scripted = anagram(1) + QStringLiteral(" (3)");
        }
        if (k.form == 4) {
            EXPECT_EQ(anagram(1), QStringLiteral("kept")); // no hints drawn for other forms
        }
        // A whole line has to be equal, so an extra or missing length in the script fails here and
        // one in the list fails below.
        EXPECT_TRUE(c.contains(QStringLiteral("AClues[1]='") + scripted + QStringLiteral("';"))) << k.form;
        EXPECT_TRUE(c.contains(QStringLiteral("<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">") + listed
                               + QStringLiteral("</FONT></TD></TR>")))
            << k.form << " " << k.lengths;
    }
}

TEST_F(PlayablePageTest, PuzzleTextsAndNamesAreEscapedForTheirPlace)
{
    // Clue 1 belongs to CAT across and clue 2 to CUP down, so they turn up in AClues[1] and
    // DClues[1].
    clist(1) = QStringLiteral("It's a \\ test");
    clist(2) = QStringLiteral("<img src=x onerror=\"document.title='X'\"></SCRIPT>");
    Puzzletitle = QStringLiteral("<b>T&C</b>");
    instructions = QStringLiteral("Fill a<b> & go");
    // A single letter in the last square. Seven letters come before it in reading order, so it is
    // WinLetters[7].
    letter(5, 5) = QStringLiteral("<");
    exportAs(QStringLiteral("it's a.htm"), QStringLiteral("it's aSol.htm"));
    // On disk the name keeps its apostrophe and blank; the links in the pages below have them as
    // %27 and %20.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("it's amain.htm"))));

    const QStringList m = lines(QStringLiteral("it's amain.htm"));
    EXPECT_EQ(m[5], QStringLiteral("<FRAME NAME=\"FeedbackFrame\" SRC=\"it%27s%20aw.htm\">"));
    EXPECT_EQ(m[6], QStringLiteral("<FRAME NAME=\"CodeFrame\" SRC=\"it%27s%20ac.htm\">"));
    EXPECT_EQ(lines(QStringLiteral("it's aw.htm"))[16],
              QStringLiteral("<FONT SIZE=\"-1\" FACE=\"Geneva,Arial\" COLOR=\"#000000\">Fill a&lt;b&gt; &amp; go</FONT>"));

    const QStringList c = lines(QStringLiteral("it's ac.htm"));
    // Inside a quoted script text both the apostrophe and the backslash need a backslash in front;
    // otherwise the text would end early or lose a character.
    EXPECT_TRUE(c.contains(QStringLiteral("AClues[1]='It\\'s a \\\\ test (3)';")));
    // A clue in the script goes through two steps: entities for the brackets and double quotes, so
    // that it shows as text when written into a page, and backslashes for the single quotes of the
    // script.
    EXPECT_TRUE(c.contains(QStringLiteral("DClues[1]='&lt;img src=x onerror=&quot;document.title=\\'X\\'&quot;&gt;"
                                          "&lt;/SCRIPT&gt; (3)';")));
    // A letter gets a script escape instead of an entity: the script sees the one character "<",
    // while the page source has no bracket there.
    EXPECT_TRUE(c.contains(QStringLiteral("WinLetters[7]='\\x3C';")));
    // A browser ends a script at the first closing tag it meets, in upper or lower case and even
    // inside quotes. More than one would mean that a clue had cut the script short.
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const QString& l) { return l.contains(QLatin1String("</SCRIPT"), Qt::CaseInsensitive); }),
              1);
    // In the list the text stands between tags, where the apostrophe needs no escape and stays as
    // typed.
    EXPECT_TRUE(c.contains(QStringLiteral("<TD VALIGN=\"TOP\" ALIGN=\"LEFT\"><FONT FACE=\"Geneva,Arial\" SIZE=\"2\">&lt;img src=x "
                                          "onerror=&quot;document.title='X'&quot;&gt;&lt;/SCRIPT&gt;</FONT></TD></TR>")));
    const QString joined = c.join(QLatin1Char('\n'));
    EXPECT_TRUE(joined.contains(QStringLiteral("<B>&lt;b&gt;T&amp;C&lt;/b&gt;</B>")));
    // This link sits in a script text in single quotes inside an attribute, so a bare apostrophe
    // from the file name would end it.
    EXPECT_TRUE(joined.contains(QStringLiteral("onClick=\"parent.FeedbackFrame.location='it%27s%20aw.htm'\"")));

    const QStringList s = lines(QStringLiteral("it's aSol.htm"));
    EXPECT_EQ(s[9], QStringLiteral("<TD><FONT COLOR=##AF0000 SIZE=5><B><FONT SIZE=5><B> &lt;b&gt;T&amp;C&lt;/b&gt; "
                                   "Solution</B></FONT><BR></B></FONT></TD>"));
    EXPECT_TRUE(s.contains(QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>&lt;</CENTER></FONT></TD>")));
}

TEST_F(PlayablePageTest, SolutionPageGridAndLink)
{
    // Must not show up: the solution heading below is still made from "Tiny".
    savepuzzletitle = QStringLiteral("Other");
    exportAs(QStringLiteral("tiny.htm"));
    const QStringList s = lines(QStringLiteral("tinySol.htm"));
    const QString dark = QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
    auto white = [](const char* l) {
        return QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + QLatin1String(l)
               + QStringLiteral("</CENTER></FONT></TD>");
    };
    const QString word = QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>%1</FONT></TD>");
    // Fifteen lines up to the grid, five rows of five cells and a closing line, six lines up to
    // the word table, four word cells with their closing line, and nine lines to the end: 65.
    ASSERT_EQ(s.size(), 15 + 30 + 6 + 5 + 9);
    EXPECT_EQ(s.mid(0, 15), (QStringList{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), kCharset,
                                         QStringLiteral("<TITLE>Vorpalix</TITLE>"), QStringLiteral("</HEAD>"),
                                         QStringLiteral("<BODY BGCOLOR=#FFFFFF>"), QStringLiteral("<CENTER>"),
                                         QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"),
                                         QStringLiteral("<TR ALIGN=CENTER>"),
                                         QStringLiteral("<TD><FONT COLOR=##AF0000 SIZE=5><B><FONT SIZE=5><B> Tiny "
                                                        "Solution</B></FONT><BR></B></FONT></TD>"),
                                         QStringLiteral("</TR>"), QStringLiteral("</TABLE>"), QStringLiteral("<P>"),
                                         QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>"),
                                         QStringLiteral("<TR ALIGN=CENTER>")}));
    // Index 15 is the first cell. Six lines make a row, and the second row begins straight after
    // the first one's closing line, without an opening of its own.
    EXPECT_EQ(s.mid(15, 12), (QStringList{white("C"), white("A"), white("T"), dark, dark, QStringLiteral("</TR>"), white("U"),
                                          dark, white("O"), dark, dark, QStringLiteral("</TR>")}));
    // The title row, the grid's one row line, the word list's row line and the link row.
    EXPECT_EQ(startingWith(s, QStringLiteral("<TR")).size(), 4);
    EXPECT_EQ(s.mid(45, 16), (QStringList{QStringLiteral("</TABLE>"), QStringLiteral("<CENTER>"), QStringLiteral("<TR VALIGN=TOP>"),
                                          QStringLiteral("<P>"), QStringLiteral("<FONT SIZE=5><B>WORDLIST</B></FONT><BR><BR>"),
                                          QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>"), word.arg("CAT"),
                                          word.arg("CUP"), word.arg("TOP"), word.arg(QString()), QStringLiteral("</TR>"),
                                          QStringLiteral("</TABLE>"), QStringLiteral("<P>"),
                                          QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>"),
                                          QStringLiteral("<TR ALIGN=CENTER>"),
                                          QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=4><B><A HREF=\"https://vorpalix.example.org/support\" "
                                                         "rel=\"noopener noreferrer\">Visit The Vorpalix Home Page</A></CENTER>"
                                                         "</B></FONT></TD>")}));
    EXPECT_EQ(s.mid(61), (QStringList{QStringLiteral("</TR>"), QStringLiteral("</TABLE>"), QStringLiteral("</BODY>"),
                                      QStringLiteral("</HTML>")}));
}

TEST_F(PlayablePageTest, WordListKeepsEveryWordInFourColumns)
{
    // Rows fill column by column; ceil(total / 4) rows, empty cells where a column runs out.
    struct Case {
        int total;
        // Five words need two rows, so column one holds 1 and 2, column two 3 and 4, and column
        // three 5 alone. That uses three columns and leaves the fourth empty in both rows.
        std::vector<std::vector<int>> rows; // word numbers per row, 0 for an empty cell
    };
    for (const Case& k : {Case{0, {}}, Case{3, {{1, 2, 3, 0}}}, Case{4, {{1, 2, 3, 4}}}, Case{5, {{1, 3, 5, 0}, {2, 4, 0, 0}}},
                          Case{8, {{1, 3, 5, 7}, {2, 4, 6, 8}}}, Case{9, {{1, 4, 7, 0}, {2, 5, 8, 0}, {3, 6, 9, 0}}}}) {
        // Twelve words are stored, more than the largest total of nine, so a loop past the total
        // would bring W10 or an early leftover into the table.
        for (int i = 1; i <= 12; ++i)
            list(i) = QStringLiteral("W%1").arg(i); // entries past the total must not show
        totalwords = k.total;
        // The lines are taken straight from the function that builds the page, so no dialog or
        // file is needed in this loop.
        const QStringList s = WebPages::frameSetSolutionPage();
        // The opening with CELLSPACING right after BORDER=0 picks out the word table: the grid has
        // a border of 1 and the link table goes on with WIDTH.
        const QStringList rows = stretch(s, QStringLiteral("<TABLE BORDER=0 CELLSPACING=0"), QStringLiteral("</TABLE>"));
        QStringList expected{QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>")};
        for (const auto& row : k.rows) {
            for (int w : row)
                expected << QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>%1</FONT></TD>")
                                .arg(w ? QStringLiteral("W%1").arg(w) : QString());
            expected << QStringLiteral("</TR>");
        }
        expected << QStringLiteral("</TABLE>");
        EXPECT_EQ(rows, expected) << k.total;
    }
}

TEST_F(PlayablePageTest, RefusedPuzzleTypeAsksNothingElse)
{
    worksheet = 3;
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().ExportHTMLPlayable();
    // One dialog in all, the message itself: the type is checked before a file name is asked for.
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].kind, QStringLiteral("message"));
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Error Alert"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.\n"));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PlayablePageTest, CancelledDialogsWriteNothingMore)
{
    // A place that no dialog could return here, so any change by the cancelled export would show.
    currentdir = QStringLiteral("/somewhere");
    solution = 5;
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportHTMLPlayable();
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(currentdir, QStringLiteral("/somewhere"));

    exportAs(QStringLiteral("tiny.htm"), QString());
    // Cancelling the solution dialog does not undo the export: the three frame pages are already
    // written and stay.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("tinyc.htm"), QStringLiteral("tinymain.htm"), QStringLiteral("tinyw.htm")}));
    EXPECT_EQ(solution, 5);
}

TEST_F(PlayablePageTest, ExistingPagesAreReplacedOnlyWhenTheUserSaysSo)
{
    // Two of the three frame pages exist and tinymain.htm does not, so the question has to name
    // those two alone.
    for (const char* name : {"tinyw.htm", "tinyc.htm"}) {
        QFile f(path(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\n");
    }
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("tiny.htm"))), DialogAnswer::press(QStringLiteral("Cancel"))});
    MainWindow1::instance().ExportHTMLPlayable();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].kind, QStringLiteral("message"));
    // The names come in the order feedback, code, not sorted by name.
    EXPECT_TRUE(Dialogs::asked()[1].explanation.contains(QStringLiteral("tinyw.htm, tinyc.htm"))) << Dialogs::asked()[1].explanation;
    // The question comes before the first page is written: after Cancel there is no frameset page
    // and the old text is intact.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("tinyc.htm"), QStringLiteral("tinyw.htm")}));
    EXPECT_EQ(lines(QStringLiteral("tinyc.htm")), QStringList{QStringLiteral("old")});

    Dialogs::clear();
    // Replace is answered between the two file dialogs, and the one answer covers both existing
    // pages.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("tiny.htm"))), DialogAnswer::press(QStringLiteral("Replace")),
                     DialogAnswer::cancel()});
    MainWindow1::instance().ExportHTMLPlayable();
    EXPECT_EQ(Dialogs::asked().size(), 3u); // asked once, then the solution dialog
    EXPECT_EQ(lines(QStringLiteral("tinyc.htm")).first(), QStringLiteral("<HTML>"));
    EXPECT_EQ(lines(QStringLiteral("tinyw.htm")).first(), QStringLiteral("<HTML>"));
}

TEST_F(PlayablePageTest, FailedPageStopsTheExport)
{
    // A folder where the code page should go: that page cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tinyc.htm")));
    solution = 4;
    // The folder also counts as an existing page, so the replace question comes first. Writing
    // then fails, and OK closes the error message.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("tiny.htm"))), DialogAnswer::press(QStringLiteral("Replace")),
                     DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ExportHTMLPlayable();
    ASSERT_EQ(Dialogs::asked().size(), 3u); // no solution dialog after the failure
    EXPECT_EQ(Dialogs::asked()[2].message, QStringLiteral("File Saving Error"));
    EXPECT_FALSE(Dialogs::asked()[2].explanation.isEmpty());
    // The frameset and feedback pages were written before the failure and are kept. The entry
    // tinyc.htm is still the folder.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("tinyc.htm"), QStringLiteral("tinymain.htm"), QStringLiteral("tinyw.htm")}));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("tinyc.htm"))).isDir());
    EXPECT_EQ(solution, 4);
    // The place is stored once the name is accepted, so it holds even though the export failed
    // later.
    EXPECT_EQ(currentdir, path(QStringLiteral("tiny.htm")));

    // A folder that is a file: not even the frameset page is written.
    Dialogs::clear();
    // Opening the file for writing creates it. A path that goes through it as if it were a folder
    // cannot be written.
    QFile blocker(path(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("notafolder/tiny.htm"))), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ExportHTMLPlayable();
    // The file dialog and the error: no page exists under that path, so nothing is asked about
    // replacing.
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
}

TEST_F(PlayablePageTest, PrintHTMLCluesRebuildsOnlyHints)
{
    MainWindow1& w = MainWindow1::instance();
    // Neither form uses hints, so both the marker text and the zeroed grid number have to survive
    // the call.
    for (Integer form : {1, 4}) {
        wordlisttype = form;
        anagram(1) = QStringLiteral("kept");
        clnum(1, 1) = 0;
        w.PrintHTMLClues();
        EXPECT_EQ(anagram(1), QStringLiteral("kept")) << form;
        EXPECT_EQ(clnum(1, 1), 0) << form;
    }
    wordlisttype = 3;
    w.PrintHTMLClues();
    // The hint keeps the first and last letter with two underscores between them. The stored list
    // is rebuilt for words 1 and 3 alike.
    EXPECT_EQ(anagram(1), QStringLiteral("C__T"));
    EXPECT_EQ(anagram(3), QStringLiteral("T__P"));
    // Drawing the hints numbers the grid again as well: the zero left by the loop becomes 1, and
    // the start of TOP in column 3 gets 2.
    EXPECT_EQ(clnum(1, 1), 1);
    EXPECT_EQ(clnum(3, 1), 2);
}

// Writes the pages that the browser test opens, into the folder it names; skipped otherwise.
// Three sets: "tiny" as typed, "it's odd" with hostile texts, "lower" stored in lower case.
TEST_F(PlayablePageTest, BrowserFixturePages)
{
    // Without this variable the test is reported as skipped, not as passed, and nothing is
    // written.
    const QString out = qEnvironmentVariable("VPX_WEB_OUT");
    if (out.isEmpty())
        GTEST_SKIP() << "only run by the browser test";
    auto exportTo = [&](const QString& base) {
        // The pages go to the folder from the variable, not to the fixture's own. Two answers are
        // enough as long as no pages of that base are there yet.
        Dialogs::script({DialogAnswer::file(out + QLatin1Char('/') + base + QStringLiteral(".htm")),
                         DialogAnswer::file(out + QLatin1Char('/') + base + QStringLiteral("Sol.htm"))});
        MainWindow1::instance().ExportHTMLPlayable();
    };
    exportTo(QStringLiteral("tiny"));

    clist(1) = QStringLiteral("<img src=x onerror=\"document.title='X'\">");
    // The closing tag is in lower case here, so the browser meets a spelling other than the page's
    // own.
    clist(2) = QStringLiteral("It's a \\ test </script>");
    Puzzletitle = QStringLiteral("<i>Odd</i>");
    instructions = QStringLiteral("<b>not bold</b>");
    exportTo(QStringLiteral("it's odd"));

    // The same layout and clues as Tiny, so that only the case of the stored letters differs. This
    // also replaces the clues changed for the set before.
    printtest::layWords(5, 5, {{"cat", 1, 1, 2, "Feline pet"}, {"cup", 1, 1, 1, "Tea vessel"}, {"top", 3, 1, 1, "Spinning toy"}});
    exportTo(QStringLiteral("lower"));
    // The solution page comes last in an export, after the other pages were written without an
    // error.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/lowerSol.htm")));

    // A Turkish puzzle: İKİ across, İNCİ and İLK down from its İs.
    PrintLanguage = QStringLiteral("tr");
    printtest::layWords(5, 5, {{"İKİ", 1, 1, 2, "İki"}, {"İNCİ", 1, 1, 1, "Pearl"}, {"İLK", 3, 1, 1, "First"}});
    exportTo(QStringLiteral("turkish"));
}

} // namespace
