// The code words pages: each jumble word as a row of blanks with the code number of its
// letter under each, a numbered clue list, and the secret word as numbered boxes; the
// solution writes the letters in and adds the code table. The code is drawn anew for every
// printout over the letters of the code (A to Z, or those of the list's own alphabet); any
// other character prints as it is.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "print/codecracker.h"
#include "print/inks.h"
#include "print/page.h"
#include "print/pagewindow.h"
#include "print/sheetflow.h"
#include "puzzles/rowlayout.h"
#include "puzzles/wordpages.h"
#include "text/letters.h"

#include <algorithm>
#include <vector>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QString kRowsHeading = QStringLiteral("Code Words");
const QString kCluesHeading = QStringLiteral("Code Word Clues");
const QString kSecretHeading = QStringLiteral("Secret Code Clue");

// The code number of a character, empty for a character the code does not hold.
QString codeOf(QChar c)
{
    const Integer a = CodeCracker::letterIndex(c);
    return a == 0 ? QString() : QString::number(Globals::solet(a));
}

// Centred in a slot of `width` from x, the offset cut to whole units.
double centred(const Graphics& g, const QString& s, double x, double width)
{
    return x + itrunc((width - g.StringWidth(s)) / 2);
}

// Slot x of a character, `width` wide: its code number at 10 points under the line; a letter
// gets the blank and, on the solution, itself over it; any other character stands there as
// it is.
void drawSlot(Graphics& g, QChar c, double x, double width, int y, bool withLetter)
{
    const QString s(c);
    const QString number = codeOf(c);
    const TextSizeScope letterSize(g, 12);
    if (number.isEmpty()) {
        g.DrawString(s, centred(g, s, x, width), y - 3);
        return;
    }
    g.DrawLine(x, y, x + width, y);
    {
        const TextSizeScope numberSize(g, 10);
        g.DrawString(number, centred(g, number, x, width), y + 10);
    }
    if (withLetter)
        g.DrawString(s, centred(g, s, x, width), y - 3);
}

// The least pitch at which the letters of `word` at 12 points and the code numbers at 10
// stand apart.
double slotPitch(Graphics& g, const QString& word)
{
    double number = 0;
    {
        const TextSizeScope numberSize(g, 10);
        number = g.StringWidth(QStringLiteral("26")) + 2;
    }
    const TextSizeScope letterSize(g, 12);
    return std::max(number, letterPitch(g, Letters::letterUnits(word)));
}

struct Rows {
    int end;           // the line below the last row
    QStringList clues; // the clue of each printed row
};

// The rows from y; a row that would reach the footer goes on a further sheet (rows.end -1
// once nothing more prints). The slots stand from 80 on a 25-unit pitch while they fit within
// the margins.
Rows drawRows(Page& page, Graphics& g, const PrintRequest::PrintDescription& d, int y, bool answers)
{
    using namespace Globals;
    const Integer L = Jumbleword.size();
    std::vector<char> shown(static_cast<size_t>(L + 1), 0);
    const QColor text = answers ? kBlack : textColour(d);
    const QColor blank = answers ? kBlack : blankColour(d);
    Rows rows;
    int n = 0;
    for (Integer m = 1; m <= L; ++m) {
        platform::yieldToEventLoop();
        if (shown[static_cast<size_t>(m)])
            continue;
        if (n > 0 && y + 12 > page.FooterTop()) {
            if (!nextSheet(page)) {
                rows.end = -1;
                return rows;
            }
            textStyle(g);
            y = page.BodyTop() + 50;
        }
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
        const int count = static_cast<int>(std::min(anagram(m).size(), w.size()));
        const double labelEnd = 50 + g.StringWidth(QString::number(n) + QStringLiteral("."));
        const BlankRow row = fitBlankRow({.count = count,
                                          .left = 80,
                                          .pitch = 25,
                                          .blank = 20,
                                          .textEnd = labelEnd,
                                          .right = rowRight(page.PrintAreaRight()),
                                          .minPitch = slotPitch(g, w),
                                          .ownLineLeft = 80});
        for (int j = 1; j <= count; ++j)
            drawSlot(g, w.at(j - 1), row.x(j), row.blank, y, answers);
        y = itrunc(y + g.StringHeight(anagram(m), 200) + 15);
    }
    rows.end = itrunc(y + 2 * (g.StringHeight(anagram(std::min<Integer>(L + 1, 200)), 200) + 5));
    return rows;
}

