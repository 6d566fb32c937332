#pragma once
// The image kit's picture conversions that the printed pages use.
#include "platform/graphics.h"

namespace platform {

// A grey-scale copy of `pic` of the same size (Picture::greyscale); nil for a nil picture. The mode
// argument is the kit's own and only mode 2 (luminance) is used; every mode gives that copy.
PicturePtr GrayScale(const PicturePtr& pic, int mode = 2);

} // namespace platform
