#include "platform/graphics.h"

#include "platform/picture.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPolygonF>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVarLengthArray>

#include <optional>
#include <string_view>
#include <unordered_map>

namespace platform {

// Lines of a laid-out paragraph: all of them, or a run of them that stands for a text
// of its own (a line the painter broke off a longer paragraph is laid out the same alone).
// It stands outside the text block that keeps it: clang 14 cannot make an optional of a
// struct with member initialisers inside the class that encloses it.
struct TextParagraph {
    std::optional<QTextLayout> own;      // its layout, made with it (one allocation for both)
    std::shared_ptr<const TextParagraph> of; // or the paragraph it is a run of lines of
    double widest = 0; // the widest line's natural width
    int first = 0, count = -1; // the lines, all when count is negative

    const QTextLayout& layout() const { return of ? *of->own : *own; }
    int lines() const { return count < 0 ? layout().lineCount() : count; }
    QTextLine line(int i) const { return layout().lineAt(first + i); }
};

// A text wrapped at a width as the painter's own wrapped drawing lays it out: every line
// between two line breaks is its own layout (a break ends the line whatever follows it, so
// a line is broken and shaped the same alone as inside the text), and the lines of all of
// them stand one under the other with the painter's spacing: each line starts at the whole
// unit at or below the previous line's bottom plus the font's leading.
class TextBlock {
public:
    using Paragraph = TextParagraph;
    // Most texts are one paragraph, laid out with them: it is kept here (one allocation for
    // both), and paragraphs[0] points at it without owning it.
    std::optional<Paragraph> own;
    QVarLengthArray<std::shared_ptr<const Paragraph>, 1> paragraphs;
    QVarLengthArray<double, 4> tops; // of every line of every paragraph, in order, from the text's top
    double height = 0;
    double width = 0;
    double fontAscent = 0; // of the font it was laid out in, which places its top line
    double advance = 0;    // a text on one line: where the next text would start
    int dpiX = 0, dpiY = 0; // of the device it was laid out for

    Paragraph& makeOwn()
    {
        paragraphs.push_back(std::shared_ptr<const Paragraph>(std::shared_ptr<void>(), &own.emplace()));
        return *own;
    }
    // Paragraph i, for keeping elsewhere: it lives while the holder keeps it.
    static std::shared_ptr<const Paragraph> share(const std::shared_ptr<const TextBlock>& block, qsizetype i)
    {
        return std::shared_ptr<const Paragraph>(block, block->paragraphs[i].get());
    }

    bool fits(const QPaintDevice* device) const
    {
        return device && device->logicalDpiX() == dpiX && device->logicalDpiY() == dpiY;
    }

    // A text on one line, drawn as the painter draws a text at its baseline: the line's own
    // ascent (a fallback font can raise it above the font's) stands above `baseline`.
    void drawLine(QPainter& p, const QPointF& baseline) const
    {
        const QTextLine line = paragraphs.front()->line(0);
        line.draw(&p, QPointF(baseline.x(), baseline.y() - line.ascent()));
    }

    // Draws it with its top left at `origin`; cut to `wrap` wide when a line overflows it, as
    // the painter's wrapped drawing does.
    void draw(QPainter& p, const QPointF& origin, double wrap) const
    {
        const bool clip = width > wrap;
        if (clip) {
            p.save();
            p.setClipRect(QRectF(origin.x(), origin.y(), wrap, 1e6));
        }
        size_t k = 0;
        for (const auto& para : paragraphs)
            for (int i = 0; i < para->lines(); ++i)
                para->line(i).draw(&p, origin + QPointF(0, tops[k++]));
        if (clip)
            p.restore();
    }
};

struct Graphics::Metrics {
    QString family;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    QFont font;       // at the measuring device's resolution: layouts made with it share its engine
    int id = 0;       // of the font's key, which tells laid-out texts apart
    QFontMetricsF fm{QFont()};
    // Asked for with every text a page measures; the font's engine would work them out each time.
    double ascent = 0, leading = 0, height = 0, maxWidth = 0;
    std::unordered_map<QString, double> widths; // texts measured in it
    std::unordered_map<QString, double> inkBelow; // texts whose ink below the line was measured
};

namespace {
struct ParagraphKey {
    QString text;
    int font; // the number the context gave the font's key
    double width;
    // A text is looked up in several of the maps, at several widths: it is hashed once, by a
    // hash that is quick on long texts (what a page measures is no one's attack on a table).
    size_t textHash;

