// The code words pages: each jumble word as a row of blanks with the code number of its
// letter under each, a numbered clue list, and the secret word as numbered boxes; the
// solution writes the letters in and adds the code table. The code is drawn anew for every
// printout; only the letters A to Z have a number, any other character prints as it is.
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "print/codecracker.h"
#include "print/page.h"
#include "puzzles/wordpages.h"

#include <vector>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QColor kBlack(0, 0, 0);
const QString kRowsHeading = QStringLiteral("Code Words");
const QString kCluesHeading = QStringLiteral("Code Word Clues");
const QString kSecretHeading = QStringLiteral("Secret Code Clue");

// The code number of a character, empty for a character outside A to Z.
QString codeOf(QChar c)
{
    const Integer a = CodeCracker::alphabetIndex(c);
    return a == 0 ? QString() : QString::number(Globals::solet(a));
}

// Slot x of a character: its code number at 10 points under the line; a letter gets the
// blank and, on the solution, itself over it; any other character stands there as it is.
void drawSlot(Graphics& g, QChar c, int x, int y, bool withLetter)
{
    const QString s(c);
    const QString number = codeOf(c);
    if (number.isEmpty()) {
        g.TextSize = 12;
        g.DrawString(s, centredIn(g, s, x, 20), y - 3);
        return;
    }
    g.DrawLine(x, y, x + 20, y);
    g.TextSize = 10;
    g.DrawString(number, centredIn(g, number, x, 20), y + 10);
    g.TextSize = 12;
    if (withLetter)
        g.DrawString(s, centredIn(g, s, x, 20), y - 3);
}

struct Rows {
    int end;           // the line below the last row
    QStringList clues; // the clue of each printed row
};

Rows drawRows(Graphics& g, int y, bool solution)
{
    using namespace Globals;
    const Integer L = Jumbleword.size();
    std::vector<char> shown(static_cast<size_t>(L + 1), 0);
    const QColor text = solution ? kBlack : textColour();
    const QColor blank = solution ? kBlack : blankColour();
    Rows rows;
    int n = 0;
    for (Integer m = 1; m <= L; ++m) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(m)])
            continue;
        ++n;
        g.ForeColor = text;
        g.DrawString(QString::number(n) + QStringLiteral("."), 50, y);
        rows.clues << (m <= jclues.ubound() ? jclues(m) : QString());
        const QString w = Jword(m);
        // An entry without a jumble word marks nothing, so each such entry has a row.
        if (!anagram(m).isEmpty())
            for (Integer k = 1; k <= L; ++k)
                if (Jword(k).compare(w, Qt::CaseInsensitive) == 0)
                    shown[static_cast<size_t>(k)] = 1;
        g.ForeColor = blank;
        int x = 80;
        for (int j = 1; j <= anagram(m).size() && j <= w.size(); ++j) {
            drawSlot(g, w.at(j - 1), x, y, solution);
            x += 25;
        }
        y = itrunc(y + g.StringHeight(anagram(m), 200) + 15);
    }
    rows.end = itrunc(y + 2 * (g.StringHeight(anagram(std::min<Integer>(L + 1, 200)), 200) + 5));
    return rows;
}

// The secret word's boxes from x 120, each with the code number of its letter under it
// (and the letter in it on the solution).
void drawSecretBoxes(Graphics& g, int y, bool withLetters)
{
    const QString& secret = Globals::Jumbleword;
    for (int r = 1; r <= secret.size(); ++r) {
        const int x = 120 + 25 * (r - 1);
        const QChar c = secret.at(r - 1);
        g.TextSize = 10;
        g.DrawRect(x, y, 20, 20);
        const QString number = codeOf(c);
        if (!number.isEmpty())
            g.DrawString(number, centredIn(g, number, x, 20), y + 30);
        if (withLetters) {
            const QString s(c);
            g.DrawString(s, centredIn(g, s, x, 20), y + 14);
        }
    }
}

// Starts a further sheet when y has passed the footer; false once nothing more prints.
bool keepOn(Page& page, int& y)
{
    if (!(page.FooterTop() < y))
        return true;
    if (!nextSheet(page))
        return false;
    y = page.BodyTop() + 50;
    return true;
}

