// The clue find-a-word page: numbered answer lines beside an 18 x 18 letter grid, its
// solution grid, and under the grid either the numbered clues (continued on further sheets)
// or the hint strings of the placed words in three columns.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/eventloop.h"
#include "print/page.h"
#include "print/sheetflow.h"
#include "puzzles/findawordpages.h"
#include "puzzles/rowlayout.h"
#include "text/app.h"
#include "text/letters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Globals::Integer;
using FindAWordPages::inColour;
using PrintRequest::PrintOptions;

// The grid is always 18 x 18: it keeps its own size, so the crossword's is never touched.
constexpr Integer kClueGridSide = 18;

// Cells at (left, top) on a 20-unit pitch; free cells show the filler letter on the puzzle
// page only. Letters as stored with the print's letter case 1, else lower case.
void drawGrid(platform::Graphics& g, const PrintOptions& o, double left, double top, double outline, const QColor& colour,
              bool filler)
{
    FindAWordPages::drawGrid(g, o, left, top, kClueGridSide, kClueGridSide, outline, colour, filler, o.letterCase != 1);
}

// The numbers of the answer lines, at most 30: one for each word placed, numbered as the
// page lists it. Under the clue list that is each placed word with a clue, by its clue's
// number; under the hint lists every placed word. A word the grid could not hold gets none.
std::vector<Integer> answerNumbers(const PrintOptions& o)
{
    using namespace Globals;
    std::vector<Integer> numbers;
    for (Integer i = 1; i <= ftotalwords && numbers.size() < 30; ++i)
        if (o.clueStyle != 4 || !currfclues(i).isEmpty())
            numbers.push_back(i);
    return numbers;
}

// The numbered lines right of the grid.
void drawAnswerLines(Page& page, platform::Graphics& g, const PrintOptions& o)
{
    const std::vector<Integer> numbers = answerNumbers(o);
    const int right = page.PrintAreaRight();
    for (size_t k = 1; k <= numbers.size(); ++k) {
        const double y = page.PrintAreaTop() + 60 + 21.0 * static_cast<double>(k);
        g.ForeColor = QColor(0, 0, 0);
        g.DrawString(QString::number(numbers[k - 1]) + QLatin1Char('.'), right - 160, y);
        g.DrawLine(right - 135, y, right - 15, y);
    }
}

// A further sheet of the clue list: framed, with the continued heading; answers the line the
// clues go on from.
double continuedSheet(Page& page, platform::Graphics& g, const PrintOptions& o)
{
    using namespace Globals;
    page.NewSheet();
    g.ForeColor = inColour(o, BorderColour);
    page.DrawHeaderAndFooter();
    g.TextSize = 14;
    g.ForeColor = inColour(o, WordlistHeadingColour);
    g.Underline = true;
    g.DrawString(QStringLiteral("Puzzle Clues (Page 2)"), page.PrintAreaLeft() + 50, page.PrintAreaTop() + 40);
    g.Underline = false;
    g.ForeColor = inColour(o, WordlistColour);
    g.TextFont = o.clueFont;
    g.TextSize = static_cast<double>(o.clueSize);
    return page.PrintAreaTop() + 60;
}

} // namespace

void PuzzlePages::DrawClueFword(Page& page, platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    drawAnswerLines(page, g, d);
    const QColor colour = d.colour && !d.solutionSheet ? PuzzleColour : QColor(0, 0, 0);
    drawGrid(g, d, static_cast<double>(x), page.PrintAreaTop() + 80.0, preview == 1 ? 21 : 20, colour, !d.solutionSheet);
}

void PuzzlePages::DrawClueFwordSol(platform::Graphics& g, qint64 x, const PrintRequest::PrintDescription& d)
{
    drawGrid(g, d, static_cast<double>(x + 70), 90, 20, QColor(0, 0, 0), false);
}

