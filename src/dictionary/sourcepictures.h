#pragma once
// The two application pictures the word-source windows show: `auto60` in the auto-create
// window's image well and `hat60` behind the canvas of the puzzle-request window. Each is
// read once from the resources folder (the double-resolution file on a high-density
// screen) and then kept; a missing file gives an empty picture, drawn as nothing.
#include <QPixmap>

namespace SourcePictures {

QPixmap auto60();
QPixmap hat60();

} // namespace SourcePictures
