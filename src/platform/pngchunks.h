#pragma once
#include <QImage>
#include <QString>
#include <QtGlobal>

class QImageReader;

namespace platform::png {

// The eight bytes every PNG file starts with.
inline constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";

// No picture file may make a reader claim more memory than this, in megabytes.
inline constexpr int kAllocationLimit = 256;

// Whether every chunk of the PNG in `path` fits inside the file, read from the chunks' heads
// alone. A file that is no PNG passes: its own reader judges it.
bool chunksFitTheFile(const QString& path);

// The check a PNG chunk carries: the CRC-32 of its type and data.
quint32 crc(const uchar* typeAndData, qsizetype size);

// The image `reader` reads, with the allocation limit, in the format pictures are drawn in.
QImage decode(QImageReader& reader);

// How many images decode() has read since the program started: the tests hold by it which
// ways of opening a picture decode nothing.
qint64 decodeCount();

// A picture file from outside, read by the full reader: null when the reader refuses it or
// when a chunk runs past the end of the file.
QImage readFile(const QString& path);

} // namespace platform::png
