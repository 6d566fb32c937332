#include "platform/pngchunks.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <atomic>
#include <cstring>

#include <zlib.h>

namespace platform::png {

// A PNG file is its signature and then chunks, each starting with the length of its data.
// The reader allocates what a chunk declares before it reads it, so a length running past the
// end of the file (a 65-byte file declaring a 2 GB text) would cost seconds and gigabytes
// before the file is refused. Such a file is damaged: it is refused here, having read only
// the chunks' heads.
bool chunksFitTheFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the reader finds nothing to read either
    if (file.read(8) != QByteArray::fromRawData(kSignature, 8))
        return true;
    const qint64 size = file.size();
    qint64 at = 8;
    while (size - at >= 8) {
        uchar head[8];
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(head), 8) != 8)
            return false;
        const quint32 length = qFromBigEndian<quint32>(head);
        // Its data and the 4-byte check follow the 8-byte head; no chunk exceeds 2^31 - 1.
        if (length > 0x7fffffffu || qint64(length) + 12 > size - at)
            return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0)
            break;
        at += qint64(length) + 12;
    }
    return true;
}

quint32 crc(const uchar* p, qsizetype size)
{
    // zlib's, a library every start maps already (Qt's core links it); a call takes at most
    // what an unsigned int counts.
    uLong c = crc32(0L, Z_NULL, 0);
    for (; size > 0;) {
        const uInt step = uInt(qMin<qsizetype>(size, 0x40000000));
        c = crc32(c, p, step);
        p += step;
        size -= step;
    }
    return quint32(c);
}

// Converted in place, so that the reader's image and a converted copy are never held together.
namespace {
std::atomic<qint64> decodes{0};
} // namespace

qint64 decodeCount() { return decodes.load(std::memory_order_relaxed); }

QImage decode(QImageReader& reader)
{
    decodes.fetch_add(1, std::memory_order_relaxed);
    reader.setAllocationLimit(kAllocationLimit);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    reader.setDevice(nullptr); // a reader may keep its image (the GIF reader does, for the next frame)
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

QImage readFile(const QString& path)
{
    if (!chunksFitTheFile(path))
        return QImage();
    QImageReader reader(path);
    return decode(reader);
}

} // namespace platform::png
