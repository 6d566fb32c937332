// The find-a-word page: the letter grid with its filler letters, the solution grid with the
// word letters only, and the sorted word lists under them in three or four columns.
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/page.h"
#include "puzzles/findawordpages.h"
#include "text/app.h"
#include "text/letters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Globals::Integer;
using FindAWordPages::inColour;

// The grid of fxzone x fyzone cells centred in the 500-unit block at x, row 1 at `top`.
// Cells without a word letter show `filler` when it is set, else stay blank.
void drawGrid(platform::Graphics& g, const PrintRequest::PrintOptions& o, qint64 x, double top, const QColor& colour,
              bool filler)
{
    using namespace Globals;
    FindAWordPages::drawGrid(g, o, static_cast<double>(x + (25 - fxzone) * 10), top, fxzone, fyzone, 20, colour,
                             filler, o.letterCase != 1);
}

// The entries sorted in ascending order; element 0 is the empty one and sorts first.
std::vector<QString> sorted(std::vector<QString> entry)
{
    std::sort(entry.begin(), entry.end());
    return entry;
}

void drawHeading(Page& page, const QString& heading)
{
    platform::Graphics& g = page.g();
    g.Underline = true;
    g.DrawString(heading, std::trunc((g.Width() - g.StringWidth(heading)) / 2), page.CurrentLine);
    g.Underline = false;
}

// A list's heading: its text, size and colour.
struct ListHeading {
    QString text;
    double size;
    QColor colour;
};

// The heading at the cursor, which moves under it; the list's own size and colour kept.
void drawListHeading(Page& page, const ListHeading& h)
{
    platform::Graphics& g = page.g();
    const double size = g.TextSize;
    const QColor colour = g.ForeColor;
    g.TextSize = h.size;
    g.ForeColor = h.colour;
    drawHeading(page, h.text);
    FindAWordPages::advance(page, 1.5, true);
    g.TextSize = size;
    g.ForeColor = colour;
}

// How a list's rows stand in the size in force: `cols` columns `pitch` apart from `left`.
struct ListColumns {
    Integer cols;
    double left, pitch;
};

// Three or four columns centred on `refWidth`; where a long word leaves no room for three of
// them within the margins, as many as fit, and never left of the margin.
ListColumns columnsFor(const Page& page, const std::vector<QString>& entry, double refWidth)
{
    const platform::Graphics& g = page.g();
    double widest = 0;
    for (size_t i = 1; i < entry.size(); ++i)
        widest = std::max(widest, std::trunc(g.StringWidth(entry[i])));
    const double pitch = std::max(50.0, widest) + 30;
    Integer cols = pitch < 121 ? 4 : 3;
    const auto leftOf = [&](Integer c) { return std::trunc((refWidth - static_cast<double>(c) * pitch) / 2 + 20); };
    const double margin = page.PrintAreaLeft(), right = page.PrintAreaRight();
    const auto fits = [&](Integer c) { return leftOf(c) >= margin && leftOf(c) + (c - 1) * pitch + widest <= right; };
    while (cols > 1 && !fits(cols))
        --cols;
    double left = leftOf(cols);
    if (!fits(cols)) // one column wider than the room between the margins
        left = std::max(margin, std::min(left, right - widest));
    return {cols, left, pitch};
}

// The rows a list takes in `cols` columns: a row led by an empty entry is left out whole.
Integer rowsIn(const std::vector<QString>& entry, Integer cols)
{
    Integer rows = 0;
    for (size_t i = 1; i < entry.size(); i += static_cast<size_t>(cols))
        rows += entry[i].isEmpty() ? 0 : 1;
    return rows;
}

// The least size a list is set in to keep it on its sheet: the least clue size offered.
constexpr double kSmallestListSize = 10;

