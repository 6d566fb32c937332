// The code-cracker puzzle made from the crossword in the main window: its puzzle page, which
// copies the crossword onto the second grid and draws a new letter code, and its solution
// page, which prints that same code and grid. The puzzle page places its tables by the print
// area's top and the grid by the line cursor; the solution page stands at fixed heights.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "platform/imagekit.h"
#include "print/codecracker.h"
#include "print/inks.h"
#include "print/page.h"
#include "text/app.h"

#include <cmath>

namespace {

using Globals::Integer;
using namespace CodeCracker;


// The grid is drawn as if no shape were applied; the setting comes back on every way out.
class ShapeHeldOff {
public:
    ShapeHeldOff() : saved_(Globals::applyshape) { Globals::applyshape = 0; }
    ~ShapeHeldOff() { Globals::applyshape = saved_; }
    ShapeHeldOff(const ShapeHeldOff&) = delete;
    ShapeHeldOff& operator=(const ShapeHeldOff&) = delete;

private:
    Integer saved_;
};

// The crossword's letters and placed words onto the second grid; cells outside a shape
// become empty cells there. The clues are not copied.
void copyCrossword()
{
    using namespace Globals;
    for (Integer c = 1; c <= 25; ++c) {
        for (Integer r = 1; r <= 20; ++r) {
            const QString& t = letter(c, r);
            fletter(c, r) = t == QLatin1String("~") ? QString() : t;
        }
        platform::yieldToEventLoop();
    }
    for (Integer k = 1; k <= ftotalwords; ++k) {
        flist(k) = list(k);
        flistd(k) = listd(k);
        flistx(k) = listx(k);
        flisty(k) = listy(k);
        platform::yieldToEventLoop();
    }
}

struct GridPlace {
    double gx, gy;
};

// The picture or the block behind the grid, inside a frame 5 units around it (10 on the right).
void drawBackdrop(platform::Graphics& g, const PrintOptions& o, const GridPlace& p)
{
    using namespace Globals;
    if (newbmp != 1 || o.gridStyle == 1)
        return;
    const double rx = p.gx - 5, ry = p.gy - 5;
    const double rw = static_cast<double>(19 * xzone + 15), rh = static_cast<double>(21 * yzone + 10);
    if (o.gridStyle == 2) {
        g.ForeColor = o.colour ? PuzzleColour : kGrey;
        g.FillRect(rx, ry, rw, rh);
        g.DrawRect(rx, ry, rw, rh);
    } else if (o.gridStyle == 0 || o.gridStyle == 3) {
        if (Clipart) {
            const platform::PicturePtr pic = o.colour ? Clipart : platform::GrayScale(Clipart, 2);
            g.DrawPicture(*pic, rx, ry, rw, rh);
        }
        g.ForeColor = kBlack;
        g.DrawRect(rx, ry, rw, rh);
    }
    g.PenWidth = 1;
    g.PenHeight = 1;
    g.ForeColor = kBlack;
}

// The puzzle's cells 19 x 21 on shared edges, shadowed 3 down and right; a letter centred in
// 20 by its stored width, to whole units.
constexpr CellLook kPuzzleCell{true, 19, 21, 3, 19, 21, false, 20, true, true};
// The solution's cells 20 x 21; a letter centred in 19 by its stored width.
constexpr CellLook kSolutionCell{false, 20, 21, 0, 0, 0, false, 19, true, false};

void drawCodedGrid(platform::Graphics& g, const PrintOptions& o, const GridPlace& p)
{
    using namespace Globals;
    g.Underline = false;
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    for (Integer r = 1; r <= yzone; ++r) {
        const double y = p.gy + static_cast<double>(21 * (r - 1));
        for (Integer c = 1; c <= xzone; ++c) {
            const double x = p.gx + static_cast<double>(19 * (c - 1));
            const QString& t = fletter(c, r);
            if (t.isEmpty())
                drawEmptyCell(g, o, x, y, 19, 21);
            else
                drawCell(g, o, kPuzzleCell, t, c, r, x, y);
            platform::yieldToEventLoop();
        }
        g.ForeColor = kBlack;
        platform::yieldToEventLoop();
    }
}

// The solution grid: each letter cell with its number and its letter; a cell without a code
// number (a "-", a letter beyond A to Z) with what it holds.
void drawSolutionGrid(platform::Graphics& g, const PrintOptions& o, double gx, double gy)
{
    using namespace Globals;
    g.Underline = false;
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    for (Integer r = 1; r <= yzone; ++r) {
        const double y = gy + static_cast<double>(21 * (r - 1));
        for (Integer c = 1; c <= xzone; ++c) {
            const double x = gx + static_cast<double>(20 * (c - 1));
            const QString& t = fletter(c, r);
            if (!t.isEmpty())
                drawCell(g, o, kSolutionCell, t, c, r, x, y);
            platform::yieldToEventLoop();
        }
        g.ForeColor = kBlack;
        platform::yieldToEventLoop();
    }
}

} // namespace

void PuzzlePages::DrawCurrentClueless(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    scalecrossx = 1;
    scalecrossy = 1;
    const ShapeHeldOff shapeOff;
    const double L = page.PrintAreaLeft(), T = page.PrintAreaTop(), W = page.PrintAreaWidth();
    const double C = page.CurrentLine;

    copyCrossword();
    cluefnum();
    drawNewCode(*this, d);

    g.ForeColor = kBlack;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 14;
    g.DrawString(App::kWSCodeCracker(d.language), L + 20, T + 550);
    if (!d.secretMessage.isEmpty())
        g.DrawString(App::kWSCodeCracker1(d.language), L + 20, T + 630);

    const double x0 = std::trunc((W - 494) / 2 + L);
    drawCodeTable(g, {x0, 19, T + 557, T + 570, T + 577, T + 590, true, QStringLiteral("Times"), &level2, L, L + W});

    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    drawMessageBoxes(g, d, {x0, 19, T + 640, 22, false});

    const GridPlace place{std::trunc((W - static_cast<double>(19 * xzone + 5)) / 2 + L),
                          C - 20 + std::trunc(static_cast<double>(440 - 22 * yzone) / 2)};
    drawBackdrop(g, d, place);
    drawCodedGrid(g, d, place);

    g.TextSize = 14;
    g.TextFont = QStringLiteral("Times");
}

void PuzzlePages::DrawCurrentCluelessSol(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    g.ForeColor = kBlack;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 14;
    g.DrawString(App::kWSCodeCracker(d.language), 20, 550);

    const double tx = std::trunc((g.Width() - 520) / 2);
    drawCodeTable(g, {tx, 20, 557, 570, 578, 590, false, QStringLiteral("Arial"), nullptr,
                      static_cast<double>(page.PrintAreaLeft()), static_cast<double>(page.PrintAreaRight())});

    if (!d.secretMessage.isEmpty()) {
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 14;
        g.DrawString(App::kWSCodeCracker2(d.language), 20, 630);
    }
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 6;
    drawMessageBoxes(g, d, {tx, 20, 640, 23, true});

    const double gx = std::trunc(page.PrintAreaLeft() + (page.PrintAreaWidth() - (20 * xzone + 5)) / 2.0);
    const double gy = static_cast<double>(90 + (440 - 22 * yzone) / 2);
    drawSolutionGrid(g, d, gx, gy);
}
