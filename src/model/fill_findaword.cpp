// The find-a-word grid: random tries of a direction and a start per word, crossing only on
// equal letters.
#include "model/fill.h"

#include "model/placement.h"
#include "platform/eventloop.h"
#include "platform/random.h"

namespace Globals {

namespace {

QStringList g_leftOut;

struct Step {
    Integer dx, dy;
};

// Column and row step of the direction codes 1..8.
Step stepOf(Integer dir)
{
    switch (dir) {
    case 1: return {0, 1};
    case 2: return {1, 0};
    case 3: return {0, -1};
    case 4: return {-1, 0};
    case 5: return {-1, -1};
    case 6: return {1, -1};
    case 7: return {1, 1};
    case 8: return {-1, 1};
    default: return {0, 0};
    }
}

} // namespace

const QStringList& fwordsLeftOut() { return g_leftOut; }

void Tryfword(Integer x, Integer y)
{
    check = 1;
    const Integer L = currword.length();
    const Step s = stepOf(pdir);
    const Integer lastX = x + (L - 1) * s.dx;
    const Integer lastY = y + (L - 1) * s.dy;
    // Both ends inside the grid, the last row and column included.
    if (L < 1 || (s.dx == 0 && s.dy == 0) || x < 1 || x > fxzone || y < 1 || y > fyzone || lastX < 1
        || lastX > fxzone || lastY < 1 || lastY > fyzone) {
        check = 0;
        return;
    }
    for (Integer k = 0; k < L; ++k) {
        const QString& cell = fletter(x + k * s.dx, y + k * s.dy);
        if (!cell.isEmpty() && !CellHolds(cell, currword.mid(static_cast<int>(k), 1))) {
            check = 0;
            return;
        }
    }
    for (Integer k = 0; k < L; ++k)
        fletter(x + k * s.dx, y + k * s.dy) = currword.mid(static_cast<int>(k), 1);
    ftotalwords += 1;
    const Integer n = ftotalwords;
    flistd(n) = pdir;
    flistx(n) = x;
    flisty(n) = y;
    currfclues(n) = currentclue;
    flist(n) = fillcore::Cased(currword);
}

void SetFwords()
{
    ftotalwords = 0;
    g_leftOut.clear();
    for (Integer col = 0; col <= 25; ++col) {
        for (Integer row = 0; row <= 20; ++row) {
            if (!(Puzzleshape == 1 && fletter(col, row) == QLatin1String("~")))
                fletter(col, row).clear();
            fillcore::Pace();
        }
    }
    for (Integer i = 0; i <= fwcnt; ++i) {
        flist(i).clear();
        currfclues(i).clear();
        flistd(i) = 0;
    }
    const Integer tries = fxzone * fyzone;
    // Every word of the list may be placed (the clue find-a-word holds at most 30).
    const Integer cap = worksheet == 6 ? 30 : fwcnt;
    const Integer dirs = wordir(direction);
    platform::Random& rnd = platform::random();

    for (Integer k = 1; k <= fwcnt; ++k) {
        currword = fwords(k);
        currentclue = fclues(k);
        if (currword.trimmed().isEmpty())
            continue;
        check = 0;
        for (Integer t = 0; t < tries && check != 1 && ftotalwords < cap; ++t) {
            pdir = 1 + static_cast<Integer>(dirs * rnd.Number());
            const Integer x = 1 + static_cast<Integer>(fxzone * rnd.Number());
            const Integer y = 1 + static_cast<Integer>(fyzone * rnd.Number());
            Tryfword(x, y);
            fillcore::Pace();
        }
        // The random tries can miss a place that exists; one ordered pass over every
        // direction and start makes sure a word that fits is not left out by chance.
        for (Integer d = 1; d <= dirs && check != 1 && ftotalwords < cap; ++d) {
            for (Integer y = 1; y <= fyzone && check != 1; ++y) {
                for (Integer x = 1; x <= fxzone && check != 1; ++x) {
                    pdir = d;
                    Tryfword(x, y);
                }
            }
            fillcore::Pace();
        }
        if (check != 1)
            g_leftOut << currword;
    }
}

} // namespace Globals
