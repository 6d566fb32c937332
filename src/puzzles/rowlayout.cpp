#include "puzzles/rowlayout.h"

#include "platform/graphics.h"
#include "print/itrunc.h"
#include "print/sheetflow.h"

#include <algorithm>
#include <cmath>

namespace WordPages {

namespace {

// The widest run of the text between blanks and line breaks, in the size in force.
double widestRun(const platform::Graphics& g, const QString& text)
{
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        if (i > start)
            widest = std::max(widest, g.StringWidth(text.mid(start, i - start)));
        start = i + 1;
    }
    return widest;
}

// Whether the painter, wrapping `text` at `width` in the size in force, breaks its lines only
// at blanks: a run of Han characters, which it may break anywhere, stays whole as a Latin
// word does.
bool keepsRunsWhole(const platform::Graphics& g, const QString& text, double width)
{
    const QStringList lines = g.BreakLines(text, width);
    if (lines.isEmpty())
        return widestRun(g, text) <= width;
    qsizetype at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines.at(i);
        at += line.size();
        const bool blankBefore = !line.isEmpty() && line.back().isSpace();
        const bool blankAfter = at < text.size() && text.at(at).isSpace();
        if (!blankBefore && !blankAfter)
            return false;
    }
    return true;
}

} // namespace

TextSizeScope::TextSizeScope(platform::Graphics& g, double size) : g_(g), kept_(g.TextSize) { g_.TextSize = size; }
TextSizeScope::~TextSizeScope() { g_.TextSize = kept_; }

Fitted fitWords(platform::Graphics& g, const QString& text, double width, double wrap)
{
    Fitted f{text, g.TextSize, wrap};
    if (width <= 0 || g.StringWidth(text) <= width)
        return f; // on one line where the page puts it, wrapped as it always was
    f.width = std::min(width, wrap);
    const double widest = widestRun(g, text);
    if (widest <= f.width && keepsRunsWhole(g, text, f.width))
        return f;
    platform::Graphics& m = g;
    const TextSizeScope keep(m, g.TextSize); // the caller's size is put back
    double size = std::min(g.TextSize - 0.5, std::floor(2 * g.TextSize * f.width / widest) / 2);
    for (; size > kSmallestSize; size -= 0.5) {
        m.TextSize = size;
        if (widestRun(m, text) <= f.width && keepsRunsWhole(m, text, f.width))
            break;
    }
    f.size = std::max(size, kSmallestSize);
    m.TextSize = f.size;
    if (widestRun(m, text) > f.width)
        f.text = PrintPages::breakWideWords(m, text, f.width);
    return f;
}

void drawFitted(platform::Graphics& g, const Fitted& f, double x, double y)
{
    const TextSizeScope keep(g, f.size);
    g.DrawString(f.text, x, y, f.width);
}

double fittedHeight(platform::Graphics& g, const Fitted& f)
{
    const TextSizeScope keep(g, f.size);
    return g.StringHeight(f.text, f.width);
}

int fittedAdvance(platform::Graphics& g, const Fitted& f, int gap)
{
    const double rowAscent = g.TextAscent();
    const TextSizeScope keep(g, f.size);
    return itrunc(g.StringHeight(f.text, f.width) - g.TextAscent() + rowAscent + gap);
}

double fittedWidth(platform::Graphics& g, const Fitted& f)
{
    const TextSizeScope keep(g, f.size);
    // Its lines end at CR LF, CR or LF alike; an empty piece between CR and LF measures 0.
    double widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= f.text.size(); ++i) {
        if (i < f.text.size() && f.text.at(i) != QLatin1Char('\r') && f.text.at(i) != QLatin1Char('\n'))
            continue;
        if (i > start)
            widest = std::max(widest, g.StringWidth(f.text.mid(start, i - start)));
        start = i + 1;
    }
    return std::min(widest, f.width);
}

double afterLabel(const platform::Graphics& g, const QString& widestLabel, double labelX, double textX)
{
    // The label's own trailing blank is no part of what it covers.
    constexpr double kLabelGap = 1.5;
    return std::max(textX, labelX + g.StringWidth(widestLabel.trimmed()) + kLabelGap);
}

