#pragma once
// The one graphics context that pages, pictures and the grid view draw on. It paints on a
// QPainter (screen, picture or printer) and can record every call with the state it was made
// in, so that tests check positions, fonts and texts exactly.
//
// Units are those of the device; x grows to the right and y downwards; a rectangle is
// (left, top, width, height); a text is placed by its left end and its baseline.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace platform {

class Picture;

struct GraphicsOp {
    enum Kind { Text, Line, Rect, FillRect, Oval, FillOval, Picture, Clear, RoundRect };
    Kind kind = Text;
    double x = 0, y = 0, w = 0, h = 0;     // Line: (x, y) to (w, h)
    QString text;                          // Text
    QString font;
    double size = 0;
    bool bold = false, italic = false, underline = false;
    QColor color;
    double penWidth = 1, penHeight = 1;
    double wrap = 0;                       // Text: wrap width, 0 none
    double transparency = 0;               // 0 opaque .. 100 invisible
    bool antiAlias = false;                // anti-aliasing of the context when drawn
    double arcW = 0, arcH = 0;             // RoundRect: corner arcs
};

class Graphics {
public:
    // Draws on `painter` (not owned), a device of width x height units.
    Graphics(QPainter* painter, double width, double height);
    // Records only: nothing is painted, measures use the font metrics at 72 dpi.
    Graphics(double width, double height);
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
    void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    // Outline of a rectangle whose corners are arcs arcW wide and arcH high.
    void DrawRoundRect(double x, double y, double w, double h, double arcW, double arcH);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    void ClearRect(double x, double y, double w, double h);
    // Draws the picture scaled into (x, y, w, h); the source rectangle defaults to all of it.
    void DrawPicture(const Picture& pic, double x, double y, double w = -1, double h = -1,
                     double sx = 0, double sy = 0, double sw = -1, double sh = -1);

    // ---- sheets ----
    // Ends the current sheet and starts the next one. Only a print job's context has sheets:
    // the job decides what happens; elsewhere it does nothing.
    void NextPage();
    void setSheetHandler(std::function<void()> handler) { sheetHandler_ = std::move(handler); }

    // ---- measures in the current font ----
    double StringWidth(const QString& text) const;
    double StringHeight(const QString& text, double wrapWidth) const;
    double TextHeight() const;
    double TextAscent() const;

    // ---- recording ----
    void setRecording(bool on) { recording_ = on; }
    const std::vector<GraphicsOp>& ops() const { return ops_; }
    void clearOps() { ops_.clear(); }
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
    void applyPen(bool fill);
    void applyOpacity();

    QPainter* painter_ = nullptr;
    std::function<void()> sheetHandler_;
    double width_, height_;
    bool recording_ = false;
    bool antiAlias_ = false;
    std::vector<GraphicsOp> ops_;
};

// The system's appearance: dark when the window colour of the application's palette is dark.
bool isDarkMode();
// The colour the system gives selected items.
QColor systemHighlightColor();

// A picture: an image with its own graphics context.
class Picture {
public:
    Picture(int width, int height, const QColor& fill = QColor(255, 255, 255));
    explicit Picture(const QImage& image);
    ~Picture();
    // Reads a picture file through the image readers (with an allocation limit); nil when
    // the file holds no picture that can be read.
    static std::shared_ptr<Picture> Open(const QString& path);

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // The graphics context drawing on this picture (created on first use).
    Graphics& graphics();
    // Ends drawing so that image() holds everything drawn so far.
    void flush();

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> graphics_;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace platform
