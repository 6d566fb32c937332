#pragma once
// What the find-a-word, clue find-a-word and circle pages share: the colour rule of the
// word-puzzle pages, the framed letter grid, and the list cursor's step that starts a
// further sheet only for rows still to come.
#include "model/globals.h"
#include "platform/graphics.h"
#include "puzzles/wordpages.h"

#include <QColor>
#include <QString>

class Page;

namespace FindAWordPages {

// The colour rule of every word-puzzle page.
using WordPages::inColour;

// The letter grid of `cols` x `rows` cells on a 20-unit pitch from (left, top), in `colour`:
// each cell a square outline of `outline` units and, where it has one, its letter of the
// second grid (or, with `filler`, the filler letter of a free cell), in lower case with
// `lower`, in the print's puzzle font at the size in force, centred on the cell (left + (20 -
// width) / 2, unrounded) with its baseline 15 below its top. With no word placed the
// cells stay blank. A row's outlines are drawn before its letters: the printer then changes
// its pen twice a row rather than twice a cell.
void drawGrid(platform::Graphics& g, const PrintRequest::PrintOptions& o, double left, double top, Globals::Integer cols,
              Globals::Integer rows, double outline, const QColor& colour, bool filler, bool lower);

// Moves the cursor down by `factor` lines. When the next line would lie past the body, the
// page breaks only if `more` is true (something is still to be drawn); otherwise the cursor
// stays where it is, so a list never ends on a sheet holding only its frame.
void advance(Page& page, double factor, bool more);

} // namespace FindAWordPages
