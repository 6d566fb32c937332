#pragma once
// Steps the two dictionary hand-overs share: the clue of a found word, the longest-first
// order and the refresh of the main window after the crossword has been rebuilt.
#include <QString>

class QRadioButton;

namespace DictHandOver {

// The clue of a found word: empty with "Words Only", else its definition, followed by
// " (XX)" for a language other than English.
QString ClueFor(const QString& word, const QRadioButton* wordsAndClues);
// Orders Globals::words / clues 1..wcnt longest first; equal lengths keep their order.
void OrderLongestFirst();
// Builds the crossword with the fill engine, selects the last placed word, redraws the main
// window and marks the puzzle changed.
void RebuildAndShow();
// "Dictionary Error" / "Problem Using dictionary. ..." after a failure in a hand-over.
void ReportUseFailure();

} // namespace DictHandOver