// Rows of the columns from the cursor down, the order running across each row. A list that
// would go on past its sheet is set smaller, down to kSmallestListSize, where that keeps it
// on the sheet; else it goes on in its own size, each further sheet under its heading.
void drawColumns(Page& page, const std::vector<QString>& entry, double refWidth, const ListHeading& heading)
{
    platform::Graphics& g = page.g();
    const Integer n = static_cast<Integer>(entry.size()) - 1;
    const auto fitsSheet = [&](const ListColumns& c) {
        const Integer rows = rowsIn(entry, c.cols);
        return rows == 0 || page.CurrentLine + (rows - 1) * page.LineHeight() <= page.BodyLastLine();
    };
    const double size = g.TextSize;
    ListColumns layout = columnsFor(page, entry, refWidth);
    // Not even four columns in the least size keep it on the sheet: nothing to measure.
    g.TextSize = kSmallestListSize;
    const bool mayFit = fitsSheet({4, 0, 0});
    g.TextSize = size;
    if (mayFit && !fitsSheet(layout)) {
        bool smaller = false;
        for (double s = size - 1; s >= kSmallestListSize && !smaller; --s) {
            g.TextSize = s;
            layout = columnsFor(page, entry, refWidth);
            smaller = fitsSheet(layout);
        }
        if (!smaller) { // nothing keeps it on the sheet: it goes on in its own size
            g.TextSize = size;
            layout = columnsFor(page, entry, refWidth);
        }
    }
    const Integer cols = layout.cols;
    for (Integer i = 1; i <= n && !page.Finished(); i += cols) {
        if (entry[static_cast<size_t>(i)].isEmpty())
            continue;
        for (Integer c = 0; c < cols && i + c <= n; ++c)
            g.DrawString(entry[static_cast<size_t>(i + c)], layout.left + static_cast<double>(c) * layout.pitch,
                         page.CurrentLine);
        const int sheet = page.SheetNumber();
        FindAWordPages::advance(page, 1.0, i + cols <= n);
        if (page.SheetNumber() != sheet && !page.Finished())
            drawListHeading(page, heading);
        platform::yieldToEventLoop();
    }
    g.TextSize = size;
}

} // namespace

void PuzzlePages::DrawStandard(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d)
{
    drawGrid(g, d, x, page.CurrentLine + 10.0, inColour(d, Globals::PuzzleColour), true);
}

void PuzzlePages::DrawStandardSol(Page&, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d)
{
    drawGrid(g, d, x, 90, QColor(0, 0, 0), false);
}

void PuzzlePages::WordlistF(Page& page, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    platform::Graphics& g = page.g();
    const Integer n = ftotalwords;
    page.NextLine(1.5);
    const ListHeading heading{App::kWordList(d.language).toUpper(), static_cast<double>(d.clueSize + 2),
                              inColour(d, WordlistHeadingColour)};
    g.TextSize = heading.size;
    g.ForeColor = heading.colour;
    if (!d.instructions.isEmpty())
        page.CurrentLine += 10;
    drawHeading(page, heading.text);
    FindAWordPages::advance(page, 1.5, n >= 1);

    if (d.clueStyle != 1)
        Scramble(d.clueStyle);
    std::vector<QString> entry(static_cast<size_t>(n) + 1);
    for (Integer i = 1; i <= n; ++i) {
        const QString& e = d.clueStyle == 1 ? flist(i) : anagram(i);
        // Cased a character at a time, as the grid is: STRAßE in the grid is STRAßE here.
        entry[static_cast<size_t>(i)] = d.letterCase == 1 ? upperWord(e, d.language) : lowerWord(e, d.language);
    }
    g.ForeColor = inColour(d, WordlistColour);
    g.TextSize = static_cast<double>(d.clueSize);
    drawColumns(page, sorted(std::move(entry)), g.Width(), heading);
}

void PuzzlePages::WordlistFSol(Page& page, qint64, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    platform::Graphics& g = page.g();
    const Integer n = ftotalwords;
    page.CurrentLine = static_cast<int>(page.PrintAreaTop() + fyzone * 20 + (d.type == 13 ? 170 : 130));
    // The clue find-a-word's dialog sets the puzzle's own letter case, which its grid and
    // list follow; the key follows it too, not the find-a-word's case.
    const bool upper = d.type == 6 ? d.letterCase == 1 : d.letterCase != 0;
    const QString title = App::kWordListSolution(d.language);
    const ListHeading heading{upper ? title.toUpper() : title, static_cast<double>(d.clueSize + 2),
                              QColor(0, 0, 0)};
    g.TextSize = heading.size;
    g.ForeColor = heading.colour;
    drawHeading(page, heading.text);
    FindAWordPages::advance(page, 1.5, n >= 1);

    std::vector<QString> entry(static_cast<size_t>(n) + 1);
    for (Integer i = 1; i <= n; ++i)
        entry[static_cast<size_t>(i)] = upper ? upperWord(flist(i), d.language) : lowerWord(flist(i), d.language);
    g.TextSize = static_cast<double>(d.clueSize);
    drawColumns(page, sorted(std::move(entry)), page.PrintAreaWidth(), heading);
}
