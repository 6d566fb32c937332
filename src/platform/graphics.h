#pragma once
// The one graphics context that pages, pictures and the grid view draw on. It paints on a
// QPainter (screen, picture or printer) and can record every call with the state it was made
// in, so that tests check positions, fonts and texts exactly.
//
// Units are those of the device; x grows to the right and y downwards; a rectangle is
// (left, top, width, height); a text is placed by its left end and its baseline.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPointF>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform {

class Picture;
class TextBlock;

struct GraphicsOp {
    enum Kind { Text, Line, Rect, FillRect, Oval, FillOval, Picture, Clear, RoundRect, FillRoundRect, Figure };
    Kind kind = Text;
    double x = 0, y = 0, w = 0, h = 0;     // Line: (x, y) to (w, h)
    QString text;                          // Text
    QString font;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    QColor color;
    double penWidth = 1, penHeight = 1;
    double wrap = 0;                       // Text: wrap width, 0 none
    bool condense = false;                 // Text: shortened to one line of `wrap` instead of wrapped
    double arcW = 0, arcH = 0;             // RoundRect, FillRoundRect: corner arc
    std::vector<QPointF> points;           // Figure: its corners, drawn at (x, y)
    QColor fillColor;                      // Figure: fill (color is the border)
    double fillOpacity = 0, borderWidth = 1; // Figure: fill opacity 0..100, border width
    // Picture: the picture drawn and its bitmaps for scale factors 2 and 3, if any (shared,
    // not copied). Held apart so that the many other calls carry no bitmaps about.
    struct Bitmaps {
        QImage image, image2x, image3x;
    };
    std::shared_ptr<const Bitmaps> bitmaps;
    const QImage& image() const; // the picture drawn; null where none is
    double sx = 0, sy = 0, sw = -1, sh = -1; // Picture: source rectangle
    // Picture, painted at once and not kept: the picture itself, its bitmaps read where they
    // are (instead of `image`: copying a picture that has a painter of its own copies every pixel).
    const platform::Picture* painted = nullptr;
    double transparency = 0;               // 0 opaque .. 100 invisible
    bool antiAlias = false;                // anti-aliasing of the context when drawn
    // Text: the text as it was laid out when measured (wrapped, or on one line), so that
    // drawing it shapes nothing again. Only a saving: the call means the same without it.
    std::shared_ptr<const TextBlock> layout;
};

class Graphics {
public:
    // Draws on `painter` (not owned), a device of width x height units.
    Graphics(QPainter* painter, double width, double height);
    // Records only: nothing is painted. Texts are measured as on a device of `dpi` dots per
    // inch, the one the recording stands for: 72 for a printed page, where one unit is a point.
    Graphics(double width, double height, int dpi = 72);
    ~Graphics();

    // ---- state ----
    QString TextFont = QStringLiteral("System");
    double TextSize = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = QColor(0, 0, 0);
    double PenWidth = 1;
    double PenHeight = 1;
    // 0 draws opaque, 100 draws nothing; applies to every drawing call.
    double Transparency = 0;
    // Anti-aliasing of lines, frames and shapes (text keeps its own smoothing).
    void SetAntiAlias(bool on);
    bool AntiAlias() const { return antiAlias_; }

    double Width() const { return width_; }
    double Height() const { return height_; }

