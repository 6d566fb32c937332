#pragma once
// What the open-box grids share: the start every grid page makes, a cell's clue number,
// which cells give their letter away as a hint, and how a letter sits centred in its cell.
#include "model/globals.h"
#include "platform/graphics.h"

#include <QString>

class PuzzlePages;

namespace PrintGrid {

// The start of a grid page: the grid's size kept as oldxzone/oldyzone, the scale back to 1
// and the cells numbered afresh.
void startGrid(PuzzlePages& window);

// A cell's clue number, if it has one, in Times at Globals::numbersize: 3 right of the
// cell's left edge (x), its baseline numbersize below the top (y).
void drawClueNumber(platform::Graphics& g, Globals::Integer number, double x, double y);

// Whether a cell shows its letter under Globals::hints: 1 the first letter of every answer
// (numbered cells), 2 the vowels and 3 the other characters of the unnumbered cells. A cell
// outside the shape ("~") or without a letter never does.
bool showsHint(const QString& text, Globals::Integer number);

// Draws a cell's letter in Globals::puzzlefont at 10 x scale points (12 x scale while
// Globals::scaletofit is on), centred on a cell 20 x scale wide whose top-left corner is
// (x, y). It is measured as stored and drawn as stored or lower-cased by Globals::lettercase.
// Its baseline lies k x scale below the cell's top, plus the letter's height wrapped at 30
// less 1 (2 at 12 points) and less `lift`. `whole` cuts both offsets to whole units.
void drawCellLetter(platform::Graphics& g, const QString& stored, double x, double y, Globals::Integer scale,
                    double k, double lift, bool whole);

} // namespace PrintGrid
