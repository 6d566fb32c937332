// The standard crossword's printed grid: a box per letter cell in the chosen grid style, the
// clue numbers, the letters given away as hints and the picture behind the grid. Blank
// edge rows and columns are left out and the rest is centred on the print area, right under
// the instructions.
#include "print/gridmeasures.h"
#include "print/inks.h"
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "platform/imagekit.h"
#include "print/cellletters.h"
#include "print/page.h"
#include "text/vowels.h"

#include <cmath>

namespace {

using Globals::Integer;
using PrintRequest::PrintOptions;

const QColor kShadedGrey(100, 100, 100);

struct GridFrame {
    double x0, y0;           // top-left corner of the used area
    double originX, originY; // top-left corner of cell (1, 1)
    double boxW, boxH;       // box size
    bool shape;
};

bool inUsedArea(Integer j, Integer i)
{
    using namespace Globals;
    return yblankcntop < j && j <= xzone - yblankcntbottom && xblankcntop < i && i <= yzone - xblankcntbottom;
}

void drawPicture(platform::Graphics& g, const PrintOptions& o, const GridFrame& f, Integer usedCols, Integer usedRows)
{
    using namespace Globals;
    if (newbmp != 1 || o.gridStyle == 1 || !Clipart)
        return;
    const double bw = static_cast<double>(usedCols * 20 + 5);
    const double bh = static_cast<double>(usedRows * 20 + 5);
    if (stretch) {
        const PicturePtr pic = o.colour ? Clipart : platform::GrayScale(Clipart, 2);
        g.DrawPicture(*pic, f.x0, f.y0, bw, bh, 0, 0, Clipart->Width(), Clipart->Height());
        g.ForeColor = kBlack;
        g.PenWidth = 1;
        g.PenHeight = 1;
        g.DrawRect(f.x0 - 1, f.y0, bw + 1, bh + 1);
        return;
    }
    PicturePtr fitted = resizepicture(Clipart, static_cast<Integer>(bw), static_cast<Integer>(bh));
    if (!fitted)
        return;
    if (!o.colour)
        fitted = platform::GrayScale(fitted, 2);
    g.DrawPicture(*fitted, f.x0, f.y0, bw, bh);
}

// Baseline offset d of a hint letter: first letters and the other hints sit a unit apart
// in preview, and lower case sits a unit higher in print.
double hintOffset(const PrintOptions& o, bool firstLetter)
{
    using namespace Globals;
    const bool asStored = o.letterCase == 1;
    if (preview == 1)
        return asStored ? (firstLetter ? 6 : 5) : 7;
    return asStored ? 7 : 6;
}

// Where a letter centred in its cell is drawn: its text as cased, its left and its baseline;
// the letter font is left in force.
PrintGrid::CellLetter placeCentredLetter(platform::Graphics& g, const PrintOptions& o, const QString& text, double X,
                                         double Y, double d, bool measureFirst)
{
    using namespace Globals;
    const double size = scaletofit != 0 ? 12 : 10;
    // A hint is measured in the letter font; the "-" of a two-part answer is measured in
    // whatever font the context holds before the letter font is set.
    if (!measureFirst)
        g.TextFont = o.puzzleFont;
    g.TextSize = size;
    const double h = g.StringHeight(text, 30);
    g.TextFont = o.puzzleFont;
    const double a = std::trunc(size == 12 ? h - 2 : h - 1);
    const double w = g.StringWidth(text);
    const double b = std::trunc((20 * scalecrossx - w) / 2 + 1);
    return {o.letterCase == 1 ? text : lowerWord(text, o.language), X + b, Y + d + a};
}

void drawCentredLetter(platform::Graphics& g, const PrintOptions& o, const QString& text, double X, double Y, double d,
                       bool measureFirst)
{
    const PrintGrid::CellLetter l = placeCentredLetter(g, o, text, X, Y, d, measureFirst);
    g.DrawString(l.text, l.x, l.baseline);
}

bool givesHint(const PrintOptions& o, const QString& text, Integer number)
{
    const bool vowel = Letters::isVowel(text);
    switch (o.hints) {
    case 1: return number > 0;
    case 2: return vowel && number == 0 && text != QStringLiteral("~");
    case 3: return !vowel && number == 0 && text != QStringLiteral("~");
    default: return false;
    }
}

void drawCrosswordCell(platform::Graphics& g, const PrintOptions& o, const GridFrame& f, Integer j, Integer i, double X,
                       double Y)
{
    using namespace Globals;
    const QString& text = letter(j, i);
    if (o.gridStyle != 3 && !f.shape) {
        g.ForeColor = kWhite;
        g.FillRect(X + 3, Y + 3, f.boxW, f.boxH);
    }
    if (o.gridStyle == 0 && !f.shape) {
        g.ForeColor = kShadow;
        g.FillRect(X + 3, Y + 3, f.boxW, f.boxH);
    }
    if (!f.shape) {
        g.ForeColor = kWhite;
        g.FillRect(X, Y, f.boxW, f.boxH);
    }
    g.ForeColor = o.colour ? PuzzleColour : kBlack;
    if (!f.shape || grid(j, i) == 2)
        g.DrawRect(X, Y, f.boxW, f.boxH);

    g.ForeColor = kBlack;
    const Integer number = clnum(j, i);
    const bool hint = givesHint(o, text, number);
    // A hint under a large number goes down (and the number is set smaller) as far as the
    // two would otherwise touch.
    PrintGrid::NumberFit fit{0, static_cast<double>(o.numberSize)};
    if (hint && (number >= 10 || (number > 0 && o.numberSize > 8))) {
        const PrintGrid::CellLetter l = placeCentredLetter(g, o, text, X, Y, hintOffset(o, o.hints == 1), false);
        fit = PrintGrid::fitNumberOverLetter(g, o, number, X, Y, l.text, l.x, l.baseline, Y + f.boxH);
    }
    PrintGrid::drawClueNumber(g, number, X, Y, fit.numberSize);
    if (hint)
        drawCentredLetter(g, o, text, X, Y, hintOffset(o, o.hints == 1) + fit.drop, false);
    if (text == QStringLiteral("-"))
        drawCentredLetter(g, o, text, X, Y, hintOffset(o, false), true);
}

void drawEmptyCell(platform::Graphics& g, const PrintOptions& o, const GridFrame& f, Integer j, Integer i, double X,
                   double Y)
{
    using namespace Globals;
    if (!inUsedArea(j, i))
        return;
    const bool shaded = f.shape ? grid(j, i) == 2 : o.gridStyle == 1;
    if (shaded) {
        g.ForeColor = o.colour ? BoxfillColour : kShadedGrey;
        g.FillRect(X, Y, f.boxW, f.boxH);
        g.ForeColor = o.colour ? PuzzleColour : kBlack;
        g.DrawRect(X, Y, f.boxW, f.boxH);
    } else if (!f.shape && o.gridStyle == 2) {
        g.ForeColor = o.colour ? PuzzleColour : kBlack;
        g.FillRect(X, Y, f.boxW, f.boxH);
        g.DrawRect(X, Y, f.boxW, f.boxH);
    }
}

} // namespace

