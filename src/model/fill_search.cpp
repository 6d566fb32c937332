// The crossing search that lays every word after the first, and the retry of the words that
// found no place.
#include "model/fill.h"

#include "model/casing.h"
#include "model/fillview.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "text/app.h"
#include "text/letters.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <bitset>
#include <vector>

namespace Globals {

namespace fillcore {

QString Cased(const QString& word)
{
    // Most words are already in the case asked for: they are kept as they are, shared.
    const bool upper = lettercase == 1;
    const char16_t from = upper ? 'a' : 'A';
    bool already = true;
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 128 || (u >= from && u <= from + 25)) {
            already = false;
            break;
        }
    }
    if (already)
        return word;
    // One character at a time, so a letter whose other case is longer (ß) keeps its cell.
    return upper ? upperWord(word, PrintLanguage) : lowerWord(word, PrintLanguage);
}

QString ProblemText(const QString& code)
{
    return QStringLiteral("There has been a problem trying to place the words in the puzzle. "
                          "Try clicking the REGENERATE button.")
        + code;
}

void ReportFillError(const QString& code)
{
    MessageOkCancel(QStringLiteral("Puzzle Error"), ProblemText(code), QString());
}

void CrossingStart(Integer X, Integer Y, Integer D, Integer i, Integer p, Integer& x, Integer& y, Integer& dir)
{
    if (D == 1) {
        dir = 2;
        x = X - (i - 1);
        y = Y + (p - 1);
    } else {
        dir = 1;
        x = X + (p - 1);
        y = Y - (i - 1);
    }
}

namespace {

// Whether the small i of a placed word held in small letters is the Turkish one, whose
// capital is İ: set for each search by the puzzle's case rule. A grid in capitals holds no
// small i, so there the rule changes nothing.
bool g_turkishFold = false;

// Letters are matched without regard to case, as their capitals compare: ı is I under every
// rule, i is İ under the Turkish one, ς and σ are Σ.
inline char16_t fold(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128) {
        if (u == 'i' && g_turkishFold)
            return 0x0130;
        return (u >= 'a' && u <= 'z') ? static_cast<char16_t>(u - 32) : u;
    }
    if (u == 0x0131)
        return 'I';
    return c.toCaseFolded().unicode();
}

// A cell holds the letter when it is that one character, whatever its case.
inline bool holds(const QString& cell, char16_t folded)
{
    return cell.size() == 1 && fold(cell.at(0)) == folded;
}

inline bool emptyAt(Integer c, Integer r) { return letter(c, r).isEmpty(); }

// The neighbour, crossing, clash and after-the-word rules of the fit test, on any view of the
// grid: `empty(c, r)` tells an empty cell, `holds(c, r, i)` a cell holding letter i. Says only
// yes or no; the real test gives the reasons.
template <typename Empty, typename Holds>
inline bool neighbourRulesPass(Integer x, Integer y, bool down, Integer L, Empty empty, Holds holdsLetter)
{
    const bool firstIsCrossing = holdsLetter(x, y, 1);
    if (down) {
        if (y > 1 && !empty(x, y - 1))
            return false;
        if (!firstIsCrossing && ((x > 1 && !empty(x - 1, y)) || (x < xzone && !empty(x + 1, y))))
            return false;
    } else {
        if (x > 1 && !empty(x - 1, y))
            return false;
        if (!firstIsCrossing && ((y > 1 && !empty(x, y - 1)) || (y < yzone && !empty(x, y + 1))))
            return false;
    }
    Integer c = x, r = y;
    for (Integer i = 1; i <= L; ++i) {
        if (c > 25 || r > 20)
            break;
        const bool crossing = holdsLetter(c, r, i);
        if (i >= 2 && !crossing) {
            if (down) {
                if ((c != 1 && !empty(c - 1, r)) || (c != xzone && !empty(c + 1, r)))
                    return false;
            } else if ((r != 1 && !empty(c, r - 1)) || (r != yzone && !empty(c, r + 1))) {
                return false;
            }
        }
        if (crossing) {
            if (down ? (r != yzone && !empty(c, r + 1)) : (c != xzone && !empty(c + 1, r)))
                return false;
        } else if (!empty(c, r)) {
            return false;
        }
        if (down)
            ++r;
        else
            ++c;
    }
    const Integer afterC = down ? x : x + L;
    const Integer afterR = down ? y + L : y;
    return !(afterC >= 1 && afterC <= xzone && afterR >= 1 && afterR <= yzone && !empty(afterC, afterR));
}

} // namespace

bool QuickFit(Integer x, Integer y, Integer dir)
{
    const QString& w = currword;
    const Integer L = w.length();
    if (L < 1)
        return true; // nothing to rule out; the fit test decides
    const bool down = dir == 1;
    if (down ? y + L - 1 > yzone : x + L - 1 > xzone)
        return false;
    if (applyshape == 1) {
        for (Integer i = 0; i < L; ++i)
            if (grid(down ? x : x + i, down ? y + i : y) != 2)
                return false;
    }
    auto letterAt = [](Integer i) { return fold(currword.at(static_cast<int>(i - 1))); };

    return neighbourRulesPass(x, y, down, L, [](Integer c, Integer r) { return emptyAt(c, r); },
                              [&letterAt](Integer c, Integer r, Integer i) { return holds(letter(c, r), letterAt(i)); });
}

namespace {

inline quint32 letterBit(char16_t folded)
{
    return folded >= 'A' && folded <= 'Z' ? quint32(1) << (folded - 'A') : quint32(1) << 31;
}

// The placed words with their letters folded once, refreshed whenever an entry of `list`
// is replaced. Holding a copy of the text keeps its storage alive, so a changed entry
// always has other storage than the one remembered here.
struct FoldedWord {
    QString source;
    quint32 mask = 0;
    QVarLengthArray<char16_t, 32> letters;
    quint64 at[26] = {}; // positions (bit k = position k + 1) of each letter A..Z
    bool positionsKnown = false; // false for words longer than 64 letters
    Integer x = 0, y = 0, d = 0;
    quint64 stamp = 0; // change count when this entry was last seen to differ
    bool turkish = false; // g_turkishFold when the letters were folded
};
FoldedWord g_folded[201];
// The letter masks of g_folded on their own, so that a search passing over most placed words
// reads little memory.
quint32 g_foldedMask[201];

// Counts the changes the retry has seen: of the grid, of a placed word, of the grid size.
quint64 g_changes = 1;

const FoldedWord& folded(Integer m)
{
    const QString& text = list(m);
    FoldedWord& f = g_folded[m];
    if (f.x != listx(m) || f.y != listy(m) || f.d != listd(m)) {
        f.x = listx(m);
        f.y = listy(m);
        f.d = listd(m);
        f.stamp = ++g_changes;
    }
    if (f.source.constData() != text.constData() || f.source.size() != text.size() || f.turkish != g_turkishFold) {
        f.stamp = ++g_changes;
        f.source = text;
        f.turkish = g_turkishFold;
        f.mask = 0;
        f.letters.resize(text.size());
        std::fill(std::begin(f.at), std::end(f.at), quint64(0));
        f.positionsKnown = text.size() <= 64;
        for (int k = 0; k < text.size(); ++k) {
            const char16_t c = fold(text.at(k));
            f.letters[k] = c;
            f.mask |= letterBit(c);
            if (f.positionsKnown && c >= 'A' && c <= 'Z')
                f.at[c - 'A'] |= quint64(1) << k;
        }
        g_foldedMask[m] = f.mask;
    }
    return f;
}

// ---- what the retry remembers between its passes ----
//
// A word of the retry that crossed nothing is offered the same crossings again after the next
// placement. A crossing's answer depends only on the cells around it, the grid size and the
// shape, so when none of those changed the answer is the one it had. The retry remembers, for
// each word that found nothing, when that was; the next pass tests only the placed words that
// are new or moved, or whose crossings lie near a changed cell.

// The cells as the retry last saw them: 0 empty, 1 + the folded letter for one character,
// kLong for longer texts; and whether the cell is inside the shape.
constexpr quint32 kLong = 0x10001;
struct SeenGrid {
    bool valid = false;
    Integer xz = 0, yz = 0, shape = 0;
    quint32 code[26][21] = {};
    bool inside[26][21] = {};
    // The cells that are not empty, by row (bit c) and by column (bit r).
    quint32 filledInRow[21] = {};
    quint32 filledInColumn[26] = {};