    // ---- drawing ----
    // With a width, the text wraps onto further lines within it; with `condense` it stays on
    // one line instead and is shortened (with an ellipsis) when wider. CR, LF and CR LF
    // break lines.
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0, bool condense = false);
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double w, double h);
    // The frames of `columns` x `rows` cells of w by h from (x, y), row after row, each as
    // DrawRect(x + c * w, y + r * h, w + 1, h + 1) draws it: neighbours share their edges.
    // Recorded as those rectangles; on a picture, where the frames' pixels are the grid's
    // lines, they are set as lines.
    void DrawCellFrames(double x, double y, double w, double h, int columns, int rows);
    void FillRect(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    void ClearRect(double x, double y, double w, double h);
    // Outline with rounded corners; the arc is the corner ellipse's width and height.
    void DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH);
    void FillRoundRect(double x, double y, double w, double h, double arcW, double arcH);
    // A closed figure of line segments through `points`, placed with its origin at (x, y):
    // its border in `border` at `borderWidth`, its inside in `fill` at `fillOpacity`
    // (0 none .. 100 opaque).
    void DrawFigure(const std::vector<QPointF>& points, double x, double y, const QColor& border,
                    double borderWidth, const QColor& fill, double fillOpacity);
    // Draws the picture scaled into (x, y, w, h); the source rectangle defaults to all of it.
    void DrawPicture(const Picture& pic, double x, double y, double w = -1, double h = -1,
                     double sx = 0, double sy = 0, double sw = -1, double sh = -1);

    // ---- sheets ----
    // Ends the current sheet and starts the next one. Only a print job's context has sheets:
    // the job decides what happens (see print/page.h); elsewhere it does nothing.
    void NextPage();
    void setSheetHandler(std::function<void()> handler) { sheetHandler_ = std::move(handler); }

    // Draws recorded calls here, each with the state it was recorded in; this context's own
    // state is put back afterwards.
    void replay(const std::vector<GraphicsOp>& ops);

    // ---- measures in the current font ----
    double StringWidth(const QString& text) const;
    // Height of the text wrapped at the width (0: one line per line break); CR, LF and CR LF
    // break lines.
    double StringHeight(const QString& text, double wrapWidth) const;
    // The lines the painter breaks the text into at the width (CR, LF and CR LF end lines),
    // each as drawn, with the blanks that end it. They are kept: a run of them drawn or
    // measured together (joined by CR) is not laid out again. Empty where the painter would
    // not lay the text out itself (a text with length variants).
    QStringList BreakLines(const QString& text, double width) const;
    double TextHeight() const;
    double TextAscent() const;
    // How far the text's ink reaches below its baseline, as the measuring device draws it: the
    // deepest of its letters.
    double InkBelowBaseline(const QString& text) const;
    // The advance of the font's widest character: no text of n characters is wider than n
    // times this (in the font itself; a character from a fallback font may be wider).
    double MaxCharWidth() const;

    // ---- measuring count (a test seam) ----
    // Texts measured by StringWidth and StringHeight in every context since the last reset,
    // and their characters: tests read them to see that a layout measures each text once.
    struct MeasureCount {
        long long calls = 0;
        long long chars = 0;
    };
    static MeasureCount measured();
    static void resetMeasured();

    // ---- recording ----
    void setRecording(bool on) { recording_ = on; }
    const std::vector<GraphicsOp>& ops() const { return ops_; }
    void clearOps() { ops_.clear(); }
    // The calls recorded so far, handed over: the context starts again with none.
    std::vector<GraphicsOp> takeOps()
    {
        std::vector<GraphicsOp> out = std::exchange(ops_, {});
        ops_.reserve(out.size()); // the next sheet is mostly as full
        return out;
    }
    // Texts drawn so far, in order (a convenience for tests).
    std::vector<QString> texts() const;
    // While on, every context created afterwards records from its start (tests use it to
    // read what a routine drew into a picture it made itself).
    static void setRecordNewContexts(bool on);

    // The font a family name stands for on this system (Arial, Times, Courier and the like
    // map to the metric-compatible families that are installed).
    static QString mapFamily(const QString& family);
    QFont currentFont() const;

private:
    void record(GraphicsOp op);
    // The context's state, as a call records it.
    void stamp(GraphicsOp& op) const;
    void paintOp(const GraphicsOp& op);
    const QPaintDevice* measureDevice() const;
    // The current font with its metrics on the measuring device, made again only when the
    // font state changes.
    struct Metrics;
    const Metrics& metrics() const;
    // `text` (its line breaks made LF) wrapped at `width` in the current font, each of its
    // lines between breaks laid out once for the context's life.
    std::shared_ptr<const TextBlock> block(const QString& text, double width) const;
    // `text` on one line in the current font, as a recording-only context draws it without a
    // width; none where the painter would not draw it as one line.
    std::shared_ptr<const TextBlock> lineBlock(const QString& text) const;

    QPainter* painter_ = nullptr;
    std::unique_ptr<QImage> measure_; // the device a recording-only context measures on
    std::function<void()> sheetHandler_;
    double width_, height_;
    bool recording_ = false;
    bool antiAlias_ = false;
    std::vector<GraphicsOp> ops_;
    mutable std::unique_ptr<Metrics> metrics_;
    struct Paragraphs;
    mutable std::unique_ptr<Paragraphs> paragraphs_;
};

// The system's appearance: dark when the window colour of the application's palette is dark.
bool isDarkMode();
// The colour the system gives selected items.
QColor systemHighlightColor();

} // namespace platform

// Pictures are drawn through a context and have one of their own.
#include "platform/picture.h"
