#include "puzzles/findawordpages.h"

#include "print/page.h"

#include <cmath>

namespace FindAWordPages {

void drawCell(platform::Graphics& g, double x, double y, double outline, const QString& letter)
{
    g.DrawRect(x, y, outline, outline);
    if (letter.isEmpty())
        return;
    g.TextFont = Globals::puzzlefont;
    const double w = g.StringWidth(letter);
    g.DrawString(letter, x + (20 - w) / 2, y + 15);
}

void advance(Page& page, double factor, bool more)
{
    const int next = static_cast<int>(std::trunc(page.CurrentLine + page.LineHeight() * factor));
    if (more || next <= page.BodyLastLine())
        page.NextLine(factor);
}

} // namespace FindAWordPages