void PuzzlePages::PrintFclueClues(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const Integer n = ftotalwords;
    std::vector<QString> entry(201);
    for (Integer i = 1; i <= n; ++i)
        entry[static_cast<size_t>(i)] = currfclues(i);
    const double bottom = page.FooterTop();

    g.ForeColor = inColour(d, WordlistHeadingColour);
    g.TextFont = d.clueFont;
    g.TextSize = static_cast<double>(d.clueSize + 2);
    g.Underline = true;
    const QString heading = QStringLiteral("Puzzle Clues");
    g.DrawString(heading, std::trunc(30 + (page.PrintAreaRight() - 160 - g.StringWidth(heading)) / 2),
                 page.PrintAreaTop() + 480);
    g.Underline = false;

    g.ForeColor = inColour(d, WordlistColour);
    g.TextSize = static_cast<double>(d.clueSize);
    const double left = page.PrintAreaLeft() + 50;
    const double labelX = left - (g.StringWidth(QStringLiteral("44")) + (d.clueSize > 14 ? 10 : 8));
    // From the hundredth clue on the numbers are wider: the clues then stand clear of them,
    // their right edge kept.
    const double clueX = WordPages::afterLabel(g, WordPages::widestLabel(g, static_cast<int>(n), {}, QStringLiteral(". ")),
                                               labelX, left);
    const double width = 320 - (clueX - left);
    double y = page.PrintAreaTop() + 500;
    bool freshSheet = false;
    for (Integer i = 1; i <= n && !page.Finished(); ++i) {
        if (entry[static_cast<size_t>(i)].isEmpty())
            continue;
        // A run of letters wider than the column (an address, a formula) is broken.
        const QString clue = PrintPages::breakWideWords(g, entry[static_cast<size_t>(i)], width);
        const double next = y + std::trunc(g.StringHeight(clue, width) + 2);
        // A clue taller than a whole sheet's room is drawn atop a fresh sheet all the same,
        // so the list always comes to an end.
        if (next >= bottom && !freshSheet) {
            y = continuedSheet(page, g, d);
            freshSheet = true;
            --i;
            continue;
        }
        const double w44 = g.StringWidth(QStringLiteral("44"));
        g.DrawString(QString::number(i) + QStringLiteral(". "), left - (w44 + (d.clueSize > 14 ? 10 : 8)), y);
        g.TextSize = static_cast<double>(d.clueSize);
        g.DrawString(clue, clueX, y, width);
        y = next;
        freshSheet = false;
        platform::yieldToEventLoop();
    }
}

void PuzzlePages::WordlistCF(Page& page, platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    const Integer n = ftotalwords;
    g.TextSize = 14;
    const QString heading = App::kWordList(d.language).toUpper();
    g.ForeColor = inColour(d, WordlistHeadingColour);
    g.Underline = true;
    g.DrawString(heading, std::trunc((g.Width() - 115 - g.StringWidth(heading)) / 2),
                 static_cast<double>((fyzone - 1) * 20 + 140));
    g.Underline = false;

    Scramble(d.clueStyle);
    std::vector<QString> entry;
    for (Integer i = 1; i <= n; ++i)
        entry.push_back(anagram(i));
    std::sort(entry.begin(), entry.end());

    g.ForeColor = inColour(d, WordlistColour);
    g.TextSize = 12;
    // Three columns 125 apart while the hints fit in them; wider hints take a wider pitch,
    // and as many columns as then fit within the margins, left of the numbered answer lines
    // where the list starts beside them.
    double widest = 0;
    for (const QString& e : entry)
        widest = std::max(widest, g.StringWidth(e));
    const double pitch = std::max(125.0, std::ceil(widest) + 10);
    double x0 = std::trunc(20 + (g.Width() - 520) / 2);
    double y = static_cast<double>((fyzone - 1) * 20 + 160);
    const Integer answerLines = static_cast<Integer>(answerNumbers(d).size());
    const bool besideLines = answerLines > 0 && y - 14 < page.PrintAreaTop() + 60 + 21.0 * answerLines + 5;
    const double right = besideLines ? page.PrintAreaRight() - 160 - 4 : page.PrintAreaRight();
    size_t cols = 3;
    while (cols > 1 && x0 + pitch * static_cast<double>(cols - 1) + widest > right)
        --cols;
    if (x0 + widest > right)
        x0 = std::max<double>(page.PrintAreaLeft(), right - widest);
    for (size_t k = 0; k < entry.size() && !page.Finished(); k += cols) {
        if (entry[k].isEmpty())
            continue;
        // A row that would reach the footer goes on a further sheet.
        if (y + 3 > page.FooterTop()) {
            page.NewSheet();
            g.ForeColor = inColour(d, BorderColour);
            page.DrawHeaderAndFooter();
            g.ForeColor = inColour(d, WordlistColour);
            g.TextSize = 12;
            y = page.PrintAreaTop() + 60;
        }
        QString last;
        for (size_t c = 0; c < cols && k + c < entry.size(); ++c) {
            last = entry[k + c];
            g.DrawString(last, x0 + pitch * static_cast<double>(c), y);
        }
        y = std::trunc(y + g.StringHeight(last, 145) + 2);
    }
}
