// The program's own pictures are read at every start, and decoding them (inflating the image
// data, checking every chunk, converting each pixel) was most of what reading them cost. So
// the files the program stores also carry, in a chunk of their own right after the PNG's
// header, the pixels a reader of that PNG gets, as pictures hold them (premultiplied ARGB in
// 32-bit little-endian words): taken with one copy and no decoding. Other readers skip the
// chunk; its name marks it ancillary, private and not to be copied by an editor that changes
// the image. It also holds a fingerprint of the checks of every other chunk, so that pixels
// left behind in a file whose image has changed since are not taken.
//
// Those pixels are taken on the program's word alone: nothing ties them to what the file shows
// elsewhere. So they are read only here, for Picture::OpenOwn, the entry point of the
// program's own pictures, which asks for a key only the program's picture store can make; the
// reader has no name outside this file, and Picture::Open (every file a user chooses) cannot
// reach it.
#include "platform/picture.h"
#include "platform/pngchunks.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace platform {

namespace {

constexpr char kPixelsType[] = "vxPX";
constexpr qint64 kPixelsChunkAt = 33; // after the signature (8 bytes) and the header chunk (25)
constexpr qint64 kPixelsFieldsAt = kPixelsChunkAt + 8;
constexpr qint64 kPixelsFields = 16; // format, width, height, fingerprint
constexpr quint32 kPixelsFormat = 1;
constexpr quint32 kLargestSide = 65535;

quint32 bigEndian32(const uchar* p) { return qFromBigEndian<quint32>(p); }

void appendBigEndian32(QByteArray& out, quint32 v)
{
    uchar b[4];
    qToBigEndian(v, b);
    out.append(reinterpret_cast<const char*>(b), 4);
}

// FNV-1a over the stored checks of every chunk but the pixels' own, in their order; none when
// the chunks don't run whole up to the end chunk within the `size` bytes.
std::optional<quint32> chunksFingerprint(const uchar* data, qint64 size)
{
    quint32 hash = 2166136261u;
    qint64 at = 8;
    while (size - at >= 12) {
        const quint32 length = bigEndian32(data + at);
        if (length > 0x7fffffffu || qint64(length) + 12 > size - at)
            return std::nullopt;
        const uchar* type = data + at + 4;
        if (std::memcmp(type, kPixelsType, 4) != 0)
            for (int k = 0; k < 4; ++k)
                hash = (hash ^ data[at + 8 + length + k]) * 16777619u;
        if (std::memcmp(type, "IEND", 4) == 0)
            return hash;
        at += qint64(length) + 12;
    }
    return std::nullopt;
}

// The head of a file whose stored pixels fit it and its header.
struct PixelsHead {
    int width = 0, height = 0;
    quint32 fingerprint = 0;
};

std::optional<PixelsHead> pixelsHead(QFile& file)
{
    uchar head[kPixelsFieldsAt + kPixelsFields];
    if (file.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head))
        return std::nullopt;
    if (std::memcmp(head, png::kSignature, 8) != 0 || bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0
        || std::memcmp(head + kPixelsChunkAt + 4, kPixelsType, 4) != 0)
        return std::nullopt;
    const quint32 width = bigEndian32(head + 16), height = bigEndian32(head + 20);
    const uchar* fields = head + kPixelsFieldsAt;
    if (bigEndian32(fields) != kPixelsFormat || bigEndian32(fields + 4) != width || bigEndian32(fields + 8) != height)
        return std::nullopt;
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    const qint64 bytes = qint64(width) * height * 4;
    const quint32 length = bigEndian32(head + kPixelsChunkAt);
    if (bytes > qint64(png::kAllocationLimit) * 1024 * 1024 || qint64(length) != kPixelsFields + bytes
        || kPixelsChunkAt + 12 + qint64(length) > file.size())
        return std::nullopt;
    return PixelsHead{int(width), int(height), bigEndian32(fields + 12)};
}

// The pixels stored in a file that Picture::Store wrote, or null: when the file holds none,
// they don't fit the file or its header, their chunk's check is not theirs, or the rest of the
// file has changed since.
QImage storedPixels(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const std::optional<PixelsHead> head = pixelsHead(file);
    if (!head)
        return QImage();
    const qint64 size = file.size();
    const uchar* data = file.map(0, size);
    if (!data)
        return QImage();
    QImage image;
    const qint64 length = kPixelsFields + qint64(head->width) * head->height * 4;
    const uchar* chunk = data + kPixelsChunkAt + 4; // its type, then its data
    if (png::crc(chunk, 4 + length) == bigEndian32(chunk + 4 + length)
        && chunksFingerprint(data, size) == head->fingerprint) {
        image = QImage(head->width, head->height, QImage::Format_ARGB32_Premultiplied);
        const uchar* row = data + kPixelsFieldsAt + kPixelsFields;
        for (int y = 0; y < image.height(); ++y, row += 4 * qsizetype(head->width))
            qFromLittleEndian<quint32>(row, head->width, image.scanLine(y));
    }
    file.unmap(const_cast<uchar*>(data));
    return image;
}

// One of the program's own picture files: its stored pixels where they hold, otherwise the
// PNG it carries, read as any file is.
QImage readOwnFile(const QString& path)
{
    QImage stored = storedPixels(path);
    if (!stored.isNull())
        return stored;
    return png::readFile(path);
}

// Whether a finer bitmap's file holds a picture, from its head alone: it is read when drawn.
bool ownFileReadable(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && pixelsHead(file))
        return true;
    return QImageReader(path).canRead();
}

} // namespace

std::shared_ptr<Picture> Picture::OpenOwn(const QStringList& paths, OwnPictureKey)
{
    return open(paths, &readOwnFile, &ownFileReadable);
}

bool Picture::Store(const QImage& image, const QString& path)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) // compressed: the program reads the pixels beside it
            return false;
    }
    // The pixels are those a reader of this very PNG gets, read as any picture file is.
    QBuffer written(&png);
    QImageReader reader(&written, "PNG");
    const QImage pixels = png::decode(reader);
    const auto* bytes = reinterpret_cast<const uchar*>(png.constData());
    const std::optional<quint32> fingerprint = chunksFingerprint(bytes, png.size());
    if (pixels.isNull() || !fingerprint || png.size() < kPixelsChunkAt || png.mid(12, 4) != "IHDR"
        || quint32(pixels.width()) > kLargestSide || quint32(pixels.height()) > kLargestSide)
        return false;
    QByteArray chunk(kPixelsType, 4);
    chunk.reserve(4 + kPixelsFields + qsizetype(pixels.width()) * pixels.height() * 4);
    appendBigEndian32(chunk, kPixelsFormat);
    appendBigEndian32(chunk, quint32(pixels.width()));
    appendBigEndian32(chunk, quint32(pixels.height()));
    appendBigEndian32(chunk, *fingerprint);
    QByteArray row(4 * pixels.width(), '\0');
    for (int y = 0; y < pixels.height(); ++y) {
        qToLittleEndian<quint32>(pixels.constScanLine(y), pixels.width(), row.data());
        chunk += row;
    }
    QByteArray out = png.left(kPixelsChunkAt);
    appendBigEndian32(out, quint32(chunk.size() - 4));
    out += chunk;
    appendBigEndian32(out, png::crc(reinterpret_cast<const uchar*>(chunk.constData()), chunk.size()));
    out += png.mid(kPixelsChunkAt);
    QString error;
    return SaveFile::writeAll(path, out, error);
}

} // namespace platform