QString widestLabel(const platform::Graphics& g, int n, const QString& prefix, const QString& suffix)
{
    n = std::max(n, 1);
    // Labels with fewer digits than n are narrower; of those with as many, each is measured
    // whole, since the kerning between two digits (two 1s stand closer than 1 and 0) makes the
    // sum of their widths no measure of the label.
    int from = 1;
    while (from <= n / 10)
        from *= 10;
    QString widest = prefix + QString::number(n) + suffix;
    double width = g.StringWidth(widest);
    for (int k = from; k < n; ++k) {
        const QString label = prefix + QString::number(k) + suffix;
        if (const double w = g.StringWidth(label); w > width) {
            widest = label;
            width = w;
        }
    }
    return widest;
}

QString leaderFor(const platform::Graphics& g, double room)
{
    QString dots = QStringLiteral("......");
    // Half a unit of grace: the leader the page has always drawn ends where its clue begins.
    while (dots.size() > 1 && g.StringWidth(dots) > room + 0.5)
        dots.chop(1);
    return dots;
}

BlankRow fitBlankRow(const RowPlace& p)
{
    BlankRow row{std::max(p.left, p.textEnd + kTextGap), p.pitch, p.blank, false};
    if (p.count <= 0)
        return BlankRow{p.left, p.pitch, p.blank, false};
    const double span = p.pitch * (p.count - 1) + p.blank; // the row's length at the page's pitch
    const auto end = [&p](const BlankRow& r) { return r.x(p.count) + r.blank; };
    if (row.left == p.left && end(row) <= p.right)
        return row;
    if (end(row) > p.right) {
        const double ratio = (p.right - row.left) / span;
        if (ratio > 0 && p.pitch * ratio >= p.minPitch) {
            row.pitch = p.pitch * ratio;
            row.blank = p.blank * ratio;
        } else {
            const double r = std::min(1.0, p.minPitch / p.pitch);
            row.pitch = p.pitch * r;
            row.blank = p.blank * r;
            row.left = p.right - span * r;
            if (row.left < p.textEnd + kTextGap) {
                // No room beside the text: a line of its own, narrowed as far as it must be.
                const double own = std::min(1.0, (p.right - p.ownLineLeft) / span);
                return BlankRow{p.ownLineLeft, p.pitch * own, p.blank * own, true};
            }
        }
    }
    return row;
}

double letterPitch(const platform::Graphics& g, const QStringList& letters)
{
    double widest = 0;
    for (const QString& l : letters)
        widest = std::max(widest, g.StringWidth(l));
    return widest + 2;
}

int ownLineDrop(const platform::Graphics& g, const QString& text, double above)
{
    return itrunc(g.StringHeight(text, 200) + above + 2);
}

int listHeight(const platform::Graphics& g, const QString& text, double measureWidth, double width, int gap)
{
    return itrunc(std::max(g.StringHeight(text, measureWidth), g.StringHeight(text, width)) + gap);
}

int drawFlowing(platform::Graphics& g, const QString& label, double labelX, const QString& text, double x, int y,
                double width, int height, int gap, const Flow& flow)
{
    const double ink = flow.byInk ? g.StringHeight(text, width) - g.TextAscent() : height;
    const auto fitsFrom = [&](int from) { return from + ink <= flow.bottom(); };
    if (fitsFrom(flow.sheetTop) && (fitsFrom(y) || !flow.beginHere)) {
        if (!fitsFrom(y)) {
            y = flow.nextSheet();
            if (y < 0)
                return -1;
        }
        g.DrawString(label, labelX, y);
        g.DrawString(text, x, y, width);
        return y + height;
    }
    const QStringList lines = g.BreakLines(text, width);
    if (lines.isEmpty()) { // a text the painter lays out in its own way: drawn whole, as ever
        g.DrawString(label, labelX, y);
        g.DrawString(text, x, y, width);
        return y + height;
    }
    const auto heightOf = [&g, width](const QString& s) { return g.StringHeight(s, width); };
    bool fresh = false;
    bool first = true;
    for (qsizetype from = 0; from < lines.size();) {
        qsizetype n = PrintPages::linesThatFit(lines, from, flow.bottom() - y - gap, heightOf);
        if (n == 0 && !fresh) {
            y = flow.nextSheet();
            if (y < 0)
                return -1;
            fresh = true;
            continue;
        }
        n = std::max<qsizetype>(n, 1);
        const QString run = lines.mid(from, n).join(QChar(13));
        if (first)
            g.DrawString(label, labelX, y);
        first = false;
        g.DrawString(run, x, y, width);
        y = itrunc(y + heightOf(run) + gap);
        from += n;
        fresh = false;
        if (from < lines.size()) {
            y = flow.nextSheet();
            if (y < 0)
                return -1;
            fresh = true;
        }
    }
    return y;
}

} // namespace WordPages
