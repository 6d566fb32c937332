#pragma once
// The grid view's watermark `Hat1024`: one that is not there is drawn as nothing, and the
// user hears of it once per run, not at every repaint.
#include "platform/graphics.h"

#include <QString>

namespace MainWindowResources {

// The resources folder the program's pictures are read from, ending in a slash (tests
// point it elsewhere).
QString& folder();
// The watermark, or nil; the first nil of the run shows the "Error Alert" naming its file.
platform::PicturePtr watermark();
// Forgets the pictures kept and the missing ones reported (tests).
void forget();

} // namespace MainWindowResources
