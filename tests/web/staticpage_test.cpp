// The static web page and its solution page: the lines written, the escaping of puzzle
// texts, the checked colours and footer address, the save dialogs and failed writes.
#include "common/testing.h"
#include "print/crossword_fixture.h"
#include "web/pagefile.h"

#include "mainwindow/aboutwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "web/staticpage.h"
#include "web/webcommands.h"
#include "wordlists/no_window.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A test that writes the web address setting writes it in a settings folder of its own: the
// test programs run side by side in one test home, and a page another test writes meanwhile
// would take up the address it set.
class OwnSettings {
public:
    // QSettings::setPath does not affect QSettings objects that already exist, so an OwnSettings
    // must be declared before the QSettings of its test. That order also destroys the QSettings
    // first, while its folder is still there.
    OwnSettings()
    {
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, dir_.path());
    }
    // QSettings has no call that returns the path set earlier, so the user's general configuration
    // folder is worked out afresh. The body runs before dir_ is destroyed, so the settings path no
    // longer names the folder when it is deleted.
    ~OwnSettings()
    {
        const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, shared);
    }
    // The redirect holds for the whole process and ends with the destructor, so a copy would end
    // it while the first object still relies on it.
    OwnSettings(const OwnSettings&) = delete;
    OwnSettings& operator=(const OwnSettings&) = delete;

private:
    QTemporaryDir dir_;
};

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

using webtest::readLines;

// Lays one known puzzle in the globals that the exports read. A test changes the globals it cares
// about, scripts one answer for each dialog the export will ask, runs the export and then reads
// the written file back by line index, counted from 0. The indexes and line counts in the tests
// depend on the puzzle and texts set here.
class StaticPageTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no export runs
        // without a folder to write to.
        ASSERT_TRUE(dir.isValid());
        // 5 x 5: CAT across and CUP down, both from the top left cell.
        printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Pet"}, {"CUP", 1, 1, 1, "Tea vessel"}});
        // Worksheet 1 is a type the export accepts; with 3 it is refused before a save dialog
        // opens. With wordlisttype 1 the page lists the clues, with 2 it lists anagrams of the
        // words.
        worksheet = 1;
        wordlisttype = 1;
        answerlength = false;
        applyshape = 0;
        Puzzletitle = QStringLiteral("Tiny");
        instructions = QStringLiteral("Go");
        acrosstitle = QStringLiteral("Across");
        downtitle = QStringLiteral("Down");
        HTMLTitleHexColor = QStringLiteral("AAAAAA");
        HTMLBkgndHexColor = QStringLiteral("FFFFFF");
        HTMLTextHexColor = QStringLiteral("000000");
        printhtmlsol = false;
        solution = 0;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Exports the main page to `name` (and the solution page to `solName` when given).
    void exportTo(const QString& name, const QString& solName = QString())
    {
        // The export asks for a second file only when printhtmlsol is on, so the flag and the
        // number of scripted answers must change together. The flag stays on for the rest of the
        // test once a solution name has been given.
        if (solName.isEmpty()) {
            Dialogs::script(DialogAnswer::file(path(name)));
        } else {
            printhtmlsol = true;
            Dialogs::script({DialogAnswer::file(path(name)), DialogAnswer::file(path(solName))});
        }
        MainWindow1::instance().ExportHTML();
    }
    QTemporaryDir dir;
};

