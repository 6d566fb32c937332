/*
 * Serves one icon from a base bitmap and finer ones that may still be unread files. Each request
 * passes its pixel density to iconFor, which answers from an icon of the base alone or, from 1.5
 * up, from a full icon built once. Building the full icon is what reads the files.
 */
#include "platform/pictureicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace platform {

// Clearing the name marks the file as read even when reading failed, so a bad file leaves a null
// bitmap and is not tried again.
const QImage& readOnFirstUse(QImage& bitmap, QString& file, BitmapReader read)
{
    if (!file.isEmpty()) {
        bitmap = read(file);
        file.clear();
    }
    return bitmap;
}

namespace {

// Until a dense screen draws it, the icon of the base bitmap alone, which is what a screen of
// one pixel per unit draws from the full icon too (each request takes the bitmap of its own
// density).
class PictureIconEngine final : public QIconEngine {
public:
    PictureIconEngine(const QImage& base, std::vector<std::pair<QImage, QString>> finer, BitmapReader read)
        : base_(base), finer_(std::move(finer)), read_(read)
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
        // The density comes from the device painted on, so the same icon can stay undecoded on one
        // screen and load its finer bitmaps on another.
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
        // A request for 64 by 64 device pixels at scale 2 becomes 32 by 32 units at ratio 2. A
        // scale of zero or less counts as 1.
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
        // A 48 pixel bitmap over a 16 pixel base gets ratio 3, so both have the same size in
        // units.
        p.setDevicePixelRatio(static_cast<double>(bitmap.width()) / std::max(1, base.width()));
        icon.addPixmap(p);
    }
    const QIcon& iconFor(double scale)
    {
        if (baseOnly_.isNull())
            add(baseOnly_, base_, base_);
        if (scale < 1.5 || finer_.empty())
            return baseOnly_;
        // Built on the first dense request and then kept; a finer file that gave no picture is
        // left out.
        if (full_.isNull()) {
            add(full_, base_, base_);
            for (auto& [bitmap, file] : finer_)
                if (!readOnFirstUse(bitmap, file, read_).isNull())
                    add(full_, bitmap, base_);
        }
        return full_;
    }

    QImage base_;
    std::vector<std::pair<QImage, QString>> finer_;
    BitmapReader read_;
    QIcon baseOnly_, full_;
};

} // namespace

QIcon pictureIcon(const QImage& base, std::vector<std::pair<QImage, QString>> finer, BitmapReader read)
{
    // The icon takes ownership of the engine.
    return QIcon(new PictureIconEngine(base, std::move(finer), read));
}

} // namespace platform
