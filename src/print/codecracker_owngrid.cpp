// The code-cracker puzzle on a 15 x 15 crossword of its own, filled on the second grid by the
// print dialog: its puzzle page, which draws a new letter code, and its solution page with
// the placed words listed beside the grid. Both are given the graphics context alone and
// place everything at fixed heights, centred on the context's width.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "print/codecracker.h"
#include "print/inks.h"
#include "text/app.h"

#include <algorithm>
#include <cmath>

namespace {

using Globals::Integer;
using namespace CodeCracker;


constexpr Integer kOwnGridSide = 15;
constexpr double kGridTop = 135;
constexpr double kSolutionTop = 155;
// How near the paper's edges a code table longer than 26 boxes may reach: half an inch.
constexpr double kTableEdge = 36;

QString wordListHeading(const PrintOptions& o) { return App::kWordList(o.language).toUpper(); }

// The picture behind the grid in its own colours, in a frame of pen 2.
void drawBackdrop(platform::Graphics& g, const PrintOptions& o, double gx, double gy)
{
    using namespace Globals;
    if (newbmp != 1 || o.gridStyle == 1)
        return;
    const double w = o.gridStyle == 0 ? 300 : 295;
    const double h = o.gridStyle == 0 ? 345 : 340;
    if (Clipart)
        g.DrawPicture(*Clipart, gx - 5, gy - 5, w, h);
    g.ForeColor = kBlack;
    g.PenWidth = 2;
    g.PenHeight = 2;
    g.DrawRect(gx - 5, gy - 5, w, h);
    g.PenWidth = 1;
    g.PenHeight = 1;
}

// The puzzle's cells 20 x 22, overlapping by a unit; a white strip and, in grid style 0, the
// shadow 4 down and right; a letter centred in 19 as drawn.
constexpr CellLook kOwnPuzzleCell{true, 20, 22, 4, 20, 22, true, 19, false, false};
// The solution's cells 20 x 23; a letter centred in 19 as drawn, to whole units.
constexpr CellLook kOwnSolutionCell{false, 20, 23, 0, 0, 0, false, 19, false, true};

void drawCodedGrid(platform::Graphics& g, const PrintRequest::PrintDescription& d, double gx, double gy)
{
    using namespace Globals;
    const double W = g.Width();
    for (Integer r = 1; r <= kOwnGridSide; ++r) {
        const double y = gy + static_cast<double>(21 * (r - 1));
        for (Integer c = 1; c <= kOwnGridSide; ++c) {
            const double x = gx + static_cast<double>(19 * (c - 1));
            const QString& t = fletter(c, r);
            if (t.isEmpty())
                drawEmptyCell(g, d, x, y, 20, 22);
            else
                drawCell(g, d, kOwnPuzzleCell, t, c, r, x, y);
            platform::yieldToEventLoop();
        }
        g.ForeColor = kBlack;
        if (d.wordListLines) {
            const double y2 = gy + static_cast<double>(21 * r);
            g.DrawLine(15, y2, 115, y2);
            g.DrawLine(W - 115, y2, W - 15, y2);
        }
        platform::yieldToEventLoop();
    }
}

// A word-list column of the solution sheet: where its heading and words start and the size
// its words are drawn in.
struct ListColumn {
    double left;
    double size;
};

// Space kept between a word-list column and the grid, and between the right column and the
// paper's edge (the left column's margin).
constexpr double kListGap = 6;
constexpr double kListMargin = 15;
constexpr double kListSize = 12;

// Words 2r - 1 + side for the lines r = 1..15 (at most 30 shown), as many as were placed.
QString listWord(Integer r, int side)
{
    using namespace Globals;
    const Integer k = 2 * r - 1 + side;
    return k <= ftotalwords ? flist(k) : QString();
}

// The column between `from` and `to` that starts at `wanted` when its heading and its
// widest word fit there; otherwise it moves left as far as `from`, and words still too wide
// are set smaller, all alike.
ListColumn fitListColumn(platform::Graphics& g, const PrintOptions& o, int side, double wanted, double from, double to)
{
    g.TextFont = QStringLiteral("Times");
    g.TextSize = kListSize;
    const double heading = g.StringWidth(wordListHeading(o));
    g.TextFont = QStringLiteral("Arial");
    double widest = 0;
    for (Integer r = 1; r <= kOwnGridSide; ++r)
        widest = std::max(widest, g.StringWidth(listWord(r, side)));
    const double need = std::max(heading, widest);
    ListColumn col{wanted, kListSize};
    if (wanted + need <= to)
        return col;
    col.left = std::max(from, to - need);
    const double room = to - col.left;
    // Measured again at each size, since a text's width does not shrink exactly with it.
    while (col.size > 1 && widest > room) {
        col.size = std::floor(col.size * 2 - 1) / 2;
        g.TextSize = col.size;
        widest = 0;
        for (Integer r = 1; r <= kOwnGridSide; ++r)
            widest = std::max(widest, g.StringWidth(listWord(r, side)));
    }
    return col;
}

// Line r of the word lists: words 2r - 1 and 2r, in the font in force, each at its column's
// size.
void drawWordListLine(platform::Graphics& g, Integer r, double baseline, const ListColumn (&cols)[2])
{
    for (int side = 0; side < 2; ++side) {
        const QString word = listWord(r, side);
        if (word.isEmpty())
            continue;
        g.TextSize = cols[side].size;
        g.DrawString(word, cols[side].left, baseline);
    }
    g.TextSize = kListSize;
}

} // namespace

