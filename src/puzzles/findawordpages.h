#pragma once
// What the find-a-word, clue find-a-word and circle pages share: the colour rule of the
// word-puzzle pages, one framed grid cell with its centred letter, and the list cursor's
// step that starts a further sheet only for rows still to come.
#include "model/globals.h"
#include "platform/graphics.h"
#include "puzzles/wordpages.h"

#include <QColor>
#include <QString>

class Page;

namespace FindAWordPages {

// The colour rule of every word-puzzle page.
using WordPages::inColour;

// A square outline of `outline` units at (x, y) in the context's colour and, when `letter`
// is not empty, the letter in Globals::puzzlefont at the size in force, centred on a cell 20
// wide (left + (20 - width) / 2, unrounded) with its baseline 15 below the top.
void drawCell(platform::Graphics& g, double x, double y, double outline, const QString& letter);

// Moves the cursor down by `factor` lines. When the next line would lie past the body, the
// page breaks only if `more` is true (something is still to be drawn); otherwise the cursor
// stays where it is, so a list never ends on a sheet holding only its frame.
void advance(Page& page, double factor, bool more);

} // namespace FindAWordPages
