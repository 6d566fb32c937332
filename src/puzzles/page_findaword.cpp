// The find-a-word page: the letter grid with its filler letters, the solution grid with the
// word letters only, and the sorted word lists under them in three or four columns.
#include "print/puzzlepages.h"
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
void drawGrid(platform::Graphics& g, qint64 x, double top, const QColor& colour, bool filler)
{
    using namespace Globals;
    FindAWordPages::drawGrid(g, static_cast<double>(x + (25 - fxzone) * 10), top, fxzone, fyzone, 20, colour,
                             filler, flettercase != 1);
}

// The entries sorted in ascending order; element 0 is the empty one and sorts first.
std::vector<QString> sorted(std::vector<QString> entry)
{
    std::sort(entry.begin(), entry.end());
    return entry;
}

// Rows of three or four columns from the cursor down, the order running across each row;
// a row led by an empty entry is left out whole. The columns are centred on `refWidth`;
// where a long word leaves no room for three of them within the margins, as many as fit,
// and never left of the margin.
void drawColumns(Page& page, const std::vector<QString>& entry, double refWidth)
{
    platform::Graphics& g = page.g();
    const Integer n = static_cast<Integer>(entry.size()) - 1;
    double widest = 0;
    for (Integer i = 1; i <= n; ++i)
        widest = std::max(widest, std::trunc(g.StringWidth(entry[static_cast<size_t>(i)])));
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
    for (Integer i = 1; i <= n && !page.Finished(); i += cols) {
        if (entry[static_cast<size_t>(i)].isEmpty())
            continue;
        for (Integer c = 0; c < cols && i + c <= n; ++c)
            g.DrawString(entry[static_cast<size_t>(i + c)], left + static_cast<double>(c) * pitch, page.CurrentLine);
        FindAWordPages::advance(page, 1.0, i + cols <= n);
        platform::yieldToEventLoop();
    }
}

void drawHeading(Page& page, const QString& heading)
{
    platform::Graphics& g = page.g();
    g.Underline = true;
    g.DrawString(heading, std::trunc((g.Width() - g.StringWidth(heading)) / 2), page.CurrentLine);
    g.Underline = false;
}

} // namespace

void PuzzlePages::DrawStandard(Page& page, platform::Graphics& g, qint64 x)
{
    drawGrid(g, x, page.CurrentLine + 10.0, inColour(Globals::PuzzleColour), true);
}

void PuzzlePages::DrawStandardSol(Page&, platform::Graphics& g, qint64 x)
{
    drawGrid(g, x, 90, QColor(0, 0, 0), false);
}

void PuzzlePages::WordlistF(Page& page)
{
    using namespace Globals;
    platform::Graphics& g = page.g();
    const Integer n = ftotalwords;
    page.NextLine(1.5);
    g.TextSize = static_cast<double>(cluesize + 2);
    g.ForeColor = inColour(WordlistHeadingColour);
    if (!instructions.isEmpty())
        page.CurrentLine += 10;
    drawHeading(page, App::kWordList(PrintLanguage).toUpper());
    FindAWordPages::advance(page, 1.5, n >= 1);

    if (wordlisttype != 1)
        Scramble();
    std::vector<QString> entry(static_cast<size_t>(n) + 1);
    for (Integer i = 1; i <= n; ++i) {
        const QString& e = wordlisttype == 1 ? flist(i) : anagram(i);
        // Cased a character at a time, as the grid is: STRAßE in the grid is STRAßE here.
        entry[static_cast<size_t>(i)] = flettercase == 1 ? Letters::upperLetters(e) : Letters::lowerLetters(e);
    }
    g.ForeColor = inColour(WordlistColour);
    g.TextSize = static_cast<double>(cluesize);
    drawColumns(page, sorted(std::move(entry)), g.Width());
}

void PuzzlePages::WordlistFSol(Page& page, qint64)
{
    using namespace Globals;
    platform::Graphics& g = page.g();
    const Integer n = ftotalwords;
    page.CurrentLine = static_cast<int>(page.PrintAreaTop() + fyzone * 20 + (worksheet == 13 ? 170 : 130));
    g.TextSize = static_cast<double>(cluesize + 2);
    const QString heading = App::kWordListSolution(PrintLanguage);
    g.ForeColor = QColor(0, 0, 0);
    drawHeading(page, flettercase != 0 ? heading.toUpper() : heading);
    FindAWordPages::advance(page, 1.5, n >= 1);

    std::vector<QString> entry(static_cast<size_t>(n) + 1);
    for (Integer i = 1; i <= n; ++i)
        entry[static_cast<size_t>(i)] =
            flettercase != 0 ? Letters::upperLetters(flist(i)) : Letters::lowerLetters(flist(i));
    g.TextSize = static_cast<double>(cluesize);
    drawColumns(page, sorted(std::move(entry)), page.PrintAreaWidth());
}
