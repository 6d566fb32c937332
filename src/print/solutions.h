#pragma once
// The crossword's solution layouts: the answers as text in a rounded box, the full-page
// solved grid and the small grid with its answers box. The PuzzlePages methods draw on a
// bare graphics context in one piece; the page dispatch hands them its sheet so that an
// answers box taller than the rest of the sheet goes on over further sheets.
#include "print/printrequest.h"
#include "print/sheetflow.h"

#include <QString>
#include <QStringList>

namespace platform {
class Graphics;
}

namespace PrintPages {

// "n.ANSWER   " for entries 1..count of one direction of the last clue numbering, the answers
// in capitals by the puzzle's case rule for the print language `language`.
QString answerEntries(bool across, const QString& language);

// The answers text of both directions: the Across heading, CR, the Across entries, two CRs,
// the Down heading, CR, the Down entries. The headings are used as given.
QString answersText(const QString& acrossHeading, const QString& downHeading, const QString& language);

// The lines `text` shows when drawn wrapped at `width` in the context's current font: a new
// line after each CR (or LF) and before a word that would run past the width.
QStringList wrapLines(const platform::Graphics& g, const QString& text, double width);

// Renumbers and draws the answers box under the full grid (the print's solution layout 0) or
// alone (layout 2), its headings in the print's language; leaves the font at Times 12.
void drawSolutionText(platform::Graphics& g, const PrintRequest::PrintOptions& o, const SheetFlow& flow);

// Draws the small grid centred on the context, renumbers, and draws its answers box.
void drawSolutionSmall(platform::Graphics& g, const PrintRequest::PrintOptions& o, const SheetFlow& flow);

} // namespace PrintPages
