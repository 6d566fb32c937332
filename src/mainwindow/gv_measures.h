#pragma once
// The grid view's layout refresh after a change of the grid size, beside the measures the
// printed crossword layouts take from the grid (print/gridmeasures.h).
#include "print/gridmeasures.h"

namespace Globals {

// Recomputes xbox, ybox, gridx and gridy for the grid size in force from the grid canvas's
// size, without drawing (the next render computes the same values).
void resetgrid();

} // namespace Globals
