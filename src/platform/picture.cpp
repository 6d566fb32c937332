/*
 * Holds a picture as a premultiplied base image that sets its size, with optional finer bitmaps
 * decoded only when first needed. Opening decodes the base and merely probes the other files;
 * bitmapFor then chooses by scale for pixmap, while icon passes the bitmaps on unread. Drawing
 * uses a painter and context made together on first use, and flush ends both so that the image can
 * be read.
 */
#include "platform/picture.h"

#include "platform/graphics.h"
#include "platform/pictureicon.h"
#include "platform/pngchunks.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace platform {

std::shared_ptr<Picture> Picture::greyscale() const
{
    // Converted a band of rows at a time, so that beside the picture only the copy itself is
    // held (a whole grey image and an unpremultiplied copy besides came to four times a
    // large picture's size); each pixel is converted as a whole-image conversion would.
    const int w = image_.width();
    const int h = image_.height();
    // Not premultiplied, so that a grey value and the original alpha can be joined without
    // multiplying one by the other.
    QImage out(w, h, QImage::Format_ARGB32);
    if (out.isNull())
        return nullptr;
    const bool alpha = image_.hasAlphaChannel();
    constexpr int kBand = 64;
    // The last band takes what is left: 150 rows go as 64, 64 and 22.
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

// Whether a finer bitmap's file holds a picture, from its head alone: it is read when drawn.
bool readable(const QString& path) { return QImageReader(path).canRead(); }

} // namespace

std::shared_ptr<Picture> Picture::Open(const QString& path)
{
    const QImage image = png::readFile(path);
    if (image.isNull())
        return nullptr;
    auto pic = std::make_shared<Picture>(image);
    pic->read_ = &png::readFile;
    return pic;
}

std::shared_ptr<Picture> Picture::Open(const QStringList& paths) { return open(paths, &png::readFile, &readable); }

std::shared_ptr<Picture> Picture::open(const QStringList& paths, Reader read, bool (*readable)(const QString&))
{
    if (paths.isEmpty())
        return nullptr;
    const QImage image = read(paths.first());
    if (image.isNull())
        return nullptr;
    auto pic = std::make_shared<Picture>(image);
    pic->read_ = read;
    // Only the name is kept; image2x() reads the pixels when they are first asked for.
    if (paths.size() > 1 && readable(paths.at(1)))
        pic->file2x_ = paths.at(1);
    if (paths.size() > 2 && readable(paths.at(2)))
        pic->file3x_ = paths.at(2);
    return pic;
}

const QImage& Picture::image2x() const { return readOnFirstUse(image2x_, file2x_, read_); }
const QImage& Picture::image3x() const { return readOnFirstUse(image3x_, file3x_, read_); }

const QImage& Picture::bitmapFor(double scale) const
{
    // The null test also triggers the read, so the member returned is already filled. Scale 3
    // without a 3x bitmap falls through to the 2x one, and scale 1.25 reads neither file.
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
    // For a square picture of 100 units with a 200 pixel bitmap this is 2; a fit of 50 by 50 then
    // gives 100 by 100 pixels, shown as 50 units. A picture that already fits is not enlarged.
    double ratio = static_cast<double>(bitmap.width()) / std::max(1, image_.width());
    if (fit.isValid() && (image_.width() > fit.width() || image_.height() > fit.height())) {
        out = out.scaled(fit * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    out.setDevicePixelRatio(ratio);
    return out;
}

QIcon Picture::icon() const
{
    std::vector<std::pair<QImage, QString>> finer;
    // A bitmap not read yet goes along as a null image with its file name, so nothing is decoded
    // here.
    for (const auto& [bitmap, file] : {std::pair{&image2x_, &file2x_}, std::pair{&image3x_, &file3x_}})
        if (!file->isEmpty() || !bitmap->isNull())
            finer.emplace_back(*bitmap, *file);
    return pictureIcon(image_, std::move(finer), read_ ? read_ : &png::readFile);
}

Picture::Picture(int width, int height, const QColor& fill)
    : image_(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(fill);
}

Picture::Picture(const QImage& image) : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

Picture::~Picture()
{
    // The context goes first because it was given the painter's raw pointer; the painter then ends
    // while its image still exists.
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

// A reference got from graphics() dangles after this; the next call there makes a new context with
// default fonts and colours.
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