    void set(int c, int r, quint32 to)
    {
        code[c][r] = to;
        if (to != 0) {
            filledInRow[r] |= quint32(1) << c;
            filledInColumn[c] |= quint32(1) << r;
        } else {
            filledInRow[r] &= ~(quint32(1) << c);
            filledInColumn[c] &= ~(quint32(1) << r);
        }
    }
};
SeenGrid g_seen;

// The area of the cells found changed at one look, with the change count it got.
struct ChangedArea {
    quint64 at = 0;
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
};
std::vector<ChangedArea> g_changed;
quint64 g_forgotten = 0; // areas up to this change count are no longer kept
quint64 g_validFrom = 1; // remembered failures before this count are void (grid size or shape changed)
constexpr size_t kKeptAreas = 64;

inline quint32 cellCode(const QString& cell)
{
    if (cell.isEmpty())
        return 0;
    if (cell.size() != 1)
        return kLong;
    return quint32(fold(cell.at(0))) + 1;
}

// Within a fill session, once the grid has been looked at whole, every write of a cell goes
// through LayWord, which notes it: the grid need not be looked at again until the session ends.
int g_sessionDepth = 0;
// Within a fill session the word list does not change, so each word's entry in it (0 none)
// is looked up once.
QHash<QString, Integer> g_clueEntry;
bool g_trusted = false;
Integer g_lookedWords = 0; // placed words looked at while trusted

// Takes the fold of the small i from the puzzle's case rule; when it changes, every placed
// word is folded again at the next look.
void takeFoldRule()
{
    const bool turkish = lettercase != 1 && puzzleCase(PrintLanguage) == Letters::CaseRule::Turkish;
    if (turkish != g_turkishFold) {
        g_turkishFold = turkish;
        g_trusted = false;
    }
}

// Keeps the bounds of one change (none when nothing changed, c1 < 0); the oldest kept
// change is forgotten past the limit.
void noteChangedArea(int c0, int r0, int c1, int r1)
{
    if (c1 < 0)
        return;
    g_changed.push_back(ChangedArea{++g_changes, c0, r0, c1, r1});
    if (g_changed.size() > kKeptAreas) {
        g_forgotten = g_changed.front().at;
        g_changed.erase(g_changed.begin());
    }
}

// Compares the grid with what the retry last saw and notes the changed area.
void lookAtCells()
{
    if (g_trusted)
        return;
    if (!g_seen.valid || g_seen.xz != xzone || g_seen.yz != yzone || g_seen.shape != applyshape) {
        g_seen.valid = true;
        g_seen.xz = xzone;
        g_seen.yz = yzone;
        g_seen.shape = applyshape;
        for (int c = 0; c <= 25; ++c)
            for (int r = 0; r <= 20; ++r) {
                g_seen.set(c, r, cellCode(letter(c, r)));
                g_seen.inside[c][r] = grid(c, r) == 2;
            }
        g_validFrom = ++g_changes;
        g_changed.clear();
        return;
    }
    int c0 = 26, r0 = 21, c1 = -1, r1 = -1;
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r) {
            const quint32 code = cellCode(letter(c, r));
            const bool inside = grid(c, r) == 2;
            if (code != g_seen.code[c][r] || inside != g_seen.inside[c][r]) {
                g_seen.set(c, r, code);
                g_seen.inside[c][r] = inside;
                c0 = std::min(c0, c);
                r0 = std::min(r0, r);
                c1 = std::max(c1, c);
                r1 = std::max(r1, r);
            }
        }
    noteChangedArea(c0, r0, c1, r1);
}

// QuickFit on the grid as last looked at (the same rules, read from the codes). Only for a
// grid size within the arrays; `folded` holds the word's folded letters. Inlined into the
// candidate test, which runs it for every candidate.
// `fitsGrid`: the word is known to end by the grid's edge.
__attribute__((always_inline)) inline bool quickFitSeen(Integer x, Integer y, Integer dir, const char16_t* folded, int L, bool fitsGrid)
{
    if (L < 1)
        return true;
    const bool down = dir == 1;
    if (!fitsGrid && (down ? y + L - 1 > yzone : x + L - 1 > xzone))
        return false;
    if (applyshape == 1) {
        for (int i = 0; i < L; ++i)
            if (!g_seen.inside[down ? x : x + i][down ? y + i : y])
                return false;
    }
    // The rules on the word's line at once: bit j of a mask is the cell j along the line.
    const int from = static_cast<int>(down ? y : x);
    const int edge = static_cast<int>(down ? yzone : xzone);
    const quint32* across = down ? g_seen.filledInColumn : g_seen.filledInRow;
    const int line = static_cast<int>(down ? x : y);
    const int lines = static_cast<int>(down ? xzone : yzone);
    const quint32 filled = across[line];
    const quint32 beside = (line > 1 ? across[line - 1] : 0) | (line < lines ? across[line + 1] : 0);
    const quint32 run = ((quint32(1) << L) - 1) << from;
    // The cells before and after the word are empty.
    if ((from > 1 && ((filled >> (from - 1)) & 1)) || (from + L <= edge && ((filled >> (from + L)) & 1)))
        return false;
    // An empty cell of the word has empty cells on both sides of it.
    if ((run & ~filled & beside) != 0)
        return false;
    // A filled cell is a crossing, and the cell after a crossing is empty.
    const quint32 crossings = run & filled;
    if ((crossings & (crossings >> 1)) != 0)
        return false;
    for (quint32 bits = crossings; bits != 0; bits &= bits - 1) {
        const int j = std::countr_zero(bits);
        const quint32 held = down ? g_seen.code[line][j] : g_seen.code[j][line];
        if (held != quint32(folded[j - from]) + 1)
            return false;
    }
    return true;
}

