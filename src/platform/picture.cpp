#include "platform/picture.h"

#include "platform/graphics.h"

#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

std::shared_ptr<Picture> Picture::greyscale() const
{
    // Converted a band of rows at a time, so that beside the picture only the copy itself is
    // held (a whole grey image and an unpremultiplied copy besides came to four times a
    // large picture's size); each pixel is converted as a whole-image conversion would.
    const int w = image_.width();
    const int h = image_.height();
    QImage out(w, h, QImage::Format_ARGB32);
    if (out.isNull())
        return nullptr;
    const bool alpha = image_.hasAlphaChannel();
    constexpr int kBand = 64;
    for (int top = 0; top < h; top += kBand) {
        const int rows = std::min(kBand, h - top);
        const QImage part = image_.copy(0, top, w, rows);
        const QImage grey = part.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rows; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(out.scanLine(top + y));
            const auto* g = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
            const auto* src = reinterpret_cast<const QRgb*>(part.constScanLine(y));
            for (int x = 0; x < w; ++x)
                dst[x] = alpha ? qRgba(qRed(g[x]), qGreen(g[x]), qBlue(g[x]), qAlpha(src[x])) : g[x];
        }
    }
    out.convertTo(QImage::Format_ARGB32_Premultiplied); // in place: the picture keeps this one
    return std::make_shared<Picture>(out);
}

