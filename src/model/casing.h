#pragma once
// How the puzzle's words, clues and grids change case. The rule is text/letters.h's
// (Letters::caseRule), with the puzzle's own words and clues as the text it looks at, so that
// every word of a puzzle, its grid and its word list are cased alike: a Turkish puzzle whose
// print language is another is still cased by the Turkish rule as soon as one of its words or
// clues holds ı or İ.
#include "model/globals.h"
#include "text/letters.h"

namespace Globals {

// The rule of the puzzle for the print language `printLanguage`: the Turkish rule where the
// language or the system's locale is Turkish or Azerbaijani, or where a word or clue of the
// crossword, its unused words or the second grid holds ı or İ; the common rule otherwise.
Letters::CaseRule puzzleCase(const QString& printLanguage);

// A word of the puzzle in capitals (small letters) by the puzzle's rule, or by the Turkish rule
// where the word itself holds ı or İ.
QString upperWord(const QString& word, const QString& printLanguage);
QString lowerWord(const QString& word, const QString& printLanguage);

// Whether two words of the puzzle are one word: the same capitals by the puzzle's rule (under
// the Turkish rule ılık is ILIK and not İLİK), whichever case each is held in.
bool sameWord(const QString& a, const QString& b, const QString& printLanguage);
// The same by a rule the caller took once (puzzleCase), for a loop over many words.
bool sameWord(const QString& a, const QString& b, Letters::CaseRule rule);

// The crossword cell (c, r) in small letters, as a grid in lower case shows it: its letter
// cased by `rule`, and a sigma the final ς where every word laid through the cell
// (`list`, `listx`, `listy`, `listd`) ends there, σ elsewhere.
QString lowerGridCell(Integer c, Integer r, Letters::CaseRule rule);

// The same for the find-a-word grid: `shown` (the cell's letter, or its filler) in small
// letters, a sigma final where every word laid through the cell (`flist`, `flistx`, `flisty`,
// `flistd`) ends there; a filler ends none.
QString lowerFindAWordCell(const QString& shown, Integer c, Integer r, Letters::CaseRule rule);

} // namespace Globals