// Looks at the grid and the placed words: until the next change the searches may read both
// from what was seen.
void lookAtGrid()
{
    takeFoldRule();
    const Integer n = std::min<Integer>(totalwords, 200);
    if (g_trusted) {
        // Only LayWord wrote since the last look: the older entries are as they were.
        for (Integer m = std::min(g_lookedWords, n) + 1; m <= n; ++m)
            folded(m);
        g_lookedWords = n;
        return;
    }
    lookAtCells();
    for (Integer m = 1; m <= n; ++m)
        folded(m);
    g_trusted = g_sessionDepth > 0;
    g_lookedWords = n;
}

// What LayWord wrote, noted as the look at the cells would have noted it.
void noteLaid(Integer x, Integer y, Integer dir, Integer L)
{
    if (!g_trusted)
        return;
    int c0 = 26, r0 = 21, c1 = -1, r1 = -1;
    for (Integer k = 0; k < L; ++k) {
        const int c = static_cast<int>(dir == 1 ? x : x + k);
        const int r = static_cast<int>(dir == 1 ? y + k : y);
        if (c < 0 || c > 25 || r < 0 || r > 20) {
            g_trusted = false; // outside what is seen: look again
            return;
        }
        const quint32 code = cellCode(letter(c, r));
        if (code != g_seen.code[c][r]) {
            g_seen.set(c, r, code);
            c0 = std::min(c0, c);
            r0 = std::min(r0, r);
            c1 = std::max(c1, c);
            r1 = std::max(r1, r);
        }
    }
    noteChangedArea(c0, r0, c1, r1);
}

// A word that found no crossing: when, and with how many placed words.
// What the search reads of the new word: its letters folded, their bits, and for A..Z the
// positions of each (for words of up to 64 letters).
struct WordShape {
    QString word; // as it was given
    QVarLengthArray<char16_t, 32> letters;
    QVarLengthArray<quint32, 32> letterBits;
    quint32 mask = 0;
    quint64 at[26] = {};
    // By the side rule: the letters of the middle, the first and the last letter, and whether
    // the search may go by them (a word of up to 64 letters, all in A..Z).
    quint32 middle = 0, first = 0, last = 0;
    bool bySides = false;

    void of(const QString& text)
    {
        word = text;
        const int L = static_cast<int>(text.length());
        letters.resize(L);
        letterBits.resize(L);
        mask = 0;
        std::fill(std::begin(at), std::end(at), quint64(0));
        for (int i = 0; i < L; ++i) {
            letters[i] = fold(text.at(i));
            letterBits[i] = letterBit(letters[i]);
            mask |= letterBits[i];
            if (i < 64 && letters[i] >= 'A' && letters[i] <= 'Z')
                at[letters[i] - 'A'] |= quint64(1) << i;
        }
        middle = first = last = 0;
        for (int i = 1; i + 1 < L; ++i)
            middle |= letterBits[i];
        if (L >= 2) {
            first = letterBits[0];
            last = letterBits[L - 1];
        }
        bySides = L >= 2 && L <= 64 && (mask >> 31) == 0;
    }
};

struct Failure {
    WordShape shape; // the word's letters: all the search reads of it
    quint64 at = 0;
    Integer placed = 0;
    // The oldest placed word that offered the word a candidate inside the grid (0: none
    // known): it set `pdir` at the end of that search.
    Integer pdirBy = 0;
};
Failure g_failure[201]; // by position in `ulist`

bool usable(const Failure& f, const QVarLengthArray<char16_t, 32>& letters)
{
    return f.at != 0 && f.at >= g_validFrom && f.at >= g_forgotten && (&f.shape.letters == &letters || f.shape.letters == letters);
}

// True when a cell changed since `since` inside the rectangle.
bool changedSince(quint64 since, Integer c0, Integer r0, Integer c1, Integer r1)
{
    for (auto it = g_changed.rbegin(); it != g_changed.rend() && it->at > since; ++it)
        if (it->c0 <= c1 && it->c1 >= c0 && it->r0 <= r1 && it->r1 >= r0)
            return true;
    return false;
}

// ---- the positions of the placed words that can still be crossed ----
//
// A crossing cell that holds a letter needs both its neighbours along the new word empty
// (or the grid's edge): a letter beside it either lies on the new word's own run, where it
// cannot be, or extends the new word; and a crossing cell outside the grid never fits.
// Positions failing that are refused by the fit test whatever the new word is, so the
// search need not look at them. The new word's letters beside such a crossing then lie on
// empty cells, whose own neighbours across the word must be empty too: that decides which
// positions may have a letter of the new word before or after them. Kept for the grid as
// last seen and worked out again beside each change.

// A set of placed words, by index.
struct WordSet {
    quint64 w[4] = {};
    void add(Integer m) { w[m >> 6] |= quint64(1) << (m & 63); }
    bool has(Integer m) const { return (w[m >> 6] >> (m & 63)) & 1; }
};

quint64 g_open[201]; // bit k: position k + 1 of the placed word may be crossed
quint64 g_openBefore[201]; // of those, the ones a letter of the new word may precede
quint64 g_openAfter[201]; // and the ones a letter of the new word may follow
quint32 g_openMask[201]; // the letters at the open positions
// The letters at the open positions a middle letter of the new word may take (both sides
// free), its first letter (the side after free) and its last letter (the side before free).
quint32 g_openInside[201], g_openFirst[201], g_openLast[201];
quint64 g_openAt = 0; // the change count they were worked out at
Integer g_openWords = -1;
WordSet g_lettersOpen[32]; // by letter bit: the placed words with that letter at an open position
// The same by the side rule: the placed words that may take that letter in the new word's
// middle, as its first letter, as its last.
WordSet g_lettersInside[32], g_lettersFirst[32], g_lettersLast[32];

// Moves placed word m in one index from the letters `was` to the letters `now`: only the
// letters that differ are touched, and most changes leave a word's letters as they were.
inline void reindex(WordSet* sets, quint32& was, quint32 now, Integer m)
{
    const quint64 bit = quint64(1) << (m & 63);
    for (quint32 gone = was & ~now; gone != 0; gone &= gone - 1)
        sets[std::countr_zero(gone)].w[m >> 6] &= ~bit;
    for (quint32 added = now & ~was; added != 0; added &= added - 1)
        sets[std::countr_zero(added)].w[m >> 6] |= bit;
    was = now;
}

void indexOpen(Integer m, quint32 mask, quint32 inside, quint32 first, quint32 last)
{
    reindex(g_lettersOpen, g_openMask[m], mask, m);
    reindex(g_lettersInside, g_openInside[m], inside, m);
    reindex(g_lettersFirst, g_openFirst[m], first, m);
    reindex(g_lettersLast, g_openLast[m], last, m);
}