void PuzzlePages::DrawCrossword(Page& page, platform::Graphics& g, qint64, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    CalculateRows(g);
    PrintGrid::startGrid(*this);

    const Integer usedCols = xzone - yblankcntop - yblankcntbottom;
    const Integer usedRows = yzone - xblankcntop - xblankcntbottom;
    GridFrame f;
    f.x0 = std::trunc((page.PrintAreaWidth() - static_cast<double>(usedCols) * 20) / 2 + page.PrintAreaLeft());
    f.y0 = page.CurrentLine - 15;
    f.originX = f.x0 - static_cast<double>(yblankcntop) * 20;
    f.originY = f.y0 - static_cast<double>(xblankcntop) * 20;
    const double box = preview == 1 ? 21 : 20;
    f.boxW = box * scalecrossx;
    f.boxH = box * scalecrossy;
    f.shape = applyshape != 0;

    // The picture first, so the cells cover it.
    drawPicture(g, d, f, usedCols, usedRows);
    if (totalwords == 0)
        return;
    for (Integer i = 1; i <= yzone; ++i) {
        for (Integer j = 1; j <= xzone; ++j) {
            const double X = f.originX + static_cast<double>(j - 1) * 20;
            const double Y = f.originY + static_cast<double>(i - 1) * 20;
            if (letter(j, i).isEmpty())
                drawEmptyCell(g, d, f, j, i, X, Y);
            else
                drawCrosswordCell(g, d, f, j, i, X, Y);
        }
    }
}
