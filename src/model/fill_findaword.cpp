// The find-a-word grid: random tries of a direction and a start per word, crossing only on
// equal letters.
#include "model/fill.h"

#include "model/placement.h"
#include "platform/eventloop.h"
#include "platform/random.h"

#include <vector>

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

// The word being tried, taken apart once rather than on every try: each letter as the cell
// text it writes, and case-folded for the comparison with a cell that already holds one.
struct PreparedWord {
    QString word;
    std::vector<QString> letters;
    std::vector<QChar> folded;
};

const PreparedWord& prepared(const QString& word)
{
    static PreparedWord p;
    if (p.word.size() != word.size() || p.word != word) {
        p.word = word;
        const qsizetype L = word.size();
        p.letters.resize(static_cast<size_t>(L));
        p.folded.resize(static_cast<size_t>(L));
        for (qsizetype k = 0; k < L; ++k) {
            p.letters[static_cast<size_t>(k)] = word.mid(k, 1);
            p.folded[static_cast<size_t>(k)] = word.at(k).toCaseFolded();
        }
    }
    return p;
}

// A character as case folding leaves it; letters of the ASCII range without the library call.
char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
    return c.toCaseFolded().unicode();
}

// What CellHolds answers for letter k of the word, without making the letter's string: a
// one-character cell compares by its case-folded character.
bool holds(const QString& cell, const PreparedWord& w, Integer k)
{
    const size_t i = static_cast<size_t>(k);
    if (cell.size() == 1)
        return folded(cell.at(0)) == w.folded[i].unicode();
    return CellHolds(cell, w.letters[i]);
}

// One try of the word from (x, y) in direction dir: when both ends lie inside the grid and
// every cell is free or holds the same letter, the word is written and listed.
bool layIfFits(const PreparedWord& w, Integer x, Integer y, Integer dir)
{
    const Integer L = static_cast<Integer>(w.letters.size());
    const Step s = stepOf(dir);
    const Integer lastX = x + (L - 1) * s.dx;
    const Integer lastY = y + (L - 1) * s.dy;
    // Both ends inside the grid, the last row and column included.
    if (L < 1 || (s.dx == 0 && s.dy == 0) || x < 1 || x > fxzone || y < 1 || y > fyzone || lastX < 1
        || lastX > fxzone || lastY < 1 || lastY > fyzone)
        return false;
    for (Integer k = 0; k < L; ++k) {
        const QString& cell = fletter(x + k * s.dx, y + k * s.dy);
        if (!cell.isEmpty() && !holds(cell, w, k))
            return false;
    }
    for (Integer k = 0; k < L; ++k)
        fletter(x + k * s.dx, y + k * s.dy) = w.letters[static_cast<size_t>(k)];
    ftotalwords += 1;
    const Integer n = ftotalwords;
    flistd(n) = dir;
    flistx(n) = x;
    flisty(n) = y;
    currfclues(n) = currentclue;
    flist(n) = fillcore::Cased(w.word);
    return true;
}

// The starts from which a word of L letters in steps of d stays inside 1..size.
struct Span {
    Integer first, last;
};
Span startsFor(Integer L, Integer d, Integer size)
{
    if (d > 0)
        return {1, size - (L - 1)};
    if (d < 0)
        return {L, size};
    return {1, size};
}

} // namespace

const QStringList& fwordsLeftOut() { return g_leftOut; }

void Tryfword(Integer x, Integer y) { check = layIfFits(prepared(currword), x, y, pdir) ? 1 : 0; }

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
        const PreparedWord& w = prepared(currword);
        const Integer L = currword.length();
        check = 0;
        for (Integer t = 0; t < tries && check != 1 && ftotalwords < cap; ++t) {
            pdir = 1 + static_cast<Integer>(dirs * rnd.Number());
            const Integer x = 1 + static_cast<Integer>(fxzone * rnd.Number());
            const Integer y = 1 + static_cast<Integer>(fyzone * rnd.Number());
            check = layIfFits(w, x, y, pdir) ? 1 : 0;
            fillcore::Pace();
        }
        // The random tries can miss a place that exists; one ordered pass over every
        // direction and start makes sure a word that fits is not left out by chance. Only
        // the starts that keep the word inside the grid are tried: the others cannot fit.
        for (Integer d = 1; d <= dirs && check != 1 && ftotalwords < cap; ++d) {
            pdir = d;
            const Step s = stepOf(d);
            const Span xs = startsFor(L, s.dx, fxzone);
            const Span ys = startsFor(L, s.dy, fyzone);
            for (Integer y = ys.first; y <= ys.last && check != 1; ++y)
                for (Integer x = xs.first; x <= xs.last && check != 1; ++x)
                    check = layIfFits(w, x, y, d) ? 1 : 0;
            fillcore::Pace();
        }
        if (check != 1)
            g_leftOut << currword;
    }
}

} // namespace Globals