    ParagraphKey(const QString& t, int f, double w) : text(t), font(f), width(w), textHash(hashOf(t)) {}
    ParagraphKey at(double w) const { return ParagraphKey(*this, w); }
    bool operator==(const ParagraphKey& o) const { return width == o.width && font == o.font && text == o.text; }

private:
    ParagraphKey(const ParagraphKey& k, double w) : text(k.text), font(k.font), width(w), textHash(k.textHash) {}
    static size_t hashOf(const QString& t)
    {
        return std::hash<std::u16string_view>{}(std::u16string_view(QStringView(t).utf16(), size_t(t.size())));
    }
};
struct ParagraphHash {
    size_t operator()(const ParagraphKey& k) const { return qHashMulti(k.textHash, k.font, k.width); }
};
} // namespace

// What the context keeps of the texts it measured: their lines laid out, and the metrics of
// the fonts it switched away from.
struct Graphics::Paragraphs {
    std::unordered_map<ParagraphKey, std::shared_ptr<const TextBlock::Paragraph>, ParagraphHash> laidOut;
    std::unordered_map<ParagraphKey, std::shared_ptr<const TextBlock::Paragraph>, ParagraphHash> oneLine;
    // Whole texts as block() stacked them, and texts drawn on one line without a width.
    std::unordered_map<ParagraphKey, std::shared_ptr<const TextBlock>, ParagraphHash> blocks;
    std::unordered_map<ParagraphKey, std::shared_ptr<const TextBlock>, ParagraphHash> lines;
    std::vector<std::unique_ptr<Metrics>> otherMetrics;
    std::unordered_map<QString, int> fontIds; // by the fonts' keys, for the life of the context

    // Enough for the longest print's texts; past it the caches start again (what was drawn
    // keeps its layouts).
    void limit()
    {
        if (laidOut.size() + blocks.size() + lines.size() > 8192) {
            laidOut.clear();
            oneLine.clear();
            blocks.clear();
            lines.clear();
        }
    }
};

const QImage& GraphicsOp::image() const
{
    static const QImage none;
    return bitmaps ? bitmaps->image : none;
}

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


void Graphics::stamp(GraphicsOp& op) const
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
}

