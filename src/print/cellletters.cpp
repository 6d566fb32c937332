#include "print/cellletters.h"

#include "model/casing.h"
#include "print/puzzlepages.h"
#include "text/vowels.h"

#include <QFont>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace PrintGrid {

void startGrid(PuzzlePages& window)
{
    using namespace Globals;
    oldxzone = xzone;
    oldyzone = yzone;
    scalecrossx = 1;
    scalecrossy = 1;
    window.cluenum();
}

void drawClueNumber(platform::Graphics& g, const PrintOptions& o, Globals::Integer number, double x, double y)
{
    drawClueNumber(g, number, x, y, static_cast<double>(o.numberSize));
}

void drawClueNumber(platform::Graphics& g, Globals::Integer number, double x, double y, double size)
{
    if (number <= 0)
        return;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = size;
    g.DrawString(QString::number(number), x + 3, y + size);
}

namespace {

// The ink of `text` in the context's current font, in units of the page, relative to its
// origin on the baseline: the glyphs' outlines, unhinted, taken at a hundred times the size.
QRectF inkOf(const platform::Graphics& g, const QString& text)
{
    constexpr double kScale = 100;
    QFont font = g.currentFont();
    font.setPixelSize(static_cast<int>(std::lround(g.TextSize * kScale)));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    return {r.x() / kScale, r.y() / kScale, r.width() / kScale, r.height() / kScale};
}

// Room kept between a number's ink and its letter's.
constexpr double kNumberGap = 1;

// How far the deepest letter the grid holds (Globals::letter, as the print's letter case shows
// it) reaches below its baseline in the context's font: one figure for every cell of the grid.
double deepestOfGrid(const platform::Graphics& g, const PrintRequest::PrintOptions& o)
{
    using namespace Globals;
    QString held;
    for (Integer i = 1; i <= yzone && i <= letter.ubound2(); ++i)
        for (Integer j = 1; j <= xzone && j <= letter.ubound1(); ++j)
            held += letter(j, i);
    return g.InkBelowBaseline(o.letterCase == 1 ? held : held.toLower());
}

} // namespace

NumberFit fitNumberOverLetter(platform::Graphics& g, const PrintOptions& o, Globals::Integer number, double x, double y,
                              const QString& letter, double letterX, double baseline, double cellBottom)
{
    const double size = static_cast<double>(o.numberSize);
    NumberFit fit{0, size};
    const QString digits = QString::number(number);
    if (number <= 0 || letter.isEmpty() || (digits.size() < 2 && size <= 8))
        return fit;
    const QRectF letterInk = inkOf(g, letter).translated(letterX, baseline);
    const QString face = g.TextFont;
    const double letterSize = g.TextSize;
    g.TextFont = QStringLiteral("Times");
    const auto numberInk = [&](double s) {
        g.TextSize = s;
        return inkOf(g, digits).translated(x + 3, y + s);
    };
    QRectF ink = numberInk(size);
    // Side by side they never touch, whatever their heights.
    if (ink.right() + kNumberGap > letterInk.left() && ink.left() - kNumberGap < letterInk.right()) {
        const double missing = ink.bottom() + kNumberGap - letterInk.top();
        if (missing > 0) {
            fit.drop = std::clamp(cellBottom - 1 - letterInk.bottom(), 0.0, missing);
            // Half a point at a time, down to the size every grid's numbers fit at.
            while (fit.numberSize > 6 && ink.bottom() + kNumberGap > letterInk.top() + fit.drop) {
                fit.numberSize -= 0.5;
                ink = numberInk(fit.numberSize);
            }
        }
    }
    g.TextFont = face;
    g.TextSize = letterSize;
    return fit;
}

bool showsHint(const PrintOptions& o, const QString& text, Globals::Integer number)
{
    if (text.isEmpty() || text == QLatin1String("~"))
        return false;
    const bool vowel = Letters::isVowel(text);
    switch (o.hints) {
    case 1: return number > 0;
    case 2: return number == 0 && vowel;
    case 3: return number == 0 && !vowel;
    default: return false;
    }
}

CellLetter placeCellLetter(platform::Graphics& g, const PrintOptions& o, const QString& stored, double x, double y,
                           Globals::Integer scale, double k, double lift, bool whole)
{
    const double S = static_cast<double>(scale);
    g.TextFont = o.puzzleFont;
    const bool large = Globals::scaletofit != 0;
    g.TextSize = (large ? 12.0 : 10.0) * S;
    double dy = g.StringHeight(stored, 30) - (large ? 2 : 1) - lift;
    double dx = (20.0 * S - g.StringWidth(stored)) / 2 + 1;
    if (whole) {
        dy = std::trunc(dy);
        dx = std::trunc(dx);
    }
    const QString shown = o.letterCase == 1 ? stored : Globals::lowerWord(stored, o.language);
    // The placement above was drawn for Arial's line height; a face with a taller line (Nimbus
    // Sans from its Type 1 file) would put a letter's foot on the grid line below, so the
    // letters rise until the deepest the grid holds ends inside its cell: one rise for the
    // face and size, whichever letter the cell holds, so that a row stands on one line.
    double baseline = y + k * S + dy;
    const double foot = y + 20.0 * S;
    const double below = deepestOfGrid(g, o);
    if (baseline + below > foot)
        baseline = whole ? std::floor(foot - below) : foot - below;
    return {shown, x + dx, baseline};
}

void drawCellLetter(platform::Graphics& g, const PrintOptions& o, const QString& stored, double x, double y,
                    Globals::Integer scale, double k, double lift, bool whole)
{
    const CellLetter l = placeCellLetter(g, o, stored, x, y, scale, k, lift, whole);
    g.DrawString(l.text, l.x, l.baseline);
}

} // namespace PrintGrid