// The open positions of placed word m on the grid as seen.
void workOutOpenOf(Integer m)
{
    const auto& code = g_seen.code;
    const FoldedWord& f = g_folded[m];
    if (!f.positionsKnown) {
        g_open[m] = g_openBefore[m] = g_openAfter[m] = ~quint64(0);
        indexOpen(m, f.mask, f.mask, f.mask, f.mask);
        return;
    }
    const bool placedDown = f.d == 1;
    quint64 open = 0, openBefore = 0, openAfter = 0;
    quint32 mask = 0, inside = 0, first = 0, last = 0;
    const int P = static_cast<int>(f.letters.size());
    const Integer line = placedDown ? f.x : f.y, from = placedDown ? f.y : f.x;
    const Integer lines = placedDown ? xzone : yzone, edge = placedDown ? yzone : xzone;
    if (line >= 1 && line <= lines && from >= 1 && from <= 25) {
        // The same rules on the word's line at once: bit j of a mask is the cell j along it.
        const quint32* along = placedDown ? g_seen.filledInColumn : g_seen.filledInRow;
        const quint32 self = along[line];
        const quint32 lo = line > 1 ? along[line - 1] : 0, hi = line < lines ? along[line + 1] : 0;
        const quint32 inGrid = ((quint32(2) << edge) - 1) & ~quint32(1);
        // Cells beside j on a side line, one before and one after along: filled ones keep
        // the new word's letters off that side of a crossing at j.
        auto diagonal = [edge](quint32 side) { return ((side << 1) & ~quint32(3)) | ((side >> 1) & ((quint32(1) << edge) - 1)); };
        const quint32 can = inGrid & ~(self & (lo | hi));
        const quint64 positions = P >= 64 ? ~quint64(0) : (quint64(1) << P) - 1;
        open = quint64(can >> from) & positions;
        openBefore = quint64((can & ~(self & diagonal(lo))) >> from) & positions;
        openAfter = quint64((can & ~(self & diagonal(hi))) >> from) & positions;
        for (quint64 bits = open; bits != 0; bits &= bits - 1) {
            const int k = std::countr_zero(bits);
            const quint32 bit = letterBit(f.letters[k]);
            const bool before = (openBefore >> k) & 1, after = (openAfter >> k) & 1;
            mask |= bit;
            if (before)
                last |= bit;
            if (after)
                first |= bit;
            if (before && after)
                inside |= bit;
        }
        g_open[m] = open;
        g_openBefore[m] = openBefore;
        g_openAfter[m] = openAfter;
        indexOpen(m, mask, inside, first, last);
        return;
    }
    for (int k = 0; k < P; ++k) {
        const Integer c = placedDown ? f.x : f.x + k;
        const Integer r = placedDown ? f.y + k : f.y;
        // A crossing outside the grid starts outside it or runs past its edge.
        bool can = c >= 1 && c <= xzone && r >= 1 && r <= yzone;
        bool before = true, after = true;
        if (can && code[c][r] != 0) {
            // The new word runs across a down word, down an across one.
            can = placedDown ? !((c > 1 && code[c - 1][r] != 0) || (c < xzone && code[c + 1][r] != 0))
                             : !((r > 1 && code[c][r - 1] != 0) || (r < yzone && code[c][r + 1] != 0));
            // Its letters beside the crossing then lie on empty cells, which must have
            // empty cells on both sides.
            if (can && placedDown) {
                before = c == 1 || ((r == 1 || code[c - 1][r - 1] == 0) && (r == yzone || code[c - 1][r + 1] == 0));
                after = c == xzone || ((r == 1 || code[c + 1][r - 1] == 0) && (r == yzone || code[c + 1][r + 1] == 0));
            } else if (can) {
                before = r == 1 || ((c == 1 || code[c - 1][r - 1] == 0) && (c == xzone || code[c + 1][r - 1] == 0));
                after = r == yzone || ((c == 1 || code[c - 1][r + 1] == 0) && (c == xzone || code[c + 1][r + 1] == 0));
            }
        }
        if (can) {
            const quint32 bit = letterBit(f.letters[k]);
            open |= quint64(1) << k;
            mask |= bit;
            if (before) {
                openBefore |= quint64(1) << k;
                last |= bit;
            }
            if (after) {
                openAfter |= quint64(1) << k;
                first |= bit;
            }
            if (before && after)
                inside |= bit;
        }
    }
    g_open[m] = open;
    g_openBefore[m] = openBefore;
    g_openAfter[m] = openAfter;
    indexOpen(m, mask, inside, first, last);
}

// Brings the open positions up to the grid as seen: after a change only the placed words
// beside a changed cell, and the new ones, are worked out again.
void workOutOpen(Integer n)
{
    if (g_openAt == g_changes && g_openWords == n)
        return;
    const bool anew = g_openWords < 0 || n < g_openWords || g_validFrom > g_openAt || g_forgotten > g_openAt;
    if (anew) {
        for (WordSet* sets : {g_lettersOpen, g_lettersInside, g_lettersFirst, g_lettersLast})
            for (int b = 0; b < 32; ++b)
                sets[b] = WordSet{};
        for (Integer m = 1; m <= 200; ++m)
            g_openMask[m] = g_openInside[m] = g_openFirst[m] = g_openLast[m] = 0;
        for (Integer m = 1; m <= n; ++m)
            workOutOpenOf(m);
    } else {
        for (Integer m = 1; m <= g_openWords; ++m) {
            const FoldedWord& f = g_folded[m];
            const Integer P = static_cast<Integer>(f.letters.size());
            const Integer c1 = f.d == 1 ? f.x : f.x + P - 1;
            const Integer r1 = f.d == 1 ? f.y + P - 1 : f.y;
            // Whether a position is open depends on the cells around it.
            if (f.stamp > g_openAt || changedSince(g_openAt, f.x - 1, f.y - 1, c1 + 1, r1 + 1))
                workOutOpenOf(m);
        }
        for (Integer m = g_openWords + 1; m <= n; ++m)
            workOutOpenOf(m);
    }
    g_openAt = g_changes;
    g_openWords = n;
}

// Bits lo..hi of a position mask (bit k: position k + 1), clipped to 0..63.
inline quint64 span(Integer lo, Integer hi)
{
    lo = std::max<Integer>(lo, 0);
    hi = std::min<Integer>(hi, 63);
    if (hi < lo)
        return 0;
    return (~quint64(0) >> (63 - hi)) & (~quint64(0) << lo);
}

