/*
 * Builds each page of the set as a list of HTML lines and hands it back; nothing here touches the
 * disk. The code page comes in three runs that append to one list: script data and functions, the
 * grid of boxes, then the clue lists, which also close the document. Script and grid meet only
 * through numbers: box k must belong to entry k of WinLetters, and a clue link passes the number
 * under which its clue text is stored. Everything is read from Globals at the time of the call, so
 * the clue numbering and the clue texts must be ready before the code page is built.
 */
#include "web/playablepage.h"

#include "model/casing.h"
#include "model/globals.h"
#include "web/pagetext.h"
#include "web/scripttext.h"
#include "web/staticpage.h"

#include <algorithm>

namespace WebPages {

using namespace Globals;

namespace {

// Puzzle letters and clues go into the pages as they are, so the browser has to be told the
// encoding. The declaration holds only while the lines are saved as UTF-8.
const QString kCharset = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
// Begins with the ">" that ends the A tag siteHref() leaves open, so that a caller can put more
// attributes between the two. The closing CENTER tag is part of the text as well.
const QString kLinkText = QStringLiteral(">Visit The Vorpalix Home Page</A></CENTER>");

// " NAME="value"" as the pages write their attributes.
QString attr(const char* name, const QString& value)
{
    // The leading space lets calls be chained straight after a tag name: attr("SIZE", "2") gives
    // SIZE="2" with a space before it. The value is not escaped here, so a double quote in it
    // would end the attribute early; callers with free text escape it first.
    return QLatin1Char(' ') + QString::fromLatin1(name) + QLatin1Char('=') + quoted(value);
}
// For attributes such as BGCOLOR, which want the "#" that the colour strings are kept without.
QString hash(const QString& colour) { return QStringLiteral("#") + colour; }

// A file of the set as the pages refer to it: percent-encoded, then fit for an attribute.
QString pageAddress(const QString& fileName) { return escaped(urlEncoded(fileName), true); }

// The site link's address, quoted and fit for an attribute.
QString siteHref() { return QStringLiteral("<A HREF=") + quoted(escaped(siteAddress(), true)); }

// A grid position, column and row, both counted from 1 like the grid itself.
struct LetterCell {
    Integer x, y;
};

// The letter cells in reading order: box k of the grid and entry k of the script's letters.
std::vector<LetterCell> letterCells()
{
    // Row by row, skipping empty cells, so the index in this list is not a grid position: a first
    // row of A, empty, B gives entries 0 and 1 for columns 1 and 3. gridLines numbers its boxes by
    // the same walk and the same emptiness test; a change to one needs the same change in the
    // other, or letters are compared with the wrong boxes.
    std::vector<LetterCell> cells;
    for (Integer y = 1; y <= yzone; ++y)
        for (Integer x = 1; x <= xzone; ++x)
            if (!letter(x, y).isEmpty())
                cells.push_back({x, y});
    return cells;
}

QString clueText(const std::vector<QString>& clueTexts, Integer word)
{
    // A word without a text gets an empty clue instead of a read past the end. The sign is tested
    // first because a negative index turned into size_t would become a huge one.
    return word >= 0 && word < Integer(clueTexts.size()) ? clueTexts[size_t(word)] : QString();
}

// The script's fixed functions; the feedback they write takes the page colours.
QStringList scriptFunctions()
{
    // The case rule is the one that scriptLines tests for its letter tables. Both must follow
    // PrintLanguage, or the functions and the tables would disagree about the capital of i.
    return resourceLines(QStringLiteral("playablescript.js"),
                         {{QStringLiteral("TextColour"), {textColour()}},
                          {QStringLiteral("BackgroundColour"), {backgroundColour()}}},
                         puzzleCase(PrintLanguage));
}

// Appends the opening SCRIPT tag, the data and the functions, but not the closing tag, which
// codePage writes next.
void scriptLines(QStringList& out, const std::vector<QString>& clueTexts)
{
    out << QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">") << QStringLiteral("var Feedback = '';")
        << QStringLiteral("var Correct = 'All words are Correct. Great Work!';")
        << QStringLiteral("var Incorrect = 'Some of your answers are incorrect. The incorrect letters have been erased.';")
        << QStringLiteral("var platform = 'win';") << QStringLiteral("WinLetters = new Array()");
    // The script's array counts from 0 while grid columns and rows count from 1; k follows the
    // list of cells and never the coordinates.
    int k = 0;
    for (const LetterCell& c : letterCells())
        out << QStringLiteral("WinLetters[") + QString::number(k++) + QStringLiteral("]='") + scriptString(letter(c.x, c.y))
                   + QStringLiteral("';");
    out << QStringLiteral("Letters = new Array()");
    // The script writes these into the feedback frame as markup: escaped for it first.
    auto entries = [&](const char* array, Integer count, auto number, auto word) {
        // The arrays are indexed by clue number, not by place in the list, because the grid's
        // links call ShowClue with the number. Clues numbered 1 and 4 fill entries 1 and 4 and
        // leave 2 and 3 undefined.
        out << QString::fromLatin1(array) + QStringLiteral(" = new Array();");
        for (Integer n = 1; n <= count; ++n) {
            const Integer w = word(n);
            // The length is added here whatever answerlength says, unlike in the printed clue
            // list. For the word CAT and the clue "Feline" the entry is "Feline (3)".
            const QString entry = clueText(clueTexts, w) + QStringLiteral(" (") + num(list(w).size()) + QStringLiteral(")");
            // The order matters: the markup escape belongs to the innermost use of the text and
            // the script escape to the string around it. The other way round, the markup escape
            // could alter what the script escape had written.
            out << QString::fromLatin1(array) + QLatin1Char('[') + num(number(n)) + QStringLiteral("]='")
                       + scriptString(escaped(entry)) + QStringLiteral("';");
        }
    };
    entries("AClues", ac, [](Integer n) { return aq(n); }, [](Integer n) { return acl(n); });
    entries("DClues", dc, [](Integer n) { return dq(n); }, [](Integer n) { return dcl(n); });
    // The two strings are paired by position, so the small letter at index 4, e, has its capital E
    // at index 4 of the other. unescape turns each percent code into one character before the
    // pairing is used; a letter added to one string needs its partner at the same place in the
    // other.
    out << QStringLiteral("var LowerString = 'abcdefghijklmnopqrstuvwxyz%9A%9C%E0%E1%E2%E3%E4%E5%E6%E7%E8%E9%EA%EB%EC%ED%EE%EF%F0"
                          "%F1%F2%F3%F4%F5%F6%F8%F9%FA%FB%FC%FD%FE%FF';")
        << QStringLiteral("LowerString = unescape(LowerString);")
        << QStringLiteral("var UpperString = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ%8A%8C%C0%C1%C2%C3%C4%C5%C6%C7%C8%C9%CA%CB%CC%CD%CE%CF%D0"
                          "%D1%D2%D3%D4%D5%D6%D8%D9%DA%DB%DC%DD%DE%9F';")
        << QStringLiteral("UpperString = unescape(UpperString);");
    // The table takes a typed letter to its capital before the comparison: under the Turkish
    // rule i's capital is İ, and ı is the small letter of I.
    if (puzzleCase(PrintLanguage) == Letters::CaseRule::Turkish)
        out << QStringLiteral("UpperString = UpperString.replace('I', '\\u0130');")
            << QStringLiteral("LowerString += '\\u0131'; UpperString += 'I';");
    // The functions go into the same SCRIPT element as the data, so they can use these arrays and
    // strings as globals.
    out << scriptFunctions();
}

// Each grid cell takes two table cells, a narrow one for the clue number and one for the input
// box. A row of 15 columns therefore has 30 table cells, whatever it holds.
void gridLines(QStringList& out)
{
    const QString empty = QStringLiteral("<TD></TD>");
    // Raised before each use, so the first box is named 0, like the first WinLetters entry. It
    // runs on across rows and is not reset at a row's end.
    int box = -1;
    for (Integer y = 1; y <= yzone; ++y) {
        out << QStringLiteral("<TR ALIGN=RIGHT>");
        for (Integer x = 1; x <= xzone; ++x) {
            if (letter(x, y).isEmpty()) {
                // Two empty cells stand for the number and the box; with only one, all later boxes
                // of the row would move left against the rows above. No box number is used up.
                out << empty << empty;
                continue;
            }
            // Above 0 where a clue starts. Such a cell gets a link whose click runs through
            // onClick: number 7 writes ShowClue(7); and shows 7 in the status bar. Other letter
            // cells get an empty cell in its place.
            const Integer n = clnum(x, y);
            if (n > 0)
                out << QStringLiteral("<TD") + attr("VALIGN", QStringLiteral("TOP")) + QStringLiteral("><FONT")
                           + attr("FACE", QStringLiteral("Geneva,Arial")) + attr("SIZE", QStringLiteral("-3"))
                           + QStringLiteral("><A") + attr("HREF", QStringLiteral("javascript:DoNothing(); "))
                           + attr("onClick", QStringLiteral("ShowClue(") + num(n) + QStringLiteral(");"))
                           + attr("onMouseover", QStringLiteral("window.status='") + num(n) + QStringLiteral("'; return true"))
                           + QLatin1Char('>') + num(n) + QStringLiteral("</A></FONT></TD>");
            else
                out << empty;
            // The name is the box's index in the script's letters, and MAXLENGTH keeps the entry
            // to one character, since each answer cell is compared as a single letter.
            out << QStringLiteral("<TD><FONT") + attr("FACE", QStringLiteral("Courier")) + attr("SIZE", QStringLiteral("4"))
                       + QStringLiteral("><INPUT") + attr("TYPE", QStringLiteral("TEXT")) + attr("NAME", QString::number(++box))
                       + attr("SIZE", QStringLiteral("2")) + attr("MAXLENGTH", QStringLiteral("1"))
                       + QStringLiteral("></FONT></TD>");
        }
        out << QStringLiteral("</TR>");
    }
}

// Continues the table and the crossword form that codePage opened before the grid, then closes
// both along with the page. It fits only after gridLines and the lines that end the grid's own
// table.
void clueListLines(QStringList& out, const std::vector<QString>& clueTexts)
{
    // Opened here and closed in each cell that uses it.
    const QString font = QStringLiteral("<FONT") + attr("FACE", QStringLiteral("Geneva,Arial")) + attr("SIZE", QStringLiteral("2"))
                         + QLatin1Char('>');
    // Spans both columns of the list below it, the number and the clue. Its text goes out
    // unescaped, so it has to be plain fixed wording.
    auto heading = [](const char* text) {
        return QStringLiteral("<TR><TD") + attr("COLSPAN", QStringLiteral("2")) + QStringLiteral("><FONT")
               + attr("FACE", QStringLiteral("Geneva,Arial")) + attr("SIZE", QStringLiteral("4")) + QLatin1Char('>')
               + QString::fromLatin1(text) + QStringLiteral("</FONT></TD></TR>");
    };
    // Writes one table row per clue, used for both directions; the two callbacks turn a place in
    // the list into the clue's number and its word's index. afterNumber goes out unescaped behind
    // the full stop.
    auto rows = [&](Integer count, auto number, auto word, const QString& afterNumber) {
        for (Integer n = 1; n <= count; ++n) {
            const Integer w = word(n);
            QString text = clueText(clueTexts, w);
            // Only the standard clue type takes a length here, and only with the option on: CAT
            // then reads "Feline (3)", otherwise "Feline". Clues of the other types stay as they
            // were given.
            if (wordlisttype == 1 && answerlength)
                text += QStringLiteral(" (") + num(list(w).size()) + QStringLiteral(")");
            out << QStringLiteral("<TR><TD") + attr("VALIGN", QStringLiteral("TOP")) + attr("ALIGN", QStringLiteral("RIGHT"))
                       + QLatin1Char('>') + font + num(number(n)) + QStringLiteral(". ") + afterNumber
                       + QStringLiteral("</FONT></TD>")
                << QStringLiteral("<TD") + attr("VALIGN", QStringLiteral("TOP")) + attr("ALIGN", QStringLiteral("LEFT"))
                       + QLatin1Char('>') + font + escaped(text) + QStringLiteral("</FONT></TD></TR>");
        }
    };
    const QString top = QStringLiteral("<TD") + attr("VALIGN", QStringLiteral("TOP")) + QLatin1Char('>');
    const QString table = QStringLiteral("<TABLE") + attr("BORDER", QStringLiteral("0")) + QLatin1Char('>');
    // One coloured cell of the outer table holds an inner table with two cells side by side,
    // Across on the left and Down on the right, both aligned to the top so that lists of different
    // length start level.
    out << QStringLiteral("<TR>") << QStringLiteral("<TD") + attr("BGCOLOR", hash(backgroundColour())) + QLatin1Char('>')
        << QStringLiteral("<TABLE") + attr("BORDER", QStringLiteral("0")) + attr("WIDTH", QStringLiteral("100%"))
               + QStringLiteral("><TR>") + top
        << QStringLiteral("<CENTER>") << table << heading("Across:");
    rows(ac, [](Integer n) { return aq(n); }, [](Integer n) { return acl(n); }, QStringLiteral(" "));
    out << QStringLiteral("</TABLE>") << QStringLiteral("</TD>") << top << table << heading("Down:");
    rows(dc, [](Integer n) { return dq(n); }, [](Integer n) { return dcl(n); }, QString());
    // Ends the Down list and the inner table, then the form around the boxes, then the outer row.
    // The footer's FONT tag runs over two list entries: the line break between them is what
    // separates SIZE from COLOR. The link opens a window of its own, and noopener keeps that
    // window from reaching back to this page.
    out << QStringLiteral("</TABLE>") << QStringLiteral("</TR></TABLE></FORM>") << QStringLiteral("</TD></TR>")
        << QStringLiteral("<TR><FORM") + attr("NAME", QStringLiteral("NavButtons2")) + QLatin1Char('>')
        << QStringLiteral("<TD") + attr("BGCOLOR", hash(titleColour())) + attr("ALIGN", QStringLiteral("CENTER"))
               + QStringLiteral("><FONT") + attr("FACE", QStringLiteral("Geneva,Arial")) + attr("SIZE", QStringLiteral("2"))
        << QStringLiteral("COLOR=") + quoted(QStringLiteral("#FFFFFF")) + QLatin1Char('>') + siteHref()
               + QStringLiteral(" target=NEW rel=\"noopener noreferrer\"") + kLinkText + QStringLiteral(" </FONT></TD>")
        << QStringLiteral("</FORM></TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>")
        << QStringLiteral("</BODY></HTML>");
}

} // namespace

