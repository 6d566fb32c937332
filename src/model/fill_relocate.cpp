// Removing the last placed word, and laying it again at its next possible crossing.
#include "model/fill.h"

#include "model/casing.h"
#include "model/fillview.h"
#include "model/messages.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/eventloop.h"
#include "text/app.h"

#include <vector>

namespace Globals {

namespace {

using namespace fillcore;

struct RemovedWord {
    QString word;
    QString clue;
    Integer x = 0, y = 0, dir = 0;
};
RemovedWord g_removed;

// One candidate of the relocation order: placed word m, letter n of the word, position g.
struct Candidate {
    Integer m, n, g;
};

bool atOrAfter(const Candidate& c, Integer m, Integer n, Integer g)
{
    if (c.m != m)
        return c.m > m;
    if (c.n != n)
        return c.n > n;
    return c.g >= g;
}

void finishRelocation()
{
    FillView& view = fillView();
    view.listsChanged(ListsChange{});
    view.repaintGrid();
    view.focus(ViewFocus::WordEntry);
    gsavecrossword = true;
}

} // namespace

void EmptyWordCells(const QString& word, Integer x, Integer y, Integer dir)
{
    Integer c = x, r = y;
    for (Integer k = 1; k <= word.length(); ++k) {
        bool empty = false;
        if (dir == 1) {
            if (c > 1 && c < xzone)
                empty = letter(c - 1, r).isEmpty() && letter(c + 1, r).isEmpty();
            else if (c == 1)
                empty = letter(2, r).isEmpty();
            else if (c == xzone)
                empty = letter(c - 1, r).isEmpty();
        } else {
            if (r > 1 && r < yzone)
                empty = letter(c, r - 1).isEmpty() && letter(c, r + 1).isEmpty();
            else if (r == 1)
                empty = letter(c, 2).isEmpty();
            else if (r == yzone)
                empty = letter(c, r - 1).isEmpty();
        }
        if (empty)
            letter(c, r).clear();
        if (dir == 1)
            ++r;
        else
            ++c;
    }
}

void RememberRemovedWord(const QString& word, Integer x, Integer y, Integer dir, const QString& clue)
{
    g_removed = RemovedWord{word, clue, x, y, dir};
}

void moveold(Integer n)
{
    if (totalwords < 2) {
        MessageOkCancel(App::kDeleteError(), App::kDeleteError1(), QString());
        return;
    }
    const QString word = list(n);
    EmptyWordCells(word, listx(n), listy(n), listd(n));
    platform::setWaitCursor();

    // Only the first matching entry leaves the word list, so a word entered twice keeps
    // its other entry and the list stays gap-free.
    for (Integer k = 1; k <= wcnt; ++k) {
        if (sameWord(words(k), word, PrintLanguage)) {
            for (Integer j = k; j < wcnt; ++j) {
                words(j) = words(j + 1);
                clues(j) = clues(j + 1);
            }
            words(wcnt).clear();
            clues(wcnt).clear();
            wcnt -= 1;
            break;
        }
    }

    list(n).clear();
    clist(n).clear();
    listd(n) = 0;
    listx(n) = 0;
    listy(n) = 0;
    totalwords -= 1;
    FillSession session;
    ListsChange change = RetryChange(RetryUnused());
    change.placedCaption = WordListTabCaption();
    fillView().listsChanged(change);
    gsavecrossword = true;
    platform::setArrowCursor();
}

void relosearch2()
{
    if (relnum < 1 || relnum > totalwords) {
        relnum = 1;
        renlet = 0;
        reolet = 1;
    }
    const QString word = currword;
    const Integer L = word.length();

    // Every crossing in relocation order: placed words by rising index, the word's letters
    // in order, each letter's occurrences from left to right.
    std::vector<Candidate> order;
    for (Integer m = 1; m <= totalwords; ++m) {
        // In capitals, as the word's letters are (a list in small letters holds ı for I).
        const QString placed = upperWord(list(m), PrintLanguage);
        for (Integer n = 1; n <= L; ++n) {
            const QChar ch = word.at(static_cast<int>(n - 1));
            for (int at = static_cast<int>(placed.indexOf(ch, 0, Qt::CaseInsensitive)); at >= 0;
                 at = static_cast<int>(placed.indexOf(ch, at + 1, Qt::CaseInsensitive)))
                order.push_back(Candidate{m, n, at + 1});
        }
    }

    // Resume at the saved position: the same letter from `reolet` on, then the later ones,
    // wrapping round once to end at the crossing the word had.
    size_t first = 0;
    while (first < order.size() && !atOrAfter(order[first], relnum, renlet, reolet))
        ++first;
    for (size_t step = 0; step < order.size(); ++step) {
        const Candidate& c = order[(first + step) % order.size()];
        Integer x = 0, y = 0, dir = 0;
        CrossingStart(listx(c.m), listy(c.m), listd(c.m), c.n, c.g, x, y, dir);
        if (x >= 1 && x <= xzone && y >= 1 && y <= yzone) {
            check = 0;
            pdir = dir;
            checkfit(x, y);
            if (check == 1) {
                relnum = c.m;
                renlet = c.n;
                reolet = c.g + 1;
                LayWord(x, y, dir, false);
                Oldir = dir;
                finishRelocation();
                return;
            }
        }
        fillcore::Pace();
    }

    // No crossing accepts the word (it crossed nothing): it goes back where it stood.
    if (!word.isEmpty() && sameWord(g_removed.word, word, PrintLanguage) && g_removed.dir != 0) {
        pdir = g_removed.dir;
        LayWord(g_removed.x, g_removed.y, g_removed.dir, false);
        Oldir = g_removed.dir;
        g_removed = RemovedWord{};
        finishRelocation();
        return;
    }
    // Nowhere to put it back: keep it visible among the unused words.
    KeepAsUnused();
    ListsChange change;
    change.unused = true;
    change.unusedCaption = UnusedTabCaption(ucnt);
    fillView().listsChanged(change);
}

} // namespace Globals
