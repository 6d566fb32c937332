// One answer sheet of the communicative crossword: the grid less its blank border, centred
// in the print area from the line cursor, with its clue numbers, the hyphens of the answers
// and the grid picture, and then the Across answers (sheets 1 and 3) or the Down answers
// (sheets 2 and 4) written in. The partners each hold one sheet and clue the other's words.
#include "print/gridmeasures.h"
#include "print/inks.h"
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/graphics.h"
#include "platform/imagekit.h"
#include "print/cellletters.h"
#include "print/page.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Globals::Integer;
using PrintRequest::PrintOptions;

const QColor kFirstColour(200, 200, 200);

QColor answerColour(const PrintOptions& o) { return o.colour ? Globals::PuzzleColour : kBlack; }

enum class Placing { Hyphen, Across, Down };

// A grid letter in its cell. Answers sit 2 units above the hyphens of the grid; in preview the hyphens and Down answers in stored
// case sit 3 units higher, the Across answers do not move. An answer with a number of two
// digits or more in any of its cells (its own or another word's), which reaches over that
// letter's column, sits where the hyphens do: 2 units up the letter would touch the number's
// foot; `drop` takes it lower still where a large number would touch it even there.
double letterTop(const PrintOptions& o, Placing how)
{
    using namespace Globals;
    if (o.letterCase != 1)
        return 7;
    if (preview == 1 && how != Placing::Across)
        return 5;
    return 8;
}

PrintGrid::CellLetter placeLetter(platform::Graphics& g, const PrintOptions& o, const QString& stored, double x, double y,
                                  Placing how, bool low = false, double drop = 0)
{
    const double lift = how == Placing::Hyphen || low ? 0 : 2;
    return PrintGrid::placeCellLetter(g, o, stored, x, y, 1, letterTop(o, how) + drop, lift, true);
}

void drawLetter(platform::Graphics& g, const PrintOptions& o, const QString& stored, double x, double y, Placing how,
                bool low = false, double drop = 0)
{
    const PrintGrid::CellLetter l = placeLetter(g, o, stored, x, y, how, low, drop);
    g.DrawString(l.text, l.x, l.baseline);
}

struct SheetGrid {
    double originX, originY; // top-left corner of cell (1, 1), blank border included
    double side;
    bool shape;
    double x(Integer c) const { return originX + 20.0 * static_cast<double>(c - 1); }
    double y(Integer r) const { return originY + 20.0 * static_cast<double>(r - 1); }
};

void drawPicture(platform::Graphics& g, const PrintOptions& o, double x0, double y0, Integer cols, Integer rows)
{
    using namespace Globals;
    if (newbmp != 1 || o.gridStyle == 1 || !Clipart)
        return;
    const double w = 20.0 * static_cast<double>(cols) + 5;
    const double h = 20.0 * static_cast<double>(rows) + 5;
    g.DrawPicture(*Clipart, x0, y0, w, h);
    // A second drawing over the first: the picture again in colour, its grey copy otherwise.
    const platform::PicturePtr second = o.colour ? Clipart : platform::GrayScale(Clipart, 2);
    g.DrawPicture(*second, x0, y0, w, h, 0, 0, Clipart->Width(), Clipart->Height());
}

// The answers a sheet writes in, laid out before the grid is drawn: where each answer's
// letters sit, and the size of each number over a letter written in.
struct Answer {
    Integer length = 0; // 0: no answer of the sheet's direction starts here
    bool low = false;
    double drop = 0;
};
using Cell = std::pair<Integer, Integer>;
struct SheetAnswers {
    std::map<Cell, Answer> starts;
    std::map<Cell, double> numberSizes;
};

void drawSheetCell(platform::Graphics& g, const PrintOptions& o, const SheetGrid& f, const SheetAnswers& answers,
                   Integer c, Integer r)
{
    using namespace Globals;
    const double x = f.x(c);
    const double y = f.y(r);
    if (o.gridStyle == 0 && !f.shape) {
        g.ForeColor = kShadow;
        g.FillRect(x + 4, y + 4, f.side, f.side);
    }
    if (!f.shape) {
        g.ForeColor = kWhite;
        g.FillRect(x, y, f.side, f.side);
    }
    g.ForeColor = answerColour(o);
    if (!f.shape || grid(c, r) == 2)
        g.DrawRect(x, y, f.side, f.side);
    g.ForeColor = kBlack;
    const Integer number = clnum(c, r);
    const auto size = answers.numberSizes.find({c, r});
    PrintGrid::drawClueNumber(g, number, x, y,
                              size == answers.numberSizes.end() ? static_cast<double>(o.numberSize) : size->second);
    if (letter(c, r) == QLatin1String("-"))
        drawLetter(g, o, letter(c, r), x, y, Placing::Hyphen);
}

void drawEmptyCell(platform::Graphics& g, const PrintOptions& o, const SheetGrid& f, Integer c, Integer r)
{
    using namespace Globals;
    // Without a shape empty cells stay blank whatever the grid style.
    if (!f.shape || grid(c, r) != 2)
        return;
    const double x = f.x(c);
    const double y = f.y(r);
    g.ForeColor = o.colour ? BoxfillColour : kGrey;
    g.FillRect(x, y, f.side, f.side);
    g.ForeColor = o.colour ? PuzzleColour : kBlack;
    g.DrawRect(x, y, f.side, f.side);
}

