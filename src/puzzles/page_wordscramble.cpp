// The word scramble pages: each word of the second list scrambled and numbered over a row
// of letter blanks, some letters given away by the hint choice, then the numbered clues; the
// solution writes every letter into its blank.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/inks.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "puzzles/rowlayout.h"
#include "puzzles/wordpages.h"
#include "text/letters.h"
#include "text/vowels.h"

#include <algorithm>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;

const QString kScrambleClueHeading = QStringLiteral("Scramble Clues");

// The words in the page's case and their scrambles: the word scramble always shows anagrams.
void prepare(PuzzlePages& w, const PrintRequest::PrintDescription& d)
{
    caseList(d, false);
    w.Scramble(2);
}

// The letters of a word, one for each blank. A word of an older puzzle file, taken by Use
// Current, may hold an accent saved apart from its letter or a character of two UTF-16 units:
// each stays one letter in one blank.
QStringList blankLetters(const QString& word) { return Letters::letterUnits(Letters::composed(word)); }

// Letter n (from 1) of the word's letters that blank n shows under the hint choice; empty
// for none.
QString givenLetter(const PrintRequest::PrintDescription& d, const QStringList& letters, int n)
{
    const QString& letter = letters.at(n - 1);
    switch (d.hints) {
    case 1: return n == 1 ? letter : QString();
    case 2: return Letters::isVowel(letter) ? letter : QString();
    case 3: return !Letters::isVowel(letter) ? letter : QString();
    default: return QString();
    }
}

// One numbered row: the scramble after its number, and its blanks at 280 on a 16-unit
// pitch where they fit beside it within the margins, narrowed or moved to a line of their
// own under it where they do not.
struct ScrambleRow {
    double x;        // the scramble's
    Fitted scramble;
    BlankRow blanks;
    int blanksY;     // the blanks' line, from the row's
    // What the row adds to the advance below it: a row whose blanks stand on a line of their
    // own keeps a little room under them.
    int extra() const { return blanksY > 0 ? blanksY + 4 : 0; }
};

// Where the scrambles start: at 75, or clear of the widest row number.
double scrambleX(Graphics& g, const PrintRequest::PrintDescription& d)
{
    g.TextFont = d.puzzleFont;
    g.TextSize = 12;
    return afterLabel(g, widestLabel(g, static_cast<int>(Globals::ftotalwords), {}, QStringLiteral(".")), 50, 75);
}

ScrambleRow layOutRow(Graphics& g, const PrintRequest::PrintDescription& d, const Page& page, double x,
                      const QString& scramble, const QStringList& letters)
{
    g.TextFont = d.puzzleFont;
    g.TextSize = 12;
    ScrambleRow row{x, fitWords(g, scramble, 275 - (x - 75), 275 - (x - 75)), {}, 0};
    row.blanks = fitBlankRow({.count = static_cast<int>(letters.size()),
                              .left = 280,
                              .pitch = 16,
                              .blank = 13,
                              .textEnd = x + fittedWidth(g, row.scramble),
                              .right = rowRight(page.PrintAreaRight()),
                              .minPitch = letterPitch(g, letters),
                              .ownLineLeft = x});
    row.blanksY = row.blanks.below ? ownLineDrop(g, scramble, g.TextAscent() + 3) : 0;
    return row;
}

// The row of blanks at y, one for each of `letters`, blank n showing letterOf(n) centred in
// it (none when empty). The lines go before the letters: the printer then changes its pen
// twice a row rather than twice a letter.
template <class LetterOf>
void drawBlanks(Graphics& g, const PrintRequest::PrintDescription& d, const BlankRow& row, const QStringList& letters, int y,
                LetterOf letterOf)
{
    for (int n = 1; n <= letters.size(); ++n)
        g.DrawLine(row.x(n), y, row.x(n) + row.blank, y);
    g.TextFont = d.puzzleFont;
    g.TextSize = 12;
    for (int n = 1; n <= letters.size(); ++n) {
        const QString letter = letterOf(n);
        if (letter.isEmpty())
            continue;
        g.DrawString(letter, row.x(n) + itrunc((row.blank - g.StringWidth(letter)) / 2), y - 3);
    }
}

} // namespace

