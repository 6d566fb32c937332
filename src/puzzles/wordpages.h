#pragma once
// What the printed pages of the word puzzles printed from the second word list share: their
// heading and text styles, the colours under colour printing, the letter case of the page,
// the clue that belongs to a word of the list, and going on on a further sheet.
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/inks.h"
#include "print/itrunc.h"
#include "print/printrequest.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

class Page;

namespace WordPages {

using Globals::Integer;

using ::itrunc;

using PrintRequest::PrintOptions;

// The colour under the print's colour printing, else black.
using ::inColour;
inline QColor headingColour(const PrintOptions& o) { return inColour(o, Globals::WordlistHeadingColour); }
inline QColor textColour(const PrintOptions& o) { return inColour(o, Globals::WordlistColour); }
inline QColor blankColour(const PrintOptions& o) { return inColour(o, Globals::PuzzleColour); }

// Lower case for the print's letter case 0, upper case for 1, as it is for any other value;
// cased one character at a time, so a word keeps the letters of its grid (ß stays ß).
QString cased(const PrintOptions& o, const QString& text);
// flist(1..ftotalwords) and, when asked, Globals::Jumbleword rewritten in the page's case.
void caseList(const PrintOptions& o, bool withSecretWord);

// The puzzle font at 14 points, bold and underlined, in `colour`.
void headingStyle(platform::Graphics& g, const PrintOptions& o, const QColor& colour);
// 12 points, neither bold nor underlined.
void textStyle(platform::Graphics& g);

// The clue of list word j: fclues(j) when the list is the input list, else the clue of the
// same word among the input words (the second grid may have left words out, which moves
// the placed words to lower indexes than their clues). Words are the same by their capitals
// under the puzzle's case rule for the print language `language` (model/casing.h).
QString clueOf(Integer j, const QString& language = QString());

// Word match and word definitions: flist(1..ftotalwords) in the page's case, then
// Globals::TempFlist the non-empty ones sorted by their text, with the clue of each at the
// same index of Globals::TempFClues. Answers their number.
Integer collectSorted(const PrintOptions& o);

// "Column A" at x 60 and "Column B" at x 330 on the baseline y (word match, definitions).
void columnHeadings(platform::Graphics& g, int y);

// The secret word's boxes at y, from 180 on a 25-unit pitch while they fit inside the border,
// clear of the label that ends at `labelEnd`; its letters written in when `letters`.
void drawSecretBoxes(Page& page, platform::Graphics& g, int y, double labelEnd, bool letters);

// A clue drawn at (x, y) wrapped at `width`, with `label` at (labelX, y), that is taller than
// the room a further sheet has from `sheetTop`, or than the room left below y: a run of its
// lines at a time from y on, each further sheet started by nextSheet and then `onNewSheet`.
// Answers the y below its last run, or -1 once nothing more prints.
int drawTallClue(Page& page, platform::Graphics& g, const QString& label, double labelX, const QString& clue,
                 double x, int y, double width, int sheetTop, const std::function<void()>& onNewSheet);
// Whether a clue drawn wrapped at `width`, `gap` below it, is taller than that room.
bool tallerThanASheet(Page& page, const platform::Graphics& g, const QString& clue, double width, int sheetTop,
                      int gap = 2);

// Ends the sheet and starts a further one framed like the first (border, header, footer).
// False once nothing more reaches the printer: the list stops there.
bool nextSheet(Page& page);

// The advance below a text drawn wrapped at `width`: the row's `measured` height, or the
// drawn text's own height plus `gap` where it takes more lines than that (a text drawn with
// a prefix, or narrower than it was measured, can wrap once more).
inline int drawnHeight(const platform::Graphics& g, int measured, const QString& drawn, double width, int gap = 2)
{
    return std::max(measured, itrunc(g.StringHeight(drawn, width) + gap));
}

// Centred in a slot of `width` starting at x, offset cut to whole units.
inline int centredIn(const platform::Graphics& g, const QString& s, int x, int width)
{
    return x + itrunc((width - g.StringWidth(s)) / 2);
}

} // namespace WordPages
