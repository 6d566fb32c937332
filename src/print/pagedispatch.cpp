// The one choice of what a printed page's body shows: the page routine of the puzzle type,
// its solution routine, the crossword's solution layout, and the communicative sheets.
#include "print/puzzlepages.h"
#include "print/inks.h"
#include "model/globals.h"
#include "platform/graphics.h"
#include "print/page.h"
#include "print/solutions.h"

#include <cmath>

namespace {

using Globals::Integer;

// A solution drawing that outgrows the sheet goes on at the top of a further one, framed
// as the solution sheet is: without border or footer.
PrintPages::SheetFlow sheetFlow(Page& page)
{
    PrintPages::SheetFlow flow;
    flow.bottom = page.FooterTop();
    flow.nextSheet = [&page] {
        page.NewSheet();
        return static_cast<double>(page.BodyFirstLine());
    };
    return flow;
}

void crosswordSolution(Page& page, qint64 x, const PrintRequest::PrintDescription& d)
{
    PuzzlePages& w = PuzzlePages::instance();
    switch (d.solutionType) {
    case 0:
        w.DrawCrosswordSol(page.g(), x, d);
        PrintPages::drawSolutionText(page.g(), d, sheetFlow(page));
        break;
    case 1: PrintPages::drawSolutionSmall(page.g(), d, sheetFlow(page)); break;
    case 2: PrintPages::drawSolutionText(page.g(), d, sheetFlow(page)); break;
    default: break;
    }
}

// One communicative sheet: the grid, the cursor moved under it, then up to 21 ruled lines.
void communicativeSheet(Page& page, qint64 x, Integer sheet, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    PuzzlePages::instance().DrawCrosswordCom(page, page.g(), x, sheet, d);
    page.CurrentLine = static_cast<int>(std::trunc(
        page.CurrentLine + static_cast<double>(yzone * 20 + 20)
        - static_cast<double>(xblankcntop + xblankcntbottom) * 20 * scalecrossy));
    page.NextLine(1.0);
    platform::Graphics& g = page.g();
    for (int i = 0; i <= 20; ++i) {
        const int y = page.CurrentLine + 20 * i;
        if (y < page.PrintAreaBottom() - 40)
            g.DrawLine(40, y, page.PrintAreaRight() - 40, y);
    }
}

// The Down sheet starts a sheet of its own with the title and instructions over it. It is the
// second partner's handout, the first page of its own: its footer numbers it 1 as the first
// sheet's does.
void secondCommunicativePage(Page& page, qint64 x, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    page.NewSheet();
    page.NumberAs(1);
    page.DrawHeaderAndFooter();
    page.CurrentLine = page.BodyFirstLine() + 20;
    platform::Graphics& g = page.g();
    switch (headingtype) {
    case 0: g.Bold = true; g.Underline = true; break;
    case 1: g.Bold = true; break;
    case 2: g.Underline = true; break;
    case 3: g.Bold = false; g.Underline = false; break;
    default: break;
    }
    g.ForeColor = inColour(d, HeaderColour);
    page.FontSize(static_cast<int>(d.titleSize));
    page.FontName(d.titleFont);
    page.DrawCenter(d.title);
    page.FontSize(12);
    page.FontBold(false);
    page.FontUnderline(false);
    page.g().ForeColor = inColour(d, InstructionColour);
    if (!d.instructions.isEmpty()) {
        page.NextLine(1.5);
        page.FontItalic(true);
        page.FontName(QStringLiteral("Arial"));
        page.DrawCenterInstruct(d.instructions);
        page.FontItalic(false);
        page.NextLine(1.0);
    } else {
        page.NextLine(1.5);
    }
    communicativeSheet(page, x, 4, d);
}

void communicativeSheets(Page& page, qint64 x, const PrintRequest::PrintDescription& d)
{
    switch (d.sheets) {
    case 1: communicativeSheet(page, x, 1, d); break;
    case 2: communicativeSheet(page, x, 2, d); break;
    case 3:
        communicativeSheet(page, x, 3, d);
        secondCommunicativePage(page, x, d);
        break;
    default: break;
    }
}

// The circle solution's word list borrows the full second-grid size for its placing; the
// circle's own 20 x 8 comes back however the list ends.
class CircleListSize {
public:
    CircleListSize()
    {
        Globals::fxzone = 25;
        Globals::fyzone = 20;
    }
    ~CircleListSize()
    {
        Globals::fxzone = 20;
        Globals::fyzone = 8;
    }
    CircleListSize(const CircleListSize&) = delete;
    CircleListSize& operator=(const CircleListSize&) = delete;
};

void puzzlePage(PuzzlePages& w, Page& page, qint64 x, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    switch (d.type) {
    case 1: w.DrawCrossword(page, page.g(), x, d); break;
    case 2: communicativeSheets(page, x, d); break;
    case 3:
        if (currentclueless != 0)
            w.DrawCurrentClueless(page, page.g(), d);
        else
            w.DrawClueless(page.g(), d);
        break;
    case 4: w.DrawCrosswordNoPeeky(page, page.g(), x, d); break;
    case 5: w.DrawStandard(page, page.g(), x, d); break;
    case 6: w.DrawClueFword(page, page.g(), x, d); break;
    case 7:
        w.Setcircle(d);
        w.DrawPCircle(page, page.g(), x, d);
        if (d.clues) {
            page.CurrentLine = 520;
            w.WordlistF(page, d);
        }
        break;
    case 8: w.DrawJumbleWord(page, page.g(), d); break;
    case 9: w.DrawJumbleClue(page, page.g(), d); break;
    case 10: w.DrawJumbleCartoon(page, page.g(), d); break;
    case 11: w.DrawWordmatch(page, page.g(), d); break;
    case 12: w.DrawCodeWords(page, page.g(), d); break;
    case 13: w.DrawDefinitions(page, page.g(), d); break;
    case 15: w.DrawWordScramble(page, page.g(), x, d); break;
    default: break;
    }
}

void solutionPage(PuzzlePages& w, Page& page, qint64 x, const PrintRequest::PrintDescription& d)
{
    using namespace Globals;
    switch (d.type) {
    case 1:
    case 2:
    case 4: crosswordSolution(page, x, d); break;
    case 3:
        if (currentclueless != 0)
            w.DrawCurrentCluelessSol(page, page.g(), d);
        else
            w.DrawCluelessSol(page.g(), d);
        break;
    case 5:
        w.DrawStandardSol(page, page.g(), x, d);
        w.WordlistFSol(page, x, d);
        break;
    case 6:
        w.DrawClueFwordSol(page.g(), x, d);
        w.WordlistFSol(page, x, d);
        break;
    case 7: {
        w.DrawPCircleSol(page, page.g(), x, d);
        CircleListSize borrowed;
        w.WordlistFSol(page, x, d);
        break;
    }
    case 8: w.DrawJumbleWordSol(page, page.g(), d); break;
    case 9: w.DrawJumbleClueSol(page, page.g(), d); break;
    case 10: w.DrawJumbleCartoonSol(page, page.g(), d); break;
    case 11: w.DrawWordmatchSol(page, page.g(), d); break;
    case 12: w.DrawCodeWordsSol(page, page.g(), d); break;
    case 13: w.DrawDefinitionsSol(page, page.g(), d); break;
    case 15: w.DrawWordScrambleSol(page, page.g(), d); break;
    default: break;
    }
}

} // namespace

void PuzzlePages::drawpgrid(Page& page, qint64 x, const PrintRequest::PrintDescription& d)
{
    if (!d.solutionSheet)
        puzzlePage(*this, page, x, d);
    else
        solutionPage(*this, page, x, d);
}
