// The word list under a printed crossword: the heading, then every placed word in capitals,
// sorted, row by row in three or four columns centred on the sheet.
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "model/globals.h"
#include "print/page.h"
#include "text/app.h"
#include "text/letters.h"

#include <algorithm>
#include <cmath>

namespace {
// Room kept between the list and the border line drawn on the print area's edge.
constexpr int kInside = 5;
} // namespace

void PuzzlePages::WordlistPuzzle1(Page& page, Printer&, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const QColor black(0, 0, 0);
    platform::Graphics& g = page.g();
    const double W = g.Width();
    page.CurrentLine = (page.CurrentLineAcross < page.CurrentLineDown ? page.CurrentLineDown : page.CurrentLineAcross) + 20;
    page.NextLine(1);

    g.TextSize = 14;
    const QString heading = App::kWordList(d.language).toUpper();
    g.ForeColor = d.colour ? WordlistHeadingColour : black;
    g.Underline = true;
    g.DrawString(heading, std::trunc((W - g.StringWidth(heading)) / 2), page.CurrentLine);
    g.Underline = false;
    page.CurrentLine += 20;

    const Integer n = std::clamp<Integer>(totalwords, 0, 200);
    std::vector<QString> table(static_cast<size_t>(n) + 1);
    for (Integer i = 1; i <= n; ++i)
        table[static_cast<size_t>(i)] = upperWord(list(i), d.language);
    std::sort(table.begin(), table.end());

    const QColor wordColour = d.colour ? WordlistColour : black;
    g.ForeColor = wordColour;
    g.TextSize = static_cast<double>(d.clueSize);
    int colw = 50;
    for (Integer i = 1; i <= n; ++i)
        colw = std::max(colw, static_cast<int>(std::trunc(g.StringWidth(table[static_cast<size_t>(i)]))));
    const int widest = colw;
    colw += 30;
    int cols = colw < 121 ? 4 : 3;
    const auto blockLeft = [&](int c) { return static_cast<int>(std::trunc(20 + (W - c * colw) / 2)); };
    int x0 = blockLeft(cols);
    // A long word widens every column: where the block would cross the border line (or the
    // paper's edge), fewer columns stand side by side, and the block is kept inside the
    // print area; a word wider than that is set smaller.
    const int left = page.PrintAreaLeft() + kInside;
    const int right = page.PrintAreaRight() - kInside;
    const auto blockRight = [&](int c, int x) { return x + (c - 1) * colw + widest; };
    if (x0 < left || blockRight(cols, x0) > right) {
        while (cols > 1 && blockRight(cols, std::max(left, blockLeft(cols))) > right)
            --cols;
        if (widest > right - left)
            g.TextSize = 0.98 * g.TextSize * (right - left) / widest;
        x0 = std::clamp(blockLeft(cols), left, std::max(left, right - blockRight(cols, 0)));
    }

    for (Integer k = 1; k <= n; k += cols) {
        g.ForeColor = wordColour;
        if (table[static_cast<size_t>(k)].isEmpty())
            continue;
        for (int c = 0; c < cols && k + c <= n; ++c)
            g.DrawString(table[static_cast<size_t>(k + c)], x0 + c * colw, page.CurrentLine);
        page.NextLine(1);
    }
}
