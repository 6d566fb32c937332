#pragma once
// How a word-list page fits a text into the room it is given before drawing it: a word of
// Column A set smaller until it ends before the next column, a text moved clear of the
// numbers in front of it, a leader that stops short of its clue, a row of blanks or boxes
// narrowed (or moved) to stay within the margins, and a clue list that breaks to a further
// sheet before a clue would reach the footer. Where everything fits where the page places
// it, each answers that place and size unchanged, so short lists print as they always have.
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {
class Graphics;
}

namespace WordPages {

// Room kept between two texts of a row that the page would otherwise let touch.
constexpr double kTextGap = 4;
// A word of Column A is set no smaller than this; below it its letters are broken instead.
constexpr double kSmallestSize = 6;

// The text size `size` in force for the length of a scope; the size before it put back.
class TextSizeScope {
public:
    TextSizeScope(platform::Graphics& g, double size);
    ~TextSizeScope();
    TextSizeScope(const TextSizeScope&) = delete;
    TextSizeScope& operator=(const TextSizeScope&) = delete;

private:
    platform::Graphics& g_;
    double kept_;
};

// A text drawn wrapped at `width` in the size `size`, its unbroken runs cut where even that
// size leaves them wider than the width.
struct Fitted {
    QString text;
    double size = 12;
    double width = 0;
};

// `text` wrapped at `width` (at most `wrap`, the width the page wraps it at) in the size in
// force, or in a smaller one where a run of it is wider than that: a word keeps its letters
// on one line while a size down to kSmallestSize holds it.
Fitted fitWords(platform::Graphics& g, const QString& text, double width, double wrap);
// Draws it at (x, y), the size in force kept.
void drawFitted(platform::Graphics& g, const Fitted& f, double x, double y);
// Its height as drawn, and how far right of its x it reaches.
double fittedHeight(platform::Graphics& g, const Fitted& f);
double fittedWidth(platform::Graphics& g, const Fitted& f);
// How far below its line the next row's line must stand for the next row, in the size in
// force, to clear it by `gap`: its height plus `gap` where it is drawn in the size in force.
int fittedAdvance(platform::Graphics& g, const Fitted& f, int gap);

// Where a text that follows numbered labels starts: `textX`, or right of the widest of
// `label` drawn at `labelX` where that would reach it.
double afterLabel(const platform::Graphics& g, const QString& widestLabel, double labelX, double textX);

// The widest of the labels prefix + k + suffix for k from 1 to n in the font in force (its
// digits need not all be as wide).
QString widestLabel(const platform::Graphics& g, int n, const QString& prefix, const QString& suffix);

// "......", or as many of its periods (at least one) as end by `room` in the size in force.
QString leaderFor(const platform::Graphics& g, double room);

// A row of `count` blanks (or boxes): blank n spans left + pitch (n - 1) .. + blank. `below`
// when it no longer fits beside the text in front of it and stands on a line of its own.
struct BlankRow {
    double left = 0;
    double pitch = 0;
    double blank = 0;
    bool below = false;
    double x(int n) const { return left + pitch * (n - 1); }
};

// Where a page would place a row of `count` blanks, and the room it has.
struct RowPlace {
    int count = 0;
    double left = 0;        // the first blank's start where it fits
    double pitch = 0;
    double blank = 0;
    double textEnd = 0;     // the end of what stands before the row on its line
    double right = 0;       // the furthest the row may reach
    double minPitch = 0;    // the least pitch at which its letters stand apart
    double ownLineLeft = 0; // where a row of its own line starts
};

// The row the page places from `left` on a pitch of `pitch` with blanks of `blank`, when
// its end stays within `right`; else the pitch narrows, down to `minPitch`, and then the
// row starts further left, but never nearer than kTextGap to `textEnd`. Where it still does
// not fit, it moves to a line of its own from `ownLineLeft` (narrowed as it must be there too).
BlankRow fitBlankRow(const RowPlace& p);

// Half the width of the page's border line, which is drawn on the print area's edge.
constexpr double kBorderHalfPen = 1;
// The furthest right a row of blanks, boxes or letters may reach on a page whose print area
// ends at `printAreaRight`: inside the border line by the gap rows keep from a text.
constexpr double rowRight(double printAreaRight) { return printAreaRight - kBorderHalfPen - kTextGap; }
// And the furthest left, on a page whose print area starts at `printAreaLeft`.
constexpr double rowLeft(double printAreaLeft) { return printAreaLeft + kBorderHalfPen + kTextGap; }

// The least pitch at which every one of `letters`, in the font in force, stands apart from
// the next within its own blank.
double letterPitch(const platform::Graphics& g, const QStringList& letters);
// How far below a text's line a row of blanks that moved to a line of its own stands: the
// text's line and `above`, what the row draws above its blanks (letters, boxes).
int ownLineDrop(const platform::Graphics& g, const QString& text, double above);

// The height, in the size in force, that a text measured at `measureWidth` and drawn at
// `width` moves the next one down: the larger of the two, plus `gap`.
int listHeight(const platform::Graphics& g, const QString& text, double measureWidth, double width, int gap);

// A clue list that goes on over further sheets. `text` (its wide runs already broken), of
// `height` as the page measures it, is drawn at (x, y) wrapped at `width` with `label` at
// (labelX, y) when y + height stays within `bottom`; otherwise whole on the sheet
// `nextSheet()` starts (answering its first y, `sheetTop`, or -1 once nothing more prints).
// A text taller than a further sheet's room is drawn a run of lines at a time, from y on.
// Answers the y below it (y + height for a text drawn whole), or -1 when the run ended.
// With `byInk` a text fits while what it draws ends within `bottom` (its first line's top is
// its ascent above y); without, while y + height does. With `beginHere` a text that does not
// fit the rest of the sheet is begun there all the same, a run of lines at a time, even where
// a further sheet would hold it whole (its row is already drawn at y).
struct Flow {
    std::function<int()> bottom;
    std::function<int()> nextSheet;
    int sheetTop = 0;
    bool byInk = false;
    bool beginHere = false;
};
int drawFlowing(platform::Graphics& g, const QString& label, double labelX, const QString& text, double x, int y,
                double width, int height, int gap, const Flow& flow);

} // namespace WordPages
