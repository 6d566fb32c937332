#pragma once
// What the dictionary's hand-overs do to the shared word tables, with no window: the
// definition of a found word, the second grid's lists and the word orders. The windows' side
// (the found list, the refresh of the main window, the print dialogs) is
// dictionary/handoverwindows.h.
#include "model/globals.h"

#include <QString>
#include <QStringList>

namespace DictHandOver {

// The definition of a word in the open dictionary (a missing dictionary throws NilObjectError).
QString DefinitionOf(const QString& word);
// Empties every entry (0 to 200) of the second grid's lists Globals::fwords, flist and
// fclues, before a source writes its own words into them.
void EmptySecondList();
// Whether a source's words are also the second grid's placed list (Globals::flist and
// ftotalwords), or only its input words, which the print dialog's OK lays in a grid.
enum class Placed { Yes, No };
// The one writer of the second grid's lists: they are emptied, words(k) and clues(k) (empty
// where `clues` is shorter) become entries 1..n, composed, leaving out a word that still holds
// a character no cell holds, and the counts are set to n (fwcnt, and ftotalwords when placed). With Placed::No the placed list is left to the grid's fill.
// Every source hands its words over through here, having read them first, so the lists hold
// exactly its words afterwards.
void SetSecondList(const QStringList& words, const QStringList& clues, Placed placed);
// Orders Globals::words / clues 1..wcnt longest first; equal lengths keep their order.
void OrderLongestFirst();
// Shuffles Globals::words / clues 1..wcnt into a uniformly random order through
// Globals::ranlist (entry 0 holds 0 afterwards).
void ShuffleWords();
// The order of a new word list by Globals::wordplacement: 0 random, 1 longest first,
// 2 (and any other value) the found list's own order, which the search sorted.
void OrderByPlacement();

} // namespace DictHandOver
