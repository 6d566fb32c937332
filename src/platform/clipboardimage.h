#pragma once
// Pictures on the system clipboard. Under the offscreen platform the clipboard lives in the
// process; under X it is the real selection that other programs read.
#include <QImage>
#include <QString>

namespace platform {

// Replaces the clipboard's contents by the picture.
void setClipboardImage(const QImage& image);
// The clipboard's picture; a null image when it holds none.
QImage clipboardImage();

// The picture-export dialog: asks where and in which format (by the chosen name's
// extension: PNG, JPEG or BMP) to save `image`, and saves it through a save file.
// True when the picture was saved; a cancelled dialog or a failed write gives false.
bool exportPicture(const QImage& image, const QString& suggestedName);

} // namespace platform