void drawPuzzle(MainWindow1& w, Page& page, Graphics& g)
{
    using namespace Globals;
    for (Integer i = 1; i <= 26; ++i)
        w.tempc(i) = 0;
    CodeCracker::drawLetterCode(w);
    wordlisttype = 5;
    caseList(true);
    w.Jumble(g);
    w.Scramble();

    headingStyle(g, headingColour());
    g.DrawString(kRowsHeading, 60, page.CurrentLine);
    textStyle(g);
    const Rows rows = drawRows(g, page.CurrentLine + 22, false);

    headingStyle(g, headingColour());
    g.DrawString(kCluesHeading, 60, rows.end);
    textStyle(g);
    g.ForeColor = textColour();
    int y = itrunc(rows.end + g.StringHeight(kCluesHeading, 200) + 5);
    QString last = kCluesHeading;
    for (int s = 1; s <= rows.clues.size(); ++s) {
        const QString& clue = rows.clues.at(s - 1);
        last = QString::number(s) + QStringLiteral(".");
        g.DrawString(last, 50, y);
        g.DrawString(clue, 75, y, 450);
        y = itrunc(y + g.StringHeight(clue, 375) + 5);
        if (page.FooterTop() < y) {
            if (!nextSheet(page))
                return;
            headingStyle(g, headingColour());
            g.DrawString(kCluesHeading, 60, page.BodyTop() + 28);
            textStyle(g);
            g.ForeColor = textColour();
            y = page.BodyTop() + 50;
            last = kCluesHeading;
        }
        platform::yieldToEventLoop();
    }

    int ys = itrunc(y + g.StringHeight(last, 200) + 5);
    g.Bold = false;
    if (!keepOn(page, ys))
        return;
    headingStyle(g, headingColour());
    g.DrawString(kSecretHeading, 60, ys);
    textStyle(g);
    g.ForeColor = textColour();
    int yc = ys;
    if (printjumblesolclue) {
        yc = itrunc(ys + g.StringHeight(kSecretHeading, 200) + 5);
        if (!keepOn(page, yc))
            return;
        g.DrawString(JumbleClue, 60, yc, g.Width() - 120);
    }
    int ysol = itrunc(yc + g.StringHeight(JumbleClue, 400) + 5);
    if (!keepOn(page, ysol))
        return;
    g.ForeColor = headingColour();
    g.Bold = true;
    g.DrawString(QStringLiteral("Solution:"), 60, ysol + 10);
    g.Bold = false;
    g.ForeColor = blankColour();
    drawSecretBoxes(g, ysol, false);
}

} // namespace

void MainWindow1::DrawCodeWords(Page& page, Graphics& g)
{
    // A failure ends the drawing with a message; the print run goes on.
    try {
        drawPuzzle(*this, page, g);
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        Globals::MessageOkCancel(QStringLiteral("Puzzle Error"),
                                 QStringLiteral("There has been a problem creating the puzzle. (Code Words NilObject)"),
                                 QString());
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        Globals::MessageOkCancel(QStringLiteral("Puzzle Error"),
                                 QStringLiteral("There has been a problem creating the puzzle. (Code Words Out Of Bounds)"),
                                 QString());
    }
}

void MainWindow1::DrawCodeWordsSol(Page& page, Graphics& g)
{
    using namespace Globals;
    wordlisttype = 5;
    caseList(true);
    headingStyle(g, kBlack);
    g.DrawString(kRowsHeading, 20, 98);
    textStyle(g);
    const Rows rows = drawRows(g, 120, true);

    g.Underline = true;
    g.Bold = true;
    g.TextSize = 14;
    const int y2 = itrunc(rows.end + g.StringHeight(kSecretHeading, 200) + 5);
    g.DrawString(kSecretHeading, 20, y2);
    textStyle(g);
    const int y3 = itrunc(y2 + g.StringHeight(kSecretHeading, 200) + 5);
    g.DrawString(JumbleClue, 60, y3, g.Width() - 120);
    g.Bold = true;
    const int y4 = itrunc(y3 + g.StringHeight(JumbleClue, 400) + 5);
    g.DrawString(QStringLiteral("Solution:"), 60, y4 + 10);
    g.Bold = false;
    drawSecretBoxes(g, y4, true);

    const int y5 = y4 + 60;
    g.ForeColor = kBlack;
    g.TextSize = 14;
    g.Bold = true;
    g.Underline = true;
    g.DrawString(QStringLiteral("Code Table"), 20, y5);
    g.Bold = false;
    g.Underline = false;
    const int y6 = itrunc(y5 + g.StringHeight(QStringLiteral("Code Table"), 200) + 15);
    int x = itrunc((page.PrintAreaWidth() - 494) / 2.0);
    g.TextSize = 12;
    for (int i = 1; i <= 26; ++i) {
        const QString letter(QChar(static_cast<char16_t>(64 + i)));
        g.DrawRect(x, y6 - 13, 20, 20);
        g.DrawString(letter, centredIn(g, letter, x, 20), y6);
        const QString number = QString::number(solet(i));
        g.DrawRect(x, y6 + 7, 20, 20);
        g.DrawString(number, centredIn(g, number, x, 20), y6 + 20);
        x += 20;
    }
}
