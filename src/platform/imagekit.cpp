#include "platform/imagekit.h"

namespace platform {

PicturePtr GrayScale(const PicturePtr& pic, int)
{
    if (!pic)
        return nullptr;
    pic->flush();
    return std::make_shared<Picture>(pic->image().convertToFormat(QImage::Format_Grayscale8));
}

} // namespace platform
