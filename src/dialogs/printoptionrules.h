#pragma once
// The print-option rules every print-options dialog of the crossword family applies the same
// way: how long a title may be at each title size, how typed instructions are cleaned, the
// four print flags a Cancel puts back, the check for an empty puzzle and the clue-style reset.
// Plain functions over the shared puzzle state; no window is involved, so the later puzzle
// types' dialogs use them too.
#include "model/globals.h"

#include <QString>
#include <QStringList>

namespace PrintOptionRules {

// Characters the title field of a dialog that prints whatever its field holds (the jumble
// family, the clueless and scramble dialogs) takes at this title size: 32, 36, 40, 44, 48 or
// 52 for the sizes 32, 28, 24, 20, 18 and 16. Any other size gets the field's own 32.
int titleFieldLimit(Globals::Integer titlesize);
// The longest title OK accepts at this size: 32, 36, 40, 40, 42 or 48; any other size is
// held to 32. The dialogs whose OK checks the title give their field this limit, so that a
// title the field takes is one OK prints.
int longestTitle(Globals::Integer titlesize);
// True when the title fits the size (counted in characters).
bool titleFits(const QString& title, Globals::Integer titlesize);
// Shows "Heading Size Error" with its explanation and an OK button only.
void showTitleTooLong();

// The instructions as stored: every carriage return becomes one blank; line feeds and
// everything else stay as typed.
QString cleanInstructions(const QString& text);

// The four print flags as a dialog found them when it opened.
struct SavedFlags {
    bool oldx = false; // Globals::printpuzzle
    bool oldy = false; // Globals::printborder
    bool oldz = false; // Globals::printclues
    bool olds = false; // Globals::printsolution
};
SavedFlags saveFlags();
// Cancel: the four flags go back and the puzzle type returns to the standard crossword.
// Everything else a dialog wrote while open keeps its new value.
void restoreFlags(const SavedFlags& saved);

// True when the crossword (or, `secondGrid`, the clueless second grid) has placed words;
// otherwise shows "Printing Error" / "There is no puzzle to print yet." and answers false.
bool checkPuzzle(bool secondGrid = false);

// The most characters the message of letters without a code names; the others are counted.
inline constexpr int kUncodedNamed = 10;
// True when the code puzzle may print: every letter of it has a code, or the teacher, told
// which characters print as themselves (`uncoded`), chose OK over Go Back.
bool printWithUncoded(const QStringList& uncoded);

// Every opening starts from plain clues; the instructions are left as the opener set them.
void resetClueStyle();

// Instructions follow the clue style: a dialog that sets the style replaces instructions that
// are one of the program's default texts (of any style, puzzle type or window, in the
// interface or the print language) with the default of the style it shows, and keeps
// instructions the user wrote.
//
// True when `text` is such a default text (line ends and blanks at the ends aside), also with
// the direction hint a find-a-word or circle print puts after it: that print leaves its
// instructions so, and they are still its default.
bool isDefaultInstructions(const QString& text);
// The instructions without a direction hint "(Hint: N directions)" at their end, if they have one.
QString withoutHint(const QString& instructions);
// The default instructions of the clue style now set for puzzle type `type` (0: the type now
// set), as Instruct writes them, leaving the title and every setting as it is.
QString styleInstructions(Globals::Integer type = 0);
// `current` when the user wrote it, otherwise `styleDefault`.
QString instructionsFor(const QString& current, const QString& styleDefault);

} // namespace PrintOptionRules