// For a word of length L that failed at change count `at` with `placed` words placed: the
// older placed words that may offer it another answer now, newest first. A word changed
// since is looked at whole; for the others only the letters i and positions p whose
// crossing reads a cell changed since (`exact` when one changed area makes those bands the
// very candidates; with more, each candidate of the bands is checked).
struct Near {
    Integer m = 0;
    bool known = false;
    bool exact = false;
    bool banded = false; // iNear already lies within the letters that start inside the grid
    quint64 iNear = ~quint64(0), pNear = ~quint64(0);
    quint32 letters = ~quint32(0); // the letters at open positions of the bands
    // Of those, the ones a middle letter of the new word may take, its first and its last,
    // as by the side rule for the whole word.
    quint32 inside = ~quint32(0), first = ~quint32(0), last = ~quint32(0);
};
struct NearList {
    quint64 at = 0;
    int L = 0;
    Integer placed = 0;
    // Entries 0..count - 1; the storage beyond is kept for the next change.
    std::vector<Near> words;
    size_t count = 0;
    const Near* begin() const { return words.data(); }
    const Near* end() const { return words.data() + count; }
    // The side-rule letters of all its words together: a new word that takes none of them
    // has no candidate in the list.
    quint32 inside = 0, first = 0, last = 0;
};
// Lists kept for the present change; their storage is kept for the next, so that working
// them out again allocates little.
template <typename T>
struct KeptLists {
    std::vector<T> items;
    size_t used = 0;
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + used; }
    T& fresh()
    {
        if (used == items.size())
            items.emplace_back();
        return items[used++];
    }
};
KeptLists<NearList> g_nears;
quint64 g_nearsAt = 0;
Integer g_nearsWords = -1;

// What of the older placed words does not depend on the new word's length: for each word
// near a change, the changed areas whose bands of positions it has, with the least length
// whose letters reach them.
struct NearArea { // only the first `count` of a word's are set
    Integer least; // shortest new word whose letters reach the area
    Integer iLo, iHi; // its band of letters is iLo..iHi + L
    quint64 p; // its band of positions
    // The letters at the open positions of the band, and of those the ones a middle, first
    // and last letter of the new word may take (all for a word whose positions are not kept).
    quint32 letters, inside, first, last;
};
struct NearBase {
    Integer m = 0;
    bool changed = false; // the word itself changed: looked at whole
    int count = 0;
    NearArea area[8];
};
struct NearBases {
    quint64 at = 0;
    Integer placed = 0;
    int areaCount = 0;
    bool many = false;
    // Entries 0..count - 1, written in place (an entry is large); the storage is kept.
    std::vector<NearBase> words;
    size_t count = 0;
    const NearBase* begin() const { return words.data(); }
    const NearBase* end() const { return words.data() + count; }
};
KeptLists<NearBases> g_nearBases;

const NearBases& nearBases(quint64 at, Integer placed, Integer n)
{
    for (const NearBases& b : g_nearBases)
        if (b.at == at && b.placed == placed)
            return b;
    NearBases& b = g_nearBases.fresh();
    b.at = at;
    b.placed = placed;
    b.areaCount = 0;
    b.many = false;
    b.count = 0;
    const size_t most = static_cast<size_t>(std::max<Integer>(std::min(placed, n), 0));
    if (b.words.size() < most)
        b.words.resize(most);
    const ChangedArea* areas[8];
    for (auto it = g_changed.rbegin(); it != g_changed.rend() && it->at > at; ++it) {
        if (b.areaCount == 8) {
            b.many = true;
            break;
        }
        areas[b.areaCount++] = &*it;
    }
    for (Integer m = std::min(placed, n); m >= 1; --m) {
        const FoldedWord& f = g_folded[m];
        NearBase& w = b.words[b.count];
        w.m = m;
        w.changed = false;
        w.count = 0;
        if (f.stamp > at || b.many) {
            w.changed = f.stamp > at;
            ++b.count;
            continue;
        }
        const Integer X = f.x, Y = f.y, P = static_cast<Integer>(f.letters.size());
        for (int a = 0; a < b.areaCount; ++a) {
            const ChangedArea& A = *areas[a];
            NearArea near{};
            if (f.d == 1) {
                // Most areas lie away from the word: no band at all.
                if (A.r0 - 1 - Y > P - 1 || A.r1 + 1 - Y < 0)
                    continue;
                near.p = span(A.r0 - 1 - Y, A.r1 + 1 - Y);
                near.least = std::max(X - A.c1, A.c0 - X);
                near.iLo = X - A.c1 - 1;
                near.iHi = X - A.c0;
            } else {
                if (A.c0 - 1 - X > P - 1 || A.c1 + 1 - X < 0)
                    continue;
                near.p = span(A.c0 - 1 - X, A.c1 + 1 - X);
                near.least = std::max(Y - A.r1, A.r0 - Y);
                near.iLo = Y - A.r1 - 1;
                near.iHi = Y - A.r0;
            }
            if ((near.p & g_open[m]) == 0)
                continue;
            near.letters = near.inside = near.first = near.last = f.positionsKnown ? 0 : ~quint32(0);
            if (f.positionsKnown) {
                for (quint64 bits = g_open[m] & near.p; bits != 0; bits &= bits - 1) {
                    const int k = std::countr_zero(bits);
                    const quint32 bit = letterBit(f.letters[k]);
                    const bool before = (g_openBefore[m] >> k) & 1, after = (g_openAfter[m] >> k) & 1;
                    near.letters |= bit;
                    if (before)
                        near.last |= bit;
                    if (after)
                        near.first |= bit;
                    if (before && after)
                        near.inside |= bit;
                }
            }
            w.area[w.count++] = near;
        }
        if (w.count > 0)
            ++b.count;
    }
    return b;
}