// These are compared as whole lines, so the two spaces after the colour and the space before &nbsp
// count. The solution page writes its black cell with one space there, which is why its test
// spells that line out instead of using kBlack.
const QString kBlack = QStringLiteral("<TD BGCOLOR=#000000  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
const QString kWhite = QStringLiteral("<TD BGCOLOR=#FFFFFF  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");

TEST_F(StaticPageTest, MainPageLinesOfTheSmallCrossword)
{
    exportTo(QStringLiteral("WebPage.html"));
    QByteArray raw;
    // The bytes are fetched along with the lines because the line ending itself is under test:
    // plain \n, also after the last line.
    const QStringList l = readLines(path(QStringLiteral("WebPage.html")), &raw);
    // Fatal on purpose: the checks below index up to 81 and must not run on a shorter page.
    ASSERT_EQ(l.size(), 82);
    EXPECT_FALSE(raw.contains('\r'));
    EXPECT_TRUE(raw.endsWith('\n'));
    EXPECT_EQ(l[1], QStringLiteral("<meta http-equiv=\"Content-Type\"content=\"text/html; charset=UTF-8\">"));
    EXPECT_EQ(l[3], QStringLiteral("<TITLE>WebPage.html - Vorpalix V6.0</TITLE>"));
    EXPECT_EQ(l[5], QStringLiteral("<BODY BGCOLOR=#FFFFFF>"));
    EXPECT_EQ(l[12], QStringLiteral("<TABLE BGCOLOR=#AAAAAA WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>"));
    EXPECT_EQ(l[14], QStringLiteral("<TD><FONT COLOR=#000000 SIZE=5><B><FONT SIZE=5><B>Tiny</B></FONT></B></FONT></TD>"));
    EXPECT_EQ(l[19], QStringLiteral("<TD><FONT COLOR=#000000 SIZE=3><B><FONT SIZE=3><B>Go</B></FONT></B></FONT></TD>"));
    // The grid starts after the instruction band, "<P>", the table and its one row line.
    EXPECT_EQ(l[24], QStringLiteral("<TR ALIGN=TOP>"));
    // A row takes six lines, five cells and a closing </TR>, with no opening tag between rows. The
    // first is at 25 to 30, the second at 31 to 36. CAT fills three cells of the first row and
    // leaves two black; the second row holds only the U of CUP.
    const QStringList row1 = l.mid(25, 6);
    EXPECT_EQ(row1, (QStringList{
                        QStringLiteral("<TD VALIGN=TOP ALIGN=LEFT BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=1>1     </FONT></TD>"),
                        kWhite, kWhite, kBlack, kBlack, QStringLiteral("</TR>")}));
    EXPECT_EQ(l.mid(31, 6), (QStringList{kWhite, kBlack, kBlack, kBlack, kBlack, QStringLiteral("</TR>")}));
    EXPECT_EQ(l[60], QStringLiteral("<P><FONT COLOR=#000000 SIZE=4><B> Across </B><BR></P>"));
    // A clue takes three lines: the row tag, the cells and the closing tag. CAT and CUP start in
    // the same cell, so they share the number 1, which the grid shows once and both clue lists
    // repeat.
    EXPECT_EQ(l.mid(61, 3), (QStringList{QStringLiteral("<TR VALIGN=TOP>"),
                                         QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> Pet</TD>"),
                                         QStringLiteral("</TR>")}));
    EXPECT_EQ(l[71], QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> Tea vessel</TD>"));
    EXPECT_EQ(l[81], QStringLiteral("</HTML>"));
    // A successful export makes the chosen folder the current one; the failed write further down
    // leaves it alone.
    EXPECT_EQ(currentdir, dir.path());
    EXPECT_EQ(Dialogs::asked().at(0).title, QStringLiteral("Export As HTML"));
    EXPECT_EQ(Dialogs::asked().at(0).defaultName, QStringLiteral("WebPage.html"));
}

TEST_F(StaticPageTest, EmptyTitleAndInstructions)
{
    Puzzletitle.clear();
    instructions.clear();
    exportTo(QStringLiteral("WebPage.html"));
    const QStringList l = readLines(path(QStringLiteral("WebPage.html")));
    // Without instructions their whole band is left out, five lines in all: 82 - 5 = 77. The
    // title's table is then closed at 16 and "<P>" follows at once.
    ASSERT_EQ(l.size(), 77);
    EXPECT_TRUE(l[14].contains(QStringLiteral("<B>Vorpalix Puzzle</B>")));
    EXPECT_EQ(l[16], QStringLiteral("</TABLE>"));
    EXPECT_EQ(l[17], QStringLiteral("<P>"));
    // The fallback title is stored in the global as well as written to the page, so it stays set
    // after the export.
    EXPECT_EQ(Puzzletitle, QStringLiteral("Vorpalix Puzzle"));
}

TEST_F(StaticPageTest, ClueStylesAndAnswerLength)
{
    // PENGUIN needs seven cells, so this puzzle is ten wide. The 2 lays it across, as for CAT.
    printtest::layWords(10, 5, {{"PENGUIN", 1, 1, 2, "Bird"}});
    answerlength = true;
    exportTo(QStringLiteral("a.html"));
    EXPECT_TRUE(readLines(path(QStringLiteral("a.html"))).contains(
        QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> Bird (7)</TD>")));
    // The answer length is still switched on here, so this also shows that anagram rows are
    // written without the "(7)".
    wordlisttype = 2;
    exportTo(QStringLiteral("b.html"));
    const QStringList l = readLines(path(QStringLiteral("b.html")));
    const QString prefix = QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> ");
    // The order of an anagram's letters is not fixed, so the row is found by the text before them.
    // The fatal check that follows keeps the end iterator from being dereferenced when no row
    // matches.
    const auto row = std::find_if(l.begin(), l.end(), [&](const QString& s) { return s.startsWith(prefix); });
    ASSERT_NE(row, l.end());
    QString shown = row->mid(prefix.size());
    // Drops the five characters of "</TD>", leaving just the anagram.
    shown.chop(5);
    EXPECT_EQ(shown, anagram(1)); // the anagram, no length
    // Sorting makes the check independent of the shuffle: any arrangement of PENGUIN sorts to
    // EGINNPU, and a lost or doubled letter would show.
    QString sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, QStringLiteral("EGINNPU"));
}

TEST_F(StaticPageTest, PuzzleTextsAreEscaped)
{
    clist(1) = QStringLiteral("a<b & c");
    clist(2) = QStringLiteral("it's \"tea\"");
    Puzzletitle = QStringLiteral("<b>Big</b>");
    acrosstitle = QStringLiteral("A&A");
    // The file name needs escaping too, since the main page shows it in its <TITLE>: "R&D.html"
    // must appear there as "R&amp;D.html".
    exportTo(QStringLiteral("R&D.html"), QStringLiteral("sol.html"));
    const QStringList l = readLines(path(QStringLiteral("R&D.html")));
    EXPECT_EQ(l[3], QStringLiteral("<TITLE>R&amp;D.html - Vorpalix V6.0</TITLE>"));
    EXPECT_TRUE(l[14].contains(QStringLiteral("<B>&lt;b&gt;Big&lt;/b&gt;</B>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<P><FONT COLOR=#000000 SIZE=4><B> A&amp;A </B><BR></P>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> a&lt;b &amp; c</TD>")));
    // The double quotes become &quot;, while the apostrophe is written as typed.
    EXPECT_TRUE(l.contains(QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> it's &quot;tea&quot;</TD>")));
    const QStringList s = readLines(path(QStringLiteral("sol.html")));
    EXPECT_TRUE(s[9].contains(QStringLiteral("<B> &lt;b&gt;Big&lt;/b&gt; Solution</B>")));
}

// Control characters in a title or clue never reach the page (a NUL would be written raw);
// tabs and line breaks, and everything else, come back as typed.
TEST_F(StaticPageTest, ControlCharactersAreLeftOutOfThePages)
{
    // Makes a string of one character from its code. Writing the codes inside the literals would
    // go wrong before a hex digit: in "\x08b" the b would be read as part of the escape.
    const auto ctl = [](char16_t u) { return QString(QChar(u)); };
    // Covers the ranges below 0x20 and from 0x7F to 0x9F. With the control characters gone, the
    // pieces join to "Tiny Top"; the space before the T is ordinary text and stays.
    Puzzletitle = QStringLiteral("Ti") + ctl(0) + QStringLiteral("ny") + ctl(1) + ctl(0x1b) + ctl(0x7f) + QStringLiteral(" T") + ctl(0x85) + ctl(0x9f) + QStringLiteral("op");
    clist(1) = QStringLiteral("a") + ctl(8) + QStringLiteral("b\tc") + ctl(0) + QStringLiteral("d");
    clist(2) = QStringLiteral("tea & cup") + ctl(0x0c) + ctl(0x1f);
    // The escape ends before the "o", which is no hex digit, so this is "Go", a bell and "on". The
    // page must show "Goon".
    instructions = QStringLiteral("Go\x07on");
    exportTo(QStringLiteral("ctl.html"), QStringLiteral("ctlsol.html"));
    for (const QString& name : {QStringLiteral("ctl.html"), QStringLiteral("ctlsol.html")}) {
        QByteArray raw;
        readLines(path(name), &raw);
        // The loop below would pass on an empty page without checking a single character.
        ASSERT_FALSE(raw.isEmpty()) << name.toStdString();
        // The bytes are decoded first because 0x85 and 0x9F take two bytes each in UTF-8; as
        // characters, their category shows them to be controls.
        for (const QChar c : QString::fromUtf8(raw)) {
            if (c != u'\t' && c != u'\r' && c != u'\n') {
                EXPECT_NE(c.category(), QChar::Other_Control) << name.toStdString() << " U+" << int(c.unicode());
            }
        }
    }
    const QStringList l = readLines(path(QStringLiteral("ctl.html")));
    EXPECT_TRUE(l[14].contains(QStringLiteral("<B>Tiny Top</B>"))) << l[14].toStdString();
    EXPECT_TRUE(l.join(QLatin1Char('\n')).contains(QStringLiteral("Goon</B>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> ab\tcd</TD>")));
    EXPECT_TRUE(l.contains(QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> tea &amp; cup</TD>")));
    const QStringList s = readLines(path(QStringLiteral("ctlsol.html")));
    EXPECT_TRUE(s[9].contains(QStringLiteral("<B> Tiny Top Solution</B>"))) << s[9].toStdString();
}

TEST_F(StaticPageTest, ColourStringsAreCheckedBeforeTheyAreWritten)
{
    struct Case {
        const char* hex;
        const char* written;
    };
    // A colour passes only as exactly six hex digits, in either case, and keeps its case; five,
    // seven, a space or a G give the default. The line breaks are tried because "$" in a regular
    // expression also matches just before a final newline, so "050AC8\n" could slip through a
    // pattern that ends that way.
    for (const Case& c : {Case{"050AC8", "050AC8"}, Case{"abcdef", "abcdef"}, Case{"", "000000"},
                          Case{"12345", "000000"}, Case{"1234567", "000000"}, Case{"00 0FF", "000000"},
                          Case{"000000><script>", "000000"}, Case{"GG0000", "000000"},
                          Case{"050AC8\n", "000000"}, Case{"\n050AC8", "000000"}, Case{"050AC8\r\n", "000000"}}) {
        HTMLTextHexColor = QString::fromLatin1(c.hex);
        EXPECT_EQ(WebPages::textColour(), QString::fromLatin1(c.written)) << c.hex;
    }
    // Each colour has a default of its own: white for the background, AAAAAA for the title band,
    // black for the text. "#FF0000" is refused because the page writes the "#" itself.
    HTMLBkgndHexColor = QStringLiteral("x\" onload=\"y");
    HTMLTitleHexColor = QStringLiteral("#FF0000");
    EXPECT_EQ(WebPages::backgroundColour(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(WebPages::titleColour(), QStringLiteral("AAAAAA"));
}

TEST_F(StaticPageTest, FooterLinkTakesOnlyAWebAddress)
{
    // Must come before the QSettings below, which would otherwise open the shared settings file.
    OwnSettings own;
    QSettings settings;
    struct Case {
        const char* setting;
        const char* href;
    };
    // An address with http or https is linked, with "&" written as &amp; inside the attribute.
    // Another scheme, no scheme at all, or a quote that would end the HREF early gives the default
    // address instead.
    for (const Case& c : {Case{"https://example.org/puzzles", "https://example.org/puzzles"},
                          Case{"http://example.org/a?b=1&c=2", "http://example.org/a?b=1&amp;c=2"},
                          Case{"javascript:alert(1)", "https://vorpalix.example.org/support"},
                          Case{"example.org", "https://vorpalix.example.org/support"},
                          Case{"https://example.org/\" onclick=\"x", "https://vorpalix.example.org/support"}}) {
        // QSettings objects of one process that use the same file see each other's changes at
        // once, so the footer can be checked without a sync().
        settings.setValue(QStringLiteral("Help/WebSupport"), QString::fromLatin1(c.setting));
        EXPECT_EQ(WebPages::footerLine(), QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=4><B><A HREF=\"") + QString::fromLatin1(c.href)
                                              + QStringLiteral("\">Visit The Vorpalix Home Page</A></CENTER></B></FONT></TD>"))
            << c.setting;
    }
    settings.remove(QStringLiteral("Help/WebSupport"));
}

// The About window and Help > Web Support open the address the footer links: one setting,
// one default.
TEST_F(StaticPageTest, TheAboutWindowAndTheFooterReadOneAddress)
{
    OwnSettings own;
    QSettings settings;
    // With the key absent, both readers must fall back to the same default.
    settings.remove(QStringLiteral("Help/WebSupport"));
    EXPECT_EQ(About::webAddress(), QStringLiteral("https://vorpalix.example.org/support"));
    EXPECT_EQ(WebPages::siteAddress(), QStringLiteral("https://vorpalix.example.org/support"));
    settings.setValue(QStringLiteral("Help/WebSupport"), QStringLiteral("https://example.org/puzzles"));
    EXPECT_EQ(About::webAddress(), QStringLiteral("https://example.org/puzzles"));
    EXPECT_EQ(WebPages::siteAddress(), QStringLiteral("https://example.org/puzzles"));
    settings.remove(QStringLiteral("Help/WebSupport"));
}

// The web pages ask nothing of the main window: with none, the static page, its solution page
// and the interactive page are written as the window's commands write them.
TEST_F(StaticPageTest, TheExportsRunWithNoWindow)
{
    // Set by hand because this part does not go through exportTo. The three answers are used in
    // order: the page, its solution, then the interactive page.
    printhtmlsol = true;
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("Alone.html"))),
                     DialogAnswer::file(path(QStringLiteral("AloneSol.html"))),
                     DialogAnswer::file(path(QStringLiteral("Play.html")))});
    {
        // The inner block ends the time without a window before MainWindow1::instance() is used
        // again below.
        NoWindow none;
        WebPages::exportHTML();
        EXPECT_TRUE(WebPages::exportHTMLP4());
    }
    exportTo(QStringLiteral("Window.html"), QStringLiteral("WindowSol.html"));
    Dialogs::script(DialogAnswer::file(path(QStringLiteral("WindowPlay.html"))));
    EXPECT_TRUE(MainWindow1::instance().ExportHTMLP4());

    const QStringList alone = readLines(path(QStringLiteral("Alone.html")));
    ASSERT_EQ(alone.size(), 82);
    EXPECT_EQ(alone[14], QStringLiteral("<TD><FONT COLOR=#000000 SIZE=5><B><FONT SIZE=5><B>Tiny</B></FONT></B></FONT></TD>"));
    // The page names its own file; the rest is the window's page line for line.
    QStringList window = readLines(path(QStringLiteral("Window.html")));
    window[3].replace(QStringLiteral("Window.html"), QStringLiteral("Alone.html"));
    EXPECT_EQ(alone, window);
    // The solution page's title does not contain its file name, so these two compare without the
    // replacement the main page needs.
    EXPECT_EQ(readLines(path(QStringLiteral("AloneSol.html"))), readLines(path(QStringLiteral("WindowSol.html"))));
    EXPECT_EQ(readLines(path(QStringLiteral("Play.html"))), readLines(path(QStringLiteral("WindowPlay.html"))));
    // Two empty pages would be equal as well, so the comparison above needs this check beside it.
    EXPECT_FALSE(readLines(path(QStringLiteral("Play.html"))).isEmpty());
}

TEST_F(StaticPageTest, SolutionPageFollowsInItsOwnDialog)
{
    // Any value other than the 0 from SetUp will do: the check at the end can then tell a restored
    // value from one that was merely reset.
    solution = 7;
    exportTo(QStringLiteral("WebPage.html"), QStringLiteral("WebPageSol.html"));
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    // The second dialog opens in the folder just chosen for the main page and suggests a name made
    // from that page's name.
    const auto& ask = Dialogs::asked()[1];
    EXPECT_EQ(ask.title, QStringLiteral("Web Page Location"));
    EXPECT_EQ(ask.message, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(ask.defaultName, QStringLiteral("WebPageSol.html"));
    EXPECT_EQ(ask.directory, dir.path());
    const QStringList s = readLines(path(QStringLiteral("WebPageSol.html")));
    ASSERT_EQ(s.size(), 72);
    EXPECT_EQ(s[1], QStringLiteral("<meta charset=\"UTF-8\">"));
    EXPECT_EQ(s[3], QStringLiteral("<TITLE>Vorpalix V6.0</TITLE>"));
    // The grid starts at 15 here, again with six lines a row, so the five rows end at 44 and the
    // table closes at 45 (15 + 5 * 6).
    EXPECT_EQ(s.mid(15, 6), (QStringList{QStringLiteral("<TD BGCOLOR=C5F6FC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>C</CENTER></FONT></TD>"),
                                         QStringLiteral("<TD BGCOLOR=C5F6FC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>A</CENTER></FONT></TD>"),
                                         QStringLiteral("<TD BGCOLOR=C5F6FC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>T</CENTER></FONT></TD>"),
                                         QStringLiteral("<TD BGCOLOR=#000000 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>"),
                                         QStringLiteral("<TD BGCOLOR=#000000 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>"),
                                         QStringLiteral("</TR>")}));
    EXPECT_EQ(s[45], QStringLiteral("</TABLE>"));
    EXPECT_EQ(s[46], QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>"));
    // The solution's list shows the word itself where the main page shows its clue.
    EXPECT_TRUE(s.contains(QStringLiteral("<TD WIDTH=50><FONT COLOR=#000000>1.  &nbsp;</TD><TD><FONT COLOR=#000000> CUP</TD>")));
    EXPECT_EQ(solution, 7); // put back after the export
}

TEST_F(StaticPageTest, ShapeCellsOnBothPages)
{
    // The last column gets 1 and the other four get 2, so both kinds of shape cell occur in the
    // first row beside the letters of CAT.
    applyshape = 1;
    for (Integer x = 1; x <= 5; ++x)
        for (Integer y = 1; y <= 5; ++y)
            grid(x, y) = x == 5 ? 1 : 2;
    exportTo(QStringLiteral("WebPage.html"), QStringLiteral("WebPageSol.html"));
    const QStringList m = readLines(path(QStringLiteral("WebPage.html")));
    // The two spaces matter: they single out the plain black cell of the main page. The letter
    // cells also contain "#000000 WIDTH", from their border colour, but with one space.
    EXPECT_FALSE(m.join(QString()).contains(QStringLiteral("#000000  WIDTH")));
    // The first row starts at 25, so 29 is column 5, a 1 in the grid, and 28 is column 4, a 2 with
    // no letter. At 26 is the A of CAT, which stays white with a border.
    EXPECT_EQ(m[29], QStringLiteral("<TD BGCOLOR=#CCCCCC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>&nbsp </CENTER></FONT></TD>"));
    EXPECT_EQ(m[28], QStringLiteral("<TD BGCOLOR=#6E9CE7  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>"));
    EXPECT_EQ(m[26], QStringLiteral("<TD BGCOLOR=#FFFFFF BORDERCOLOR=#000000 WIDTH=30 HEIGHT=30>&nbsp</TD>"));
    const QStringList s = readLines(path(QStringLiteral("WebPageSol.html")));
    ASSERT_EQ(s.size(), 73);
    EXPECT_EQ(s[45], QStringLiteral("</TABLE>"));
    EXPECT_EQ(s[46], QStringLiteral("</TABLE>"));
    EXPECT_EQ(s[15], QStringLiteral("<TD BGCOLOR=#EEEEEE WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>C</CENTER></FONT></TD>"));
    EXPECT_EQ(s[19], QStringLiteral("<TD BGCOLOR=#CCCCCC  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>"));
}

TEST_F(StaticPageTest, SuggestedSolutionNames)
{
    // The name is cut at its first dot, so "my.puzzle.html" gives "mySol.html", not
    // "my.puzzleSol.html". A name without a dot is used whole, and the ending is .html even for a
    // .htm page.
    for (const auto& [page, sol] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("WebPage.html"), QStringLiteral("WebPageSol.html")},
             {QStringLiteral("Puzzle.htm"), QStringLiteral("PuzzleSol.html")},
             {QStringLiteral("my.puzzle.html"), QStringLiteral("mySol.html")},
             {QStringLiteral("plain"), QStringLiteral("plainSol.html")}})
        EXPECT_EQ(WebPages::solutionName(page), sol);
}

TEST_F(StaticPageTest, CancelledDialogsWriteNothingMore)
{
    solution = 3;
    printhtmlsol = true;
    // The main page is already saved when the second dialog is cancelled, so it stays in the
    // folder, and the solution setting must still be put back.
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("WebPage.html"))), DialogAnswer::cancel()});
    MainWindow1::instance().ExportHTML();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("WebPage.html")});
    EXPECT_EQ(solution, 3);

    Puzzletitle.clear();
    // One answer is enough although printhtmlsol is still on: cancelling the first dialog ends the
    // export before the second. The fallback title is not stored either, so the cleared title
    // stays empty.
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportHTML();
    EXPECT_TRUE(Puzzletitle.isEmpty()); // a cancelled first dialog changes nothing
}

