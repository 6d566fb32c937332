#pragma once
// Placing one word on the crossword grid: the fit test and the placement itself.
#include "model/globals.h"

namespace Globals {

// Whether `currword` may stand with its first letter at (x, y) in direction `pdir`: sets
// `check` (1 fits, 0 not) and `section` (the rule that refused it). Changes nothing else.
void checkfit(Integer x, Integer y);

// Places `currword` (with `currentclue`) at (x, y) in direction `pdir` when it fits: writes
// the grid, the placed-word tables, the placed-word list and the tab caption. `check` tells
// the caller whether it was placed.
void Tryword(Integer x, Integer y);

// The caption of the placed-word tab after a fill routine changed the placed words.
QString WordListTabCaption();

// True when a grid cell holds the given character, compared without regard to case.
bool CellHolds(const QString& cell, const QString& ch);

} // namespace Globals