// "cross.word.htm" gives "cross", so the set becomes crossmain.htm, crossw.htm and crossc.htm.
// ".htm" gives an empty name, which the export refuses before it writes anything.
QString playableBaseName(const QString& fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// The frame names are part of the script's contract: the code page reaches the other frame as
// parent.FeedbackFrame. The endings w.htm and c.htm must match the names under which the export
// saves the pages, and codePage's own reference to w.htm.
QStringList framesetPage(const QString& base)
{
    return {QStringLiteral("<HTML><HEAD><TITLE>"),
            QStringLiteral("</TITLE><META NAME= \"Vorpalix\">"),
            kCharset,
            QStringLiteral("</HEAD>"),
            QStringLiteral("<FRAMESET ROWS=\"15%,85%\" FRAMEBORDER=NO FRAMESPACING=0 BORDER=0>"),
            QStringLiteral("<FRAME NAME=\"FeedbackFrame\" SRC=") + quoted(pageAddress(base + QStringLiteral("w.htm")))
                + QLatin1Char('>'),
            QStringLiteral("<FRAME NAME=\"CodeFrame\" SRC=") + quoted(pageAddress(base + QStringLiteral("c.htm"))) + QLatin1Char('>'),
            QStringLiteral("</FRAMESET>"),
            QStringLiteral("</HTML>")};
}

// Fills the upper frame at the start, and again when the Instructions button loads it over the
// feedback written there. It refers to no other page of the set and so needs no base name.
QStringList feedbackPage()
{
    const QString face = attr("FACE", QStringLiteral("Geneva,Arial"));
    const QString text = attr("COLOR", hash(textColour()));
    return {QStringLiteral("<HTML>"),
            QStringLiteral("<HEAD>"),
            kCharset,
            QStringLiteral("<TITLE>"),
            QStringLiteral("</TITLE>"),
            QStringLiteral("</HEAD>"),
            QStringLiteral("<BODY") + attr("BACKGROUND", QStringLiteral("image.gif")) + attr("BGCOLOR", QStringLiteral("#FFFFFF"))
                + attr("TEXT", QStringLiteral("#000033")) + QLatin1Char('>'),
            QStringLiteral("<CENTER>"),
            QStringLiteral("<TABLE") + attr("BORDER", QStringLiteral("0")) + attr("CELLPADDING", QStringLiteral("4"))
                + attr("CELLSPACING", QStringLiteral("1")) + attr("WIDTH", QStringLiteral("90%")) + QLatin1Char('>'),
            QStringLiteral("<TR>"),
            QStringLiteral("<FORM") + attr("NAME", QStringLiteral("NavButtons1")) + QLatin1Char('>'),
            QStringLiteral("<TD") + attr("BGCOLOR", hash(titleColour())) + attr("ALIGN", QStringLiteral("CENTER"))
                + QStringLiteral("><FONT") + face + attr("SIZE", QStringLiteral("2")) + text
                + QStringLiteral(">\"Vorpalix\" </FONT></TD>"),
            QStringLiteral("</FORM>"),
            QStringLiteral("</TR>"),
            QStringLiteral("<TR>"),
            QStringLiteral("<TD") + attr("ALIGN", QStringLiteral("CENTER")) + attr("BGCOLOR", hash(backgroundColour()))
                + QStringLiteral("><A NAME=\"\"></A>"),
            QStringLiteral("<FONT") + attr("SIZE", QStringLiteral("-1")) + face + text + QLatin1Char('>') + escaped(instructions)
                + QStringLiteral("</FONT>"),
            QStringLiteral("</TD>"),
            QStringLiteral("</TR>"),
            QStringLiteral("</TABLE>"),
            QStringLiteral("</CENTER>"),
            QStringLiteral("</BODY>"),
            QStringLiteral("</HTML>")};
}

// The base name is needed only for the Instructions button, which loads the feedback page by file
// name. The parts below must stay in this order, since tags opened in one are closed in a later
// one.
QStringList codePage(const QString& base, const std::vector<QString>& clueTexts)
{
    QStringList out;
    out << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << kCharset << QStringLiteral("<TITLE>Vorpalix</TITLE>")
        << QStringLiteral("</HEAD>");
    // Leaves the SCRIPT element open; the first line appended after it closes it, so nothing but
    // script may go in between.
    scriptLines(out, clueTexts);

    const QString face = attr("FACE", QStringLiteral("Geneva,Arial"));
    const QString center = attr("ALIGN", QStringLiteral("CENTER"));
    const QString background = attr("BGCOLOR", hash(backgroundColour()));
    // The crossword's own stored title wins; Puzzletitle is used only when there is none.
    const QString title = savepuzzletitle.isEmpty() ? Puzzletitle : savepuzzletitle;
    // The feedback page's name inside a script string inside the attribute.
    const QString feedbackAddress = escaped(scriptString(urlEncoded(base + QStringLiteral("w.htm"))), true);
    // Besides the head's end this opens the main table and, last, the crossword form and the
    // grid's table. StartUp runs on load, when all boxes exist. The form stays open through the
    // grid, so that the boxes belong to it, and clueListLines closes it.
    out << QStringLiteral("</SCRIPT><META NAME= \"Author\" CONTENT= \"\"></HEAD>")
        << QStringLiteral("<BODY") + attr("BACKGROUND", QStringLiteral("image.gif")) + attr("BGCOLOR", QStringLiteral("#FFFFFF"))
               + attr("TEXT", hash(textColour())) + attr("onLoad", QStringLiteral("StartUp()")) + QLatin1Char('>')
        << QStringLiteral("<CENTER>")
        << QStringLiteral("<TABLE") + attr("BORDER", QStringLiteral("0")) + attr("CELLPADDING", QStringLiteral("5"))
               + attr("CELLSPACING", QStringLiteral("1")) + attr("WIDTH", QStringLiteral("85%")) + QLatin1Char('>')
        << QStringLiteral("<TR><TD") + center + QStringLiteral("><FONT") + attr("SIZE", QStringLiteral("+1")) + face
               + attr("COLOR", QStringLiteral("#006666")) + QStringLiteral("></FONT></TD></TR>")
        << QStringLiteral("<TR><TD") + center + QStringLiteral("><FONT") + attr("SIZE", QStringLiteral("-1")) + face
               + attr("COLOR", hash(titleColour())) + QStringLiteral("><FONT SIZE=5><B>") + escaped(title)
               + QStringLiteral("</B><BR>&nbsp;</FONT></TD></TR>")
        << QStringLiteral("<TR>") << QStringLiteral("<FORM") + attr("NAME", QStringLiteral("CheckForm")) + QLatin1Char('>')
        << QStringLiteral("<TD") + background + center + QStringLiteral("><FONT") + face + QStringLiteral("><INPUT")
               + attr("TYPE", QStringLiteral("button")) + attr("VALUE", QStringLiteral("Check"))
               + QStringLiteral(" onClick='CheckAnswer()'><FORM name=instructions>  <INPUT")
               + attr("TYPE", QStringLiteral("button")) + attr("VALUE", QStringLiteral("Instructions"))
               + attr("onClick", QStringLiteral("parent.FeedbackFrame.location='") + feedbackAddress + QLatin1Char('\''))
               + QStringLiteral("> </FORM></FONT></TD>")
        << QStringLiteral("</FORM></TR>") << QStringLiteral("<TR>")
        << QStringLiteral("<TD") + background + attr("VALIGN", QStringLiteral("TOP")) + QLatin1Char('>')
        << QStringLiteral("<FORM") + attr("NAME", QStringLiteral("crossword")) + QLatin1Char('>') << QStringLiteral("<CENTER>")
        << QStringLiteral("<TABLE") + attr("BORDER", QStringLiteral("0")) + QLatin1Char('>');
    // Adds rows only; the table around them is opened just before and closed just after.
    gridLines(out);
    out << QStringLiteral("</TABLE></CENTER>") << QStringLiteral("</TD>") << QStringLiteral("</TR>");
    // Ends with the closing HTML tag, so nothing can be appended after it.
    clueListLines(out, clueTexts);
    return out;
}

// Needs the letters and the word list but no clue numbers, and holds no script, so the page stands
// on its own outside the frames.
QStringList frameSetSolutionPage()
{
    QStringList out;
    out << QStringLiteral("<HTML>") << QStringLiteral("<HEAD>") << kCharset << QStringLiteral("<TITLE>Vorpalix</TITLE>")
        << QStringLiteral("</HEAD>") << QStringLiteral("<BODY BGCOLOR=#FFFFFF>") << QStringLiteral("<CENTER>")
        << QStringLiteral("<TABLE BGCOLOR=#99CCFF WIDTH=100% BORDER=0 CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>")
        << QStringLiteral("<TD><FONT COLOR=##AF0000 SIZE=5><B><FONT SIZE=5><B> ") + escaped(Puzzletitle)
               + QStringLiteral(" Solution</B></FONT><BR></B></FONT></TD>")
        << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=1 CELLSPACING=0 CELLPADDING=3>") << QStringLiteral("<TR ALIGN=CENTER>");
    // Letter cells and empty cells have the same fixed size, so the grid keeps its shape even
    // where a whole row or column is empty; empty cells are told apart by their dark fill.
    for (Integer b = 1; b <= yzone; ++b) {
        for (Integer a = 1; a <= xzone; ++a) {
            const QString& l = letter(a, b);
            if (l.isEmpty())
                out << QStringLiteral("<TD BGCOLOR=#555555 WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER> </CENTER></FONT></TD>");
            else
                out << QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=30 HEIGHT=30><FONT SIZE=4><CENTER>") + escaped(l)
                           + QStringLiteral("</CENTER></FONT></TD>");
        }
        out << QStringLiteral("</TR>");
    }
    out << QStringLiteral("</TABLE>") << QStringLiteral("<CENTER>") << QStringLiteral("<TR VALIGN=TOP>") << QStringLiteral("<P>")
        << QStringLiteral("<FONT SIZE=5><B>WORDLIST</B></FONT><BR><BR>")
        << QStringLiteral("<TABLE BORDER=0 CELLSPACING=0 CELLPADDING=2>");
    // Four columns filled column by column; enough rows that every word has a cell, and
    // empty cells where a column runs out.
    const Integer total = std::clamp<Integer>(totalwords, 0, 200);
    // Integer division rounded up: 10 words give 13 / 4 = 3 rows, 8 words give 11 / 4 = 2, and no
    // words give none.
    const Integer rows = (total + 3) / 4;
    // Past the last word the cell stays empty instead of reading further into the list: with 10
    // words, the last column of row 2 asks for word 11.
    auto word = [&](Integer k) { return k <= total ? list(k) : QString(); };
    for (Integer a = 1; a <= rows; ++a) {
        if (word(a).isEmpty())
            continue;
        // Moving one column right moves on by a full column of words. With 10 words in 3 rows, row
        // 1 shows words 1, 4, 7 and 10, and row 2 shows 2, 5, 8 and an empty cell.
        for (Integer column = 0; column < 4; ++column)
            out << QStringLiteral("<TD BGCOLOR=#FFFFFF WIDTH=155><FONT SIZE=3>") + escaped(word(a + column * rows))
                       + QStringLiteral("</FONT></TD>");
        out << QStringLiteral("</TR>");
    }
    out << QStringLiteral("</TABLE>") << QStringLiteral("<P>")
        << QStringLiteral("<TABLE BORDER=0 WIDTH=100% BGCOLOR=#99CCFF CELLPADDING=5 CELLSPACING=0>")
        << QStringLiteral("<TR ALIGN=CENTER>")
        << QStringLiteral("<TD><FONT COLOR=#AF0000 SIZE=4><B>") + siteHref() + QStringLiteral(" rel=\"noopener noreferrer\"")
               + kLinkText + QStringLiteral("</B></FONT></TD>")
        << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

} // namespace WebPages
