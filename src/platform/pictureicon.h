#pragma once
#include <QIcon>
#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace platform {

// How a finer bitmap still to be read is read from its file: the reader of the picture it
// belongs to.
using BitmapReader = QImage (*)(const QString& path);

// The bitmap of `file` read by `read` the first time it is asked for; `file` is then cleared.
const QImage& readOnFirstUse(QImage& bitmap, QString& file, BitmapReader read);

// An icon of a picture whose finer bitmaps (each a bitmap, or the file it is still to be read
// from) are read only when a dense screen draws it.
QIcon pictureIcon(const QImage& base, std::vector<std::pair<QImage, QString>> finer, BitmapReader read);

} // namespace platform
