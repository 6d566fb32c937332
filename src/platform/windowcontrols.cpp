/*
 * Converts widget text sizes between layout pixels and points, paints a bordered rounded frame,
 * and reduces dropped mime data to its first local file and its text.
 */
#include "platform/windowcontrols.h"

#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace platform {

namespace {
double dpiOf(const QWidget* w)
{
    const int dpi = w ? w->logicalDpiY() : 96;
    return dpi > 0 ? dpi : 96;
}
} // namespace

void SetTextSize(QWidget* w, double size)
{
    QFont f = w->font();
    // A point is 1/72 inch: size 17 at 96 dpi is stored as 12.75 points, which TextSize turns back
    // into 17.
    f.setPointSizeF(size * 72.0 / dpiOf(w));
    w->setFont(f);
}

double TextSize(const QWidget* w)
{
    const QFont f = w->font();
    if (f.pointSizeF() > 0)
        return f.pointSizeF() * dpiOf(w) / 72.0;
    return f.pixelSize();
}

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

void RoundRectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so an inset of half its width keeps the border inside the
    // widget: 1 for a border of 2.
    const double half = BorderWidth / 2.0;
    QRectF r(half, half, width() - BorderWidth, height() - BorderWidth);
    p.setPen(QPen(BorderColor, BorderWidth));
    p.setBrush(FillColor);
    p.drawRoundedRect(r, CornerWidth / 2.0, CornerHeight / 2.0);
}

DropItem DropItemFromMime(const QMimeData* mime)
{
    DropItem item;
    if (!mime)
        return item;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            item.file = url.toLocalFile();
            break;
        }
    }
    item.text = mime->text();
    return item;
}

} // namespace platform
