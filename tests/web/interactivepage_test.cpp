// The interactive crossword page and its solution page: the lines written, the escaping of
// puzzle texts into markup and script, the background picture, the save dialogs and failed
// writes. What the page does in a browser is checked by cases/interactive_page.mjs.
#include "common/testing.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "web/interactivepage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class InteractivePageTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // "Tiny": 5 x 5, CAT across and CUP down from the top left cell, TOP down from the third.
        printtest::layWords(5, 5, {{"CAT", 1, 1, 2, "Feline pet"}, {"CUP", 1, 1, 1, "Tea vessel"},
                                   {"TOP", 3, 1, 1, "Spinning toy"}});
        worksheet = 1;
        wordlisttype = 1;
        Puzzletitle = QStringLiteral("Tiny");
        savepuzzletitle.clear();
        instructions = QStringLiteral("Fill in the grid.");
        HTMLTextHexColor = QStringLiteral("000000");
        printhtmlsol = false;
        solution = 0;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList solutionTo(const QString& name)
    {
        Dialogs::script(DialogAnswer::file(path(name)));
        MainWindow1::instance().ExportHTMLP2Solution();
        return readLines(path(name));
    }
    QTemporaryDir dir;
};

const QString kLetterCell = QStringLiteral("<TD BGCOLOR=#ccccff WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>%1</CENTER></FONT></TD>");
const QString kEmptyCell = QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
QString answerRow(int number, const QString& answer, const QString& colour = QStringLiteral("000000"))
{
    return QStringLiteral("<TD WIDTH=50><FONT COLOR=#%1>%2.  &nbsp;</TD><TD><FONT COLOR=#%1> %3</TD>").arg(colour).arg(number).arg(answer);
}

TEST_F(InteractivePageTest, SolutionPageLines)
{
    currentdir = dir.path();
    const QStringList s = solutionTo(QStringLiteral("PlayableWebSol.html"));
    ASSERT_EQ(s.size(), 75);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& ask = Dialogs::asked()[0];
    EXPECT_EQ(ask.title, QStringLiteral("List Web Page"));
    EXPECT_EQ(ask.message, QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    EXPECT_EQ(ask.defaultName, QStringLiteral("PlayableWebSol.html"));
    EXPECT_EQ(ask.directory, dir.path());

    EXPECT_EQ(s.mid(0, 9), (QStringList{"<HTML>", "<HEAD>", "<TITLE>Vorpalix V6.0</TITLE>", "</HEAD>",
                                        "<BODY BGCOLOR=#FFFFFF>", "<CENTER>",
                                        "<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>",
                                        "<TR ALIGN=CENTER>",
                                        "<TD><FONT COLOR=#000066 SIZE=5><B><FONT SIZE=5><B> Tiny Solution</B></FONT><BR></B></FONT></TD>"}));
    EXPECT_EQ(s.mid(12, 9), (QStringList{"<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>", "<TR ALIGN=CENTER>",
                                         kLetterCell.arg("C"), kLetterCell.arg("A"), kLetterCell.arg("T"), kEmptyCell,
                                         kEmptyCell, "</TR>", "<TR ALIGN=CENTER>"}));
    EXPECT_EQ(s[48], QStringLiteral("</TABLE>"));
    EXPECT_EQ(s.mid(49, 8), (QStringList{"<TABLE WIDTH=\"700\">", "<TR VALIGN=TOP>",
                                         "<P><FONT COLOR=#000000 SIZE=4><B>Across Answers:</B><BR></P>", "<TR VALIGN=TOP>",
                                         answerRow(1, "CAT"), "</TR>", "</TABLE>", "<P>&nbsp;</P>"}));
    EXPECT_EQ(s[59], QStringLiteral("<P><FONT COLOR=#000000 SIZE=4><B>Down Answers:</B><BR></P>"));
    EXPECT_EQ(s[61], answerRow(1, "CUP"));
    EXPECT_EQ(s[64], answerRow(2, "TOP"));
    EXPECT_EQ(s.mid(66, 3), (QStringList{"</TABLE>", "<P>", "<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>"}));
    EXPECT_TRUE(s[70].contains(QStringLiteral(">Visit The Vorpalix Home Page</A></CENTER></B></FONT></TD>")));
    EXPECT_EQ(s.mid(72), (QStringList{"</TABLE>", "</BODY>", "</HTML>"}));
    EXPECT_EQ(currentdir, dir.path());
}

// The lists come from a numbering made for this page, never from an earlier one.
TEST_F(InteractivePageTest, SolutionPageNumbersTheCluesItself)
{
    ac = 0;
    dc = 0;
    const QStringList s = solutionTo(QStringLiteral("sol.html"));
    EXPECT_TRUE(s.contains(answerRow(1, "CAT")));
    EXPECT_TRUE(s.contains(answerRow(2, "TOP")));
    EXPECT_EQ(ac, 1);
    EXPECT_EQ(dc, 2);
}

TEST_F(InteractivePageTest, SolutionPageTitleColourAndEscaping)
{
    struct Case {
        const char* saved;
        const char* title;
        const char* colour;
        const char* heading;
        const char* written;
    };
    for (const Case& c : {Case{"", "Tiny", "123ABC", "Tiny", "123ABC"},
                          Case{"Kept", "Typed", "", "Kept", "000000"},
                          Case{"", "<b>R&D</b>", "00\" onload=\"x", "&lt;b&gt;R&amp;D&lt;/b&gt;", "000000"}}) {
        savepuzzletitle = QString::fromUtf8(c.saved);
        Puzzletitle = QString::fromUtf8(c.title);
        HTMLTextHexColor = QString::fromUtf8(c.colour);
        const QStringList s = WebPages::playableSolutionPage();
        EXPECT_EQ(s[8], QStringLiteral("<TD><FONT COLOR=#000066 SIZE=5><B><FONT SIZE=5><B> ") + QString::fromUtf8(c.heading)
                            + QStringLiteral(" Solution</B></FONT><BR></B></FONT></TD>"))
            << c.title;
        EXPECT_TRUE(s.contains(QStringLiteral("<P><FONT COLOR=#%1 SIZE=4><B>Down Answers:</B><BR></P>").arg(c.written))) << c.colour;
    }
    // Letters and answers as stored, as text: markup in them is shown, not obeyed.
    printtest::layWords(5, 5, {{"A<B", 1, 1, 2, ""}});
    MainWindow1::instance().cluenum();
    const QStringList s = WebPages::playableSolutionPage();
    EXPECT_EQ(s[15], kLetterCell.arg("&lt;"));
    EXPECT_TRUE(s.contains(answerRow(1, "A&lt;B")));
}

TEST_F(InteractivePageTest, SolutionPageCancelAndFailedWrite)
{
    currentdir = QStringLiteral("/nowhere/remembered");
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportHTMLP2Solution();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(currentdir, QStringLiteral("/nowhere/remembered"));

    QFile blocker(path(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Dialogs::clear();
    Dialogs::script({DialogAnswer::file(path(QStringLiteral("notafolder/sol.html"))), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ExportHTMLP2Solution();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Saving Error"));
    EXPECT_FALSE(Dialogs::asked()[1].explanation.isEmpty());
    EXPECT_EQ(currentdir, QStringLiteral("/nowhere/remembered"));
}

} // namespace
