#pragma once
// Measures that the printed crossword layouts take from the grid: its blank margins and the
// fitted grid picture. They read the model alone, so the pages and the grid view share them.
#include "model/globals.h"
#include "platform/graphics.h"

namespace Globals {

// Counts the fully blank rows above and below the puzzle's content (xblankcntop,
// xblankcntbottom) and the fully blank columns left and right of it (yblankcntop,
// yblankcntbottom). While a shape is in force a cell is blank when it lies outside the
// shape, otherwise when it holds no text. The graphics context is not used.
void CalculateRows(platform::Graphics& g);

// A new width x height picture holding `source` scaled in proportion to fit the box and
// centred in it; nil for a zero width or height, a nil picture or an empty source.
PicturePtr resizepicture(const PicturePtr& source, Integer width, Integer height);

} // namespace Globals