// The length of the answer of one direction that starts in cell (c, r), 0 if none; only the
// placed word's length is taken from the word list.
Integer answerLength(Integer c, Integer r, bool across)
{
    using namespace Globals;
    const Integer number = clnum(c, r);
    if (number <= 0)
        return 0;
    const Integer count = across ? ac : dc;
    for (Integer n = 1; n <= count; ++n)
        if ((across ? aq(n) : dq(n)) == number)
            return static_cast<Integer>(list(across ? acl(n) : dcl(n)).size());
    return 0;
}

Cell cellOf(Integer c, Integer r, Integer step, bool across) { return across ? Cell{c + step, r} : Cell{c, r + step}; }

// Every answer of the sheet's direction: it sits low where a cell of it holds a number of two
// digits or more, and lower, with the number set smaller, where a large number would still
// touch a letter. The whole answer moves together, so that it reads on one line.
SheetAnswers layAnswers(platform::Graphics& g, const PrintOptions& o, const SheetGrid& f, bool across)
{
    using namespace Globals;
    SheetAnswers out;
    const Placing how = across ? Placing::Across : Placing::Down;
    for (Integer r = 1; r <= yzone; ++r)
        for (Integer c = 1; c <= xzone; ++c) {
            if (letter(c, r).isEmpty())
                continue;
            Answer a;
            a.length = answerLength(c, r, across);
            if (a.length == 0)
                continue;
            for (Integer m = 0; m < a.length; ++m) {
                const auto [cc, rr] = cellOf(c, r, m, across);
                a.low = a.low || clnum(cc, rr) >= 10;
            }
            for (Integer m = 0; m < a.length; ++m) {
                const auto [cc, rr] = cellOf(c, r, m, across);
                if (clnum(cc, rr) <= 0 || (clnum(cc, rr) < 10 && o.numberSize <= 8))
                    continue; // a small number of one digit stands clear of its letter
                const PrintGrid::CellLetter l = placeLetter(g, o, letter(cc, rr), f.x(cc), f.y(rr), how, a.low);
                const PrintGrid::NumberFit fit = PrintGrid::fitNumberOverLetter(g, o, clnum(cc, rr), f.x(cc), f.y(rr),
                                                                                l.text, l.x, l.baseline, f.y(rr) + 20);
                a.drop = std::max(a.drop, fit.drop);
                if (fit.numberSize != static_cast<double>(o.numberSize))
                    out.numberSizes[{cc, rr}] = fit.numberSize;
            }
            out.starts[{c, r}] = a;
        }
    return out;
}

// The answer that starts in cell (c, r), if any, written in from the grid's own letters.
void writeAnswer(platform::Graphics& g, const PrintOptions& o, const SheetGrid& f, const SheetAnswers& answers,
                 Integer c, Integer r, bool across)
{
    using namespace Globals;
    g.ForeColor = answerColour(o);
    const auto it = answers.starts.find({c, r});
    if (it == answers.starts.end())
        return;
    const Answer& a = it->second;
    for (Integer m = 0; m < a.length; ++m) {
        const auto [cc, rr] = cellOf(c, r, m, across);
        // The grid pass has drawn the hyphen on every sheet; a second one 2 units above it
        // would read as "=".
        if (letter(cc, rr) == QLatin1String("-"))
            continue;
        drawLetter(g, o, letter(cc, rr), f.x(cc), f.y(rr), across ? Placing::Across : Placing::Down, a.low, a.drop);
    }
}

} // namespace

void PuzzlePages::DrawCrosswordCom(Page& page, platform::Graphics& g, qint64 /*n*/, qint64 sheet,
                                   const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    CalculateRows(g);
    PrintGrid::startGrid(*this);

    const Integer cols = xzone - yblankcntop - yblankcntbottom;
    const Integer rows = yzone - xblankcntop - xblankcntbottom;
    const double x0 = std::trunc((page.PrintAreaWidth() - 20.0 * static_cast<double>(cols)) / 2 + page.PrintAreaLeft());
    const double y0 = page.CurrentLine;
    drawPicture(g, d, x0, y0, cols, rows);

    SheetGrid f;
    f.originX = x0 - 20.0 * static_cast<double>(yblankcntop);
    f.originY = y0 - 20.0 * static_cast<double>(xblankcntop);
    f.side = preview == 1 ? 21 : 20;
    f.shape = applyshape != 0;

    const bool across = sheet == 1 || sheet == 3;
    const bool down = sheet == 2 || sheet == 4;
    SheetAnswers answers;
    if (totalwords > 0 && (across || down)) {
        const QString face = g.TextFont;
        const double size = g.TextSize;
        answers = layAnswers(g, d, f, across);
        g.TextFont = face;
        g.TextSize = size;
    }

    g.ForeColor = kFirstColour;
    for (Integer r = 1; r <= yzone; ++r) {
        for (Integer c = 1; c <= xzone; ++c) {
            if (totalwords > 0) {
                if (letter(c, r).isEmpty())
                    drawEmptyCell(g, d, f, c, r);
                else
                    drawSheetCell(g, d, f, answers, c, r);
            }
            platform::yieldToEventLoop();
        }
    }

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
                writeAnswer(g, d, f, answers, c, r, across);
            platform::yieldToEventLoop();
        }
    }
}
