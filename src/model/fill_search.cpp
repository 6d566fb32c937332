// The crossing search that lays every word after the first, and the retry of the words that
// found no place.
#include "model/fill.h"

#include "mainwindow/mainwindow1.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "text/app.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>

namespace Globals {

namespace fillcore {

QString Cased(const QString& word) { return lettercase == 1 ? word.toUpper() : word.toLower(); }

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

// Letters are matched without regard to case.
inline char16_t fold(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= 'a' && u <= 'z') ? static_cast<char16_t>(u - 32) : u;
    return c.toCaseFolded().unicode();
}

// A cell holds the letter when it is that one character, whatever its case.
inline bool holds(const QString& cell, char16_t folded)
{
    return cell.size() == 1 && fold(cell.at(0)) == folded;
}

inline bool emptyAt(Integer c, Integer r) { return letter(c, r).isEmpty(); }

} // namespace

void Pace()
{
    static int steps = 0;
    if (++steps >= 64) {
        steps = 0;
        platform::yieldToEventLoop();
    }
}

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
    auto letterAt = [&w](Integer i) { return fold(w.at(static_cast<int>(i - 1))); };

    const bool firstIsCrossing = holds(letter(x, y), letterAt(1));
    if (down) {
        if (y > 1 && !emptyAt(x, y - 1))
            return false;
        if (!firstIsCrossing && ((x > 1 && !emptyAt(x - 1, y)) || (x < xzone && !emptyAt(x + 1, y))))
            return false;
    } else {
        if (x > 1 && !emptyAt(x - 1, y))
            return false;
        if (!firstIsCrossing && ((y > 1 && !emptyAt(x, y - 1)) || (y < yzone && !emptyAt(x, y + 1))))
            return false;
    }

    Integer c = x, r = y;
    for (Integer i = 1; i <= L; ++i) {
        if (c > 25 || r > 20)
            break;
        const QString& cell = letter(c, r);
        const bool crossing = holds(cell, letterAt(i));
        if (i >= 2 && !crossing) {
            if (down) {
                if ((c != 1 && !emptyAt(c - 1, r)) || (c != xzone && !emptyAt(c + 1, r)))
                    return false;
            } else if ((r != 1 && !emptyAt(c, r - 1)) || (r != yzone && !emptyAt(c, r + 1))) {
                return false;
            }
        }
        if (crossing) {
            if (down ? (r != yzone && !emptyAt(c, r + 1)) : (c != xzone && !emptyAt(c + 1, r)))
                return false;
        } else if (!cell.isEmpty()) {
            return false;
        }
        if (down)
            ++r;
        else
            ++c;
    }

    const Integer afterC = down ? x : x + L;
    const Integer afterR = down ? y + L : y;
    return !(afterC >= 1 && afterC <= xzone && afterR >= 1 && afterR <= yzone && !emptyAt(afterC, afterR));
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
};
FoldedWord g_folded[201];

const FoldedWord& folded(Integer m)
{
    const QString& text = list(m);
    FoldedWord& f = g_folded[m];
    if (f.source.constData() != text.constData() || f.source.size() != text.size()) {
        f.source = text;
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
    }
    return f;
}

} // namespace