void PuzzlePages::DrawClueless(platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    scalecrossx = 1;
    scalecrossy = 1;
    cluefnum();
    drawNewCode(*this, d);
    const double W = g.Width();

    g.ForeColor = kBlack;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 14;
    // 520 though the table is 495 wide: it lies a little left of the centre.
    const double x0 = std::trunc((W - 520) / 2);
    // The headings stand just left of the table, as on the page made from the current
    // crossword: at the sheet's far left the page border runs through their first letter.
    g.DrawString(App::kWSCodeCracker(d.language), x0 - 3, 530);
    if (!d.secretMessage.isEmpty())
        g.DrawString(App::kWSCodeCracker1(d.language), x0 - 3, 610);

    drawCodeTable(g, {x0, 19, 537, 550, 557, 570, false, QStringLiteral("Times"), &level2, kTableEdge, W - kTableEdge});

    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    drawMessageBoxes(g, d, {std::trunc((W - 501) / 2), 19, 620, 23, false});

    const double gx = std::trunc((W - 285) / 2);
    const double gy = kGridTop;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.Underline = true;
    g.ForeColor = d.colour ? WordlistColour : kBlack;
    if (d.wordListLines) {
        g.DrawString(wordListHeading(d), 35, gy - 15);
        g.DrawString(wordListHeading(d), W - 100, gy - 15);
    }
    drawBackdrop(g, d, gx, gy);
    g.Underline = false;
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    drawCodedGrid(g, d, gx, gy);

    g.TextSize = 14;
    g.TextFont = QStringLiteral("Times");
}

void PuzzlePages::DrawCluelessSol(platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const double W = g.Width();
    g.ForeColor = kBlack;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 14;
    g.DrawString(App::kWSCodeCracker(d.language), 20, 530);

    const double tx = std::trunc((W - 520) / 2);
    drawCodeTable(g, {tx, 20, 537, 550, 558, 570, true, QStringLiteral("Arial"), nullptr, kTableEdge, W - kTableEdge});

    if (!d.secretMessage.isEmpty()) {
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 14;
        g.DrawString(App::kWSCodeCracker2(d.language), 20, 610);
    }
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    drawMessageBoxes(g, d, {tx, 20, 620, 23, true});

    const double gx = std::trunc((W - 285) / 2);
    const double gy = kSolutionTop;
    // The columns stand at 15 and W - 115 while their words fit beside the grid and inside
    // the paper, as they do for words of up to a dozen letters.
    const ListColumn cols[2] = {fitListColumn(g, d, 0, kListMargin, kListMargin, gx - kListGap),
                                fitListColumn(g, d, 1, W - 115, gx + 20 * kOwnGridSide + kListGap, W - kListMargin)};
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.Underline = true;
    g.ForeColor = kBlack;
    g.DrawString(wordListHeading(d), cols[0].left, gy);
    g.DrawString(wordListHeading(d), cols[1].left, gy);
    g.Underline = false;
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;

    for (Integer r = 1; r <= kOwnGridSide; ++r) {
        const double y = gy + static_cast<double>(23 * (r - 1));
        for (Integer c = 1; c <= kOwnGridSide; ++c) {
            const QString& t = fletter(c, r);
            if (!t.isEmpty())
                drawCell(g, d, kOwnSolutionCell, t, c, r, gx + static_cast<double>(20 * (c - 1)), y);
            platform::yieldToEventLoop();
        }
        g.ForeColor = kBlack;
        g.TextSize = 12;
        drawWordListLine(g, r, y + 23, cols);
        platform::yieldToEventLoop();
    }
}