// The secret word's boxes from x 120 (narrowed to stay within the margins), each with the
// code number of its letter under it (and the letter in it on the solution). A character
// without a number stands in its box on the puzzle as well, as it does in the coded rows.
void drawSecretRow(Page& page, Graphics& g, int y, bool withLetters)
{
    const QString& secret = Globals::Jumbleword;
    const double labelEnd = 60 + g.StringWidth(QStringLiteral("Solution:")) + 2;
    const BlankRow row = fitBlankRow({.count = static_cast<int>(secret.size()),
                                      .left = 120,
                                      .pitch = 25,
                                      .blank = 20,
                                      .textEnd = labelEnd,
                                      .right = rowRight(page.PrintAreaRight()),
                                      .minPitch = slotPitch(g, secret) + 2,
                                      .ownLineLeft = 120});
    const TextSizeScope boxSize(g, 10); // the numbers, and the letters in the boxes
    for (int r = 1; r <= secret.size(); ++r) {
        const double x = row.x(r);
        const QChar c = secret.at(r - 1);
        g.DrawRect(x, y, row.blank, 20);
        const QString number = codeOf(c);
        if (!number.isEmpty())
            g.DrawString(number, centred(g, number, x, row.blank), y + 30);
        if (withLetters || number.isEmpty()) {
            const QString s(c);
            g.DrawString(s, centred(g, s, x, row.blank), y + 14);
        }
    }
}

// Starts a further sheet when y has passed the footer, or a block `need` high from y would
// reach it; false once nothing more prints.
bool keepOn(Page& page, int& y, int need = 0)
{
    if (!(page.FooterTop() < y + need))
        return true;
    if (!nextSheet(page))
        return false;
    y = page.BodyTop() + 50;
    return true;
}

void drawPuzzle(PuzzlePages& w, Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    codeletters = CodeCracker::codeLettersFor(CodeCracker::codeWordsTexts());
    for (Integer i = 1; i <= kCodeLettersMax; ++i)
        w.tempc(i) = 0;
    CodeCracker::drawLetterCode(w);
    caseList(d, true);
    w.Jumble(g);
    w.Scramble(5);

    headingStyle(g, d, headingColour(d));
    g.DrawString(kRowsHeading, 60, page.CurrentLine);
    textStyle(g);
    const Rows rows = drawRows(page, g, d, page.CurrentLine + 22, false);
    if (rows.end < 0)
        return;

    int y = rows.end;
    headingStyle(g, d, headingColour(d));
    if (!keepOn(page, y, itrunc(g.StringHeight(kCluesHeading, 200) + 25)))
        return;
    headingStyle(g, d, headingColour(d));
    g.DrawString(kCluesHeading, 60, y);
    textStyle(g);
    g.ForeColor = textColour(d);
    y = itrunc(y + g.StringHeight(kCluesHeading, 200) + 5);
    QString last = kCluesHeading;
    const auto continued = [&page, &g, &d, &last] {
        if (!nextSheet(page))
            return -1;
        headingStyle(g, d, headingColour(d));
        g.DrawString(kCluesHeading, 60, page.BodyTop() + 28);
        textStyle(g);
        g.ForeColor = textColour(d);
        last = kCluesHeading;
        return page.BodyTop() + 50;
    };
    // Each clue is measured as it is drawn before it is drawn: one that would reach the
    // footer goes on the next sheet.
    const Flow flow{[&page] { return page.FooterTop(); }, continued, page.BodyTop() + 50, true};
    const double clueX = afterLabel(g, widestLabel(g, static_cast<int>(rows.clues.size()), {}, QStringLiteral(".")), 50, 75);
    const double width = 450 - (clueX - 75);
    for (int s = 1; s <= rows.clues.size(); ++s) {
        const QString clue = PrintPages::breakWideWords(g, rows.clues.at(s - 1), width);
        const QString label = QString::number(s) + QStringLiteral(".");
        y = drawFlowing(g, label, 50, clue, clueX, y, width, listHeight(g, clue, 375, width, 5), 5, flow);
        if (y < 0)
            return;
        last = label;
        if (page.FooterTop() < y && (y = continued()) < 0)
            return;
        platform::yieldToEventLoop();
    }

    int ys = itrunc(y + g.StringHeight(last, 200) + 5);
    g.Bold = false;
    if (!keepOn(page, ys, 4))
        return;
    headingStyle(g, d, headingColour(d));
    g.DrawString(kSecretHeading, 60, ys);
    textStyle(g);
    g.ForeColor = textColour(d);
    int yc = ys;
    const QString secretClue = PrintPages::breakWideWords(g, d.secretClue, g.Width() - 120);
    if (d.solutionClue) {
        yc = itrunc(ys + g.StringHeight(kSecretHeading, 200) + 5);
        if (!keepOn(page, yc, itrunc(g.StringHeight(secretClue, g.Width() - 120))))
            return;
        g.DrawString(secretClue, 60, yc, g.Width() - 120);
    }
    int ysol = itrunc(yc + std::max(g.StringHeight(d.secretClue, 400), g.StringHeight(secretClue, g.Width() - 120)) + 5);
    if (!keepOn(page, ysol, 32))
        return;
    g.ForeColor = headingColour(d);
    g.Bold = true;
    g.DrawString(QStringLiteral("Solution:"), 60, ysol + 10);
    g.Bold = false;
    g.ForeColor = blankColour(d);
    drawSecretRow(page, g, ysol, false);
}

} // namespace

