#include "dictdata/dicthandover.h"

#include "dictdata/adictionary.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/letters.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace DictHandOver {

QString DefinitionOf(const QString& word)
{
    return platform::deref(Globals::myDictionary, "dictionary").GetDefinition(word);
}

void EmptySecondList()
{
    using namespace Globals;
    for (Integer i = 0; i <= flist.ubound(); ++i) {
        flist.at(i).clear();
        fwords.at(i).clear();
        fclues.at(i).clear();
    }
}

void SetSecondList(const QStringList& words, const QStringList& clues, Placed placed)
{
    using namespace Globals;
    // A word no cell can hold (a loose accent or jamo, a character beyond the Basic
    // Multilingual Plane, a control or layout character) is left out here as every list
    // reader leaves it out, whichever way it came in. Composing has made every other kind of
    // space a blank; the list readers and the dictionary's search leave out and name a word
    // with one (TABLE TOP) before it comes here.
    QStringList kept, keptClues;
    for (qsizetype k = 0; k < words.size() && kept.size() < fwords.ubound(); ++k) {
        const QString word = Letters::composed(words.at(k));
        if (Letters::holdsNonCellCharacter(word))
            continue;
        kept << word;
        keptClues << (k < clues.size() ? clues.at(k) : QString());
    }
    for (Integer i = 0; i <= fwords.ubound(); ++i) {
        fwords.at(i).clear();
        fclues.at(i).clear();
        if (placed == Placed::Yes)
            flist.at(i).clear();
    }
    const Integer n = kept.size();
    for (Integer k = 1; k <= n; ++k) {
        fwords.at(k) = kept.at(k - 1);
        fclues.at(k) = keptClues.at(k - 1);
        if (placed == Placed::Yes)
            flist.at(k) = kept.at(k - 1);
    }
    fwcnt = n;
    if (placed == Placed::Yes)
        ftotalwords = n;
}

void OrderLongestFirst()
{
    using namespace Globals;
    std::vector<std::pair<QString, QString>> entries;
    for (Integer i = 1; i <= wcnt; ++i)
        entries.emplace_back(words.at(i), clues.at(i));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.length() > b.first.length(); });
    for (Integer i = 1; i <= wcnt; ++i) {
        words.at(i) = entries[static_cast<size_t>(i - 1)].first;
        clues.at(i) = entries[static_cast<size_t>(i - 1)].second;
        platform::yieldToEventLoop();
    }
}

void ShuffleWords()
{
    using namespace Globals;
    ranlist.redim(wcnt);
    ranlist.at(0) = 0;
    for (Integer i = 1; i <= wcnt; ++i) {
        ranlist.at(i) = i;
        platform::yieldToEventLoop();
    }
    // Fisher-Yates over the whole table, entry 0 included: every order is equally likely.
    for (Integer i = wcnt; i > 0; --i) {
        const Integer j = platform::random().InRange(0, i);
        std::swap(ranlist.at(i), ranlist.at(j));
    }
    // The 0 that landed among 1..wcnt takes the value that landed in entry 0.
    for (Integer j = 1; j <= wcnt; ++j) {
        if (ranlist.at(j) == 0) {
            ranlist.at(j) = ranlist.at(0);
            ranlist.at(0) = 0;
        }
        platform::yieldToEventLoop();
    }
    // Entry k takes the word that the permutation names. (Swapping k with its entry in turn
    // would not keep the order uniform: some words could then never come first.)
    std::vector<std::pair<QString, QString>> before;
    for (Integer i = 1; i <= wcnt; ++i)
        before.emplace_back(words.at(i), clues.at(i));
    for (Integer k = 1; k <= wcnt; ++k) {
        const auto& from = before.at(static_cast<size_t>(ranlist.at(k) - 1));
        words.at(k) = from.first;
        clues.at(k) = from.second;
        platform::yieldToEventLoop();
    }
}

void OrderByPlacement()
{
    switch (Globals::wordplacement) {
    case 0: ShuffleWords(); break;
    case 1: OrderLongestFirst(); break;
    default: break; // the found order
    }
}

} // namespace DictHandOver
