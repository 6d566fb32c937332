#include "platform/picture.h"

#include "platform/graphics.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstring>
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
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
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

// The picture of a file, in the format pictures are drawn in: converted in place, so that the
// reader's image and a converted copy are never held together. Null when it can't be read.
QImage readImage(const QString& path)
{
    if (!pngChunksFitTheFile(path))
        return QImage();
    QImage image;
    {
        QImageReader reader(path);
        reader.setAllocationLimit(256); // megabytes: a picture file can't claim more memory than this
        reader.setAutoTransform(true);
        image = reader.read();
    } // a reader may keep its image (the GIF reader does, for the next frame): gone now
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// Whether a finer bitmap's file holds a picture, from its head alone: it is read when drawn.
bool readable(const QString& path)
{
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
