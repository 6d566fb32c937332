// The word match pages: the sorted words in Column A, each after a blank, and their clues
// shuffled in Column B; the solution gives each word the Column B number of its clue, with
// the clue beside it.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "print/inks.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "puzzles/rowlayout.h"
#include "puzzles/wordpages.h"

#include <algorithm>

namespace {

using namespace WordPages;
using Globals::Integer;
using platform::Graphics;


// A uniform shuffle of 1..n into Globals::t.
void shuffleClueOrder(Integer n)
{
    using Globals::t;
    t.redim(-1);
    for (Integer i = 1; i <= n; ++i)
        t.append(i);
    for (Integer i = n - 1; i >= 1; --i) {
        const auto j = std::min<Integer>(i, static_cast<Integer>(platform::random().Number() * static_cast<double>(i + 1)));
        std::swap(t(i), t(j));
    }
}

// The row fits when its clue, `measured` high as the row measures it and `drawn` high as it is
// drawn, ends above the footer; after a break a row that still does not fit is drawn atop the
// fresh sheet all the same, a clue taller than the sheet a run of lines at a time.
bool fits(Page& page, int y, double measured, double drawn)
{
    return y + itrunc(std::max(measured, drawn) + 2) < page.FooterTop();
}

// The height of a word alone at 300 in the size in force, which the row measures it by. Where
// the word is drawn after its prefix on one line in that size (`fitted` as `drawn` left it,
// with room to spare), that line is the word's own with nothing taller in it: its height is
// the word's, and the line is already laid out for the drawing.
double wordHeight(Graphics& g, const QString& word, const QString& drawn, const Fitted& fitted)
{
    if (fitted.text == drawn && fitted.size == g.TextSize && g.StringWidth(drawn) + 2 <= fitted.width)
        return g.StringHeight(drawn, fitted.width);
    return g.StringHeight(word, 300);
}

} // namespace

void PuzzlePages::DrawWordmatch(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    t.redim(-1);
    ran.redim(-1);
    ran.redim(ftotalwords);
    const Integer n = collectSorted(d);
    shuffleClueOrder(n);

    g.TextSize = d.clueSize + 2;
    g.TextFont = d.puzzleFont;
    g.Underline = true;
    g.ForeColor = headingColour(d);
    columnHeadings(g, page.CurrentLine);
    g.TextSize = 12;
    g.Underline = false;
    g.ForeColor = blankColour(d);

    const double W = g.Width();
    g.TextSize = d.clueSize;
    const QString widest = widestLabel(g, static_cast<int>(n), {}, QStringLiteral(". "));
    const double clueX = afterLabel(g, widest, W - 330, W - 300);
    const double clueWidth = 270 - (clueX - (W - 300));
    g.TextSize = 12;
    int y = page.CurrentLine + 20;
    bool fresh = false;
    for (Integer i = 0; i < n;) {
        const Integer k = t(i) - 1;
        g.TextSize = d.clueSize;
        // A run of letters wider than the clue's column (an address, a formula) is broken.
        const QString clue = PrintPages::breakWideWords(g, TempFClues(k), clueWidth);
        // Measured at 270 and as drawn, each once; the first row is measured in 12 points as
        // it always was.
        const double clueHeight = g.StringHeight(clue, 270);
        const double clueDrawn = clueWidth == 270 ? clueHeight : g.StringHeight(clue, clueWidth);
        double measured = clueHeight;
        if (i == 0 && d.clueSize != 12) {
            const TextSizeScope first(g, 12);
            measured = g.StringHeight(clue, 270);
        }
        g.TextSize = d.clueSize;
        // The blank and word keep their place while they fit before Column B's numbers; a
        // word wider than that is set smaller.
        const double wordX = afterLabel(g, widest, 50, 75);
        const QString blankAndWord = QStringLiteral("___ ") + TempFlist(i);
        const Fitted fitted = fitWords(g, blankAndWord, W - 330 - kTextGap - wordX, 275 - (wordX - 75));
        const int measuredWord = itrunc(1.5 * wordHeight(g, TempFlist(i), blankAndWord, fitted));
        const int hw = std::max(drawnHeight(g, measuredWord, blankAndWord, 275),
                                fittedAdvance(g, fitted, 2));
        // The first row under the headings, and a row that fits no sheet, begin where they
        // stand (their clue runs on): moved, they would leave a sheet of headings alone.
        const bool beginsHere = (i == 0 || tallerThanASheet(page, g, clue, clueWidth, 50)) && y + hw < page.FooterTop();
        if (!fresh && !beginsHere && !fits(page, y, measured, clueDrawn)) {
            if (!nextSheet(page))
                return;
            y = 50;
            g.ForeColor = blankColour(d);
            fresh = true;
            continue;
        }
        fresh = false;
        const QString label = QString::number(i + 1) + QStringLiteral(". ");
        g.DrawString(label, 50, y);
        drawFitted(g, fitted, wordX, y);
        ran(k) = i + 1;
        if (tallerThanASheet(page, g, clue, clueWidth, y)) {
            y = drawTallClue(page, g, label, W - 330, clue, clueX, y, clueWidth, 50,
                             [&g, &d] { g.ForeColor = blankColour(d); });
            if (y < 0)
                return;
            ++i;
            continue;
        }
        g.DrawString(label, W - 330, y);
        g.DrawString(clue, clueX, y, clueWidth);
        const int hc = std::max(itrunc(1.5 * clueHeight), itrunc(clueDrawn + 2));
        y += std::max(hw, hc);
        ++i;
        platform::yieldToEventLoop();
    }
}