void Graphics::record(GraphicsOp op)
{
    stamp(op);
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
// The pixels of a band set straight in a picture, clipped to it.
class PixelBands {
public:
    // None where filling would not set exactly the band's pixels to exactly `color`: the
    // colour must be opaque, drawn at full opacity over no clip, on a 32-bit picture.
    static std::optional<PixelBands> of(const QPainter& p, const QColor& color)
    {
        if (color.alpha() != 255 || p.opacity() != 1.0 || p.hasClipping()
            || p.compositionMode() != QPainter::CompositionMode_SourceOver)
            return std::nullopt;
        const auto* image = static_cast<const QImage*>(p.device());
        const QImage::Format f = image->format();
        if (f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32 && f != QImage::Format_RGB32)
            return std::nullopt;
        return PixelBands(*image, color.rgb() | 0xff000000u);
    }

    void band(double x, double y, double w, double h) const
    {
        const int x0 = std::max(0, static_cast<int>(x));
        const int y0 = std::max(0, static_cast<int>(y));
        const int x1 = std::min(width_, static_cast<int>(x + w));
        const int y1 = std::min(height_, static_cast<int>(y + h));
        if (x1 - x0 == 1) {
            for (int r = y0; r < y1; ++r)
                reinterpret_cast<QRgb*>(bits_ + r * line_)[x0] = pixel_;
            return;
        }
        for (int r = y0; r < y1; ++r)
            std::fill_n(reinterpret_cast<QRgb*>(bits_ + r * line_) + x0, std::max(0, x1 - x0), pixel_);
    }

private:
    // (The painter writes on the picture's own memory, shared with any copy of it, as this does.)
    PixelBands(const QImage& image, QRgb pixel)
        : bits_(const_cast<uchar*>(image.constBits())), line_(image.bytesPerLine()), width_(image.width()),
          height_(image.height()), pixel_(pixel)
    {
    }

    uchar* bits_;
    qsizetype line_;
    int width_, height_;
    QRgb pixel_;
};

// Sets the pixels of the outline's four bands straight in the picture the painter draws on,
// where filling them would set exactly those pixels to exactly its colour. False leaves them
// to the painter.
bool outlineAsPixels(const QPainter& p, const GraphicsOp& op, double pw)
{
    const std::optional<PixelBands> pixels = PixelBands::of(p, op.color);
    if (!pixels)
        return false;
    pixels->band(op.x, op.y, op.w, pw);
    pixels->band(op.x, op.y + op.h - pw, op.w, pw);
    pixels->band(op.x, op.y + pw, pw, op.h - 2 * pw);
    pixels->band(op.x + op.w - pw, op.y + pw, pw, op.h - 2 * pw);
    return true;
}

// The source rectangle lands unscaled on whole device pixels.
bool copiesPixelForPixel(const QPainter& p, const QRectF& target, const QRectF& source)
{
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || target.size() != source.size())
        return false;
    return whole(target.x() + t.dx()) && whole(target.y() + t.dy()) && whole(source.x()) && whole(source.y())
        && whole(source.width()) && whole(source.height());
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
        // A text takes only its colour from the pen: a solid pen of that colour already set
        // (a frame's, a line's) stays, so the printer is not handed a new line style between
        // every frame and the text in it.
        const QPen current = p.pen();
        if (current.style() != Qt::SolidLine || current.brush().style() != Qt::SolidPattern
            || current.color() != op.color)
            p.setPen(op.color);
        // A kept layout holds its font.
        if (op.layout && op.layout->fits(p.device())) {
            if (op.wrap <= 0 || op.condense)
                op.layout->drawLine(p, QPointF(op.x, op.y));
            else
                op.layout->draw(p, QPointF(op.x, op.y - op.layout->fontAscent), op.wrap);
            break;
        }
        const QFont font = fontFor(op.font, op.size, op.bold, op.italic, op.underline);
        p.setFont(font);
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
        const QImage& base = op.painted ? op.painted->image() : op.image();
        if (base.isNull())
            break;
        // A dense screen takes the finer bitmap; the source rectangle is in the base
        // bitmap's pixels and grows with it.
        const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const QImage* img = &base;
        if (op.painted)
            img = &op.painted->bitmapFor(dpr);
        else if (dpr >= 2.5 && !op.bitmaps->image3x.isNull())
            img = &op.bitmaps->image3x;
        else if (dpr >= 1.5 && !op.bitmaps->image2x.isNull())
            img = &op.bitmaps->image2x;
        const double k = static_cast<double>(img->width()) / base.width();
        const QRectF target(op.x, op.y, op.w, op.h);
        const QRectF source(op.sx * k, op.sy * k, op.sw * k, op.sh * k);
        // Smoothing only matters when the pixels are scaled or fall between device pixels.
        // Asked for on a copy that is neither, the painter would still take its slow path,
        // split in stripes over worker threads, to give the very same pixels.
        p.setRenderHint(QPainter::SmoothPixmapTransform, !copiesPixelForPixel(p, target, source));
        p.drawImage(target, *img, source);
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
    // A recorded sheet is drawn later on the printer: the text goes with the layout its
    // measure made (or makes it now), and the printer draws that instead of laying it out.
    if (measure_ && recording_ && wrapWidth > 0 && !op.condense)
        op.layout = block(text, wrapWidth);
    else if (measure_ && recording_ && wrapWidth <= 0 && !Underline)
        op.layout = lineBlock(text);
    else if (measure_ && recording_ && op.condense && !Underline && !text.isEmpty() && !text.back().isSpace()) {
        // Shortened only where wider than its room: a text well inside it is drawn as it
        // stands, as a text on one line is.
        if (auto line = lineBlock(text); line && std::max(line->width, line->advance) + 1 <= wrapWidth)
            op.layout = std::move(line);
    }
    record(std::move(op));
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    record(shapeOp(GraphicsOp::Line, x1, y1, x2, y2));
}

