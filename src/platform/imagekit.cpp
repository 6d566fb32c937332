#include "platform/imagekit.h"

namespace platform {

PicturePtr GrayScale(const PicturePtr& pic, int)
{
    if (!pic)
        return nullptr;
    pic->flush(); // whatever was drawn into it so far belongs to the copy
    return pic->greyscale();
}

} // namespace platform
