// The crossword's answers (or their hint strings) as a sorted word list drawn straight on a
// graphics context under the printed grid, in rows of three or four columns.
#include "print/puzzlepages.h"
#include "print/inks.h"
#include "model/casing.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "print/hintstrings.h"
#include "text/app.h"
#include "text/letters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Globals::Integer;

// Room kept between two columns' entries, and between an entry and the sheet's edge.
constexpr double kGap = 5;


// The entries in ascending order at 1..n; element 0 is the empty one, which sorts first.
std::vector<QString> sortedEntries(Integer style, const QString& language)
{
    using namespace Globals;
    const Integer n = totalwords;
    if (style != 1)
        PrintHints::scrambleCrosswordWords(style);
    std::vector<QString> table(static_cast<size_t>(n) + 1);
    for (Integer i = 1; i <= n; ++i) {
        table[static_cast<size_t>(i)] = upperWord(style == 1 ? list(i) : anagram(i), language);
        platform::yieldToEventLoop();
    }
    std::sort(table.begin(), table.end());
    return table;
}

} // namespace

void PuzzlePages::Wordlist(platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const Integer n = totalwords;

    g.TextSize = 14;
    const QString heading = App::kWordList(d.language).toUpper();
    g.ForeColor = inColour(d, WordlistHeadingColour);
    g.Underline = true;
    g.DrawString(heading, std::trunc((g.Width() - g.StringWidth(heading)) / 2),
                 static_cast<double>((yzone - 1) * 20 + 140));
    g.Underline = false;
    g.ForeColor = inColour(d, WordlistColour);

    const std::vector<QString> entry = sortedEntries(d.clueStyle, d.language);
    double y = static_cast<double>((yzone - 1) * 20 + 170);
    g.TextSize = static_cast<double>(d.clueSize);

    // The measured width only centres the block and picks the column count; the columns
    // themselves stand 125 apart, further where an entry would reach the next column.
    double colw = 50;
    for (Integer i = 1; i <= n; ++i) {
        colw = std::max(colw, std::trunc(g.StringWidth(entry[static_cast<size_t>(i)])));
        platform::yieldToEventLoop();
    }
    const double widest = colw;
    colw += 30;
    Integer cols = colw < 121 ? 4 : 3;
    const double pitch = widest + kGap > 125 ? colw : 125;
    const auto blockLeft = [&](Integer c) { return std::trunc(20 + (g.Width() - static_cast<double>(c) * colw) / 2); };
    // The block of columns from `x`: where it would pass the paper's edge (or, on a further
    // sheet, its border line) fewer columns stand side by side, kept within the sheet.
    const auto fitted = [&](double x, double left, double right) {
        const auto end = [&](Integer c, double from) { return from + pitch * static_cast<double>(c - 1) + widest; };
        if (x >= left && end(cols, x) <= right)
            return x;
        while (cols > 1 && end(cols, left) > right)
            --cols;
        return std::clamp(x, left, std::max(left, right - end(cols, 0)));
    };
    double x0 = fitted(blockLeft(cols), kGap, g.Width() - kGap);

    for (Integer k = 1; k <= n; k += cols) {
        if (entry[static_cast<size_t>(k)].isEmpty())
            continue; // a row led by an empty entry is left out whole
        QString last;
        for (Integer c = 0; c < cols && k + c <= n; ++c) {
            last = entry[static_cast<size_t>(k + c)];
            g.DrawString(last, x0 + pitch * static_cast<double>(c), y);
        }
        y = std::trunc(g.StringHeight(last, 145) + y + 2);
        const double bottom = std::trunc(g.Height() - 60);
        pagebottom = static_cast<qint64>(bottom);
        // Every row that would pass the bottom goes to a further sheet, so no answer is
        // printed off the paper; a sheet is started only when rows are left for it.
        if (y > bottom && k + cols <= n) {
            g.NextPage();
            g.ForeColor = inColour(d, BorderColour);
            if (d.border)
                g.DrawRoundRect(1, 1, g.Width() - 30, g.Height() - 30, 20, 20);
            g.TextSize = 14;
            const QString cont = App::kWordList(d.language).toUpper() + QStringLiteral(" Cont.");
            g.ForeColor = inColour(d, WordlistHeadingColour);
            g.Underline = true;
            g.DrawString(cont, std::trunc((g.Width() - 30 - g.StringWidth(cont)) / 2), 50);
            g.Underline = false;
            g.ForeColor = inColour(d, WordlistColour);
            g.TextSize = 12;
            y = 100;
            x0 = fitted(std::trunc((g.Width() - 530) / 2), 1 + kGap, g.Width() - 29 - kGap);
        }
        platform::yieldToEventLoop();
    }
}