void PuzzlePages::DrawWordScramble(Page& page, Graphics& g, qint64, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    prepare(*this, d);
    g.TextSize = 14;
    g.TextFont = d.puzzleFont;
    g.ForeColor = headingColour(d);
    g.Underline = true;
    g.DrawString(QStringLiteral("Scrambled Words"), 60, page.CurrentLine - 10);
    g.TextSize = 12;
    g.Underline = false;

    int y = page.PrintAreaTop() + 120;
    const double x = scrambleX(g, d);
    for (Integer i = 1; i <= ftotalwords; ++i) {
        g.ForeColor = blankColour(d);
        const QStringList letters = blankLetters(flist(i));
        const ScrambleRow row = layOutRow(g, d, page, x, anagram(i), letters);
        if (row.blanksY > 0 && y + row.blanksY > page.FooterTop()) {
            if (!nextSheet(page))
                return;
            g.ForeColor = blankColour(d);
            y = 50;
        }
        g.DrawString(QString::number(i) + QStringLiteral("."), 50, y);
        drawFitted(g, row.scramble, row.x, y);
        drawBlanks(g, d, row.blanks, letters, y + row.blanksY, [&letters, &d](int n) { return givenLetter(d, letters, n); });
        y = itrunc(std::max(g.StringHeight(anagram(i), 200), fittedHeight(g, row.scramble)) + y + 5) + row.extra();
        if (y > page.FooterTop()) {
            if (!nextSheet(page))
                return;
            y = 50;
        }
        platform::yieldToEventLoop();
    }
    y += 10;
    if (y > page.FooterTop()) {
        if (!nextSheet(page))
            return;
        g.ForeColor = blankColour(d);
        y = 50;
    }

    int withClue = 0;
    for (Integer i = 1; i <= ftotalwords; ++i)
        withClue += clueOf(i, d.language).isEmpty() ? 0 : 1;
    if (withClue == 0)
        return;

    g.TextFont = d.clueFont;
    g.TextSize = d.clueSize + 2;
    g.ForeColor = headingColour(d);
    if (itrunc(std::max(g.StringHeight(kScrambleClueHeading, 200), g.StringHeight(kScrambleClueHeading, 140)) + y + 40) >
        page.FooterTop()) {
        if (!nextSheet(page))
            return;
        g.TextFont = d.clueFont;
        g.TextSize = d.clueSize;
        g.ForeColor = textColour(d);
        y = 50;
    }
    g.Underline = true;
    g.DrawString(kScrambleClueHeading, 60, y, 140);
    g.Underline = false;
    // Measured as drawn: in a large size the heading takes two lines at 140.
    y = itrunc(std::max(g.StringHeight(kScrambleClueHeading, 200), g.StringHeight(kScrambleClueHeading, 140)) + y + 5);

    g.TextFont = d.clueFont;
    g.TextSize = d.clueSize;
    const double labelX = d.clueSize > 14 ? 30 : 40;
    // The clues start clear of the widest number, their right edge kept.
    const double clueX = afterLabel(g, widestLabel(g, static_cast<int>(ftotalwords), {}, QStringLiteral(". ")), labelX, 60);
    const double width = 470 - (clueX - 60);
    const Flow flow{[&page] { return page.FooterTop(); },
                    [&page, &g, &d] {
                        if (!nextSheet(page))
                            return -1;
                        g.TextFont = d.clueFont;
                        g.TextSize = d.clueSize;
                        g.ForeColor = textColour(d);
                        return 50;
                    },
                    50};
    for (Integer l = 1; l <= ftotalwords; ++l) {
        g.TextFont = d.clueFont;
        g.TextSize = d.clueSize;
        g.ForeColor = textColour(d);
        // A run of letters wider than the column (an address, a formula) is broken.
        const QString clue = PrintPages::breakWideWords(g, clueOf(l, d.language), width);
        int a = listHeight(g, clue, 470, width, 2);
        if (a < 20)
            a = itrunc(g.StringHeight(QStringLiteral("dummy"), 470) + 2);
        // A clue that would end below the footer's top goes on the next sheet whole; one
        // taller than a sheet is drawn a run of lines at a time.
        y = drawFlowing(g, QString::number(l) + QStringLiteral(". "), labelX, clue, clueX, y, width, a, 2, flow);
        if (y < 0)
            return;
        platform::yieldToEventLoop();
    }
}

void PuzzlePages::DrawWordScrambleSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    prepare(*this, d);
    g.TextSize = 14;
    g.TextFont = d.puzzleFont;
    g.ForeColor = kBlack;
    g.Underline = true;
    g.DrawString(QStringLiteral("Scrambled Words"), 60, 98);
    g.TextSize = 12;
    g.Underline = false;
    int y = 120;
    const double x = scrambleX(g, d);
    for (Integer j = 1; j <= ftotalwords; ++j) {
        g.ForeColor = kBlack;
        const QStringList letters = blankLetters(flist(j));
        const ScrambleRow row = layOutRow(g, d, page, x, anagram(j), letters);
        if (row.blanksY > 0 && y + row.blanksY > page.FooterTop()) {
            if (!nextSheet(page))
                return;
            g.ForeColor = kBlack;
            y = 50;
        }
        g.DrawString(QString::number(j) + QStringLiteral("."), 50, y);
        drawFitted(g, row.scramble, row.x, y);
        drawBlanks(g, d, row.blanks, letters, y + row.blanksY, [&letters](int n) { return letters.at(n - 1); });
        y = itrunc(std::max(g.StringHeight(anagram(j), 200), fittedHeight(g, row.scramble)) + y + 5) + row.extra();
        // The footer is the sheet's end for the key's rows as for the puzzle's.
        if (y > page.FooterTop()) {
            if (!nextSheet(page))
                return;
            y = 50;
        }
        platform::yieldToEventLoop();
    }
}
