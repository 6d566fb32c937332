// The circle find-a-word: the 20 x 8 second grid read as eight rings of twenty letters, and
// the disc that carries them, with its bands, spokes and centre, on the puzzle and the
// solution page.
#include "print/puzzlepages.h"
#include "model/casing.h"
#include "model/fillerletters.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/page.h"
#include "text/letters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Globals::Integer;

const QColor kLightGrey(220, 220, 220);

// Sine of an angle in degrees, exact at the quarter turns: a letter straight right of the
// centre stays on the centre's row once its place is cut to whole units.
double sinDeg(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360.0;
    if (d == 0 || d == 180)
        return 0;
    if (d == 90)
        return 1;
    if (d == 270)
        return -1;
    return std::sin(d * std::numbers::pi / 180.0);
}

double cosDeg(double degrees) { return sinDeg(degrees + 90.0); }

// A band colour: each component times 1.6, cut to a whole number and held within 0..255.
QColor lightened(const QColor& c)
{
    auto up = [](int v) { return std::clamp(static_cast<int>(std::trunc(v * 1.6)), 0, 255); };
    return QColor(up(c.red()), up(c.green()), up(c.blue()));
}

// The disc's geometry from its left reference a and the top T of its outer circle.
struct Disc {
    double a, T;
    void band(platform::Graphics& g, int i, bool filled) const
    {
        const double side = 400 - 40.0 * i;
        if (filled)
            g.FillOval(a + 104 + 20.0 * i, T + 20.0 * i, side, side);
        else
            g.DrawOval(a + 104 + 20.0 * i, T + 20.0 * i, side, side);
    }
    void centre(platform::Graphics& g, bool filled) const
    {
        if (filled)
            g.FillOval(a + 264, T + 160, 80, 80);
        else
            g.DrawOval(a + 264, T + 160, 80, 80);
    }
};

double discLeft(Page& page) { return std::trunc(page.PrintAreaLeft() + page.PrintAreaWidth() / 2.0 - 304); }

// The inner ring, 50 from the centre, is too narrow for the outer rings' rule: a letter's
// left end at its place puts a wide letter across the spoke 8 degrees on. Each of its letters
// is centred instead, by its width and the font's height, on the line halfway between its two
// spokes (1 degree before its place: the spokes stand 8 after and 10 before it), at the ring's
// radius from the spokes' centre (sx, sy).
// Where neighbours' boxes (their widths by the line heights they are drawn in) would cross at
// the drawn size, as a Han character's square does on the ring's slant, the ring is set at the
// largest size, in half points, at which no two of them meet. Boxes that only touch, within the
// half unit the printed boxes are rounded to (a W beside a W), keep the drawn size.
void showInnerRing(const QString& text, double sx, double sy, platform::Graphics& g,
                   const PrintRequest::PrintDescription& print)
{
    using namespace Globals;
    constexpr double kRadius = 50;
    constexpr double kSize = 12;
    constexpr double kTouch = 0.5;
    g.TextFont = print.puzzleFont;
    g.Bold = false;
    QStringList ch;
    for (int i = 1; i <= 20; ++i)
        ch << (print.solutionSheet && fletter(i, 8).isEmpty() ? QStringLiteral(" ") : text.mid(i - 1, 1));
    const auto angle = [](int i) { return 18.0 * i - 1; }; // of letter i + 1
    // The most that two neighbours' boxes, centred on their places, share across and down.
    const auto worstOverlap = [&](double size) {
        g.TextSize = size;
        double across = 0, down = 0;
        for (int i = 0; i < 20; ++i) {
            const int j = (i + 1) % 20;
            const double dx = std::abs(kRadius * (sinDeg(angle(j)) - sinDeg(angle(i))));
            const double dy = std::abs(kRadius * (cosDeg(angle(j)) - cosDeg(angle(i))));
            const double sharedX = (g.StringWidth(ch[i]) + g.StringWidth(ch[j])) / 2 - dx;
            const double sharedY = (g.StringHeight(ch[i], 0) + g.StringHeight(ch[j], 0)) / 2 - dy;
            if (std::min(sharedX, sharedY) > std::min(across, down)) {
                across = sharedX;
                down = sharedY;
            }
        }
        return std::pair(across, down);
    };
    double size = kSize;
    if (const auto [across, down] = worstOverlap(size); across > kTouch && down > kTouch)
        for (size -= 0.5; size > 4; size -= 0.5)
            if (const auto [a, d] = worstOverlap(size); a <= 0 || d <= 0)
                break;
    g.TextSize = size;
    const double drop = (g.TextAscent() - (g.TextHeight() - g.TextAscent())) / 2;
    for (int i = 0; i < 20; ++i) {
        const double t = angle(i);
        g.ForeColor = QColor(0, 0, 0);
        g.DrawString(ch[i], sx + kRadius * sinDeg(t) - g.StringWidth(ch[i]) / 2, sy - kRadius * cosDeg(t) + drop);
    }
}

// Letters, spokes, and the centre disc drawn last over the spokes' inner ends.
void drawRingsAndSpokes(PuzzlePages& w, platform::Graphics& g, const Disc& d, const PrintRequest::PrintDescription& print)
{
    for (int k = 1; k <= 7; ++k)
        w.ShowTextAroundPCircle(Globals::circlet(k), static_cast<qint64>(d.a + 300), static_cast<qint64>(d.T + 205),
                                210 - 20 * k, 0, 342, g, k, print);
    showInnerRing(Globals::circlet(8), d.a + 303, d.T + 200, g, print);
    w.ShowPspokes(static_cast<qint64>(d.a + 303), static_cast<qint64>(d.T + 200), 190, g, 0, print);
}

