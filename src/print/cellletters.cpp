#include "print/cellletters.h"

#include "print/puzzlepages.h"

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

void drawClueNumber(platform::Graphics& g, Globals::Integer number, double x, double y)
{
    if (number <= 0)
        return;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = static_cast<double>(Globals::numbersize);
    g.DrawString(QString::number(number), x + 3, y + static_cast<double>(Globals::numbersize));
}

bool showsHint(const QString& text, Globals::Integer number)
{
    using namespace Globals;
    if (text.isEmpty() || text == QLatin1String("~"))
        return false;
    const bool vowel = QStringLiteral("AEIOU").contains(text, Qt::CaseInsensitive);
    switch (hints) {
    case 1: return number > 0;
    case 2: return number == 0 && vowel;
    case 3: return number == 0 && !vowel;
    default: return false;
    }
}

void drawCellLetter(platform::Graphics& g, const QString& stored, double x, double y, Globals::Integer scale,
                    double k, double lift, bool whole)
{
    using namespace Globals;
    const double S = static_cast<double>(scale);
    g.TextFont = puzzlefont;
    const bool large = scaletofit != 0;
    g.TextSize = (large ? 12.0 : 10.0) * S;
    double dy = g.StringHeight(stored, 30) - (large ? 2 : 1) - lift;
    double dx = (20.0 * S - g.StringWidth(stored)) / 2 + 1;
    if (whole) {
        dy = std::trunc(dy);
        dx = std::trunc(dx);
    }
    g.DrawString(lettercase == 1 ? stored : stored.toLower(), x + dx, y + k * S + dy);
}

} // namespace PrintGrid
