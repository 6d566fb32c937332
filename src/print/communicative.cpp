// One answer sheet of the communicative crossword: the grid less its blank border, centred
// in the print area from the line cursor, with its clue numbers, the hyphens of the answers
// and the grid picture, and then the Across answers (sheets 1 and 3) or the Down answers
// (sheets 2 and 4) written in. The partners each hold one sheet and clue the other's words.
#include "print/gridmeasures.h"
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "platform/imagekit.h"
#include "print/cellletters.h"
#include "print/page.h"

#include <cmath>

namespace {

using Globals::Integer;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kShadow(50, 50, 50);
const QColor kBlockGrey(100, 100, 100);
const QColor kFirstColour(200, 200, 200);

QColor answerColour() { return Globals::printpuzzcolour ? Globals::PuzzleColour : kBlack; }

enum class Placing { Hyphen, Across, Down };

// A grid letter in its cell. Answers sit 2 units above the hyphens of the grid, so a hyphen
// of an answer written in shows twice; in preview the hyphens and Down answers in stored
// case sit 3 units higher, the Across answers do not move. An answer numbered with two digits
// or more, whose number reaches over its first letter's column, sits where the hyphens do: 2
// units up that letter would touch the number's foot.
void drawLetter(platform::Graphics& g, const QString& stored, double x, double y, Placing how, bool underLongNumber = false)
{
    using namespace Globals;
    double b = 8;
    if (lettercase != 1)
        b = 7;
    else if (preview == 1 && how != Placing::Across)
        b = 5;
    const double lift = how == Placing::Hyphen || underLongNumber ? 0 : 2;
    PrintGrid::drawCellLetter(g, stored, x, y, 1, b, lift, true);
}

struct SheetGrid {
    double originX, originY; // top-left corner of cell (1, 1), blank border included
    double side;
    bool shape;
    double x(Integer c) const { return originX + 20.0 * static_cast<double>(c - 1); }
    double y(Integer r) const { return originY + 20.0 * static_cast<double>(r - 1); }
};

void drawPicture(platform::Graphics& g, double x0, double y0, Integer cols, Integer rows)
{
    using namespace Globals;
    if (newbmp != 1 || blackouts == 1 || !Clipart)
        return;
    const double w = 20.0 * static_cast<double>(cols) + 5;
    const double h = 20.0 * static_cast<double>(rows) + 5;
    g.DrawPicture(*Clipart, x0, y0, w, h);
    // A second drawing over the first: the picture again in colour, its grey copy otherwise.
    const platform::PicturePtr second = printpuzzcolour ? Clipart : platform::GrayScale(Clipart, 2);
    g.DrawPicture(*second, x0, y0, w, h, 0, 0, Clipart->Width(), Clipart->Height());
}

void drawLetterCell(platform::Graphics& g, const SheetGrid& f, Integer c, Integer r)
{
    using namespace Globals;
    const double x = f.x(c);
    const double y = f.y(r);
    if (blackouts == 0 && !f.shape) {
        g.ForeColor = kShadow;
        g.FillRect(x + 4, y + 4, f.side, f.side);
    }
    if (!f.shape) {
        g.ForeColor = kWhite;
        g.FillRect(x, y, f.side, f.side);
    }
    g.ForeColor = answerColour();
    if (!f.shape || grid(c, r) == 2)
        g.DrawRect(x, y, f.side, f.side);
    g.ForeColor = kBlack;
    const Integer number = clnum(c, r);
    PrintGrid::drawClueNumber(g, number, x, y);
    if (letter(c, r) == QLatin1String("-"))
        drawLetter(g, letter(c, r), x, y, Placing::Hyphen);
}

void drawEmptyCell(platform::Graphics& g, const SheetGrid& f, Integer c, Integer r)
{
    using namespace Globals;
    // Without a shape empty cells stay blank whatever the grid style.
    if (!f.shape || grid(c, r) != 2)
        return;
    const double x = f.x(c);
    const double y = f.y(r);
    g.ForeColor = printpuzzcolour ? BoxfillColour : kBlockGrey;
    g.FillRect(x, y, f.side, f.side);
    g.ForeColor = printpuzzcolour ? PuzzleColour : kBlack;
    g.DrawRect(x, y, f.side, f.side);
}

// The answer of one direction that starts in cell (c, r), if any, written in from the grid's
// own letters; only the placed word's length is taken from the word list.
void writeAnswer(platform::Graphics& g, const SheetGrid& f, Integer c, Integer r, bool across)
{
    using namespace Globals;
    g.ForeColor = answerColour();
    const Integer number = clnum(c, r);
    if (number <= 0)
        return;
    const Integer count = across ? ac : dc;
    for (Integer n = 1; n <= count; ++n) {
        if ((across ? aq(n) : dq(n)) != number)
            continue;
        const qsizetype k = list(across ? acl(n) : dcl(n)).size();
        for (qsizetype m = 0; m < k; ++m) {
            const Integer step = static_cast<Integer>(m);
            const Integer cc = across ? c + step : c;
            const Integer rr = across ? r : r + step;
            // The whole answer moves with its first letter, so that it reads on one line.
            drawLetter(g, letter(cc, rr), f.x(cc), f.y(rr), across ? Placing::Across : Placing::Down, number >= 10);
        }
        return;
    }
}

} // namespace

void PuzzlePages::DrawCrosswordCom(Page& page, platform::Graphics& g, qint64 /*n*/, qint64 sheet)
{
    using namespace Globals;
    CalculateRows(g);
    PrintGrid::startGrid(*this);

    const Integer cols = xzone - yblankcntop - yblankcntbottom;
    const Integer rows = yzone - xblankcntop - xblankcntbottom;
    const double x0 = std::trunc((page.PrintAreaWidth() - 20.0 * static_cast<double>(cols)) / 2 + page.PrintAreaLeft());
    const double y0 = page.CurrentLine;
    drawPicture(g, x0, y0, cols, rows);

    SheetGrid f;
    f.originX = x0 - 20.0 * static_cast<double>(yblankcntop);
    f.originY = y0 - 20.0 * static_cast<double>(xblankcntop);
    f.side = preview == 1 ? 21 : 20;
    f.shape = applyshape != 0;

    g.ForeColor = kFirstColour;
    for (Integer r = 1; r <= yzone; ++r) {
        for (Integer c = 1; c <= xzone; ++c) {
            if (totalwords > 0) {
                if (letter(c, r).isEmpty())
                    drawEmptyCell(g, f, c, r);
                else
                    drawLetterCell(g, f, c, r);
            }
            platform::yieldToEventLoop();
        }
    }

    const bool across = sheet == 1 || sheet == 3;
    const bool down = sheet == 2 || sheet == 4;
    if (!across && !down)
        return;
    // Across answers row by row, Down answers column by column.
    const Integer outer = across ? yzone : xzone;
    const Integer inner = across ? xzone : yzone;
    for (Integer i = 1; i <= outer; ++i) {
        for (Integer j = 1; j <= inner; ++j) {
            const Integer c = across ? j : i;
            const Integer r = across ? i : j;
            if (totalwords > 0 && !letter(c, r).isEmpty())
                writeAnswer(g, f, c, r, across);
            platform::yieldToEventLoop();
        }
    }
}