namespace {

const char kSignature[] = "\x89PNG\r\n\x1a\n";

// A PNG file is its signature and then chunks, each starting with the length of its data.
// The reader allocates what a chunk declares before it reads it, so a length running past the
// end of the file (a 65-byte file declaring a 2 GB text) would cost seconds and gigabytes
// before the file is refused. Such a file is damaged: it is refused here, having read only
// the chunks' heads. Another kind of file passes untouched.
bool pngChunksFitTheFile(const QString& path)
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

constexpr int kAllocationLimit = 256; // megabytes: a picture file can't claim more memory than this

// The image `reader` reads, in the format pictures are drawn in: converted in place, so that
// the reader's image and a converted copy are never held together.
QImage decode(QImageReader&& reader)
{
    reader.setAllocationLimit(kAllocationLimit);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    reader.setDevice(nullptr); // a reader may keep its image (the GIF reader does, for the next frame)
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// ---- pixels stored beside a PNG's image data ----
// The program's own pictures are read at every start, and decoding them (inflating the image
// data, checking every chunk, converting each pixel) was most of what reading them cost. So
// their files also carry, in a chunk of their own right after the PNG's header, the pixels a
// reader of that PNG gets, as pictures hold them (premultiplied ARGB in 32-bit little-endian
// words): taken with one copy and no decoding. Other readers skip the chunk; its name marks it
// ancillary, private and not to be copied by an editor that changes the image. It also holds
// a fingerprint of the checks of every other chunk, so that pixels left behind in a file whose
// image has changed since are not taken.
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

// The check of a PNG chunk: the CRC-32 of its type and data.
quint32 chunkCrc(const QByteArray& typeAndData)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : typeAndData)
        c = table[(c ^ uchar(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// The head of a file whose stored pixels fit it and its header: their width and height.
struct PixelsHead {
    int width = 0, height = 0;
    quint32 fingerprint = 0;
};

std::optional<PixelsHead> pixelsHead(QFile& file)
{
    uchar head[kPixelsFieldsAt + kPixelsFields];
    if (file.read(reinterpret_cast<char*>(head), sizeof head) != qint64(sizeof head))
        return std::nullopt;
    if (std::memcmp(head, kSignature, 8) != 0 || bigEndian32(head + 8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0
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
    if (bytes > qint64(kAllocationLimit) * 1024 * 1024 || qint64(length) != kPixelsFields + bytes
        || kPixelsChunkAt + 12 + qint64(length) > file.size())
        return std::nullopt;
    return PixelsHead{int(width), int(height), bigEndian32(fields + 12)};
}

// The pixels stored in a file that Picture::Store wrote, or null: when the file holds none,
// they don't fit the file or its header, or the rest of the file has changed since.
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
    if (chunksFingerprint(data, size) == head->fingerprint) {
        image = QImage(head->width, head->height, QImage::Format_ARGB32_Premultiplied);
        const uchar* row = data + kPixelsFieldsAt + kPixelsFields;
        for (int y = 0; y < image.height(); ++y, row += 4 * qsizetype(head->width))
            qFromLittleEndian<quint32>(row, head->width, image.scanLine(y));
    }
    file.unmap(const_cast<uchar*>(data));
    return image;
}

// The picture of a file, in the format pictures are drawn in. Null when it can't be read.
QImage readImage(const QString& path)
{
    QImage stored = storedPixels(path);
    if (!stored.isNull())
        return stored;
    if (!pngChunksFitTheFile(path))
        return QImage();
    return decode(QImageReader(path));
}

// Whether a finer bitmap's file holds a picture, from its head alone: it is read when drawn.
bool readable(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && pixelsHead(file))
        return true;
    QImageReader reader(path);
    return reader.canRead();
}

} // namespace

std::shared_ptr<Picture> Picture::Open(const QString& path)
{
    const QImage image = readImage(path);
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(image);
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
    // The pixels are those a reader of this very PNG gets, read as Open reads a file.
    QBuffer written(&png);
    const QImage pixels = decode(QImageReader(&written, "PNG"));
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
    appendBigEndian32(out, chunkCrc(chunk));
    out += png.mid(kPixelsChunkAt);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

std::shared_ptr<Picture> Picture::Open(const QStringList& paths)
{
    if (paths.isEmpty())
        return nullptr;
    auto pic = Open(paths.first());
    if (!pic)
        return nullptr;
    if (paths.size() > 1 && readable(paths.at(1)))
        pic->file2x_ = paths.at(1);
    if (paths.size() > 2 && readable(paths.at(2)))
        pic->file3x_ = paths.at(2);
    return pic;
}

namespace {
const QImage& readOnFirstUse(QImage& bitmap, QString& file)
{
    if (!file.isEmpty()) {
        bitmap = readImage(file);
        file.clear();
    }
    return bitmap;
}
} // namespace

const QImage& Picture::image2x() const { return readOnFirstUse(image2x_, file2x_); }
const QImage& Picture::image3x() const { return readOnFirstUse(image3x_, file3x_); }

const QImage& Picture::bitmapFor(double scale) const
{
    if (scale >= 2.5 && !image3x().isNull())
        return image3x_;
    if (scale >= 1.5 && !image2x().isNull())
        return image2x_;
    return image_;
}

QPixmap Picture::pixmap(double scale, QSize fit) const
{
    const QImage& bitmap = bitmapFor(scale);
    QPixmap out = QPixmap::fromImage(bitmap);
    double ratio = static_cast<double>(bitmap.width()) / std::max(1, image_.width());
    if (fit.isValid() && (image_.width() > fit.width() || image_.height() > fit.height())) {
        out = out.scaled(fit * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(ratio);
    return out;
}

namespace {

// An icon of a picture whose finer bitmaps are read only when a dense screen draws it: until
// then it is the icon of the base bitmap alone, which is what a screen of one pixel per unit
// draws from the full icon too (each request takes the bitmap of its own density).
class PictureIconEngine final : public QIconEngine {
public:
    PictureIconEngine(const QImage& base, std::vector<std::pair<QImage, QString>> finer)
        : base_(base), finer_(std::move(finer))
    {
    }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("VorpalixPicture"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(1).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        iconFor(painter->device() ? painter->device()->devicePixelRatioF() : 1.0).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(1).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes{base_.size()};
        for (std::size_t k = 0; k < finer_.size(); ++k)
            sizes << base_.size() * int(k + 2);
        return sizes;
    }
    bool isNull() override { return base_.isNull(); }
    // `size` in the device's pixels, as the icon asks.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const double k = scale > 0 ? scale : 1.0;
        return iconFor(k).pixmap(size / k, k, mode, state);
    }
    void virtual_hook(int id, void* data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg->pixmap = scaledPixmap(arg->size, arg->mode, arg->state, arg->scale);
        } else if (id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(data) = isNull();
        } else {
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    static void add(QIcon& icon, const QImage& bitmap, const QImage& base)
    {
        QPixmap p = QPixmap::fromImage(bitmap);
        p.setDevicePixelRatio(static_cast<double>(bitmap.width()) / std::max(1, base.width()));
        icon.addPixmap(p);
    }
    const QIcon& iconFor(double scale)
    {
        if (baseOnly_.isNull())
            add(baseOnly_, base_, base_);
        if (scale < 1.5 || finer_.empty())
            return baseOnly_;
        if (full_.isNull()) {
            add(full_, base_, base_);
            for (auto& [bitmap, file] : finer_)
                if (!readOnFirstUse(bitmap, file).isNull())
                    add(full_, bitmap, base_);
        }
        return full_;
    }

    QImage base_;
    std::vector<std::pair<QImage, QString>> finer_; // a bitmap, or the file it is still to be read from
    QIcon baseOnly_, full_;
};

} // namespace

QIcon Picture::icon() const
{
    std::vector<std::pair<QImage, QString>> finer;
    for (const auto& [bitmap, file] : {std::pair{&image2x_, &file2x_}, std::pair{&image3x_, &file3x_}})
        if (!file->isEmpty() || !bitmap->isNull())
            finer.emplace_back(*bitmap, *file);
    return QIcon(new PictureIconEngine(image_, std::move(finer)));
}

Picture::Picture(int width, int height, const QColor& fill)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(fill);
}

Picture::Picture(const QImage& image) : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

Picture::~Picture()
{
    graphics_.reset();
    if (painter_)
        painter_->end();
}

Graphics& Picture::graphics()
{
    if (!graphics_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        graphics_ = std::make_unique<Graphics>(painter_.get(), image_.width(), image_.height());
    }
    return *graphics_;
}

void Picture::flush()
{
    if (graphics_) {
        bool rec = !graphics_->ops().empty();
        (void)rec;
        graphics_.reset();
    }
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

} // namespace platform