void finishDisc(platform::Graphics& g, const Disc& d, const QColor& outline)
{
    g.ForeColor = outline;
    g.PenWidth = 2;
    g.PenHeight = 2;
    d.centre(g, false);
    d.band(g, 0, false);
}

} // namespace

void PuzzlePages::Setcircle(const PrintRequest::PrintDescription& print)
{
    using namespace Globals;
    fxzone = 20;
    fyzone = 8;
    fillletters();
    const bool upper = print.letterCase != 0;
    // One character at a time: a cell whose other case is longer (ß) keeps its one letter, so
    // every ring keeps one letter a place.
    auto cased = [upper, rule = puzzleCase(print.language)](const QString& s) {
        return upper ? Letters::upperLetters(s, rule) : Letters::lowerLetters(s, rule);
    };
    for (Integer r = 1; r <= 8; ++r)
        circlet(r).clear();
    const FillerLetters::Alphabet alphabet = FillerLetters::ofPlacedWords(print.language);
    for (Integer r = 1; r <= 8; ++r) {
        for (Integer c = 1; c <= 20; ++c) {
            QString& cell = fletter(c, r);
            if (!cell.isEmpty()) {
                cell = cased(cell);
                circlet(r) += cell;
            } else {
                circlet(r) += cased(FillerLetters::at(alphabet, c, r));
            }
        }
    }
}

void PuzzlePages::DrawPCircle(Page& page, platform::Graphics& g, qint64, const PrintRequest::PrintDescription& print)
{
    using namespace Globals;
    page.NextLine(1.0);
    const Disc d{discLeft(page), static_cast<double>(page.CurrentLine - 10)};
    for (int i = 0; i <= 8; ++i) {
        g.ForeColor = print.colour ? lightened(ColourPit(i + 1)) : QColor(255, 255, 255);
        d.band(g, i, true);
    }
    drawRingsAndSpokes(*this, g, d, print);
    if (!print.colour) {
        for (int i = 0; i <= 8; ++i) {
            g.ForeColor = ColourPit(9);
            d.band(g, i, false);
        }
    }
    g.ForeColor = print.colour ? ColourPit(0) : QColor(255, 255, 255);
    d.centre(g, true);
    finishDisc(g, d, ColourPit(9));
}

void PuzzlePages::DrawPCircleSol(Page& page, platform::Graphics& g, qint64, const PrintRequest::PrintDescription& print)
{
    const Disc d{discLeft(page), 90};
    for (int i = 0; i <= 8; ++i) {
        g.ForeColor = QColor(255, 255, 255);
        d.band(g, i, true);
    }
    drawRingsAndSpokes(*this, g, d, print);
    for (int i = 0; i <= 8; ++i) {
        g.ForeColor = kLightGrey;
        d.band(g, i, false);
    }
    g.ForeColor = QColor(255, 255, 255);
    d.centre(g, true);
    finishDisc(g, d, kLightGrey);
}

void PuzzlePages::ShowTextAroundPCircle(const QString& text, qint64 cx, qint64 cy, qint64 r, qint64 startDeg,
                                        qint64 endDeg, platform::Graphics& g, qint64 row,
                                        const PrintRequest::PrintDescription& print)
{
    using namespace Globals;
    g.TextFont = print.puzzleFont;
    g.TextSize = 12;
    g.Bold = false;
    const double step = static_cast<double>(endDeg - startDeg) / 19.0;
    for (int i = 1; i <= 20; ++i) {
        QString ch = text.mid(i - 1, 1);
        if (print.solutionSheet && fletter(i, row).isEmpty())
            ch = QStringLiteral(" ");
        const double t = static_cast<double>(startDeg) + step * (i - 1);
        const double px = std::trunc(static_cast<double>(cx) + static_cast<double>(r) * sinDeg(t));
        const double py = std::trunc(static_cast<double>(cy) - static_cast<double>(r) * cosDeg(t));
        g.ForeColor = QColor(0, 0, 0);
        g.DrawString(ch, px - 1, py);
    }
}

void PuzzlePages::ShowPspokes(qint64 cx, qint64 cy, qint64 r, platform::Graphics& g, qint64,
                              const PrintRequest::PrintDescription& print)
{
    g.ForeColor = print.colour ? kLightGrey : QColor(0, 0, 0);
    const double x = static_cast<double>(cx), y = static_cast<double>(cy), len = static_cast<double>(r + 10);
    for (int i = 1; i <= 20; ++i) {
        const double t = 80.0 + 18.0 * i;
        g.DrawLine(x, y, std::trunc(x + len * sinDeg(t)), std::trunc(y - len * cosDeg(t)));
    }
}

// Kept with the circle page, empty: nothing calls them.
void PuzzlePages::ShowTextAroundCircle(const QString&, qint64, qint64, qint64, qint64, qint64, qint64) {}
void PuzzlePages::ShowRefCircle(qint64, qint64, qint64, qint64) {}
void PuzzlePages::Showspokes(qint64, qint64, qint64) {}
void PuzzlePages::ShowRefCircleDiameter(qint64, qint64, qint64) {}