void Graphics::DrawRect(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::Rect, x, y, w, h)); }

void Graphics::DrawCellFrames(double x, double y, double w, double h, int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return;
    GraphicsOp frame = shapeOp(GraphicsOp::Rect, x, y, w + 1, h + 1);
    stamp(frame);
    // One pixel wide on whole pixels, a frame's four bands are its cell's top and left edges
    // and its neighbours' first ones: the frames together set the pixels of the grid's
    // columns + 1 upright and rows + 1 level lines, once each rather than twice, in the one
    // opaque colour.
    bool painted = painter_ == nullptr;
    if (!painted && frame.penWidth == 1 && frame.penHeight == 1 && !frame.antiAlias && frame.transparency == 0
        && whole(w) && whole(h) && squareOnPixels(*painter_, frame, 1)) {
        painter_->setOpacity(1);
        if (painter_->testRenderHint(QPainter::Antialiasing))
            painter_->setRenderHint(QPainter::Antialiasing, false);
        if (const std::optional<PixelBands> pixels = PixelBands::of(*painter_, frame.color)) {
            for (int c = 0; c <= columns; ++c)
                pixels->band(x + c * w, y, 1, rows * h + 1);
            for (int r = 0; r <= rows; ++r)
                pixels->band(x, y + r * h, columns * w + 1, 1);
            painted = true;
        }
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            frame.x = x + c * w;
            frame.y = y + r * h;
            if (!painted)
                paintOp(frame);
            if (recording_)
                ops_.push_back(frame);
        }
}

void Graphics::FillRect(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::FillRect, x, y, w, h)); }

void Graphics::DrawOval(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::Oval, x, y, w, h)); }

void Graphics::FillOval(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::FillOval, x, y, w, h)); }

void Graphics::ClearRect(double x, double y, double w, double h) { record(shapeOp(GraphicsOp::Clear, x, y, w, h)); }

void Graphics::DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    GraphicsOp op = shapeOp(GraphicsOp::RoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
    record(std::move(op));
}

