// The find-a-word grid: random tries of a direction and a start per word, crossing only on
// equal letters.
#include "model/fill.h"

#include "model/casing.h"
#include "model/placement.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/letters.h"

#include <vector>

namespace Globals {

namespace {

QStringList g_leftOut;

struct Step {
    Integer dx, dy;
};

// Column and row step of the direction codes 1..8; code 0 (and any other) goes nowhere.
constexpr Step kSteps[9] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

Step stepOf(Integer dir) { return dir >= 1 && dir <= 8 ? kSteps[dir] : kSteps[0]; }

// A character as case folding leaves it; letters of the ASCII range without the library call.
char16_t folded(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + 32) : u;
    // The capital sharp s folds to ß, but a grid in capitals shows the two apart (ß keeps its
    // form there, having no one-letter capital): where words cross they are not one letter.
    if (u == 0x1E9E)
        return u;
    return c.toCaseFolded().unicode();
}

// The one-character text of c. The letters of the Latin-1 range are made once and shared,
// so writing a word into the grid allocates nothing.
QString letterText(QChar c)
{
    if (c.unicode() >= 256)
        return QString(c);
    static QString made[256];
    QString& s = made[c.unicode()];
    if (s.isEmpty())
        s = QString(c);
    return s;
}

// The word being tried, taken apart once rather than on every try: each letter as it
// stands and in capitals, case-folded for the comparison with a cell that already holds
// one, and each capital case-folded as the cell it writes will compare.
struct PreparedWord {
    QString word;
    std::vector<QString> letters;
    std::vector<QString> capitals;
    std::vector<char32_t> folded;
    std::vector<char32_t> foldedCapitals;
};

const PreparedWord& prepared(const QString& word)
{
    static PreparedWord p;
    static Letters::CaseRule preparedRule = Letters::CaseRule::Common;
    const Letters::CaseRule rule = puzzleCase(PrintLanguage);
    if (p.word.size() != word.size() || p.word != word || rule != preparedRule) {
        p.word = word;
        preparedRule = rule;
        const QString upper = ::Letters::upperLetters(word, rule);
        const size_t L = static_cast<size_t>(word.size());
        p.letters.resize(L);
        p.capitals.resize(L);
        p.folded.resize(L);
        p.foldedCapitals.resize(L);
        for (size_t i = 0; i < L; ++i) {
            const qsizetype k = static_cast<qsizetype>(i);
            p.letters[i] = letterText(word.at(k));
            p.capitals[i] = letterText(upper.at(k));
            p.folded[i] = folded(word.at(k));
            p.foldedCapitals[i] = folded(upper.at(k));
        }
    }
    return p;
}

// How a placed word's letters go into the cells.
enum class LaidAs { AsTheyStand, Capitals };

// The grid as the fit test reads it: for each cell the case-folded character it holds, or
// that it is free, or that it holds more than one character and so never a word's letter.
// Loaded from fletter when a fill starts and kept in step with every word the fill writes,
// so a try reads plain numbers instead of comparing the cells' strings.
constexpr int kRows = Array2<QString, 25, 20>::ubound2() + 1;
constexpr int kCols = Array2<QString, 25, 20>::ubound1() + 1;
constexpr char32_t kFree = 0x20000;
constexpr char32_t kNoLetter = 0x10000;
char32_t g_cells[kCols * kRows];

char32_t cellCode(const QString& cell)
{
    if (cell.isEmpty())
        return kFree;
    return cell.size() == 1 ? folded(cell.at(0)) : kNoLetter;
}

// The cells of the fill's zone as fletter holds them now.
void loadCells()
{
    for (Integer x = 1; x <= fxzone; ++x)
        for (Integer y = 1; y <= fyzone; ++y)
            g_cells[x * kRows + y] = cellCode(fletter(x, y));
}

// Whether the word fits with its first letter at cell index `at` of g_cells and its
// letters `stride` apart: every cell free or holding the same letter.
inline bool fitsFrom(const PreparedWord& w, Integer at, Integer stride)
{
    const char32_t* want = w.folded.data();
    const Integer L = static_cast<Integer>(w.folded.size());
    for (Integer k = 0; k < L; ++k, at += stride) {
        const char32_t held = g_cells[at];
        if (held != kFree && held != want[k])
            return false;
    }
    return true;
}

// Writes the word from (x, y) in direction dir and lists it.
void lay(const PreparedWord& w, Integer x, Integer y, Integer dir, LaidAs form)
{
    const Step s = stepOf(dir);
    const bool capitals = form == LaidAs::Capitals;
    const std::vector<QString>& cells = capitals ? w.capitals : w.letters;
    const std::vector<char32_t>& codes = capitals ? w.foldedCapitals : w.folded;
    const Integer L = static_cast<Integer>(cells.size());
    for (Integer k = 0, at = x * kRows + y; k < L; ++k, at += s.dx * kRows + s.dy) {
        fletter(x + k * s.dx, y + k * s.dy) = cells[static_cast<size_t>(k)];
        g_cells[at] = codes[static_cast<size_t>(k)];
    }
    ftotalwords += 1;
    const Integer n = ftotalwords;
    flistd(n) = dir;
    flistx(n) = x;
    flisty(n) = y;
    currfclues(n) = currentclue;
    flist(n) = fillcore::Cased(w.word);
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

// Where a word of the prepared length may start in one direction with both ends inside the
// grid, and how far apart its cells lie in g_cells. A direction that goes nowhere (code 0, or
// a word of no letter) has no start.
struct Lane {
    Span xs{1, 0}, ys{1, 0};
    Integer stride = 0;
    bool holds(Integer x, Integer y) const { return x >= xs.first && x <= xs.last && y >= ys.first && y <= ys.last; }
};

Lane laneOf(Integer L, Integer dir)
{
    const Step s = stepOf(dir);
    if (L < 1 || (s.dx == 0 && s.dy == 0))
        return Lane{};
    return Lane{startsFor(L, s.dx, fxzone), startsFor(L, s.dy, fyzone), s.dx * kRows + s.dy};
}

// One try of the word from (x, y) in direction dir: when both ends lie inside the grid and
// every cell is free or holds the same letter, the word is written and listed.
bool layIfFits(const PreparedWord& w, const Lane& lane, Integer x, Integer y, Integer dir, LaidAs form)
{
    if (!lane.holds(x, y) || !fitsFrom(w, x * kRows + y, lane.stride))
        return false;
    lay(w, x, y, dir, form);
    return true;
}

} // namespace

const QStringList& fwordsLeftOut() { return g_leftOut; }

void FindAWordStep(Integer dir, Integer& dx, Integer& dy)
{
    const Step s = stepOf(dir);
    dx = s.dx;
    dy = s.dy;
}

void Tryfword(Integer x, Integer y)
{
    loadCells();
    const PreparedWord& w = prepared(currword);
    // The clueless crossword's first word: its letters go in as they stand, as its later
    // words do.
    check = layIfFits(w, laneOf(static_cast<Integer>(w.letters.size()), pdir), x, y, pdir, LaidAs::AsTheyStand) ? 1 : 0;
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
    loadCells();
    const Integer cols = fxzone;
    const Integer rows = fyzone;
    const Integer tries = cols * rows;
    // Every word of the list may be placed (the clue find-a-word holds at most 30).
    const Integer cap = worksheet == 6 ? 30 : fwcnt;
    const Integer dirs = wordir(direction);
    platform::Random& rnd = platform::random();

    for (Integer k = 1; k <= fwcnt; ++k) {
        currword = fwords(k);
        currentclue = fclues(k);
        if (currword.trimmed().isEmpty())
            continue;
        // A cell holds one character: a word with a loose accent or a character of two
        // units would show part of a letter in a cell of its own.
        if (Letters::holdsNonCellCharacter(currword)) {
            check = 0;
            g_leftOut << currword;
            continue;
        }
        const PreparedWord& w = prepared(currword);
        const Integer L = static_cast<Integer>(w.letters.size());
        Lane lanes[9];
        for (Integer d = 1; d <= 8; ++d)
            lanes[d] = laneOf(L, d);
        bool placed = false;
        for (Integer t = 0; t < tries && !placed && ftotalwords < cap; ++t) {
            const Integer dir = 1 + static_cast<Integer>(dirs * rnd.Number());
            const Integer x = 1 + static_cast<Integer>(cols * rnd.Number());
            const Integer y = 1 + static_cast<Integer>(rows * rnd.Number());
            pdir = dir;
            placed = dir >= 1 && dir <= 8 && layIfFits(w, lanes[dir], x, y, dir, LaidAs::Capitals);
            fillcore::Pace();
        }
        // The random tries can miss a place that exists; one ordered pass over every
        // direction and start makes sure a word that fits is not left out by chance. Only
        // the starts that keep the word inside the grid are tried: the others cannot fit.
        for (Integer d = 1; d <= dirs && !placed && ftotalwords < cap; ++d) {
            pdir = d;
            const Lane& lane = d <= 8 ? lanes[d] : lanes[0];
            for (Integer y = lane.ys.first; y <= lane.ys.last && !placed; ++y)
                for (Integer x = lane.xs.first; x <= lane.xs.last && !placed; ++x)
                    if (fitsFrom(w, x * kRows + y, lane.stride)) {
                        lay(w, x, y, d, LaidAs::Capitals);
                        placed = true;
                    }
            fillcore::Pace();
        }
        check = placed ? 1 : 0;
        if (!placed)
            g_leftOut << currword;
    }
}

} // namespace Globals