TEST_F(StaticPageTest, RefusedPuzzleTypeAndFailedWrite)
{
    // A refused puzzle type gets the alert and no save dialog, hence the single question.
    worksheet = 3;
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().ExportHTML();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Error Alert"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, QStringLiteral("Web Page Exports are only available for Standard Crossword Puzzles.\n"));
    // Forgets the alert, so the count of two further down covers the second export only.
    Dialogs::clear();

    // A folder that cannot hold the page (its "folder" is a file): the write fails, the
    // reason is shown and the solution page is not attempted.
    worksheet = 1;
    printhtmlsol = true;
    // A file standing where a folder is needed makes the write fail for any user, whereas a
    // read-only folder might still be writable to an administrator.
    QFile blocker(path(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = path(QStringLiteral("notafolder/WebPage.html"));
    // The second answer closes the error alert. Had the export gone on to the solution page, a
    // third question would have been asked.
    Dialogs::script({DialogAnswer::file(target), DialogAnswer::press(QStringLiteral("OK"))});
    const QString dirBefore = currentdir;
    MainWindow1::instance().ExportHTML();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
    EXPECT_FALSE(Dialogs::asked()[1].explanation.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(currentdir, dirBefore);
}

TEST_F(StaticPageTest, ExportingAgainReplacesThePage)
{
    exportTo(QStringLiteral("WebPage.html"));
    Puzzletitle = QStringLiteral("Second");
    exportTo(QStringLiteral("WebPage.html"));
    const QStringList l = readLines(path(QStringLiteral("WebPage.html")));
    // Appending to the old page would give 164 lines.
    EXPECT_EQ(l.size(), 82);
    EXPECT_TRUE(l[14].contains(QStringLiteral("<B>Second</B>")));
}

// Writes the pages that the browser test opens, into the folder it names; skipped otherwise.
TEST_F(StaticPageTest, BrowserFixturePages)
{
    const QString out = qEnvironmentVariable("VPX_WEB_OUT");
    // The skip also returns from the test, so nothing is written when the variable is unset or
    // empty.
    if (out.isEmpty())
        GTEST_SKIP() << "only run by the browser test";
    // Shown as text, this clue does nothing. If it reached the page as a tag, the image would fail
    // to load and change the document's title, which a browser can observe.
    clist(1) = QStringLiteral("<img src=x onerror=\"document.title='X'\">");
    clist(2) = QStringLiteral("a<b & c");
    // The answers are scripted here because exportTo would save into the fixture's temporary
    // folder, which is deleted when the test ends.
    Dialogs::script({DialogAnswer::file(out + QStringLiteral("/WebPage.html")),
                     DialogAnswer::file(out + QStringLiteral("/WebPageSol.html"))});
    printhtmlsol = true;
    MainWindow1::instance().ExportHTML();
    // The solution page is written last, so its presence shows that the export got past the main
    // page too.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/WebPageSol.html")));
}

} // namespace
