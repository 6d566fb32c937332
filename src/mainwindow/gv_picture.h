#pragma once
// Where the grid view draws the user's picture in the grid: over the same cells as the printed
// crossword draws it, stretched over them or keeping its own shape as the page does, so that
// what the window shows is what prints.
#include <QRectF>

namespace platform {
class Graphics;
}

namespace GridPicture {

// The picture's rectangle in the grid view, for a grid whose cell (1, 1) starts at (left,
// top) and whose cells are xbox by ybox pixels. The printed crossword puts the picture over
// the used part of the grid (its blank edge rows and columns left out), stretched or kept in
// proportion and centred (Globals::stretch), on a pitch of 20 units a cell; this is that
// block in the view's cells, which need not be square: stretched, the picture fills it; in
// proportion, it keeps the picture's own width to height and is centred in it. A grid with
// no letter yet takes the picture over all of it. `g` is only handed to the blank-edge count, whose results are put back.
QRectF onScreen(platform::Graphics& g, double left, double top, double xbox, double ybox);

} // namespace GridPicture
