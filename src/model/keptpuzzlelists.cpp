#include "model/keptpuzzlelists.h"

namespace Globals {

namespace {

// `f` on each kept value with the shared property it keeps: the one list that both taking and
// putting back walk, so that neither can miss a value the other has.
template <class K, class F>
void eachKeptPuzzleList(K& k, F f)
{
    f(k.words, words), f(k.clues, clues), f(k.list, list), f(k.clist, clist), f(k.ulist, ulist);
    f(k.listx, listx), f(k.listy, listy), f(k.listd, listd);
    f(k.wcnt, wcnt), f(k.totalwords, totalwords), f(k.ucnt, ucnt);
    f(k.gsavecrossword, gsavecrossword), f(k.srego, srego);
}

} // namespace

KeptPuzzleLists KeptPuzzleLists::now()
{
    KeptPuzzleLists k;
    eachKeptPuzzleList(k, [](auto& kept, const auto& shared) { kept = shared; });
    return k;
}

void KeptPuzzleLists::putBack() const
{
    eachKeptPuzzleList(*this, [](const auto& kept, auto& shared) { shared = kept; });
}

} // namespace Globals
