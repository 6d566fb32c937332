#include "platform/pngchunks.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <atomic>
#include <cstring>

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

namespace {

// Eight tables, so that the check of a large chunk takes eight bytes a step: the program's
// own pictures are checked at every start.
using Tables = std::array<std::array<quint32, 256>, 8>;

const Tables& crcTables()
{
    static const Tables tables = [] {
        Tables t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        for (quint32 i = 0; i < 256; ++i)
            for (int s = 1; s < 8; ++s)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xff];
        return t;
    }();
    return tables;
}

} // namespace

quint32 crc(const uchar* p, qsizetype size)
{
    const Tables& t = crcTables();
    quint32 c = 0xffffffffu;
    for (; size >= 8; size -= 8, p += 8) {
        const quint32 lo = c ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        c = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24] ^ t[3][p[4]] ^ t[2][p[5]]
            ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; size > 0; --size, ++p)
        c = t[0][(c ^ *p) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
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
