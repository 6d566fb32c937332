// The two clipboard pictures: the crossword as a puzzle (grid style, clue numbers, hint
// letters, hyphens and the grid picture) at scale S = Globals::ScaleCrossClip, and the small
// solved grid. Both draw only into the context they are given.
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "print/cellletters.h"
#include "print/inks.h"

#include <cmath>

namespace {

using Globals::Integer;

// A hint letter or a hyphen in its cell, centred on the 20 x S square; in preview the
// hyphen sits a unit higher than the hints.
void drawCellText(platform::Graphics& g, const PrintRequest::PrintOptions& o, const QString& stored, double x, double y,
                  Integer S, bool hyphen)
{
    using namespace Globals;
    // k sets the baseline k x S below the cell's top, so a smaller k stands higher. The preview
    // difference between hyphen and hint applies just to letters drawn as stored; lower-cased ones
    // use 7 for both.
    int k;
    if (o.letterCase == 1)
        k = preview == 1 ? (hyphen ? 5 : 6) : 8;
    else
        k = 7;
    PrintGrid::drawCellLetter(g, o, stored, x, y, S, k, 0, true);
}

} // namespace

// Paints the grid row by row from the back forward: the picture, then for a cell its shadow, face,
// outline, number and letter. Later cells paint over earlier ones, so the order of these steps
// decides what stays visible.
void PuzzlePages::DrawCrosswordClip(platform::Graphics& g, qint64 /*n*/, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    oldxzone = xzone;
    oldyzone = yzone;
    // The numbering must be done before the loop, which reads clnum for both the clue numbers and
    // the hints.
    cluenum();
    const Integer S = ScaleCrossClip;
    // The picture goes down first so that the cells cover it. For 15 columns at S = 2 it is (21 x
    // 15 + 5) x 2 = 640 wide.
    if (newbmp == 1 && d.gridStyle != 1 && Clipart)
        g.DrawPicture(*Clipart, 0, 0, double(21 * xzone + 5) * S, double(21 * yzone + 5) * S);

    // At S = 2 the cells start 41 apart and measure 42 in preview, 40 otherwise. In preview
    // neighbours overlap by one unit at any scale.
    const double pitch = 21.0 * S - 1;
    const double side = preview == 1 ? 21.0 * S : 20.0 * S;
    const bool shaped = applyshape != 0;
    // In colour every outline takes the puzzle colour.
    const QColor outline = d.colour ? PuzzleColour : kBlack;
    for (Integer i = 1; i <= yzone; ++i) {
        const double y = 5 + double(i - 1) * pitch;
        for (Integer j = 1; j <= xzone; ++j) {
            const double x = 5 + double(j - 1) * pitch;
            platform::yieldToEventLoop();
            // Tested after the yield, so if totalwords drops below 1 while other events run, the
            // remaining cells are skipped.
            if (totalwords < 1)
                continue;
            const QString t = letter(j, i);
            if (t.isEmpty()) {
                QColor fill, edge;
                bool draw = true;
                // An empty text marks a cell without a letter. A shaped grid paints it where grid
                // is 2, whatever the grid style; otherwise style 1 gives a filled box with its own
                // edge, style 2 a solid block in one colour, and other styles leave the background
                // showing.
                if (shaped) {
                    draw = grid(j, i) == 2;
                    fill = d.colour ? BoxfillColour : kGrey;
                    edge = d.colour ? PuzzleColour : kBlack;
                } else if (d.gridStyle == 1) {
                    fill = d.colour ? BoxfillColour : kGrey;
                    edge = d.colour ? PuzzleColour : kBlack;
                } else if (d.gridStyle == 2) {
                    fill = edge = d.colour ? PuzzleColour : kGrey;
                } else {
                    draw = false;
                }
                if (draw) {
                    g.ForeColor = fill;
                    g.FillRect(x, y, side, side);
                    g.ForeColor = edge;
                    g.DrawRect(x, y, side, side);
                }
                continue;
            }
            if (d.gridStyle != 3 && !shaped) {
                g.ForeColor = kWhite;
                g.FillRect(x + 4, y + 4, side, side);
            }
            // The face drawn next covers most of this rectangle, leaving a strip 4 units wide at
            // the right and bottom. Neighbours with letters, painted later, cover that strip in
            // turn, so it shows beside empty cells and at the grid's edge.
            if (d.gridStyle == 0 && !shaped) {
                g.ForeColor = kShadow;
                g.FillRect(x + 4, y + 4, side, side);
            }
            // Shaped grids get no white face, so the picture or background shows through behind
            // the letters.
            if (!shaped) {
                g.ForeColor = kWhite;
                g.FillRect(x, y, side, side);
            }
            g.ForeColor = outline;
            if (!shaped || grid(j, i) == 2)
                g.DrawRect(x, y, side, side);
            g.ForeColor = kBlack;
            if (clnum(j, i) > 0) {
                g.TextFont = QStringLiteral("Times");
                g.TextSize = double(d.numberSize) * S;
                // The baseline offset follows the font's height, cut to a whole unit, while the
                // inset of 3 from the left stays the same at any scale.
                const double h = std::trunc(g.TextHeight() - S);
                g.DrawString(QString::number(clnum(j, i)), x + 3, y + h);
            }
            if (PrintGrid::showsHint(d, t, clnum(j, i)))
                drawCellText(g, d, t, x, y, S, false);
            // Hyphens are drawn whatever the hint setting.
            if (t == QLatin1String("-"))
                drawCellText(g, d, t, x, y, S, true);
        }
        platform::yieldToEventLoop();
    }
}

// Draws the solved grid with a letter in each filled cell and no clue numbers, so it needs no
// numbering pass.
void PuzzlePages::DrawCrosswordClipSolSmall(platform::Graphics& g, qint64 /*n*/, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const double S = double(ScaleCrossClip);
    for (Integer r = 1; r <= yzone; ++r) {
        const double y = 10 + double(r - 1) * 10 * S;
        for (Integer c = 1; c <= xzone; ++c) {
            // Cells start 10 x S apart but are 11 x S wide: at S = 2 they begin at 5, 25 and 45
            // and are 22 wide, so each overlaps the next by 2.
            const double x = 5 + double(c - 1) * 10 * S;
            g.ForeColor = kBlack;
            const QString t = letter(c, r);
            // Cells outside the shape ("~") are left unpainted, unlike the empty ones below, which
            // become grey blocks.
            if (totalwords <= 0 || t == QLatin1String("~"))
                continue;
            if (t.isEmpty()) {
                g.ForeColor = kGrey;
                g.FillRect(x, y, 11 * S, 11 * S);
                g.ForeColor = kBlack;
                g.DrawRect(x, y, 11 * S, 11 * S);
                continue;
            }
            g.ForeColor = kWhite;
            g.FillRect(x, y, 11 * S, 11 * S);
            g.ForeColor = kBlack;
            g.DrawRect(x, y, 11 * S, 11 * S);
            g.TextFont = QStringLiteral("Times");
            g.TextSize = 6 * S;
            const double h = g.TextHeight();
            const QString shown = d.letterCase == 1 ? t : lowerGridCell(c, r, puzzleCase(d.language));
            // The width is measured on the text as shown, after any lower-casing, so that the
            // centring fits it: at S = 2 a letter 8 wide starts (20 - 8) / 2 = 6 from the cell's
            // left.
            const double w = g.StringWidth(shown);
            g.DrawString(shown, x + (10 * S - w) / 2, y + 10 * S - h / 2 + 1);
        }
    }
}
