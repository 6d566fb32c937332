#pragma once
// What the open-box grids share: the start every grid page makes, a cell's clue number,
// which cells give their letter away as a hint, and how a letter sits centred in its cell.
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/printrequest.h"

#include <QString>

class PuzzlePages;

namespace PrintGrid {

// The start of a grid page: the grid's size kept as oldxzone/oldyzone, the scale back to 1
// and the cells numbered afresh.
void startGrid(PuzzlePages& window);

using PrintRequest::PrintOptions;

// A cell's clue number, if it has one, in Times at the print's number size: 3 right of the
// cell's left edge (x), its baseline that size below the top (y).
void drawClueNumber(platform::Graphics& g, const PrintOptions& o, Globals::Integer number, double x, double y);

// How a cell's clue number and the letter drawn under it keep clear of each other. Where the
// number's ink (at the print's number size, drawn as drawClueNumber draws it) comes within a unit
// of the letter's (in the font in force, its baseline at `baseline`), the letter goes down
// by `drop`, as far as the cell's foot (`cellBottom`) lets its ink go, and the number is set
// in `numberSize`, smaller where the drop alone does not part them. Measured only for numbers
// of two digits or more and for sizes over 8, which reach over the letter's column; others,
// and cells where the two stand clear, are answered as drawn: no drop, the print's number size.
struct NumberFit {
    double drop = 0;
    double numberSize = 0;
};
NumberFit fitNumberOverLetter(platform::Graphics& g, const PrintOptions& o, Globals::Integer number, double x, double y,
                              const QString& letter, double letterX, double baseline, double cellBottom);

// drawClueNumber in `size` points instead of the print's number size, its baseline `size`
// below the top.
void drawClueNumber(platform::Graphics& g, Globals::Integer number, double x, double y, double size);

// Whether a cell shows its letter under the print's hints: 1 the first letter of every answer
// (numbered cells), 2 the vowels and 3 the other characters of the unnumbered cells. A cell
// outside the shape ("~") or without a letter never does.
bool showsHint(const PrintOptions& o, const QString& text, Globals::Integer number);

// Draws a cell's letter in the print's puzzle font at 10 x scale points (12 x scale while
// Globals::scaletofit is on), centred on a cell 20 x scale wide whose top-left corner is
// (x, y). It is measured as stored and drawn as stored or lower-cased by the print's letter
// case.
// Its baseline lies k x scale below the cell's top, plus the letter's height wrapped at 30
// less 1 (2 at 12 points) and less `lift`. `whole` cuts both offsets to whole units.
void drawCellLetter(platform::Graphics& g, const PrintOptions& o, const QString& stored, double x, double y,
                    Globals::Integer scale, double k, double lift, bool whole);
// Where drawCellLetter would draw: the text (cased), its left and its baseline; it leaves the
// letter's font in force.
struct CellLetter {
    QString text;
    double x = 0, baseline = 0;
};
CellLetter placeCellLetter(platform::Graphics& g, const PrintOptions& o, const QString& stored, double x, double y,
                           Globals::Integer scale, double k, double lift, bool whole);

} // namespace PrintGrid
