// Word orders: the input list shuffled, or sorted by length or alphabetically, each clue
// moving with its word, and the crossword rebuilt from the new order.
#include "files/documentwindow.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/random.h"
#include "wordlists/listcommands.h"
#include "wordlists/listrules.h"

namespace WordLists {

namespace {

std::vector<WordLists::Entry> takeList()
{
    using namespace Globals;
    std::vector<WordLists::Entry> out;
    for (Integer i = 1; i <= wcnt; ++i)
        out.push_back({words(i), clues(i)});
    return out;
}

void putList(const std::vector<WordLists::Entry>& list)
{
    using namespace Globals;
    for (size_t i = 0; i < list.size(); ++i) {
        words(static_cast<Integer>(i) + 1) = list[i].word;
        clues(static_cast<Integer>(i) + 1) = list[i].clue;
    }
}

void rebuild()
{
    using namespace Globals;
    regen = 1;
    resetwords();
    relnum = totalwords;
    pick = totalwords;
    // The tables are the puzzle; a window, when there is one, shows the rebuilt crossword.
    if (DocumentWindow::exists()) {
        DocumentWindow& w = DocumentWindow::instance();
        w.showText(DocumentWindow::Field::Clue, clist(totalwords));
        w.redraw(DocumentWindow::View::Grid);
    }
    gsavecrossword = true;
}

} // namespace

void wordRandom()
{
    using namespace Globals;
    const Integer n = wcnt;
    if (n <= 0)
        return;
    // The second grid's tables are left as they are: a regenerated crossword does not touch
    // the find-a-word or clueless puzzle built beside it.
    ranlist.redim(n);
    for (Integer i = 0; i <= n; ++i)
        ranlist(i) = i;
    for (Integer i = n; i > 0; --i) {
        const Integer j = platform::random().InRange(0, i);
        std::swap(ranlist(i), ranlist(j));
    }
    for (Integer k = 1; k <= n; ++k) {
        if (ranlist(k) == 0) {
            ranlist(k) = ranlist(0);
            ranlist(0) = 0;
        }
    }
    std::vector<WordLists::Entry> shuffled;
    for (Integer l = 1; l <= n; ++l)
        shuffled.push_back({words(ranlist(l)), clues(ranlist(l))});
    putList(shuffled);
    rebuild();
}

void wordLength(qint64 order)
{
    if (Globals::wcnt <= 0)
        return;
    platform::setWaitCursor();
    auto list = takeList();
    WordLists::orderByLength(list, static_cast<int>(order));
    putList(list);
    rebuild();
    platform::setArrowCursor();
}

void wordAlpha(qint64 order)
{
    if (Globals::wcnt <= 0)
        return;
    platform::setWaitCursor();
    auto list = takeList();
    WordLists::orderAlpha(list, static_cast<int>(order));
    putList(list);
    rebuild();
    platform::setArrowCursor();
}

void wordLengthSortBigSmall(qint64 order)
{
    (void)order; // longest first whatever is asked
    wordLength(1);
}

} // namespace WordLists
