// The no-peeky crossword's printed grid: the whole xzone x yzone rectangle as open white
// boxes, whatever the cells hold and whatever grid style the print dialog chose, with the
// clue numbers, the hint letters asked for and the hyphens of the answers. The solver works
// out from the numbers alone where the answers run.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "print/cellletters.h"
#include "print/inks.h"
#include "print/page.h"

#include <cmath>

namespace {

using Globals::Integer;
using PrintRequest::PrintOptions;

// Baseline offset of a hint letter or hyphen: in preview the first letters sit a unit lower
// than the other hints; lower case sits a unit higher in print.
double letterOffset(const PrintOptions& o, bool firstLetter)
{
    using namespace Globals;
    if (o.letterCase != 1)
        return 7;
    if (preview == 1)
        return firstLetter ? 6 : 5;
    return 8;
}

void drawBox(platform::Graphics& g, const PrintOptions& o, Integer c, Integer r, double x, double y, double boxW,
             double boxH)
{
    using namespace Globals;
    g.ForeColor = kWhite;
    g.FillRect(x, y, boxW, boxH);
    g.ForeColor = o.colour ? PuzzleColour : kBlack;
    g.DrawRect(x, y, boxW, boxH);
    // Numbers and letters stay black in colour printing too.
    g.ForeColor = kBlack;
    const Integer number = clnum(c, r);
    PrintGrid::drawClueNumber(g, o, number, x, y);
    const QString& text = letter(c, r);
    if (PrintGrid::showsHint(o, text, number))
        PrintGrid::drawCellLetter(g, o, text, x, y, 1, letterOffset(o, o.hints == 1), 0, false);
    if (text == QLatin1String("-"))
        PrintGrid::drawCellLetter(g, o, text, x, y, 1, letterOffset(o, false), 0, false);
}

} // namespace

// The grid style is neither read nor changed: the boxes are always open, and printing this
// page leaves the standard crossword's style and the preferences as they were.
void PuzzlePages::DrawCrosswordNoPeeky(Page& page, platform::Graphics& g, qint64 n, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    PrintGrid::startGrid(*this);

    const double sx = scalecrossx;
    const double sy = scalecrossy;
    const double box = preview == 1 ? 21 : 20;
    const double boxW = box * sx;
    const double boxH = box * sy;
    // Centred in the report's 500-unit block, the room of 25 columns.
    const double margin = static_cast<double>(25 - xzone) * 20 * sx / 2;
    const double firstX = std::trunc(static_cast<double>(n) + margin);
    const double lastX = static_cast<double>(n) + static_cast<double>(xzone - 1) * 20 * sx + margin;
    const double firstY = page.CurrentLine - 15;
    const double lastY = firstY + static_cast<double>(yzone - 1) * 20 * sy;

    Integer r = 1;
    for (double y = firstY; y <= lastY; y = std::trunc(y + 20 * sy), ++r) {
        Integer c = 1;
        for (double x = firstX; x <= lastX; x = std::trunc(x + 20 * sx), ++c) {
            if (totalwords >= 1)
                drawBox(g, d, c, r, x, y, boxW, boxH);
            platform::yieldToEventLoop();
        }
        platform::yieldToEventLoop();
    }
}
