// The clueless crossword, laid on the second grid so that the crossword stays as it is. It
// borrows `xzone`/`yzone` for the second grid's size and always gives them back.
#include "model/fill.h"

#include "model/casing.h"
#include "model/placement.h"
#include "platform/eventloop.h"
#include "platform/random.h"

namespace Globals {

namespace {

bool emptyCell(Integer c, Integer r) { return fletter(c, r).isEmpty(); }

// The rules of the crossword's fit test, read on the second grid; true when the word fits.
bool fits(Integer x, Integer y)
{
    const Integer L = currword.length();
    const bool down = pdir == 1;
    auto ch = [](Integer i) { return currword.mid(static_cast<int>(i - 1), 1); };
    if (L < 1)
        return false;
    // Only the far end is tested, so the caller must pass a start already inside the grid. With
    // xzone 15, an Across word of 4 letters from x = 12 ends at 15 and passes; one of 5 would end
    // at 16.
    if (down ? y + L - 1 > yzone : x + L - 1 > xzone)
        return false;

    // A first letter that shares its cell with a placed word may have filled cells beside it,
    // since these belong to the word being crossed.
    const bool firstIsCrossing = CellHolds(fletter(x, y), ch(1));
    if (down) {
        // The cell before the start must be empty, or the new word would read on from the letters
        // already there.
        if (y > 1 && !emptyCell(x, y - 1))
            return false;
        if (x > 1 && !emptyCell(x - 1, y) && !firstIsCrossing)
            return false;
        if (x < xzone && !emptyCell(x + 1, y) && !firstIsCrossing)
            return false;
    } else {
        if (x > 1 && !emptyCell(x - 1, y))
            return false;
        if (y > 1 && !emptyCell(x, y - 1) && !firstIsCrossing)
            return false;
        if (y < yzone && !emptyCell(x, y + 1) && !firstIsCrossing)
            return false;
    }

    Integer c = x, r = y;
    for (Integer i = 1; i <= L; ++i) {
        const QString& cell = fletter(c, r);
        const bool crossing = CellHolds(cell, ch(i));
        // The first letter's sides were tested above. A later letter in a cell of its own needs
        // both sides empty, or it would form an unintended word with its neighbour.
        if (i >= 2 && !crossing) {
            if (down) {
                if ((c != 1 && !emptyCell(c - 1, r)) || (c != xzone && !emptyCell(c + 1, r)))
                    return false;
            } else if ((r != 1 && !emptyCell(c, r - 1)) || (r != yzone && !emptyCell(c, r + 1))) {
                return false;
            }
        }
        // After a shared cell the next cell along the word must be empty, which stops the word
        // from running along one that lies in the same direction.
        if (crossing) {
            if (down ? (r != yzone && !emptyCell(c, r + 1)) : (c != xzone && !emptyCell(c + 1, r)))
                return false;
        } else if (!cell.isEmpty()) {
            return false;
        }
        if (down)
            ++r;
        else
            ++c;
        fillcore::Pace();
    }

    // A word that ends at the grid's edge has no cell after it, hence the range test before the
    // read.
    const Integer afterC = down ? x : x + L;
    const Integer afterR = down ? y + L : y;
    if (afterC >= 1 && afterC <= xzone && afterR >= 1 && afterR <= yzone && !emptyCell(afterC, afterR))
        return false;
    return true;
}

// Puts the crossword's size back however the fill ends.
struct CrosswordSizeGuard {
    // Runs on each way out of the fill, early returns and exceptions included. The crossword's
    // size must already be in `oldxzone`/`oldyzone` when the fill starts.
    ~CrosswordSizeGuard()
    {
        xzone = oldxzone;
        yzone = oldyzone;
    }
};

} // namespace

// Reads the word from `currword` and the direction from `pdir`, so both must be set before the
// call.
void checkFfit(Integer x, Integer y) { check = fits(x, y) ? 1 : 0; }

// Leaves `check` at 1 when the word was laid and 0 when no crossing took it; such a word is
// recorded nowhere here.
void searchfwords()
{
    search = 0;
    const QString word = currword;
    const int L = static_cast<int>(word.length());
    for (Integer n = ftotalwords; n >= 1; --n) {
        // In capitals, as the word's letters are (a list in small letters holds ı for I).
        const QString placed = upperWord(flist(n), PrintLanguage);
        for (int f = 1; f <= L; ++f) {
            const QChar ch = word.at(f - 1);
            for (int at = static_cast<int>(placed.indexOf(ch, 0, Qt::CaseInsensitive)); at >= 0;
                 at = static_cast<int>(placed.indexOf(ch, at + 1, Qt::CaseInsensitive))) {
                Integer x = 0, y = 0, dir = 0;
                // `at` counts from 0 and the crossing from 1. For a Down word at (5, 3), `at` = 1
                // and f = 3 meet in cell (5, 4), so the new word starts at (3, 4).
                fillcore::CrossingStart(flistx(n), flisty(n), flistd(n), f, at + 1, x, y, dir);
                // Letters before the crossing can push the start off the grid, which the fit test
                // does not catch.
                if (x < 1 || x > xzone || y < 1 || y > yzone)
                    continue;
                check = 0;
                pdir = dir;
                checkFfit(x, y);
                if (check != 1)
                    continue;
                for (int k = 0; k < L; ++k)
                    fletter(dir == 1 ? x : x + k, dir == 1 ? y + k : y) = word.mid(k, 1);
                ftotalwords += 1;
                const Integer m = ftotalwords;
                flistd(m) = dir;
                flistx(m) = x;
                flisty(m) = y;
                // The list takes the crossword's letter case while the cells keep the word's own
                // letters, so the two can differ in case.
                flist(m) = fillcore::Cased(word);
                return;
            }
        }
    }
    check = 0;
}

void SetCWords()
{
    CrosswordSizeGuard restore;
    ftotalwords = 0;
    for (Integer col = 0; col <= 25; ++col) {
        for (Integer row = 0; row <= 20; ++row) {
            // Cells marked "~" survive the clearing when `Puzzleshape` is 1; being non-empty, they
            // count as filled in the fit test.
            if (!(Puzzleshape == 1 && fletter(col, row) == QLatin1String("~")))
                fletter(col, row).clear();
            fillcore::Pace();
        }
    }
    for (Integer i = 0; i <= fwcnt; ++i) {
        flist(i).clear();
        flistd(i) = 0;
        flistx(i) = 0;
        flisty(i) = 0;
    }
    if (fwcnt < 1)
        return;

    platform::Random& rnd = platform::random();
    currword = fwords(1);
    check = 0;
    for (int t = 0; t < kFirstWordDrawLimit && check != 1; ++t) {
        pdir = 1 + static_cast<Integer>(2 * rnd.Number());
        // Halving keeps the first start in the upper left part: a draw of 0.9 with xzone 15 gives
        // 6.75, cut to 6, so x = 7.
        const Integer x = 1 + static_cast<Integer>(rnd.Number() * xzone / 2);
        const Integer y = 1 + static_cast<Integer>(rnd.Number() * yzone / 2);
        Tryfword(x, y);
        fillcore::Pace();
    }
    // Without a first word the later ones have nothing to cross.
    if (check != 1)
        return;

    // Each later word gets one search in list order; one that fails is not offered again after
    // others are laid.
    for (Integer k = 2; k <= fwcnt; ++k) {
        currword = fwords(k);
        check = 1;
        searchfwords();
    }
}

} // namespace Globals
