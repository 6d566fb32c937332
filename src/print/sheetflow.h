#pragma once
// How a drawing that may be taller than what is left of its sheet goes on: the lowest y it
// may reach, and the call that starts a further sheet and answers the y to go on from. A
// drawing made on a bare graphics context (a picture, a test) has no further sheet and is
// drawn in one piece, as if the sheet had no bottom. And the two measures such a drawing
// needs: how many of its lines fit a height, and its words cut to the width they wrap at.
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class Page;
namespace platform {
class Graphics;
}

namespace PrintPages {

struct SheetFlow {
    double bottom = std::numeric_limits<double>::infinity();
    std::function<double()> nextSheet; // empty: no further sheet
    bool canBreak() const { return static_cast<bool>(nextSheet); }
};

// For the length of a scope, the page's further sheets are started without border or footer,
// as a solution page's first sheet is; the page frames as before at its end.
class PlainSheets {
public:
    explicit PlainSheets(Page& page);
    ~PlainSheets();
    PlainSheets(const PlainSheets&) = delete;
    PlainSheets& operator=(const PlainSheets&) = delete;

private:
    Page& page_;
    bool border_, footer_;
};

// How many of `lines`, from `from` on, make a text (joined by CR) that `height` measures at
// most `room` high; 0 when not even the first does. It measures a handful of texts whatever
// the number of lines: the run is estimated from the pitch of two sample lines and then
// checked.
qsizetype linesThatFit(const QStringList& lines, qsizetype from, double room,
                       const std::function<double(const QString&)>& height);

// `text` with every word wider than `width` in the context's current font cut into pieces
// that fit, each piece but the last ending its line (CR): wrapped at `width`, nothing runs
// past the right edge. Words that fit are left as they are. Where the text's first line
// begins `firstLineIndent` right of the others (a prefix drawn in front of it), the first
// piece of a first word that is cut fits what is left of that line.
QString breakWideWords(const platform::Graphics& g, const QString& text, double width, double firstLineIndent = 0);

} // namespace PrintPages