const NearList& nearWords(quint64 at, int L, Integer placed, Integer n)
{
    if (g_nearsAt != g_changes || g_nearsWords != n) {
        g_nears.used = 0;
        g_nearBases.used = 0;
        g_nearsAt = g_changes;
        g_nearsWords = n;
    }
    // The list last asked for with this length is most often the one asked for again.
    static size_t lastOfLength[65] = {};
    const size_t hint = lastOfLength[std::clamp(L, 0, 64)];
    if (hint < g_nears.used) {
        const NearList& l = g_nears.items[hint];
        if (l.at == at && l.L == L && l.placed == placed)
            return l;
    }
    for (size_t k = 0; k < g_nears.used; ++k) {
        const NearList& l = g_nears.items[k];
        if (l.at == at && l.L == L && l.placed == placed) {
            lastOfLength[std::clamp(L, 0, 64)] = k;
            return l;
        }
    }
    lastOfLength[std::clamp(L, 0, 64)] = g_nears.used;
    NearList& l = g_nears.fresh();
    l.at = at;
    l.L = L;
    l.placed = placed;
    l.count = 0;
    l.inside = l.first = l.last = 0;
    const NearBases& bases = nearBases(at, placed, n);
    const quint64 allI = span(0, L - 1);
    if (l.words.size() < bases.count)
        l.words.resize(bases.count);
    for (const NearBase& base : bases) {
        const Integer m = base.m;
        const FoldedWord& f = g_folded[m];
        Near w;
        w.m = m;
        if (base.changed || bases.many) {
            // Looked at whole: any letter may find a candidate.
            w.known = !base.changed;
            l.inside = l.first = l.last = ~quint32(0);
            l.words[l.count++] = w;
            continue;
        }
        w.known = true;
        quint64 iNear = 0, pNear = 0;
        quint32 letters = 0, inside = 0, first = 0, last = 0;
        for (int a = 0; a < base.count; ++a) {
            const NearArea& A = base.area[a];
            if (L < A.least)
                continue;
            iNear |= span(A.iLo, A.iHi + L);
            pNear |= A.p;
            letters |= A.letters;
            inside |= A.inside;
            first |= A.first;
            last |= A.last;
        }
        // No area within reach of this length, or none of its letters open: no candidate.
        if (iNear == 0 || (f.positionsKnown && letters == 0))
            continue;
        iNear &= allI & (f.d == 1 ? span(f.x + L - xzone - 1, f.x - 1) : span(f.y + L - yzone - 1, f.y - 1));
        if (iNear == 0)
            continue;
        w.iNear = iNear;
        w.banded = true;
        w.pNear = pNear;
        if (f.positionsKnown) {
            if (letters == 0)
                continue;
            w.letters = letters;
            w.inside = inside;
            w.first = first;
            w.last = last;
        }
        w.exact = bases.areaCount == 1;
        l.inside |= w.inside;
        l.first |= w.first;
        l.last |= w.last;
        l.words[l.count++] = w;
    }
    return l;
}

// The search in its order, on the grid and placed words as seen. With `before` (the same
// word's last failure, the grid looked at since), a placed word whose crossings cannot have
// changed answer is passed over.
bool findCrossingSeen(Crossing& found, const Failure* before, const WordShape& shape, Integer& pdirBy)
{
    const auto& letters = shape.letters;
    const auto& letterBits = shape.letterBits;
    const quint32 wordMask = shape.mask;
    const quint64* wordAt = shape.at; // positions of each letter A..Z in the new word
    const int L = static_cast<int>(letters.size());
    const Integer n = totalwords;
    workOutOpen(n);

    // The candidates of placed word m, in their order.
    // Inlined: the searches call both for most placed words and candidates.
    auto crossings = [&](Integer m, const Near& near) __attribute__((always_inline)) {
        const quint32 common = g_openMask[m] & wordMask;
        const FoldedWord& placed = g_folded[m];
        const int P = static_cast<int>(placed.letters.size());
        const Integer X = placed.x, Y = placed.y;
        const bool placedDown = placed.d == 1;
        const bool known = near.known;
        // `sure`: the candidate is known to read a changed cell, or the word is looked at whole.
        // `fitsGrid`: the candidate is known to start inside the grid and to end by its edge.
        auto test = [&](int i, int p, bool sure, bool fitsGrid) __attribute__((always_inline)) {
            // A down word is crossed across, any other by a down word.
            const Integer dir = placedDown ? 2 : 1;
            const Integer x = placedDown ? X - (i - 1) : X + (p - 1);
            const Integer y = placedDown ? Y + (p - 1) : Y - (i - 1);
            if (!fitsGrid && (x < 1 || x > xzone || y < 1 || y > yzone))
                return false;
            Pace();
            // A crossing refused last time, none of whose cells changed, is refused again.
            if (known && !sure
                && !(dir == 1 ? changedSince(before->at, x - 1, y - 1, x + 1, y + L)
                              : changedSince(before->at, x - 1, y - 1, x + L, y + 1)))
                return false;
            if (!quickFitSeen(x, y, dir, letters.constData(), L, fitsGrid))
                return false;
            check = 0;
            pdir = dir;
            checkfit(x, y);
            if (check != 1)
                return false;
            found = Crossing{m, i, p, x, y, dir};
            return true;
        };
        const quint64 open = g_open[m];
        if (L <= 64 && placed.positionsKnown && (common >> 31) == 0) {
            // The candidates form rows and columns, letters i of the new word by positions p
            // of the placed word: those that start inside the grid and end by its edge, and
            // those reading a changed cell, lie in one band of each. The open positions lie
            // inside the grid, so every candidate of the bands fits it.
            const quint64 iBand = near.banded ? near.iNear
                                              : (placedDown ? span(X + L - xzone - 1, X - 1) : span(Y + L - yzone - 1, Y - 1)) & near.iNear;
            const bool sure = !known || near.exact;
            // Only the new word's letters that the placed word offers, in their order.
            quint64 sel = 0;
            for (quint32 bits = common; bits != 0; bits &= bits - 1)
                sel |= wordAt[std::countr_zero(bits)];
            sel &= iBand;
            const quint64 where = open & near.pNear;
            const quint64 whereBefore = where & g_openBefore[m], whereAfter = where & g_openAfter[m];
            const quint64 whereInside = whereBefore & whereAfter;
            for (; sel != 0; sel &= sel - 1) {
                const int i = std::countr_zero(sel) + 1;
                const quint64 at = i == 1 ? (L == 1 ? where : whereAfter) : i == L ? whereBefore : whereInside;
                for (quint64 bits = placed.at[letters[i - 1] - 'A'] & at; bits != 0; bits &= bits - 1)
                    if (test(i, std::countr_zero(bits) + 1, sure, true))
                        return true;
            }
            return false;
        }
        for (int i = 1; i <= L; ++i) {
            if ((common & letterBits[i - 1]) == 0)
                continue;
            const char16_t ch = letters[i - 1];
            if (placed.positionsKnown && ch >= 'A' && ch <= 'Z') {
                for (quint64 bits = placed.at[ch - 'A'] & open; bits != 0; bits &= bits - 1)
                    if (test(i, std::countr_zero(bits) + 1, false, false))
                        return true;
            } else {
                for (int at = 0; at < P; ++at)
                    if (placed.letters[at] == ch && (!placed.positionsKnown || (open >> at) & 1)
                        && test(i, at + 1, false, false))
                        return true;
            }
        }
        return false;
    };

    // Whether placed word m has an open position that one of the word's letters may take
    // by the side rule (the candidates of the other positions are refused anyway).
    const bool bySides = shape.bySides;
    auto mayCross = [&](Integer m) {
        if (!bySides)
            return (g_openMask[m] & wordMask) != 0;
        return ((g_openInside[m] & shape.middle) | (g_openFirst[m] & shape.first) | (g_openLast[m] & shape.last)) != 0;
    };
    // The same for a near word's bands only: its other positions are not candidates.
    auto mayCrossNear = [&](const Near& near) {
        if (!bySides)
            return mayCross(near.m);
        return ((near.inside & shape.middle) | (near.first & shape.first) | (near.last & shape.last)) != 0;
    };
    const Near whole;
    if (!before) {
        // The placed words with one of the word's letters at an open position it may take.
        WordSet look;
        auto add = [&look](const WordSet* sets, quint32 bits) {
            for (; bits != 0; bits &= bits - 1) {
                const WordSet& with = sets[std::countr_zero(bits)];
                for (int k = 0; k < 4; ++k)
                    look.w[k] |= with.w[k];
            }
        };
        if (bySides) {
            add(g_lettersInside, shape.middle);
            add(g_lettersFirst, shape.first);
            add(g_lettersLast, shape.last);
        } else {
            add(g_lettersOpen, wordMask);
        }
        for (int word = 3; word >= 0; --word)
            for (quint64 wbits = look.w[word]; wbits != 0;) {
                const int top = 63 - std::countl_zero(wbits);
                wbits &= ~(quint64(1) << top);
                const Integer m = word * 64 + top;
                if (m >= 1 && m <= n && crossings(m, whole))
                    return true;
            }
    } else {
        // The words placed since the failure, then the older ones a change may have opened.
        for (Integer m = n; m > before->placed && m >= 1; --m)
            if (mayCross(m) && crossings(m, whole))
                return true;
        const NearList& nears = nearWords(before->at, L, before->placed, n);
        if (!bySides || ((nears.inside & shape.middle) | (nears.first & shape.first) | (nears.last & shape.last)) != 0)
            for (const Near& near : nears)
                if ((near.letters & wordMask) != 0 && mayCrossNear(near) && crossings(near.m, near))
                    return true;
    }
    // No place: `pdir` is left as the last candidate inside the grid set it, that is by the
    // oldest placed word that offers one. When it and the words before it are as they were
    // at the word's last failure, it is the one that did then.
    pdirBy = 0;
    if (before && before->pdirBy >= 1 && before->pdirBy <= n) {
        bool same = true;
        for (Integer k = 1; k <= before->pdirBy && same; ++k)
            same = g_folded[k].stamp <= before->at;
        if (same) {
            pdirBy = before->pdirBy;
            pdir = g_folded[pdirBy].d == 1 ? 2 : 1;
            check = 0;
            return false;
        }
    }
    for (Integer m = 1; m <= n; ++m) {
        const FoldedWord& placed = g_folded[m];
        if ((placed.mask & wordMask) == 0)
            continue;
        const int P = static_cast<int>(placed.letters.size());
        const bool placedDown = placed.d == 1;
        const quint32 shared = placed.mask & wordMask;
        if (L <= 64 && placed.positionsKnown && (shared >> 31) == 0) {
            // Inside the grid: letters i in one band, positions p in another.
            const Integer X = placed.x, Y = placed.y;
            const quint64 iIn = placedDown ? span(X - xzone, X - 1) : span(Y - yzone, Y - 1);
            const quint64 pIn = placedDown ? span(1 - Y, yzone - Y) : span(1 - X, xzone - X);
            for (quint32 bits = shared; bits != 0; bits &= bits - 1) {
                const int c = std::countr_zero(bits);
                if ((wordAt[c] & iIn) != 0 && (placed.at[c] & pIn) != 0) {
                    pdir = placedDown ? 2 : 1;
                    check = 0;
                    pdirBy = m;
                    return false;
                }
            }
            continue;
        }
        for (int i = 1; i <= L; ++i) {
            const char16_t ch = letters[i - 1];
            for (int at = 0; at < P; ++at) {
                if (placed.letters[at] != ch)
                    continue;
                const Integer x = placedDown ? placed.x - (i - 1) : placed.x + at;
                const Integer y = placedDown ? placed.y + at : placed.y - (i - 1);
                if (x >= 1 && x <= xzone && y >= 1 && y <= yzone) {
                    pdir = placedDown ? 2 : 1;
                    check = 0;
                    pdirBy = m;
                    return false;
                }
            }
        }
    }
    check = 0;
    return false;
}

