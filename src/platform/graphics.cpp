#include "platform/graphics.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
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
Graphics::MeasureCount g_measured;
void countMeasure(const QString& text)
{
    ++g_measured.calls;
    g_measured.chars += text.size();
}
} // namespace

Graphics::MeasureCount Graphics::measured() { return g_measured; }
void Graphics::resetMeasured() { g_measured = {}; }

namespace {
QFont fontFor(const QString& family, double size, bool bold, bool italic, bool underline)
{
    QFont font(Graphics::mapFamily(family));
    font.setPointSizeF(size > 0 ? size : 12);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// CR and CR LF break lines as LF does.
QString lineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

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

Graphics::Graphics(double width, double height, int dpi)
    : measure_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)), width_(width), height_(height), recording_(true)
{
    // A 72-dpi image makes one unit one point, as on the printer; the screen's 96 dpi would
    // make every text a third wider than it prints.
    const int dpm = qRound(dpi / 0.0254);
    measure_->setDotsPerMeterX(dpm);
    measure_->setDotsPerMeterY(dpm);
}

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

QFont Graphics::currentFont() const { return fontFor(TextFont, TextSize, Bold, Italic, Underline); }


void Graphics::record(GraphicsOp op)
{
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
    if (painter_)
        paintOp(op);
    if (recording_)
        ops_.push_back(std::move(op));
}

const QPaintDevice* Graphics::measureDevice() const
{
    if (painter_)
        return painter_->device();
    return measure_.get();
}

namespace {

bool whole(double v) { return std::floor(v) == v && std::abs(v) < 1e6; }

// An outline drawn on a picture, untransformed, with whole-pixel edges and a hole inside.
bool squareOnPixels(const QPainter& p, const GraphicsOp& op, double pw)
{
    const QPaintDevice* device = p.device();
    return device && device->devType() == QInternal::Image && p.deviceTransform().type() == QTransform::TxNone
        && whole(op.x) && whole(op.y) && whole(op.w) && whole(op.h) && whole(pw) && pw >= 1 && op.w > 2 * pw
        && op.h > 2 * pw;
}

// Sets the pixels of the outline's four bands straight in the picture the painter draws on,
// where filling them would set exactly those pixels to exactly its colour: an opaque colour
// drawn at full opacity over no clip on a 32-bit picture. False leaves them to the painter.
// (The painter writes on the picture's own memory, shared with any copy of it, as this does.)
bool outlineAsPixels(const QPainter& p, const GraphicsOp& op, double pw)
{
    if (op.color.alpha() != 255 || p.opacity() != 1.0 || p.hasClipping()
        || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const auto* image = static_cast<const QImage*>(p.device());
    const QImage::Format f = image->format();
    if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32 && f != QImage::Format_RGB32)
        return false;
    const QRgb pixel = op.color.rgb() | 0xff000000u;
    auto* bits = const_cast<uchar*>(image->constBits());
    const qsizetype line = image->bytesPerLine();
    const auto band = [&](double x, double y, double w, double h) {
        const int x0 = std::max(0, static_cast<int>(x));
        const int y0 = std::max(0, static_cast<int>(y));
        const int x1 = std::min(image->width(), static_cast<int>(x + w));
        const int y1 = std::min(image->height(), static_cast<int>(y + h));
        for (int r = y0; r < y1; ++r)
            std::fill_n(reinterpret_cast<QRgb*>(bits + r * line) + x0, std::max(0, x1 - x0), pixel);
    };
    band(op.x, op.y, op.w, pw);
    band(op.x, op.y + op.h - pw, op.w, pw);
    band(op.x, op.y + pw, pw, op.h - 2 * pw);
    band(op.x + op.w - pw, op.y + pw, pw, op.h - 2 * pw);
    return true;
}

} // namespace

