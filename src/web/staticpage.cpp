/*
 * Builds two web pages as lists of HTML lines from the puzzle state in Globals, and saves such a
 * list to a file. Both pages share the same helpers for grid rows, headings, clue rows and the
 * footer; they differ in the cell function given to gridRows and in the text beside each clue
 * number. The main page takes that text from the table its caller passes in, the solution page
 * takes the words themselves. Building touches no file: writeLines gets a finished list, so the
 * puzzle state must be up to date before a page is built.
 */
#include "web/staticpage.h"

#include "model/globals.h"
#include "platform/savefile.h"
#include "web/pagetext.h"

#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace WebPages {

using namespace Globals;

namespace {

// Used in two places: as the default when the setting is absent, and as the replacement when the
// stored address fails the checks in siteAddress.
const QString kSite = QStringLiteral("https://vorpalix.example.org/support");
const QString kQ = QStringLiteral("\"");


// One clue row: the number and the text, both in the text colour.
void clueRow(QStringList& out, Integer number, const QString& text)
{
    // Comes through colourOr, so the unquoted COLOR attributes below get exactly six hex digits
    // whatever the setting holds.
    const QString colour = textColour();
    out << QStringLiteral("<TR VALIGN=TOP>")
        << QStringLiteral("<TD WIDTH=50><FONT COLOR=#") + colour + QStringLiteral(">") + num(number)
               + QStringLiteral(". ") + QStringLiteral(" &nbsp;</TD><TD><FONT COLOR=#") + colour
               + QStringLiteral(">") + QStringLiteral(" ") + escaped(text) + QStringLiteral("</TD>")
        << QStringLiteral("</TR>");
}

QString heading(const QString& title)
{
    return QStringLiteral("<P><FONT COLOR=#") + textColour() + QStringLiteral(" SIZE=4><B> ") + escaped(title)
           + QStringLiteral(" </B><BR></P>");
}

// Picks the look of one cell of the main page; the letter decides the case but is not written, so
// the page does not give the answer away. With applyshape 0 a cell without a letter is black and
// the others are white. With any other value there are three kinds: grey where grid is 1, blue
// where there is no letter, white for the rest.
QString puzzleCell(Integer x, Integer y)
{
    const bool hasLetter = !letter(x, y).isEmpty();
    // Built before the tests because both branches can return it. Each return is guarded by clnum
    // above 0, so a cell without a clue number does not show a 0.
    const QString numbered = QStringLiteral("<TD VALIGN=TOP ALIGN=LEFT BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=1>")
                             + num(clnum(x, y)) + QStringLiteral("     </FONT></TD>");
    if (applyshape == 0) {
        if (!hasLetter)
            return QStringLiteral("<TD BGCOLOR=#000000  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        if (clnum(x, y) > 0)
            return numbered;
        return QStringLiteral("<TD BGCOLOR=#FFFFFF  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    }
    // Has to come before the letter test: a cell marked 1 turns grey whether or not it holds a
    // letter, and would otherwise come out blue or white.
    if (grid(x, y) == 1)
        return QStringLiteral("<TD BGCOLOR=#CCCCCC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>&nbsp </CENTER></FONT></TD>");
    if (!hasLetter)
        return QStringLiteral("<TD BGCOLOR=#6E9CE7  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    if (clnum(x, y) > 0)
        return numbered;
    return QStringLiteral("<TD BGCOLOR=#FFFFFF BORDERCOLOR=#000000 WIDTH=30 HEIGHT=30>&nbsp</TD>");
}

// Follows the same cases in the same order as puzzleCell, so both pages show the same shape.
// Filled cells carry their letter here, and clue numbers are left out.
QString solutionCell(Integer x, Integer y)
{
    const QString& l = letter(x, y);
    if (applyshape == 0) {
        if (l.isEmpty())
            return QStringLiteral("<TD BGCOLOR=#000000 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
        return QStringLiteral("<TD BGCOLOR=C5F6FC WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + escaped(l)
               + QStringLiteral("</CENTER></FONT></TD>");
    }
    if (grid(x, y) == 1)
        return QStringLiteral("<TD BGCOLOR=#CCCCCC  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> &nbsp</CENTER></FONT></TD>");
    if (!l.isEmpty())
        return QStringLiteral("<TD BGCOLOR=#EEEEEE WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + escaped(l)
               + QStringLiteral("</CENTER></FONT></TD>");
    return QStringLiteral("<TD BGCOLOR=#6E9CE7  WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
}

// The rows of the grid; only the first row has an opening row line (written by the caller).
template <typename Cell>
void gridRows(QStringList& out, Cell cell)
{
    // Coordinates count from 1, and y is the outer loop because HTML lists a table row by row.
    // With xzone 3 and yzone 2 the output is three cells, a row end, three cells, a row end: eight
    // lines. From the second row on, the browser's parser opens the row itself when it meets a
    // cell.
    for (Integer y = 1; y <= yzone; ++y) {
        for (Integer x = 1; x <= xzone; ++x)
            out << cell(x, y);
        out << QStringLiteral("</TR>");
    }
}

} // namespace

QString escaped(const QString& text, bool apostrophe)
{
    QString out;
    out.reserve(text.size());
    // A single pass over the source, so the & of a reference just written is not escaped again:
    // a<b becomes a&lt;b. A second call on that result would give a&amp;lt;b, so callers must pass
    // raw text and escape it once.
    for (const QChar c : text) {
        // A control character has no place in a page (a browser drops a NUL, others show
        // as boxes or end the text early); tabs and line breaks are white space there.
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n')
            continue;
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'':
            // A bare apostrophe does no harm in element text or in a double-quoted attribute,
            // which is why escaping it is left to the caller.
            out += apostrophe ? QStringLiteral("&#39;") : QStringLiteral("'");
            break;
        default: out += c;
        }
    }
    return out;
}

QString colourOr(const QString& hex, const QString& fallback)
{
    // Anchored on the whole string: "$" alone would also match before a final line feed.
    static const QRegularExpression six(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{6}")));
    // The # is not part of the value, since the pages write it themselves: "#FF0000" has seven
    // characters and yields the fallback, while "ff0000" passes with its case unchanged.
    return six.match(hex).hasMatch() ? hex : fallback;
}

// The check runs at each call and leaves the Globals strings as they are, so a malformed colour is
// replaced in the page but not in the setting.
QString titleColour() { return colourOr(HTMLTitleHexColor, QStringLiteral("AAAAAA")); }
QString backgroundColour() { return colourOr(HTMLBkgndHexColor, QStringLiteral("FFFFFF")); }
QString textColour() { return colourOr(HTMLTextHexColor, QStringLiteral("000000")); }

QString webSupportAddress()
{
    // The default applies when the key is absent. A stored value comes back as it is, even if it
    // is no usable address; siteAddress does the checking for the pages.
    return QSettings().value(QStringLiteral("Help/WebSupport"), kSite).toString();
}

QString siteAddress()
{
    // Strict mode makes a malformed address invalid instead of letting Qt repair it, so it ends in
    // the fallback.
    const QUrl url(webSupportAddress(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return url.toString(QUrl::FullyEncoded);
    return kSite;
}

QString footerLine()
{
    // The encoded address can still contain an &, as in ?a=1&b=2. Escaping turns it into &amp;,
    // which the browser reads back as & when it follows the link.
    return QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=4><B>") + QStringLiteral("<A HREF=") + kQ
           + escaped(siteAddress(), true) + kQ + QStringLiteral(">Visit The Vorpalix Home Page</A></CENTER>")
           + QStringLiteral("</B></FONT></TD>");
}

QStringList staticPage(const QString& fileName, const QStringList& clueTexts)
{
    const QString text = textColour();
    // Opens a full-width table; it serves both the strip at the top and the instructions block, so
    // the two look alike.
    const QString band = QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>");
    QStringList out;
    out << QStringLiteral("<HTML>")
        << QStringLiteral("<meta http-equiv=") + kQ + QStringLiteral("Content-Type") + kQ + QStringLiteral("content=")
               + kQ + QStringLiteral("text/html; charset=UTF-8") + kQ + QStringLiteral(">")
        << QStringLiteral("<HEAD>")
        << QStringLiteral("<TITLE>") + escaped(fileName) + QStringLiteral(" - Vorpalix V6.0</TITLE>")
        << QStringLiteral("</HEAD>")
        << QStringLiteral("<BODY BGCOLOR=#") + backgroundColour() + QStringLiteral(">")
        << QStringLiteral("<CENTER>") << band << QStringLiteral("<TR ALIGN=CENTER>")
        << QStringLiteral("<TD><FONT COLOR=##AF0000 SIZE=5><B>") + QStringLiteral("<FONT SIZE=5><B>   </B></FONT><BR>")
               + QStringLiteral("</B></FONT></TD>")
        << QStringLiteral("</TR>") << QStringLiteral("<CENTER>")
        << QStringLiteral("<TABLE BGCOLOR=#") + titleColour() + QStringLiteral(" WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>")
        << QStringLiteral("<TD><FONT COLOR=#") + text + QStringLiteral(" SIZE=5><B>") + QStringLiteral("<FONT SIZE=5><B>")
               + escaped(Puzzletitle) + QStringLiteral("</B></FONT>") + QStringLiteral("</B></FONT></TD>")
        << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
    // Without instructions the whole table is left out, so no empty coloured strip appears under
    // the title.
    if (!instructions.isEmpty())
        out << band << QStringLiteral("<TR ALIGN=CENTER>")
            << QStringLiteral("<TD><FONT COLOR=#") + text + QStringLiteral(" SIZE=3><B>") + QStringLiteral("<FONT SIZE=3><B>")
                   + escaped(instructions) + QStringLiteral("</B></FONT>") + QStringLiteral("</B></FONT></TD>")
            << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
    // The last line here opens the first grid row, which gridRows does not do itself, so nothing
    // may come between this and the call.
    out << QStringLiteral("<P>") << QStringLiteral("<TABLE BORDERCOLOR=#555555 BORDER=1 CELLSPACING=0 CELLPADDING=1>")
        << QStringLiteral("<TR ALIGN=TOP>");
    gridRows(out, puzzleCell);
    const QString wide = QStringLiteral("<TABLE WIDTH=") + kQ + QStringLiteral("700") + kQ + QStringLiteral(">");
    // The index is the word's position, used for both the clue table and list(), so the two must
    // be in the same order. An index outside the table gives an empty clue text instead of a
    // failed lookup. The length is added when wordlisttype is 1 and answerlength is set: the clue
    // "Pet" for the word CAT becomes "Pet (3)".
    auto clueText = [&](Integer index) {
        QString t = index >= 0 && index < clueTexts.size() ? clueTexts.at(int(index)) : QString();
        if (wordlisttype == 1 && answerlength)
            t += QStringLiteral(" (") + num(list(index).size()) + QStringLiteral(")");
        return t;
    };
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>&nbsp;<BR><BR></P>") << wide << QStringLiteral("</CENTER>")
        << QStringLiteral("<TR VALIGN=TOP>") << heading(acrosstitle);
    // The across entries count from 1 to ac. For each, aq gives the number to print and acl the
    // index of its word, so the two must be filled together; with ac 0 the heading stands alone.
    for (Integer n = 1; n <= ac; ++n)
        clueRow(out, aq(n), clueText(acl(n)));
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>&nbsp;</P>") << wide << QStringLiteral("</CENTER>")
        << QStringLiteral("<TR VALIGN=TOP>") << heading(downtitle);
    for (Integer n = 1; n <= dc; ++n)
        clueRow(out, dq(n), clueText(dcl(n)));
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#") + titleColour() + QStringLiteral(" CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>") << footerLine() << QStringLiteral("</TR>") << QStringLiteral("</TABLE>")
        << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

// The page background and the bands are fixed colours here, while headings and clue rows still use
// the chosen text colour.
QStringList solutionPage()
{
    QStringList out;
    out << QStringLiteral("<HTML>") << QStringLiteral("<meta charset=") + kQ + QStringLiteral("UTF-8") + kQ + QStringLiteral(">")
        << QStringLiteral("<HEAD>") << QStringLiteral("<TITLE>Vorpalix V6.0</TITLE>") << QStringLiteral("</HEAD>")
        << QStringLiteral("<BODY BGCOLOR=#FFFFFF>") << QStringLiteral("<CENTER>")
        << QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>")
        << QStringLiteral("<TD><FONT COLOR=##AF0000 SIZE=5><B>") + QStringLiteral("<FONT SIZE=5><B> ") + escaped(Puzzletitle)
               + QStringLiteral(" Solution</B></FONT><BR>") + QStringLiteral("</B></FONT></TD>")
        << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>") << QStringLiteral("<TR ALIGN=CENTER>");
    gridRows(out, solutionCell);
    out << QStringLiteral("</TABLE>");
    if (applyshape != 0)
        out << QStringLiteral("</TABLE>");
    out << QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>")
        << QStringLiteral("<TABLE WIDTH=") + kQ + QStringLiteral("700") + kQ + QStringLiteral(">")
        << QStringLiteral("<TR VALIGN=TOP>") << heading(acrosstitle);
    // Same walk as on the main page, but the word itself stands where the clue would be, and no
    // length is added.
    for (Integer n = 1; n <= ac; ++n)
        clueRow(out, aq(n), list(acl(n)));
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>&nbsp;</P>")
        << QStringLiteral("<TABLE WIDTH=") + kQ + QStringLiteral("700") + kQ + QStringLiteral(">") << QStringLiteral("<TR>")
        << QStringLiteral("<TD WIDTH=50>") << QStringLiteral("<TR VALIGN=TOP>") << heading(downtitle);
    for (Integer n = 1; n <= dc; ++n)
        clueRow(out, dq(n), list(dcl(n)));
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>") << footerLine() << QStringLiteral("</TR>") << QStringLiteral("</TABLE>")
        << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

QString solutionName(const QString& mainName)
{
    // Cuts at the first dot, not the last: "cross.v2.html" gives "crossSol.html". Pass a bare file
    // name, because a dot in a folder name would cut the path there.
    const int dot = mainName.indexOf(QLatin1Char('.'));
    return (dot < 0 ? mainName : mainName.left(dot)) + QStringLiteral("Sol.html");
}

bool writeLines(const QString& path, const QStringList& lines, QString* error)
{
    // The whole page is gathered in memory and handed over in one call, so there is no partly
    // written state between lines. The last line gets its line feed too.
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    // The pointer is dereferenced without a test, so callers must pass a real string even if they
    // ignore the reason.
    return platform::SaveFile::writeAll(path, bytes, *error);
}

} // namespace WebPages