void PuzzlePages::DrawCodeWords(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    // A failure ends the drawing with a message through the window; the print run goes on.
    // With no window to tell it, the failure ends the printout and reaches its caller.
    try {
        drawPuzzle(*this, page, g, d);
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        if (!pageWindow())
            throw;
        pageWindow()->printProblem(QStringLiteral("Puzzle Error"),
                                   QStringLiteral("There has been a problem creating the puzzle. (Code Words NilObject)"));
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        if (!pageWindow())
            throw;
        pageWindow()->printProblem(QStringLiteral("Puzzle Error"),
                                   QStringLiteral("There has been a problem creating the puzzle. (Code Words Out Of Bounds)"));
    }
}

void PuzzlePages::DrawCodeWordsSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    caseList(d, true);
    const int firstSheet = page.SheetNumber();
    headingStyle(g, d, kBlack);
    g.DrawString(kRowsHeading, 20, 98);
    textStyle(g);
    const Rows rows = drawRows(page, g, d, 120, true);
    if (rows.end < 0)
        return;

    // The secret word and the code table stay together, on a further sheet where they would
    // reach the footer.
    const QString secretClue = PrintPages::breakWideWords(g, d.secretClue, g.Width() - 120);
    g.TextSize = 14;
    g.Bold = true;
    const int headingH = itrunc(g.StringHeight(kSecretHeading, 200) + 5);
    const int tableH = itrunc(g.StringHeight(QStringLiteral("Code Table"), 200) + 15);
    textStyle(g);
    const int clueH = itrunc(std::max(g.StringHeight(d.secretClue, 400), g.StringHeight(secretClue, g.Width() - 120)) + 5);
    int y1 = rows.end;
    if (!keepOn(page, y1, 2 * headingH + clueH + 60 + tableH + 27))
        return;

    // The key's own sheet has no border; a further sheet is framed, and the headings keep
    // inside its border line there.
    const double headingX = page.SheetNumber() == firstSheet ? 20 : std::max(20.0, rowLeft(page.PrintAreaLeft()));
    g.Underline = true;
    g.Bold = true;
    g.TextSize = 14;
    const int y2 = itrunc(y1 + g.StringHeight(kSecretHeading, 200) + 5);
    g.DrawString(kSecretHeading, headingX, y2);
    textStyle(g);
    const int y3 = itrunc(y2 + g.StringHeight(kSecretHeading, 200) + 5);
    g.DrawString(secretClue, 60, y3, g.Width() - 120);
    g.Bold = true;
    const int y4 = y3 + clueH;
    g.DrawString(QStringLiteral("Solution:"), 60, y4 + 10);
    g.Bold = false;
    drawSecretRow(page, g, y4, true);

    const int y5 = y4 + 60;
    g.ForeColor = kBlack;
    g.TextSize = 14;
    g.Bold = true;
    g.Underline = true;
    g.DrawString(QStringLiteral("Code Table"), headingX, y5);
    g.Bold = false;
    g.Underline = false;
    const int y6 = itrunc(y5 + g.StringHeight(QStringLiteral("Code Table"), 200) + 15);
    const int count = static_cast<int>(CodeCracker::codeSize());
    double x = itrunc((page.PrintAreaWidth() - 494) / 2.0);
    double pitch = 20;
    // The table stands where it always has unless wide margins, or more letters than 26, would
    // put it off the paper's edge; then it is centred in the print area, narrowed to fit.
    if (x < 0 || x + std::max(count, 26) * pitch > g.Width()) {
        pitch = std::min(20.0, page.PrintAreaWidth() / static_cast<double>(count));
        x = page.PrintAreaLeft() + itrunc((page.PrintAreaWidth() - count * pitch) / 2);
    }
    g.TextSize = 12;
    for (int i = 1; i <= count; ++i) {
        const QString letter(codeletters.at(i - 1));
        g.DrawRect(x, y6 - 13, pitch, 20);
        CodeCracker::drawInBox(g, letter, x, pitch, y6, true);
        const QString number = QString::number(solet(i));
        g.DrawRect(x, y6 + 7, pitch, 20);
        CodeCracker::drawInBox(g, number, x, pitch, y6 + 20, true);
        x += pitch;
    }
}