void Graphics::paintOp(const GraphicsOp& op)
{
    QPainter& p = *painter_;
    p.setOpacity(std::clamp(1.0 - op.transparency / 100.0, 0.0, 1.0));
    if (p.testRenderHint(QPainter::Antialiasing) != op.antiAlias)
        p.setRenderHint(QPainter::Antialiasing, op.antiAlias);
    auto outline = [&] {
        QPen pen(op.color);
        pen.setWidthF(std::max(op.penWidth, op.penHeight));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    };
    // An outline lies inside its rectangle, as a pen of 1 by 1 does on a pixel grid.
    const double pw = std::max(op.penWidth, op.penHeight);
    const QRectF inset(op.x + pw / 2, op.y + pw / 2, std::max(0.0, op.w - pw), std::max(0.0, op.h - pw));
    switch (op.kind) {
    case GraphicsOp::Text: {
        const QFont font = fontFor(op.font, op.size, op.bold, op.italic, op.underline);
        p.setFont(font);
        p.setPen(op.color);
        const QFontMetricsF fm(font, p.device());
        if (op.wrap <= 0) {
            p.drawText(QPointF(op.x, op.y), op.text);
        } else if (op.condense) {
            const QString one = lineBreaks(op.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
            p.drawText(QPointF(op.x, op.y), fm.elidedText(one, Qt::ElideRight, op.wrap));
        } else {
            const QRectF box(op.x, op.y - fm.ascent(), op.wrap, 1e6);
            p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, lineBreaks(op.text));
        }
        break;
    }
    case GraphicsOp::Line:
        outline();
        p.drawLine(QPointF(op.x, op.y), QPointF(op.w, op.h));
        break;
    case GraphicsOp::Rect:
        if (!op.antiAlias && op.transparency == 0 && squareOnPixels(p, op, pw)) {
            // On whole pixels the outline is four bands, the same pixels the stroke would
            // cover: filling them spares the stroker, which the grid's highlight calls often.
            // (Every drawing sets the pen it needs, so none is set here.)
            if (outlineAsPixels(p, op, pw))
                break;
            p.fillRect(QRectF(op.x, op.y, op.w, pw), op.color);
            p.fillRect(QRectF(op.x, op.y + op.h - pw, op.w, pw), op.color);
            p.fillRect(QRectF(op.x, op.y + pw, pw, op.h - 2 * pw), op.color);
            p.fillRect(QRectF(op.x + op.w - pw, op.y + pw, pw, op.h - 2 * pw), op.color);
        } else {
            outline();
            p.drawRect(inset);
        }
        break;
    case GraphicsOp::RoundRect:
        outline();
        p.drawRoundedRect(inset, op.arcW / 2, op.arcH / 2, Qt::AbsoluteSize);
        break;
    case GraphicsOp::FillRect:
        p.fillRect(QRectF(op.x, op.y, op.w, op.h), op.color);
        break;
    case GraphicsOp::FillRoundRect:
        p.setPen(Qt::NoPen);
        p.setBrush(op.color);
        p.drawRoundedRect(QRectF(op.x, op.y, op.w, op.h), op.arcW / 2, op.arcH / 2, Qt::AbsoluteSize);
        break;
    case GraphicsOp::Figure: {
        QPolygonF poly;
        for (const QPointF& pt : op.points)
            poly << pt + QPointF(op.x, op.y);
        QColor fill = op.fillColor;
        fill.setAlphaF(fill.alphaF() * std::clamp(op.fillOpacity / 100.0, 0.0, 1.0));
        QPen pen(op.color);
        pen.setWidthF(op.borderWidth);
        p.setPen(op.borderWidth > 0 ? pen : QPen(Qt::NoPen));
        p.setBrush(fill);
        p.drawPolygon(poly);
        break;
    }
    case GraphicsOp::Oval:
        outline();
        p.drawEllipse(QRectF(op.x, op.y, op.w, op.h));
        break;
    case GraphicsOp::FillOval:
        p.setPen(Qt::NoPen);
        p.setBrush(op.color);
        p.drawEllipse(QRectF(op.x, op.y, op.w, op.h));
        break;
    case GraphicsOp::Clear:
        p.fillRect(QRectF(op.x, op.y, op.w, op.h), Qt::white);
        break;
    case GraphicsOp::Picture: {
        if (op.image.isNull())
            break;
        // A dense screen takes the finer bitmap; the source rectangle is in the base
        // bitmap's pixels and grows with it.
        const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QImage* img = &op.image;
        if (dpr >= 2.5 && !op.image3x.isNull())
            img = &op.image3x;
        else if (dpr >= 1.5 && !op.image2x.isNull())
            img = &op.image2x;
        const double k = static_cast<double>(img->width()) / op.image.width();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(op.x, op.y, op.w, op.h), *img, QRectF(op.sx * k, op.sy * k, op.sw * k, op.sh * k));
        break;
    }
    }
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth, bool condense)
{
    GraphicsOp op;
    op.kind = GraphicsOp::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    op.wrap = wrapWidth;
    op.condense = condense && wrapWidth > 0;
    record(op);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    record(shapeOp(GraphicsOp::Line, x1, y1, x2, y2));
}