// The search in its order. With `before` (the same word's last failure, the grid looked at
// since), placed words whose crossings cannot have changed answer are passed over. `after`
// receives this search's failure.
bool findCrossing(Crossing& found, const Failure* before, Failure* after, bool looked)
{
    const QString& word = currword;
    takeFoldRule();
    // The word a failure remembers need not be read again; any other is read into the
    // failure to come when there is no earlier one to compare with, else into one kept
    // scratch shape (the searches do not nest).
    static WordShape scratch;
    const WordShape* shape = &scratch;
    // An unused word is most often the very text its failure was read from.
    auto sameText = [](const QString& a, const QString& b) {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    };
    if (before && before->at != 0 && sameText(before->shape.word, word)) {
        shape = &before->shape;
    } else if (!before && after) {
        after->shape.of(word);
        shape = &after->shape;
    } else {
        scratch.of(word);
    }
    const auto& letters = shape->letters;
    const auto& letterBits = shape->letterBits;
    const quint32 wordMask = shape->mask;
    const int L = static_cast<int>(letters.size());
    if (before && !usable(*before, letters))
        before = nullptr;
    // The retry looks at the grid and the placed words before each search (`looked`), so
    // until the search ends both may be read from what was seen.
    const bool seen = looked && g_seen.valid && xzone >= 1 && xzone <= 25 && yzone >= 1 && yzone <= 20
        && totalwords <= 200 && g_lookedWords >= totalwords;
    Integer pdirBy = 0;
    auto noted = [&] {
        if (after) {
            if (&after->shape != shape)
                after->shape = *shape;
            after->at = g_changes;
            after->placed = totalwords;
            after->pdirBy = pdirBy;
        }
    };
    if (seen) {
        if (findCrossingSeen(found, before, *shape, pdirBy))
            return true;
        noted();
        return false;
    }
    // Any other grid: every candidate in turn, on the grid itself.
    for (Integer m = totalwords; m >= 1; --m) {
        const FoldedWord& placed = folded(m);
        Pace();
        if ((placed.mask & wordMask) == 0)
            continue;
        const int P = static_cast<int>(placed.letters.size());
        const Integer X = listx(m), Y = listy(m);
        const bool placedDown = listd(m) == 1;
        auto tryAt = [&](int i, int p) {
            const Integer dir = placedDown ? 2 : 1;
            const Integer x = placedDown ? X - (i - 1) : X + (p - 1);
            const Integer y = placedDown ? Y + (p - 1) : Y - (i - 1);
            Pace();
            if (x < 1 || x > xzone || y < 1 || y > yzone)
                return false;
            check = 0;
            pdir = dir;
            if (!QuickFit(x, y, dir))
                return false;
            checkfit(x, y);
            if (check != 1)
                return false;
            found = Crossing{m, i, p, x, y, dir};
            return true;
        };
        for (int i = 1; i <= L; ++i) {
            const char16_t ch = letters[i - 1];
            if ((placed.mask & letterBits[i - 1]) == 0)
                continue;
            if (placed.positionsKnown && ch >= 'A' && ch <= 'Z') {
                for (quint64 bits = placed.at[ch - 'A']; bits != 0; bits &= bits - 1)
                    if (tryAt(i, std::countr_zero(bits) + 1))
                        return true;
            } else {
                for (int at = 0; at < P; ++at)
                    if (placed.letters[at] == ch && tryAt(i, at + 1))
                        return true;
            }
        }
    }
    check = 0;
    noted();
    return false;
}

} // namespace

