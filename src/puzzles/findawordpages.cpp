/*
 * Draws a letter grid row by row and steps a page's cursor down its list. Within a row, one pass
 * draws the outlines and stores each cell's text, and a second draws the stored letters. The
 * cursor step stands apart from the grid and uses only the page's own state.
 */
#include "puzzles/findawordpages.h"

#include "model/casing.h"
#include "model/fillerletters.h"
#include "platform/eventloop.h"
#include "print/page.h"
#include "text/letters.h"

#include <algorithm>

#include <cmath>
#include <vector>

namespace FindAWordPages {

void drawGrid(platform::Graphics& g, const PrintRequest::PrintOptions& o, double left, double top, Globals::Integer cols,
              Globals::Integer rows, double outline, const QColor& colour, bool filler, bool lower)
{
    using namespace Globals;
    // Holds one row's texts and is reused for each row, so a cell is cleared before it is filled.
    std::vector<QString> letters(static_cast<size_t>(std::max<Integer>(cols, 0)));
    // The fillers in the alphabet of the words placed (A-Z words keep their A-Z fillers).
    const FillerLetters::Alphabet alphabet =
        filler && ftotalwords >= 1 ? FillerLetters::ofPlacedWords(o.language) : FillerLetters::Alphabet::of({});
    const Letters::CaseRule rule = puzzleCase(o.language);
    for (Integer r = 1; r <= rows; ++r) {
        const double y = top + 20.0 * static_cast<double>(r - 1);
        g.ForeColor = colour;
        for (Integer c = 1; c <= cols; ++c) {
            QString& t = letters[static_cast<size_t>(c - 1)];
            t.clear();
            if (ftotalwords >= 1) {
                t = fletter(c, r);
                if (t.isEmpty() && filler)
                    t = FillerLetters::at(alphabet, c, r);
                // Lowering comes after the filler is chosen, so placed and filler letters both go
                // through it.
                if (lower)
                    t = lowerFindAWordCell(t, c, r, rule);
            }
            g.DrawRect(left + 20.0 * static_cast<double>(c - 1), y, outline, outline);
        }
        for (Integer c = 1; c <= cols; ++c) {
            const QString& t = letters[static_cast<size_t>(c - 1)];
            if (t.isEmpty())
                continue;
            g.TextFont = o.puzzleFont;
            // Measured once the font is set; a letter 8 wide starts 6 into its cell.
            const double w = g.StringWidth(t);
            g.DrawString(t, left + 20.0 * static_cast<double>(c - 1) + (20 - w) / 2, y + 15);
        }
        platform::yieldToEventLoop();
    }
}

void advance(Page& page, double factor, bool more)
{
    const int next = static_cast<int>(std::trunc(page.CurrentLine + page.LineHeight() * factor));
    if (more || next <= page.BodyLastLine())
        page.NextLine(factor);
}

} // namespace FindAWordPages
