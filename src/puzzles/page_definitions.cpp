// The word definitions pages: the sorted words numbered in Column A with ruled lines for a
// definition in Column B; the solution gives each word its clue as the model definition.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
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


// A further sheet under the repeated column headings; answers the first entry's line, or
// -1 once nothing more reaches the printer.
int continueEntries(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    if (!nextSheet(page))
        return -1;
    g.TextSize = 14;
    g.TextFont = d.puzzleFont;
    g.ForeColor = headingColour(d);
    g.Underline = true;
    columnHeadings(g, page.PrintAreaTop() + 40);
    g.Underline = false;
    g.ForeColor = blankColour(d);
    return page.PrintAreaTop() + 80;
}

} // namespace

void PuzzlePages::DrawDefinitions(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const Integer n = collectSorted(d);
    const int line = page.CurrentLine;
    g.TextSize = d.clueSize + 2;
    g.TextFont = d.puzzleFont;
    g.ForeColor = headingColour(d);
    g.Underline = true;
    columnHeadings(g, line);
    g.Underline = false;
    g.ForeColor = blankColour(d);

    const double W = g.Width();
    g.TextSize = d.clueSize;
    const QString widest = widestLabel(g, static_cast<int>(n), {}, QStringLiteral(". "));
    int y = line + 22;
    bool fresh = false;
    for (Integer k = 0; k < n;) {
        g.TextSize = d.clueSize;
        const QString& word = TempFlist(k);
        const double h = g.StringHeight(word, 300);
        // The numbers, the word and the ruled lines keep their places while they fit there;
        // a word wider than Column A is set smaller rather than run into Column B.
        const double wordX = afterLabel(g, widest, 30, 55);
        const double lineX = afterLabel(g, widest, W - 370, W - 350);
        const Fitted fitted = fitWords(g, word, W - 370 - kTextGap - wordX, 275 - (wordX - 55));
        // The row's lines stand s apart from its own line down.
        const int s = std::max(itrunc(h + 5), fittedAdvance(g, fitted, 5));
        // A row goes whole to a further sheet when its word or its last line would reach the
        // footer: its lines are the room for its definition, and a sheet that took its last
        // line alone would hold nothing else. A row too tall for any sheet is drawn atop a
        // fresh one rather than never, its lines running on.
        const bool rowFits = y + itrunc(2 * h) < page.FooterTop() && y + (d.answerLines - 1) * s <= page.FooterTop();
        if (!fresh && !rowFits) {
            y = continueEntries(page, g, d);
            if (y < 0)
                return;
            fresh = true;
            continue;
        }
        fresh = false;
        const QString label = QString::number(k + 1) + QStringLiteral(". ");
        g.DrawString(label, 30, y);
        drawFitted(g, fitted, wordX, y);
        for (Integer l = 1; l <= d.answerLines; ++l) {
            if (l == 1)
                g.DrawString(label, W - 370, y);
            g.DrawLine(lineX, y, W - 35, y);
            y += s;
            // A further sheet is started only for something still to come: after the last
            // word's last line it would hold the headings alone.
            if (y > page.FooterTop() && (l < d.answerLines || k + 1 < n)) {
                y = continueEntries(page, g, d);
                if (y < 0)
                    return;
                g.TextSize = d.clueSize;
            }
        }
        y += 5;
        ++k;
        platform::yieldToEventLoop();
    }
}

void PuzzlePages::DrawDefinitionsSol(Page& page, Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    // Every sheet of the key is drawn as its first one is, without border or footer.
    const PrintPages::PlainSheets plain(page);
    g.TextSize = 14;
    g.TextFont = d.puzzleFont;
    g.ForeColor = kBlack;
    g.Underline = true;
    columnHeadings(g, page.BodyTop() + 70);
    g.TextSize = d.clueSize;
    g.Underline = false;

    const double W = g.Width();
    const Integer n = std::min<Integer>(TempFlist.count(), TempFClues.count());
    int y = page.BodyTop() + 90;
    const double wordX = afterLabel(g, widestLabel(g, static_cast<int>(n), {}, QStringLiteral(". ")), 50, 75);
    bool fresh = false;
    for (Integer i = 0; i < n;) {
        g.TextSize = d.clueSize; // a further sheet's header and footer may have left another
        // A run of letters wider than the clue's column (an address, a formula) is broken.
        const QString clue = PrintPages::breakWideWords(g, TempFClues(i), 300);
        const QString& word = TempFlist(i);
        const int c = itrunc(g.StringHeight(clue, 270) + 2);
        const Fitted fitted = fitWords(g, word, W - 350 - kTextGap - wordX, 275 - (wordX - 75));
        // The word is drawn narrower than it is measured and may take a line more.
        const int hw = std::max(drawnHeight(g, itrunc(g.StringHeight(word, 300) + 2), word, 275),
                                fittedAdvance(g, fitted, 2));
        const int hc = itrunc(g.StringHeight(clue, 300) + 2);
        const int h = std::max(hw, hc);
        // A row that does not fit the rest of the sheet goes to the next one, unless it stands
        // first under the headings (moved, it would leave a sheet of headings alone) or fits no
        // sheet at all (it gains nothing by waiting): then it begins here and its clue runs on.
        const bool beginsHere = (i == 0 || tallerThanASheet(page, g, clue, 300, page.BodyTop() + 50)) &&
                                y + hw < page.FooterTop();
        if (!fresh && !beginsHere && !(y + std::max(c, h) < page.FooterTop())) {
            if (!nextSheet(page))
                return;
            y = page.BodyTop() + 50;
            g.ForeColor = kBlack;
            fresh = true;
            continue;
        }
        fresh = false;
        g.DrawString(QString::number(i + 1) + QStringLiteral(". "), 50, y);
        drawFitted(g, fitted, wordX, y);
        // In a large size fewer periods: the leader stops where the clue begins.
        g.DrawString(leaderFor(g, 20), W - 350, y);
        if (tallerThanASheet(page, g, clue, 300, y)) {
            y = drawTallClue(page, g, {}, 0, clue, W - 330, y, 300, page.BodyTop() + 50, [&g] { g.ForeColor = kBlack; });
            if (y < 0)
                return;
            ++i;
            continue;
        }
        g.DrawString(clue, W - 330, y, 300);
        y += h;
        ++i;
        platform::yieldToEventLoop();
    }
}