void Graphics::FillRoundRect(double x, double y, double w, double h, double arcW, double arcH)
{
    GraphicsOp op = shapeOp(GraphicsOp::FillRoundRect, x, y, w, h);
    op.arcW = arcW;
    op.arcH = arcH;
    record(std::move(op));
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
    const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
    if (!recording_ && device && device != &pic.image()) {
        op.painted = &pic;
    } else {
        auto bitmaps = std::make_shared<GraphicsOp::Bitmaps>();
        bitmaps->image = pic.image();
        // The finer bitmaps are read only where they may be drawn: a recording may be
        // replayed on any screen; a coarser device never takes them.
        const double dpr = device ? device->devicePixelRatioF() : 1.0;
        if (recording_ || dpr >= 1.5)
            bitmaps->image2x = pic.image2x();
        if (recording_ || dpr >= 2.5)
            bitmaps->image3x = pic.image3x();
        op.bitmaps = std::move(bitmaps);
    }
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

const Graphics::Metrics& Graphics::metrics() const
{
    // The few fonts a page switches between (clue, number, heading) each keep their metrics.
    const auto current = [this](const Metrics& m) {
        // The family is mostly the very string it was set from: its characters need no comparing.
        const bool family = (m.family.constData() == TextFont.constData() && m.family.size() == TextFont.size())
            || m.family == TextFont;
        return family && m.size == TextSize && m.bold == Bold && m.italic == Italic && m.underline == Underline;
    };
    if (metrics_ && current(*metrics_))
        return *metrics_;
    if (!paragraphs_)
        paragraphs_ = std::make_unique<Paragraphs>();
    auto& others = paragraphs_->otherMetrics;
    for (auto& m : others)
        if (current(*m)) {
            std::swap(m, metrics_);
            return *metrics_;
        }
    if (metrics_) {
        if (others.size() >= 8)
            others.erase(others.begin());
        others.push_back(std::move(metrics_));
    }
    metrics_ = std::make_unique<Metrics>();
    Metrics& m = *metrics_;
    m.family = TextFont;
    m.size = TextSize;
    m.bold = Bold;
    m.italic = Italic;
    m.underline = Underline;
    const QPaintDevice* dev = measureDevice();
    m.font = dev ? QFont(currentFont(), dev) : currentFont();
    m.id = paragraphs_->fontIds.try_emplace(m.font.key(), static_cast<int>(paragraphs_->fontIds.size())).first->second;
    m.fm = QFontMetricsF(m.font);
    m.ascent = m.fm.ascent();
    m.leading = m.fm.leading();
    m.height = m.fm.height();
    m.maxWidth = m.fm.maxWidth();
    return m;
}

namespace {
// `text` in a paragraph's layout as the painter lays out what it draws: left to right, and
// keeping what it shaped for the drawing.
QTextLayout& layOut(TextBlock::Paragraph& para, const QString& text, const QFont& font)
{
    QTextLayout& layout = para.own.emplace(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    return layout;
}

// What the painter's wrapped drawing makes of a text before laying it out.
QString forLayout(const QString& text)
{
    const auto changes = [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'); };
    if (std::none_of(text.begin(), text.end(), changes))
        return text; // most texts: nothing to change, nothing copied
    QString t = lineBreaks(text);
    for (QChar& c : t)
        if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return t;
}
} // namespace

std::shared_ptr<const TextBlock> Graphics::block(const QString& text, double width) const
{
    if (width <= 0 || text.isEmpty())
        return nullptr;
    const Metrics& m = metrics();
    if (!paragraphs_)
        paragraphs_ = std::make_unique<Paragraphs>();
    paragraphs_->limit();
    const int fontKey = m.id;
    // A text is mostly measured and then drawn at the same width: the second time it is
    // the same block.
    ParagraphKey blockKey{text, fontKey, width};
    if (const auto found = paragraphs_->blocks.find(blockKey); found != paragraphs_->blocks.end())
        return found->second;
    // A text with several length variants is left to the painter, which picks among them.
    if (text.contains(QChar(0x9c)))
        return nullptr;
    const QString all = forLayout(text);
    const double leading = m.leading;
    std::shared_ptr<TextBlock> out;
    double height = -leading;
    qsizetype start = 0;
    while (true) {
        qsizetype end = all.indexOf(QChar::LineSeparator, start);
        const QString line = all.mid(start, end < 0 ? -1 : end - start);
        const bool alone = start == 0 && end < 0; // the text is this one line
        const bool asIs = alone && line == text;   // and that line is the text as it stands
        const ParagraphKey key = asIs ? blockKey : ParagraphKey{line, fontKey, width};
        std::shared_ptr<const TextBlock::Paragraph> para;
        if (const auto found = paragraphs_->laidOut.find(key); found != paragraphs_->laidOut.end()) {
            para = found->second;
        } else if (const auto single = asIs ? paragraphs_->blocks.end() : paragraphs_->blocks.find(key);
                   single != paragraphs_->blocks.end() && single->second->paragraphs.size() == 1) {
            // A text of this one line at this width keeps it as its own (see below).
            para = TextBlock::share(single->second, 0);
        } else if (const auto whole = paragraphs_->oneLine.find(key.at(-1));
                   whole != paragraphs_->oneLine.end() && whole->second->widest + 2 <= width) {
            // A line laid out whole at another width is laid out the same at any width it
            // fits with room to spare (for the overhang of its last letter): the answers box
            // measures its lines at one width and draws them at a slightly narrower one.
            para = whole->second;
        } else if (const auto drawn = paragraphs_->lines.find(key.at(0));
                   drawn != paragraphs_->lines.end() && drawn->second->paragraphs.front()->widest + 2 <= width) {
            // So does a text drawn on one line without a width; where it is all of the text,
            // its block is this one line for line.
            if (alone) {
                paragraphs_->blocks.emplace(std::move(blockKey), drawn->second);
                return drawn->second;
            }
            para = TextBlock::share(drawn->second, 0);
        }
        if (!out) {
            const QPaintDevice* dev = measureDevice();
            out = std::make_shared<TextBlock>();
            out->dpiX = dev ? dev->logicalDpiX() : 0;
            out->dpiY = dev ? dev->logicalDpiY() : 0;
            out->fontAscent = m.ascent;
        }
        if (para) {
            out->paragraphs.push_back(std::move(para));
        } else {
            // A text of one paragraph keeps it itself.
            std::shared_ptr<TextBlock::Paragraph> apart;
            TextBlock::Paragraph& made = alone ? out->makeOwn() : *(apart = std::make_shared<TextBlock::Paragraph>());
            QTextLayout& layout = layOut(made, line, m.font);
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(width);
                l.setPosition(QPointF(0, 0));
                made.widest = std::max(made.widest, l.naturalTextWidth());
            }
            layout.endLayout();
            if (apart)
                out->paragraphs.push_back(apart);
            const auto kept = apart ? std::shared_ptr<const TextBlock::Paragraph>(apart)
                                    : TextBlock::share(out, out->paragraphs.size() - 1);
            // The text itself is kept whole below, and its line is found there.
            if (!asIs)
                paragraphs_->laidOut.try_emplace(key, kept);
            if (layout.lineCount() == 1)
                paragraphs_->oneLine.try_emplace(key.at(-1), kept);
        }
        const TextBlock::Paragraph& laid = *out->paragraphs.back();
        for (int i = 0; i < laid.lines(); ++i) {
            const QTextLine l = laid.line(i);
            height = std::ceil(height + leading);
            out->tops.push_back(height);
            height += l.ascent() + l.descent();
        }
        out->width = std::max(out->width, laid.widest);
        if (end < 0)
            break;
        start = end + 1;
    }
    out->height = height;
    paragraphs_->blocks.emplace(std::move(blockKey), out);
    return out;
}

QStringList Graphics::BreakLines(const QString& text, double width) const
{
    countMeasure(text);
    const auto laid = block(text, width);
    if (!laid)
        return {};
    const int fontKey = metrics().id;
    QStringList out;
    for (qsizetype k = 0; k < laid->paragraphs.size(); ++k) {
        const auto& para = laid->paragraphs[k];
        const QString& all = para->layout().text();
        const int n = para->lines();
        for (int i = 0; i < n; ++i) {
            const QTextLine l = para->line(i);
            out << all.mid(l.textStart(), l.textLength());
            if (n == 1)
                continue; // the paragraph is its own line, kept as it is
            // Each line is kept as the text it is alone, at this width and at any it fits.
            auto piece = std::make_shared<TextBlock::Paragraph>();
            piece->of = para->of ? para->of : TextBlock::share(laid, k);
            piece->first = para->first + i;
            piece->count = 1;
            piece->widest = l.naturalTextWidth();
            const ParagraphKey key{out.back(), fontKey, width};
            paragraphs_->laidOut.try_emplace(key, piece);
            paragraphs_->oneLine.try_emplace(key.at(-1), std::move(piece));
        }
    }
    return out;
}

namespace {
// A text the painter draws on one line as a layout would: nothing in it breaks a line or
// picks among length variants.
bool drawnOnOneLine(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\n' || u == '\r' || u == 0x0b || u == 0x0c || u == 0x85 || u == 0x9c || u == 0x2028 || u == 0x2029)
            return false;
    }
    return !text.isEmpty();
}
} // namespace

std::shared_ptr<const TextBlock> Graphics::lineBlock(const QString& text) const
{
    if (!measure_ || text.isEmpty())
        return nullptr;
    const Metrics& m = metrics();
    if (!paragraphs_)
        paragraphs_ = std::make_unique<Paragraphs>();
    paragraphs_->limit();
    const ParagraphKey key{text, m.id, 0};
    if (const auto kept = paragraphs_->lines.find(key); kept != paragraphs_->lines.end())
        return kept->second;
    if (!drawnOnOneLine(text))
        return nullptr;
    auto out = std::make_shared<TextBlock>();
    TextBlock::Paragraph& para = out->makeOwn();
    QTextLayout& layout = layOut(para, text, m.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // Wider than any sheet or screen, and well inside what a layout can hold.
        line.setLineWidth(1e7);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    if (layout.lineCount() != 1)
        return nullptr;
    line = layout.lineAt(0);
    para.widest = line.naturalTextWidth();
    const QPaintDevice* dev = measureDevice();
    out->dpiX = dev->logicalDpiX();
    out->dpiY = dev->logicalDpiY();
    out->fontAscent = m.ascent;
    out->tops.push_back(0);
    out->height = line.ascent() + line.descent();
    out->width = para.widest;
    out->advance = line.horizontalAdvance();
    // The same line serves a wrapped drawing of the text at any width it fits (block() looks
    // for it here).
    paragraphs_->lines.emplace(key, out);
    return out;
}

double Graphics::StringWidth(const QString& text) const
{
    countMeasure(text);
    // A recorded sheet keeps the measured line, which its drawing then uses as it is.
    if (measure_ && recording_)
        if (const auto line = lineBlock(text))
            return line->advance;
    const Metrics& m = metrics();
    auto& widths = const_cast<Metrics&>(m).widths;
    if (widths.size() > 4096)
        widths.clear();
    const auto [it, added] = widths.try_emplace(text, 0.0);
    if (added)
        it->second = m.fm.horizontalAdvance(text);
    return it->second;
}

double Graphics::StringHeight(const QString& text, double wrapWidth) const
{
    countMeasure(text);
    if (wrapWidth > 0)
        if (const auto laid = block(text, wrapWidth))
            return laid->height;
    const QFontMetricsF& fm = metrics().fm;
    const QString t = lineBreaks(text);
    if (wrapWidth <= 0)
        return fm.boundingRect(QRectF(0, 0, 1e6, 1e6), 0, t).height();
    return fm.boundingRect(QRectF(0, 0, wrapWidth, 1e6), Qt::TextWordWrap, t).height();
}

double Graphics::TextHeight() const { return metrics().height; }

double Graphics::TextAscent() const { return metrics().ascent; }

double Graphics::InkBelowBaseline(const QString& text) const
{
    countMeasure(text);
    const Metrics& m = metrics();
    auto& known = const_cast<Metrics&>(m).inkBelow;
    if (known.size() > 4096)
        known.clear();
    const auto [it, added] = known.try_emplace(text, 0.0);
    if (added) {
        // Letter by letter: the box of a text of several scripts is measured in one font alone.
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype from = 0, to = letters.toNextBoundary(); to > from; from = to, to = letters.toNextBoundary())
            it->second = std::max(it->second, m.fm.tightBoundingRect(text.mid(from, to - from)).bottom());
    }
    return it->second;
}

double Graphics::MaxCharWidth() const { return metrics().maxWidth; }

std::vector<QString> Graphics::texts() const
{
    std::vector<QString> out;
    for (const auto& op : ops_)
        if (op.kind == GraphicsOp::Text)
            out.push_back(op.text);
    return out;
}

} // namespace platform