bool FindCrossing(Crossing& found) { return findCrossing(found, nullptr, nullptr, false); }

namespace {

// The text of a cell holding one character. The common ones are made once and shared, so
// that laying and clearing a word allocates nothing.
QString oneCharacter(QChar c)
{
    static const auto shared = [] {
        std::vector<QString> all(256);
        for (int u = 0; u < 256; ++u)
            all[static_cast<size_t>(u)] = QString(QChar(static_cast<char16_t>(u)));
        return all;
    }();
    return c.unicode() < 256 ? shared[c.unicode()] : QString(c);
}

} // namespace

void LayWord(Integer x, Integer y, Integer dir, bool withClue)
{
    const Integer L = currword.length();
    for (Integer k = 0; k < L; ++k) {
        letter(dir == 1 ? x : x + k, dir == 1 ? y + k : y) = oneCharacter(currword.at(static_cast<qsizetype>(k)));
        Pace();
    }
    totalwords += 1;
    const Integer n = totalwords;
    listd(n) = dir;
    listx(n) = x;
    listy(n) = y;
    if (withClue)
        clist(n) = currentclue;
    list(n) = Cased(currword);
    noteLaid(x, y, dir, L);
}

FillSession::FillSession()
{
    if (g_sessionDepth++ == 0) {
        g_trusted = false;
        g_clueEntry.clear();
    }
}

FillSession::~FillSession()
{
    if (--g_sessionDepth == 0) {
        g_trusted = false;
        g_clueEntry.clear();
    }
}

QString UnusedTabCaption(Integer count)
{
    return App::kUnused() + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

ListsChange RetryChange(const RetryOutcome& out)
{
    ListsChange change;
    if (out.placed)
        change.placedCaption = WordListTabCaption();
    if (out.ran) {
        change.unused = true;
        change.unusedCaption = UnusedTabCaption(ucnt);
    }
    return change;
}

void KeepAsUnused()
{
    if (currword.trimmed().isEmpty())
        return;
    for (Integer k = 1; k <= ucnt; ++k)
        if (sameWord(ulist(k), currword, PrintLanguage))
            return;
    ucnt += 1;
    ulist(ucnt) = Cased(currword);
}

} // namespace fillcore

namespace {

using namespace fillcore;

// The two searches differ only in their failure report; neither tells the window, which
// the routine that called them refreshes once when it is done.
void crossingSearch(bool typed)
{
    search = 0;
    try {
        Crossing c;
        Failure now;
        // Within a session the grid is looked at once; from then on the seen cells and letters
        // stay current (only the newest placed words need folding), so the search may read them.
        const bool looked = g_sessionDepth > 0;
        if (looked)
            lookAtGrid();
        if (findCrossing(c, nullptr, &now, looked)) {
            reolet = c.p + 1;
            renlet = c.i;
            relnum = c.m;
            LayWord(c.x, c.y, c.dir, true);
            RetryUnused();
            return;
        }
        if (currword.trimmed().isEmpty())
            return;
        ucnt += 1;
        ulist(ucnt) = Cased(currword);
        // The search changed nothing: the look notes only the words placed since.
        lookAtGrid();
        now.at = g_changes;
        g_failure[ucnt] = std::move(now);
    } catch (const platform::NilObjectError&) {
        if (!typed)
            platform::setArrowCursor();
        ReportFillError(typed ? QStringLiteral("(VP Code 3)") : QStringLiteral("(4)"));
    } catch (const platform::IndexError&) {
        if (!typed)
            platform::setArrowCursor();
        ReportFillError(typed ? QStringLiteral("(VP Code 3)") : QStringLiteral("(4)"));
    }
}

} // namespace

void Searchwords(Integer index)
{
    (void)index;
    crossingSearch(true);
}

void Searchwords2(Integer index)
{
    (void)index;
    crossingSearch(false);
}

namespace {

QString clueOf(const QString& word)
{
    if (g_sessionDepth > 0) {
        auto it = g_clueEntry.constFind(word);
        if (it == g_clueEntry.constEnd()) {
            // Texts equal without regard to case are equally long, which is cheap to ask first.
            Integer entry = 0;
            for (Integer k = 1; k <= wcnt && entry == 0; ++k) {
                const QString& candidate = words(k);
                if (candidate.size() == word.size() && candidate.compare(word, Qt::CaseInsensitive) == 0)
                    entry = k;
            }
            it = g_clueEntry.insert(word, entry);
        }
        return *it == 0 ? QString() : clues(*it);
    }
    for (Integer k = 1; k <= wcnt; ++k)
        if (words(k).compare(word, Qt::CaseInsensitive) == 0)
            return clues(k);
    return QString();
}

} // namespace

namespace fillcore {

RetryOutcome RetryUnused()
{
    RetryOutcome out;
    if (ucnt < 1)
        return out;
    out.ran = true;
    usearch = 1;
    lookAtGrid();
    for (Integer j = 1; j <= ucnt; ++j) {
        currword = ulist(j);
        // A step per word: a search that tests no candidate still walks the placed words.
        Pace();
        Crossing c;
        Failure& remembered = g_failure[j];
        // A failure is noted over the one it was searched with.
        const bool found = findCrossing(c, &remembered, &remembered, true);
        if (found)
            remembered = Failure{};
        // The clue is looked up for a word that is placed and for the last word of the pass
        // (whose clue is left in `currentclue`). A word without an entry in the list has no
        // clue: it must not inherit the one of the word tried before it.
        if (found || j == ucnt)
            currentclue = clueOf(currword);
        if (!found) {
            usearch = 0;
            continue;
        }
        // Same form of the resume point as the crossing search, so that Relocate continues
        // from this crossing whichever search laid the word.
        relnum = c.m;
        renlet = c.i;
        reolet = c.p + 1;
        LayWord(c.x, c.y, c.dir, true);
        lookAtGrid();
        const Letters::CaseRule rule = puzzleCase(PrintLanguage);
        const QString upper = Letters::upperLetters(currword, rule);
        for (Integer i = 1; i <= ucnt; ++i) {
            if (Letters::upperLetters(ulist(i), rule) == upper) {
                for (Integer k = i; k < ucnt; ++k) {
                    ulist(k) = ulist(k + 1);
                    g_failure[k] = std::move(g_failure[k + 1]);
                }
                g_failure[ucnt] = Failure{};
                ulist(ucnt).clear();
                ucnt -= 1;
                break;
            }
        }
        out.placed = true;
    }
    return out;
}

} // namespace fillcore

void tryunusedwords()
{
    FillSession session;
    const RetryOutcome out = RetryUnused();
    fillView().listsChanged(RetryChange(out));
}

} // namespace Globals