void Graphics::DrawRect(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::Rect, x, y, w, h)); }

void Graphics::FillRect(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::FillRect, x, y, w, h)); }

void Graphics::DrawOval(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::Oval, x, y, w, h)); }

void Graphics::FillOval(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::FillOval, x, y, w, h)); }

void Graphics::ClearRect(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::Clear, x, y, w, h)); }

void Graphics::DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    GraphicsOp op = shapeOp(GraphicsOp::RoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
    record(op);
}

void Graphics::FillRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    GraphicsOp op = shapeOp(GraphicsOp::FillRoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
    record(op);
}

void Graphics::DrawFigure(const std::vector<QPointF>& points, double x, double y, const QColor& border,
                          double borderWidth, const QColor& fill, double fillOpacity)
{
    GraphicsOp op = shapeOp(GraphicsOp::Figure, x, y, 0, 0);
    op.points = points;
    op.borderWidth = borderWidth;
    op.fillColor = fill;
    op.fillOpacity = fillOpacity;
    // The border is the operation's colour, which record() takes from ForeColor.
    const QColor keep = ForeColor;
    ForeColor = border;
    record(op);
    ForeColor = keep;
}

void Graphics::DrawPicture(const Picture& pic, double x, double y, double w, double h, double sx, double sy,
                           double sw, double sh)
{
    GraphicsOp op = shapeOp(GraphicsOp::Picture, x, y, w < 0 ? pic.Width() : w, h < 0 ? pic.Height() : h);
    op.image = pic.image();
    // The finer bitmaps are read only where they may be drawn: a recording may be replayed
    // on any screen; a coarser device never takes them.
    const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
    const double dpr = device ? device->devicePixelRatioF() : 1.0;
    if (recording_ || dpr >= 1.5)
        op.image2x = pic.image2x();
    if (recording_ || dpr >= 2.5)
        op.image3x = pic.image3x();
    op.sx = sx;
    op.sy = sy;
    op.sw = sw < 0 ? pic.Width() : sw;
    op.sh = sh < 0 ? pic.Height() : sh;
    record(std::move(op));
}

void Graphics::NextPage()
{
    if (sheetHandler_)
        sheetHandler_();
}

void Graphics::replay(const std::vector<GraphicsOp>& ops)
{
    if (painter_)
        for (const auto& op : ops)
            paintOp(op);
    if (recording_)
        ops_.insert(ops_.end(), ops.begin(), ops.end());
}

double Graphics::StringWidth(const QString& text) const
{
    countMeasure(text);
    const QPaintDevice* dev = measureDevice();
    const QFontMetricsF fm = dev ? QFontMetricsF(currentFont(), const_cast<QPaintDevice*>(dev)) : QFontMetricsF(currentFont());
    return fm.horizontalAdvance(text);
}

double Graphics::StringHeight(const QString& text, double wrapWidth) const
{
    countMeasure(text);
    const QPaintDevice* dev = measureDevice();
    const QFontMetricsF fm = dev ? QFontMetricsF(currentFont(), const_cast<QPaintDevice*>(dev)) : QFontMetricsF(currentFont());
    const QString t = lineBreaks(text);
    if (wrapWidth <= 0)
        return fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, t).height();
    return fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, t).height();
}

double Graphics::TextHeight() const
{
    const QPaintDevice* dev = measureDevice();
    return dev ? QFontMetricsF(currentFont(), const_cast<QPaintDevice*>(dev)).height() : QFontMetricsF(currentFont()).height();
}

double Graphics::TextAscent() const
{
    const QPaintDevice* dev = measureDevice();
    return dev ? QFontMetricsF(currentFont(), const_cast<QPaintDevice*>(dev)).ascent() : QFontMetricsF(currentFont()).ascent();
}

double Graphics::MaxCharWidth() const
{
    const QPaintDevice* dev = measureDevice();
    return dev ? QFontMetricsF(currentFont(), const_cast<QPaintDevice*>(dev)).maxWidth() : QFontMetricsF(currentFont()).maxWidth();
}

std::vector<QString> Graphics::texts() const
{
    std::vector<QString> out;
    for (const auto& op : ops_)
        if (op.kind == GraphicsOp::Text)
            out.push_back(op.text);
    return out;
}

} // namespace platform
