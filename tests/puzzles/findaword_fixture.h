#pragma once
// What the find-a-word page tests share: a recorded page at the crossword report's margins,
// a second grid laid by hand (words at known cells, a known filler letter in every cell) and
// readers of the drawn grid.
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QStringList>

#include <algorithm>

namespace fawtest {

using Globals::Integer;
using platform::GraphicsOp;

// Every cell of the second grid empty and every filler letter "Q".
inline void clearGrid()
{
    using namespace Globals;
    for (Integer c = 0; c <= 25; ++c)
        for (Integer r = 0; r <= 20; ++r) {
            fletter(c, r).clear();
            fill(c, r) = QStringLiteral("Q");
        }
    ftotalwords = 0;
}

// Word k at (x, y) running right (2) or down (1), in the second grid and its list.
inline void lay(Integer k, const QString& word, Integer x, Integer y, Integer d, const QString& clue = {})
{
    using namespace Globals;
    for (int i = 0; i < word.size(); ++i)
        fletter(d == 2 ? x + i : x, d == 2 ? y : y + i) = word.mid(i, 1);
    flist(k) = word;
    flistx(k) = x;
    flisty(k) = y;
    flistd(k) = d;
    currfclues(k) = clue;
    ftotalwords = std::max(ftotalwords, k);
}

// Only the list, for the list routines.
inline void listOf(const QStringList& words)
{
    Globals::ftotalwords = 0;
    for (int i = 0; i < words.size(); ++i)
        lay(i + 1, words[i], 1, 1, 2);
}

class PageTest : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        using namespace Globals;
        puzzlefont = QStringLiteral("Arial");
        cluefont = QStringLiteral("Arial");
        cluesize = 12;
        flettercase = 1;
        lettercase = 1;
        preview = 0;
        ColourPit(0) = QColor(255, 255, 255);
        ColourPit(9) = QColor(200, 200, 200);
        ColourPit(10) = QColor(0, 0, 0);
        clearGrid();
        startPage();
    }
    platform::Graphics& g() { return page->g(); }
    // The page's line height at this text size (the cursor steps by the size in force).
    int lineAt(double size)
    {
        const double was = g().TextSize;
        g().TextSize = size;
        const int h = page->LineHeight();
        g().TextSize = was;
        return h;
    }
    // A text's width at this size in the context's font.
    double widthAt(const QString& text, double size)
    {
        const double was = g().TextSize;
        g().TextSize = size;
        const double w = g().StringWidth(text);
        g().TextSize = was;
        return w;
    }
    const std::vector<GraphicsOp>& ops() { return page->g().ops(); }
    // The texts drawn at this size, in order.
    std::vector<GraphicsOp> textsOfSize(double size)
    {
        std::vector<GraphicsOp> out;
        for (const auto& op : printtest::texts(ops()))
            if (op.size == size)
                out.push_back(op);
        return out;
    }
};

} // namespace fawtest
