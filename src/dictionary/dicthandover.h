#pragma once
// Steps the dictionary hand-overs share: the check of the found list before anything is
// replaced, the clue of a found word, the word orders and the refresh of the main window
// after the crossword has been rebuilt.
#include "model/globals.h"

#include <QString>
#include <QStringList>

#include <vector>

class QRadioButton;
namespace platform {
class ListBox;
}

namespace DictHandOver {

// The row a search lists when it found nothing; it is never a word to hand over.
inline constexpr const char* kNoWordsRow = "No Words";

// True when the found list holds at least `rows` rows (1..199) to read and is not the
// "No Words" row of a failed search.
bool RowsReady(const platform::ListBox& found, Globals::Integer rows);
// A found row handed over as a word: `row` as the dictionary stores it (its definitions are
// looked up by it), `word` the same text composed (NFC) for the grid.
struct FoundWord {
    QString row;
    QString word;
};
// The first `rows` rows of the found list as words, in their order. A row that still holds a
// character no grid cell holds (a loose accent, a character beyond the Basic Multilingual
// Plane) is left out, as the word-list readers leave such a word out.
std::vector<FoundWord> FoundWords(const platform::ListBox& found, Globals::Integer rows);
// The clue of a found word: empty with "Words Only", else its definition, followed by
// " (XX)" for a language other than English.
QString ClueFor(const QString& word, const QRadioButton* wordsAndClues);
// The plain definition when "Words and Clues" is on, else empty (no language ending).
QString PlainClueFor(const QString& word, const QRadioButton* wordsAndClues);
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
// Opens the print dialog of a puzzle type by its window name ("PrintWnd", "PrintCommWnd", ...)
// with its plain show; a type whose dialog is not there yet is noted through MenuLinks.
void ShowPrintDialog(const char* window);
// Orders Globals::words / clues 1..wcnt longest first; equal lengths keep their order.
void OrderLongestFirst();
// Shuffles Globals::words / clues 1..wcnt into a uniformly random order through
// Globals::ranlist (entry 0 holds 0 afterwards).
void ShuffleWords();
// The order of a new word list by Globals::wordplacement: 0 random, 1 longest first,
// 2 (and any other value) the found list's own order, which the search sorted.
void OrderByPlacement();
// Builds the crossword with the fill engine, selects the last placed word, redraws the main
// window and marks the puzzle changed.
void RebuildAndShow();
// "Dictionary Error" / "Problem Using dictionary. ..." after a failure in a hand-over.
void ReportUseFailure();

} // namespace DictHandOver