bool FindCrossing(Crossing& found)
{
    const QString& word = currword;
    const int L = static_cast<int>(word.length());
    QVarLengthArray<char16_t, 32> letters(L);
    quint32 wordMask = 0;
    for (int i = 0; i < L; ++i) {
        letters[i] = fold(word.at(i));
        wordMask |= letterBit(letters[i]);
    }
    for (Integer m = totalwords; m >= 1; --m) {
        const FoldedWord& placed = folded(m);
        Pace();
        if ((placed.mask & wordMask) == 0)
            continue;
        const int P = static_cast<int>(placed.letters.size());
        const Integer X = listx(m), Y = listy(m);
        const bool placedDown = listd(m) == 1;
        // One candidate: letter i of the new word on position p of the placed word.
        auto tryAt = [&](int i, int p) {
            // A down word is crossed across, any other by a down word.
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
            if ((placed.mask & letterBit(ch)) == 0)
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
    return false;
}

void LayWord(Integer x, Integer y, Integer dir, bool withClue)
{
    const Integer L = currword.length();
    for (Integer k = 0; k < L; ++k) {
        letter(dir == 1 ? x : x + k, dir == 1 ? y + k : y) = currword.mid(static_cast<int>(k), 1);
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
}

QString UnusedTabCaption(Integer count)
{
    return App::kUnused() + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
}

void RefillUnusedList()
{
    platform::ListBox& box = *MainWindow1::instance().ListBox2;
    box.DeleteAllRows();
    for (Integer k = 1; k <= ucnt; ++k)
        box.AddRow(ulist(k));
}

void RefillPlacedList()
{
    platform::ListBox& box = *MainWindow1::instance().ListBox1;
    box.DeleteAllRows();
    for (Integer k = 1; k <= totalwords; ++k)
        box.AddRow(list(k));
}

void KeepAsUnused()
{
    if (currword.trimmed().isEmpty())
        return;
    for (Integer k = 1; k <= ucnt; ++k)
        if (ulist(k).compare(currword, Qt::CaseInsensitive) == 0)
            return;
    ucnt += 1;
    ulist(ucnt) = Cased(currword);
}

} // namespace fillcore

namespace {

using namespace fillcore;

// The two searches differ only in how much of the window they refresh and in their
// failure report.
void crossingSearch(bool refreshWindow)
{
    search = 0;
    try {
        Crossing c;
        if (FindCrossing(c)) {
            reolet = c.p + 1;
            renlet = c.i;
            relnum = c.m;
            LayWord(c.x, c.y, c.dir, true);
            MainWindow1& w = MainWindow1::instance();
            if (refreshWindow)
                w.ListBox1->AddRow(list(totalwords));
            tryunusedwords();
            if (refreshWindow)
                w.TabPanel1->SetCaption(0, WordListTabCaption());
            return;
        }
        if (currword.trimmed().isEmpty())
            return;
        ucnt += 1;
        ulist(ucnt) = Cased(currword);
        if (refreshWindow) {
            MainWindow1& w = MainWindow1::instance();
            w.TabPanel1->SetCaption(1, UnusedTabCaption(w.ListBox2->ListCount() + 1));
            w.ListBox2->InsertRow(w.ListBox2->ListIndex(), currword, 0);
        }
    } catch (const platform::NilObjectError&) {
        if (!refreshWindow)
            platform::setArrowCursor();
        ReportFillError(refreshWindow ? QStringLiteral("(VP Code 3)") : QStringLiteral("(4)"));
    } catch (const platform::IndexError&) {
        if (!refreshWindow)
            platform::setArrowCursor();
        ReportFillError(refreshWindow ? QStringLiteral("(VP Code 3)") : QStringLiteral("(4)"));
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
    for (Integer k = 1; k <= wcnt; ++k)
        if (words(k).compare(word, Qt::CaseInsensitive) == 0)
            return clues(k);
    return QString();
}

} // namespace

void tryunusedwords()
{
    if (ucnt < 1)
        return;
    MainWindow1& w = MainWindow1::instance();
    usearch = 1;
    for (Integer j = 1; j <= ucnt; ++j) {
        currword = ulist(j);
        Crossing c;
        const bool found = FindCrossing(c);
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
        const QString upper = currword.toUpper();
        for (Integer i = 1; i <= ucnt; ++i) {
            if (ulist(i).toUpper() == upper) {
                for (Integer k = i; k < ucnt; ++k)
                    ulist(k) = ulist(k + 1);
                ulist(ucnt).clear();
                ucnt -= 1;
                break;
            }
        }
        w.ListBox1->AddRow(list(totalwords));
        w.TabPanel1->SetCaption(0, WordListTabCaption());
    }
    RefillUnusedList();
    w.TabPanel1->SetCaption(1, UnusedTabCaption(ucnt));
}

} // namespace Globals
