#pragma once
// The windows' side of the dictionary hand-overs: the check of the found list before anything
// is replaced, the clue of a found word by the window's choice, the refresh of the main window
// after the crossword has been rebuilt, and the print dialog each type goes on to. What a
// hand-over does to the word tables alone is dictdata/dicthandover.h.
#include "dictdata/dicthandover.h"
#include "model/globals.h"

#include <QString>
#include <QStringList>

#include <vector>

class QRadioButton;
namespace platform {
class ColumnListBox;
}

namespace DictHandOver {

// The row a search lists when it found nothing; it is never a word to hand over.
inline constexpr const char* kNoWordsRow = "No Words";

// True when the found list holds at least `rows` rows (1..199) to read and is not the
// "No Words" row of a failed search.
bool RowsReady(const platform::ColumnListBox& found, Globals::Integer rows);
// A found row handed over as a word: `row` as the dictionary stores it (its definitions are
// looked up by it), `word` the same text composed (NFC) for the grid.
struct FoundWord {
    QString row;
    QString word;
};
// The first `rows` rows of the found list as words, in their order. A row that still holds a
// character no grid cell holds (a loose accent, a character beyond the Basic Multilingual
// Plane) is left out, as the word-list readers leave such a word out; so is a row with a blank
// inside (a dictionary of the user's own may hold TABLE TOP), which is named in `withBlank`.
// The found list itself keeps every row: saved, it is text, not a grid.
struct FoundRows {
    std::vector<FoundWord> words;
    QStringList withBlank;
};
FoundRows FoundWords(const platform::ColumnListBox& found, Globals::Integer rows);
// The words a hand-over takes, after its one message: the rows left out for a blank named, and,
// where the list has room for no more than `room` words (Add Words, onto a list that holds
// some), those past the room named too; or the failure notice when no row is left to hand over.
// A negative room is no limit.
std::vector<FoundWord> WordsToHandOver(const platform::ColumnListBox& found, Globals::Integer rows,
                                       Globals::Integer room = -1);
// The clue of a found word: empty with "Words Only", else its definition, followed by
// " (XX)" for a language other than English.
QString ClueFor(const QString& word, const QRadioButton* wordsAndClues);
// The plain definition when "Words and Clues" is on, else empty (no language ending).
QString PlainClueFor(const QString& word, const QRadioButton* wordsAndClues);
// Opens the print dialog of a puzzle type by its window name ("PrintWnd", "PrintCommWnd", ...,
// one of the ten print dialogs) with its plain show.
void ShowPrintDialog(const char* window);
// Builds the crossword with the fill engine, selects the last placed word, redraws the main
// window and marks the puzzle changed.
void RebuildAndShow();
// The communicative or no-peeky crossword (`type` 2 or 4) made in the main window from `words`
// and their `clues`, which replace its crossword (the save question is the caller's, asked
// before): a new untitled puzzle, the words placed longest first, the window redrawn and the
// puzzle marked changed. The print dialog is the caller's to open.
void MakeCrosswordVariant(Globals::Integer type, const QStringList& words, const QStringList& clues);
// "Dictionary Error" / "Problem Using dictionary. ..." after a failure in a hand-over.
void ReportUseFailure();

} // namespace DictHandOver
