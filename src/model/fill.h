#pragma once
// The fill engine: laying words on the crossword by the crossing search, building and
// regenerating the crossword from the word list, adding a typed word, retrying the unused
// words, removing and relocating the last word, and the second grids of the find-a-word and
// clueless puzzles.
//
// Every search walks its candidates in one fixed order and takes the first crossing that the
// fit test accepts: placed words from the newest to the oldest, the new word's letters from
// the first to the last, and each letter's occurrences in the placed word from left to right.
#include "model/fillview.h"
#include "model/globals.h"
#include "platform/eventloop.h"

#include <QStringList>

namespace Globals {

// Most random draws (or fixed attempts) a first word gets before it is given up.
inline constexpr int kFirstWordDrawLimit = 1000;

// ---- crossing search ----

// Places `currword` (with `currentclue`) at the first accepted crossing with a placed word,
// then retries the unused words; a word with no crossing joins the unused words (a blank one
// is dropped). The caller refreshes the view. `index` is the
// word's index in `words`; the search does not use it.
void Searchwords(Integer index);
// The same search for a build (it differs in its failure report).
void Searchwords2(Integer index);

// One pass over the unused words, each offered every crossing; a word that finds one is
// placed and leaves the unused list; then the view's lists and captions are refreshed.
void tryunusedwords();

// ---- building ----

// Empties the grid letters (and, unless the puzzle is the standard crossword, the cell
// states), the unused count and the table entries 0..totalwords, and the unused list box.
// `totalwords` itself is left for the caller to reset.
void ClearWords();
// Builds the crossword afresh from `words`/`clues` 1..`wcnt` and refreshes the main window.
void resetwords2();
// Rebuilds the crossword from the word list in its present order (Regenerate).
void resetwords();

// Puts the word just typed (the last entry of `words`) into the crossword.
void Setwords();
// Takes the first unused word equal to `word` (letter case ignored, as KeepAsUnused
// compares) off the unused words, closing the gap; false when none is equal. The caller
// refreshes the view.
bool ForgetUnused(const QString& word);
// The placed-word entry that the typed word got in the last Setwords, 0 when it was not
// placed. The word-entry box selects this entry and empties only its clue.
Integer SetwordsEntry();

// ---- removing and relocating ----

// Removes placed word n (always the last) from the grid, the tables and the word list, and
// retries the unused words. Refused with a message while fewer than two words are placed.
void moveold(Integer n);
// Lays `currword` again at the next crossing after the saved search position, after the
// main window's removeold took it out. A word that crosses nothing goes back to its cells.
void relosearch2();
// Where the word that removeold took out stood, so that a relocation that finds no other
// place can put it back.
void RememberRemovedWord(const QString& word, Integer x, Integer y, Integer dir, const QString& clue);
// Empties the cells of a word except those shared with a crossing word (a letter beside
// the cell across the word's direction).
void EmptyWordCells(const QString& word, Integer x, Integer y, Integer dir);

// ---- second grids ----

// Lays `fwords` 1..`fwcnt` on the find-a-word grid `fletter` (fxzone x fyzone). The cells take
// the letters in capitals, as the filler letters are; a word holding a character no cell can
// hold (a loose combining mark, a character beyond the BMP) is left out.
void SetFwords();
// Tests one find-a-word try of `currword` in direction `pdir` (1..8) from (x, y) and writes
// it, its letters as they stand, when it fits; `check` tells which.
void Tryfword(Integer x, Integer y);
// The words of the last SetFwords that found no place in the grid, in list order.
const QStringList& fwordsLeftOut();
// The column and row steps of a find-a-word direction code (`flistd`, 1..8); 0 and 0 for a
// code that goes nowhere.
void FindAWordStep(Integer dir, Integer& dx, Integer& dy);

// Lays `fwords` as a clueless crossword on the second grid and puts the crossword's size
// back from `oldxzone`/`oldyzone`, also when it fails.
void SetCWords();
// The crossing search on the second grid.
void searchfwords();
// The fit test on the second grid: sets `check` only.
void checkFfit(Integer x, Integer y);

// ---- helpers shared by the fill's own files ----
namespace fillcore {

// A crossing of the new word with placed word m: letter i of the new word on position p of
// the placed word, giving the start (x, y) and direction dir of the new word.
struct Crossing {
    Integer m = 0, i = 0, p = 0, x = 0, y = 0, dir = 0;
};

// The word in the crossword's letter case (`lettercase` 1 upper, else lower), one character
// at a time: a letter whose other case is longer stays as it is.
QString Cased(const QString& word);
// "There has been a problem ... REGENERATE button." followed by `code`.
QString ProblemText(const QString& code);
// Shows the fill's failure message with the given code.
void ReportFillError(const QString& code);
// Start of a crossing of placed word (X, Y, D) at letter i of the new word, position p of the
// placed word; sets dir to the new word's direction.
void CrossingStart(Integer X, Integer Y, Integer D, Integer i, Integer p, Integer& x, Integer& y, Integer& dir);
// The fit test's rules, answered without side effects and without allocating: the searches
// ask it first and run the fit test itself only where it says the word fits. Same answer
// as `checkfit` for `currword` at (x, y) in direction `dir`.
bool QuickFit(Integer x, Integer y, Integer dir);
// Gives the event loop a turn from a tight loop. The turn itself comes at most once per
// 16 ms, so the clock is asked only every few dozen steps.
// Inline: the searches call it for every candidate.
inline int g_paceSteps = 0;
inline void Pace()
{
    if (++g_paceSteps >= 64) {
        g_paceSteps = 0;
        platform::yieldToEventLoop();
    }
}
// Walks the candidates in the search order and runs the fit test on each one inside the
// grid; true with the first accepted one (`pdir` then holds its direction).
bool FindCrossing(Crossing& found);
// Writes `currword` at the crossing and appends it to the placed-word tables with
// `currentclue` (when `withClue`).
void LayWord(Integer x, Integer y, Integer dir, bool withClue);
// Caption of the unused-word tab for the given count.
QString UnusedTabCaption(Integer count);
// While one lives, the grid and the placed words change only through LayWord (the fill's
// own writes), so the search need not look at the whole grid again after each placement.
// Whatever changes them otherwise must end the session first.
class FillSession {
public:
    FillSession();
    ~FillSession();
    FillSession(const FillSession&) = delete;
    FillSession& operator=(const FillSession&) = delete;
};
// What one pass of the retry did: whether it ran (there were unused words) and whether it
// placed any of them.
struct RetryOutcome {
    bool ran = false;
    bool placed = false;
};
// tryunusedwords without telling the view: the routine that called it tells it once.
RetryOutcome RetryUnused();
// The change of the lists that a pass of the retry makes.
ListsChange RetryChange(const RetryOutcome& out);
// Adds `currword` to the unused words unless it is blank or already there (ignoring case).
void KeepAsUnused();

} // namespace fillcore

} // namespace Globals
