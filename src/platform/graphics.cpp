#include "platform/graphics.h"

#include <QApplication>
#include <algorithm>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

namespace platform {

namespace {
GraphicsOp shapeOp(GraphicsOp::Kind kind, double x, double y, double w, double h)
{
    GraphicsOp op;
    op.kind = kind;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    return op;
}
} // namespace

namespace {
bool g_recordNew = false;
}

void Graphics::setRecordNewContexts(bool on) { g_recordNew = on; }

Graphics::Graphics(QPainter* painter, double width, double height)
    : painter_(painter), width_(width), height_(height), recording_(g_recordNew)
{
    if (painter_)
        antiAlias_ = painter_->testRenderHint(QPainter::Antialiasing);
}

void Graphics::SetAntiAlias(bool on)
{
    antiAlias_ = on;
    if (painter_)
        painter_->setRenderHint(QPainter::Antialiasing, on);
}

bool isDarkMode()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor systemHighlightColor() { return QApplication::palette().color(QPalette::Highlight); }

Graphics::Graphics(double width, double height) : width_(width), height_(height), recording_(true) {}

Graphics::~Graphics() = default;

QString Graphics::mapFamily(const QString& family)
{
    const QString f = family.trimmed().toLower();
    if (f == QLatin1String("arial") || f == QLatin1String("helvetica") || f == QLatin1String("system")
        || f.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("times") || f == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (f == QLatin1String("courier") || f == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    return family;
}

QFont Graphics::currentFont() const
{
    QFont font(mapFamily(TextFont));
    font.setPointSizeF(TextSize > 0 ? TextSize : 12);
    font.setBold(Bold);
    font.setItalic(Italic);
    font.setUnderline(Underline);
    return font;
}

void Graphics::record(GraphicsOp op)
{
    if (!recording_)
        return;
    op.font = TextFont;
    op.size = TextSize;
    op.bold = Bold;
    op.italic = Italic;
    op.underline = Underline;
    op.color = ForeColor;
    op.penWidth = PenWidth;
    op.penHeight = PenHeight;
    op.transparency = Transparency;
    op.antiAlias = antiAlias_;
    ops_.push_back(std::move(op));
}

void Graphics::applyPen(bool fill)
{
    if (!painter_)
        return;
    applyOpacity();
    if (fill) {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(ForeColor);
    } else {
        QPen pen(ForeColor);
        pen.setWidthF(std::max(PenWidth, PenHeight));
        pen.setJoinStyle(Qt::MiterJoin);
        painter_->setPen(pen);
        painter_->setBrush(Qt::NoBrush);
    }
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    GraphicsOp op;
    op.kind = GraphicsOp::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    op.wrap = wrapWidth;
    record(op);
    if (!painter_)
        return;
    applyOpacity();
    painter_->setFont(currentFont());
    painter_->setPen(ForeColor);
    if (wrapWidth <= 0) {
        painter_->drawText(QPointF(x, y), text);
        return;
    }
    const QFontMetricsF fm(currentFont(), painter_->device());
    const QRectF box(x, y - fm.ascent(), wrapWidth, 1e6);
    painter_->drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    GraphicsOp op;
    op.kind = GraphicsOp::Line;
    op.x = x1;
    op.y = y1;
    op.w = x2;
    op.h = y2;
    record(op);
    if (!painter_)
        return;
    applyPen(false);
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
    record(shapeOp(GraphicsOp::Rect, x, y, w, h));
    if (!painter_)
        return;
    applyPen(false);
    // The outline lies inside the rectangle, as a pen of 1 by 1 does on a pixel grid.
    const double pw = std::max(PenWidth, PenHeight);
    painter_->drawRect(QRectF(x + pw / 2, y + pw / 2, std::max(0.0, w - pw), std::max(0.0, h - pw)));
}

void Graphics::FillRect(double x, double y, double w, double h)
{
    record(shapeOp(GraphicsOp::FillRect, x, y, w, h));
    if (!painter_)
        return;
    applyOpacity();
    painter_->fillRect(QRectF(x, y, w, h), ForeColor);
}

void Graphics::DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    GraphicsOp op = shapeOp(GraphicsOp::RoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
    record(op);
    if (!painter_)
        return;
    applyPen(false);
    painter_->drawRoundedRect(QRectF(x, y, w, h), arcW / 2, arcH / 2);
}

void Graphics::NextPage()
{
    if (sheetHandler_)
        sheetHandler_();
}

void Graphics::DrawOval(double x, double y, double w, double h)
{
    record(shapeOp(GraphicsOp::Oval, x, y, w, h));
    if (!painter_)
        return;
    applyPen(false);
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void Graphics::FillOval(double x, double y, double w, double h)
{
    record(shapeOp(GraphicsOp::FillOval, x, y, w, h));
    if (!painter_)
        return;
    applyPen(true);
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void Graphics::ClearRect(double x, double y, double w, double h)
{
    record(shapeOp(GraphicsOp::Clear, x, y, w, h));
    if (!painter_)
        return;
    applyOpacity();
    painter_->fillRect(QRectF(x, y, w, h), Qt::white);
}

void Graphics::DrawPicture(const Picture& pic, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh)
{
    if (w < 0)
        w = pic.Width();
    if (h < 0)
        h = pic.Height();
    if (sw < 0)
        sw = pic.Width();
    if (sh < 0)
        sh = pic.Height();
    record(shapeOp(GraphicsOp::Picture, x, y, w, h));
    if (!painter_)
        return;
    applyOpacity();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(QRectF(x, y, w, h), pic.image(), QRectF(sx, sy, sw, sh));
}

double Graphics::StringWidth(const QString& text) const
{
    if (painter_)
        return QFontMetricsF(currentFont(), painter_->device()).horizontalAdvance(text);
    return QFontMetricsF(currentFont()).horizontalAdvance(text);
}

double Graphics::StringHeight(const QString& text, double wrapWidth) const
{
    const QFontMetricsF fm = painter_ ? QFontMetricsF(currentFont(), painter_->device()) : QFontMetricsF(currentFont());
    if (wrapWidth <= 0)
        return fm.height();
    return fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, text).height();
}

double Graphics::TextHeight() const
{
    return painter_ ? QFontMetricsF(currentFont(), painter_->device()).height() : QFontMetricsF(currentFont()).height();
}

double Graphics::TextAscent() const
{
    return painter_ ? QFontMetricsF(currentFont(), painter_->device()).ascent() : QFontMetricsF(currentFont()).ascent();
}

std::vector<QString> Graphics::texts() const
{
    std::vector<QString> out;
    for (const auto& op : ops_)
        if (op.kind == GraphicsOp::Text)
            out.push_back(op.text);
    return out;
}

void Graphics::applyOpacity()
{
    painter_->setOpacity(std::clamp(1.0 - Transparency / 100.0, 0.0, 1.0));
}

// ---- Picture ----

std::shared_ptr<Picture> Picture::Open(const QString& path)
{
    QImageReader reader(path);
    reader.setAllocationLimit(256); // megabytes: a picture file can't claim more memory than this
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(image);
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
