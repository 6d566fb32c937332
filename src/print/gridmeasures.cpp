/*
 * Measures how much of the crossword grid is empty around its content, and fits a picture into a
 * box without distorting it. CalculateRows runs one counting routine twice, over rows and then
 * over columns, handing it a test for a blank line each time. The results go into shared globals,
 * so they describe the grid as it was at the last call and need counting again after it changes.
 */
#include "print/gridmeasures.h"

#include <algorithm>
#include <functional>

namespace Globals {

namespace {

// With a shape, a grid value of 1 marks a blank cell, and letters are not looked at.
bool blankCell(bool byShape, Integer c, Integer r)
{
    return byShape ? grid(c, r) == 1 : letter(c, r).isEmpty();
}

// Blank lines before the first line with content and after the last one; with no content
// every line counts as leading.
void countBlankLines(Integer lines, const std::function<bool(Integer)>& blankLine, Integer& leading,
                     Integer& trailing)
{
    leading = 0;
    trailing = 0;
    Integer first = 0;
    for (Integer i = 1; i <= lines; ++i)
        if (!blankLine(i)) {
            first = i;
            break;
        }
    // An empty grid counts once, not from both ends: 10 blank lines give 10 and 0, so the sum of
    // the two never exceeds the number of lines.
    if (first == 0) {
        leading = lines;
        return;
    }
    leading = first - 1;
    for (Integer i = lines; i >= 1 && blankLine(i); --i)
        ++trailing;
}

} // namespace

void CalculateRows(platform::Graphics&)
{
    const bool byShape = applyshape != 0;
    xblankcntop = xblankcntbottom = yblankcntop = yblankcntbottom = 0;
    countBlankLines(
        yzone,
        [byShape](Integer r) {
            for (Integer c = 1; c <= xzone; ++c)
                if (!blankCell(byShape, c, r))
                    return false;
            return true;
        },
        xblankcntop, xblankcntbottom);
    countBlankLines(
        xzone,
        [byShape](Integer c) {
            for (Integer r = 1; r <= yzone; ++r)
                if (!blankCell(byShape, c, r))
                    return false;
            return true;
        },
        yblankcntop, yblankcntbottom);
}

PicturePtr resizepicture(const PicturePtr& source, Integer width, Integer height)
{
    if (width == 0 || height == 0 || !source)
        return nullptr;
    const double pw = source->Width();
    const double ph = source->Height();
    if (pw <= 0 || ph <= 0)
        return nullptr;
    const double W = static_cast<double>(width);
    const double H = static_cast<double>(height);
    // The larger scale that still fits both ways: never a blank or cropped picture.
    const double r = std::min(W / pw, H / ph);
    // Half the spare room goes on each side. A 400 x 200 source in a 100 x 100 box scales by 0.25
    // to 100 x 50 and lands at x 0, y 25.
    const int x = static_cast<int>((W - pw * r) / 2.0);
    const int y = static_cast<int>((H - ph * r) / 2.0);
    const int sw = static_cast<int>(pw * r);
    const int sh = static_cast<int>(ph * r);
    auto fitted = std::make_shared<platform::Picture>(static_cast<int>(width), static_cast<int>(height));
    fitted->graphics().DrawPicture(*source, x, y, sw, sh, 0, 0, pw, ph);
    return fitted;
}

} // namespace Globals
