// Clue numbering of the crossword and of the second grid. Both write the same result
// properties (clnum, ac/aq/acl, dc/dq/dcl), so every reader numbers its own grid right
// before it reads them.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"

namespace {

using Globals::Integer;
using LetterGrid = platform::Array2<QString, 25, 20>;
using Table = platform::Array1<Integer, 200>;

struct GridWords {
    const LetterGrid& letter;
    Integer width, height;
    const Table& startx;
    const Table& starty;
    const Table& directions; // 1 Down, 2 Across
    Integer count;
};

void numberGrid(const GridWords& g)
{
    using namespace Globals;
    ac = 0;
    dc = 0;
    // Cleared over the largest grid whatever this one's size, so no number of a bigger
    // earlier grid survives. Row and column 0 are not part of any grid.
    for (Integer y = 1; y <= 20; ++y)
        for (Integer x = 1; x <= 25; ++x)
            clnum(x, y) = 0;

    // The first Down and the first Across word starting at each cell, in placement order:
    // one pass over the words rather than one for every cell.
    Integer firstDown[26][21] = {};
    Integer firstAcross[26][21] = {};
    for (Integer k = 1; k <= g.count; ++k) {
        const Integer x = g.startx(k), y = g.starty(k);
        if (x < 1 || x > 25 || y < 1 || y > 20)
            continue;
        if (g.directions(k) == 1 && firstDown[x][y] == 0)
            firstDown[x][y] = k;
        else if (g.directions(k) == 2 && firstAcross[x][y] == 0)
            firstAcross[x][y] = k;
    }
    Integer number = 0;
    for (Integer y = 1; y <= g.height; ++y) {
        for (Integer x = 1; x <= g.width; ++x) {
            if (g.letter(x, y).isEmpty())
                continue;
            const Integer down = firstDown[x][y], across = firstAcross[x][y];
            if (down == 0 && across == 0)
                continue;
            clnum(x, y) = ++number;
            // One number heads both entries; the Down entry is written first.
            if (down != 0) {
                ++dc;
                dq(dc) = number;
                dcl(dc) = down;
            }
            if (across != 0) {
                ++ac;
                aq(ac) = number;
                acl(ac) = across;
            }
        }
        platform::yieldToEventLoop();
    }
}

} // namespace

void PuzzlePages::cluenum()
{
    using namespace Globals;
    numberGrid({letter, xzone, yzone, listx, listy, listd, totalwords});
}

void PuzzlePages::cluefnum()
{
    using namespace Globals;
    numberGrid({fletter, fxzone, fyzone, flistx, flisty, flistd, ftotalwords});
}
