// The solution page of the interactive crossword: the title band, the solved grid and the
// answer lists, in upper-case HTML without script. It numbers the clues itself, so its
// lists always belong to the grid it shows.
#include "model/globals.h"
#include "platform/dialogs.h"
#include "print/puzzlepages.h"
#include "web/interactivepage.h"
#include "web/pagetext.h"
#include "web/staticpage.h"
#include "web/webcommands.h"

#include <QFileInfo>

namespace WebPages {

namespace {

using namespace Globals;

// Opens a table that it leaves open: the caller writes the closing TABLE tag after each call.
// numbers and words run in parallel, so numbers(2) = 5 with words(2) = 9 gives the row "5."
// followed by list(9), escaped. A count of zero still writes the heading. heading itself goes in
// unescaped and has to be valid markup.
void answerList(QStringList& out, const QString& heading, Integer count, const Array1<Integer, 200>& numbers,
                const Array1<Integer, 200>& words)
{
    // The tags below add the # themselves, so the colour has to come as bare hexadecimal digits.
    const QString colour = textColour();
    out << QStringLiteral("<TABLE WIDTH=\"700\">") << QStringLiteral("<TR VALIGN=TOP>")
        << QStringLiteral("<P><FONT COLOR=#") + colour + QStringLiteral(" SIZE=4><B>") + heading
               + QStringLiteral("</B><BR></P>");
    for (Integer n = 1; n <= count; ++n)
        out << QStringLiteral("<TR VALIGN=TOP>")
            << QStringLiteral("<TD WIDTH=50><FONT COLOR=#") + colour + QStringLiteral(">") + QString::number(numbers(n))
                   + QStringLiteral(". ") + QStringLiteral(" &nbsp;</TD><TD><FONT COLOR=#") + colour
                   + QStringLiteral(">") + QStringLiteral(" ") + escaped(list(words(n))) + QStringLiteral("</TD>")
            << QStringLiteral("</TR>");
}

} // namespace

// Reads the numbering from aq, dq, acl and dcl as it stands and does not refresh it, so cluenum
// has to run first, or the lists may not match the grid.
QStringList playableSolutionPage()
{
    // Puzzletitle is the fallback while savepuzzletitle is empty; the result is raw text and is
    // escaped where it enters the heading.
    const QString title = savepuzzletitle.isEmpty() ? Puzzletitle : savepuzzletitle;
    QStringList out;
    // The page is written in UTF-8; a server that names no character set must not leave the
    // browser guessing at the answers' letters.
    out << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>")
        << QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">")
        << QStringLiteral("<TITLE>Vorpalix V6.0</TITLE>")
        << QStringLiteral("</HEAD>") << QStringLiteral("<BODY BGCOLOR=#FFFFFF>") << QStringLiteral("<CENTER>")
        << QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>")
        << QStringLiteral("<TD><FONT COLOR=#000066 SIZE=5><B>") + QStringLiteral("<FONT SIZE=5><B> ") + escaped(title)
               + QStringLiteral(" Solution</B></FONT><BR>") + QStringLiteral("</B></FONT></TD>")
        << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>");
    for (Integer y = 1; y <= yzone; ++y) {
        out << QStringLiteral("<TR ALIGN=CENTER>");
        for (Integer x = 1; x <= xzone; ++x) {
            const QString& l = letter(x, y);
            // An empty cell becomes a dark square and any other shows its letter, escaped. Clue
            // numbers are left out of the grid, so only the answer lists carry them.
            out << (l.isEmpty() ? QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>")
                                : QStringLiteral("<TD BGCOLOR=#ccccff WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + escaped(l)
                                      + QStringLiteral("</CENTER></FONT></TD>"));
        }
        out << QStringLiteral("</TR>");
    }
    out << QStringLiteral("</TABLE>");
    answerList(out, QStringLiteral("Across Answers:"), ac, aq, acl);
    // Closes the table that answerList left open; without this tag the Down list would nest inside
    // the Across one.
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>&nbsp;</P>");
    answerList(out, QStringLiteral("Down Answers:"), dc, dq, dcl);
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>") << footerLine() << QStringLiteral("</TR>") << QStringLiteral("</TABLE>")
        << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

void exportHTMLP2Solution()
{
    const QString path = platform::Dialogs::saveFile(QStringLiteral("List Web Page"), startFolder(),
                                                     QStringLiteral("PlayableWebSol.html"), htmlFilter(),
                                                     QStringLiteral("Choose a location to save your Web Page SOLUTION."));
    if (path.isEmpty())
        return;
    // Done after the dialog, so cancelling leaves the numbering alone, and before
    // playableSolutionPage, which reads it.
    PuzzlePages::instance().cluenum();
    // savePage reports a failure itself; the remembered folder moves only after a successful
    // write.
    if (savePage(path, playableSolutionPage()))
        Globals::currentdir = QFileInfo(path).absolutePath();
}

} // namespace WebPages