void PuzzlePages::DrawWordmatchSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    // Every sheet of the key is drawn as its first one is, without border or footer.
    const PrintPages::PlainSheets plain(page);
    // The rows are the words the puzzle page collected, each with its own clue and key.
    const Integer n = std::min<Integer>(TempFlist.count(), TempFClues.count());
    for (Integer j = 0; j < n; ++j)
        TempFlist(j) = cased(d, TempFlist(j));

    g.TextSize = 14;
    g.TextFont = d.puzzleFont;
    g.ForeColor = kBlack;
    g.Underline = true;
    columnHeadings(g, page.BodyTop() + 70);
    g.TextSize = d.clueSize;
    g.Underline = false;

    const double W = g.Width();
    int y = page.BodyTop() + 90;
    const double wordX =
        afterLabel(g, widestLabel(g, static_cast<int>(n), QStringLiteral("("), QStringLiteral(") ")), 50, 75);
    bool fresh = false;
    const QString keyPrefix = QStringLiteral("- ");
    const double keyPrefixWidth = g.StringWidth(keyPrefix);
    for (Integer j = 0; j < n;) {
        g.TextSize = d.clueSize; // a further sheet's header and footer may have left another
        const QString clue = PrintPages::breakWideWords(g, TempFClues(j), 270);
        const QString word = QStringLiteral(" -  ") + TempFlist(j);
        // The clue's first line begins after the prefix: a run cut to fit it fits that line.
        const QString keyClue = clue == TempFClues(j)
                                    ? keyPrefix + clue
                                    : keyPrefix + PrintPages::breakWideWords(g, TempFClues(j), 270, keyPrefixWidth);
        // The word is set smaller where it would reach the clue.
        const Fitted fitted = fitWords(g, word, W - 300 - kTextGap - wordX, 275 - (wordX - 75));
        // Each column moves the next row down by what it takes as drawn, prefix and all.
        const int hw = std::max(drawnHeight(g, itrunc(wordHeight(g, TempFlist(j), word, fitted) + 2), word, 275),
                                fittedAdvance(g, fitted, 2));
        const double keyHeight = g.StringHeight(keyClue, 270);
        const int hc = std::max(itrunc(g.StringHeight(clue, 270) + 2), itrunc(keyHeight + 2));
        const int h = std::max(hw, hc);
        const bool beginsHere = (j == 0 || tallerThanASheet(page, g, keyClue, 270, 50)) && y + hw < page.FooterTop();
        if (!fresh && !beginsHere && !(fits(page, y, keyHeight, keyHeight) && y + h < page.FooterTop())) {
            if (!nextSheet(page))
                return;
            y = 50;
            g.ForeColor = kBlack;
            fresh = true;
            continue;
        }
        fresh = false;
        const Integer key = j <= ran.ubound() ? ran(j) : 0;
        g.DrawString(QStringLiteral("(") + QString::number(key) + QStringLiteral(") "), 50, y);
        drawFitted(g, fitted, wordX, y);
        if (tallerThanASheet(page, g, keyClue, 270, y)) {
            y = drawTallClue(page, g, {}, 0, keyClue, W - 300, y, 270, 50, [&g] { g.ForeColor = kBlack; });
            if (y < 0)
                return;
            ++j;
            continue;
        }
        g.DrawString(keyClue, W - 300, y, 270);
        y += h;
        ++j;
        platform::yieldToEventLoop();
    }
}
