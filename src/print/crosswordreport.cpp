// The crossword report's events: the page set-up, the border band of the first sheet, the
// title and instructions, and the body (the puzzle, its lists and the solution sheet).
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/errors.h"
#include "print/clueheadings.h"
#include "print/inks.h"
#include "print/itrunc.h"
#include "print/reporttemplate.h"
#include "text/app.h"

#include <algorithm>
#include <cmath>

namespace {

// The page frames the solution sheet's print while it is in hand, and the puzzle's again on
// every way out of it.
struct SolutionSheetScope {
    Page& page;
    // Held by value and declared ahead of `answers`: members are initialised in declaration order,
    // and the answers' description is derived from this one. The destructor needs it to put the
    // page back.
    const PrintRequest::PrintDescription puzzle;
    const PrintRequest::PrintDescription answers;
    explicit SolutionSheetScope(Page& p) : page(p), puzzle(p.Description()), answers(puzzle.solutionSheetOf())
    {
        page.PrintNoBorder = true;
        page.Describe(answers);
    }
    ~SolutionSheetScope()
    {
        // Runs on a thrown exception as well as on a normal return, so a later sheet does not
        // inherit the answers' description.
        page.Describe(puzzle);
        page.PrintNoBorder = false;
    }
};
} // namespace

// Delegates to the default constructor so that the event handlers are registered first. Only the
// address of `pages` is kept, so that object has to outlive the report.
CrosswordReport::CrosswordReport(PuzzlePages& pages, const PrintRequest::PrintDescription& print) : CrosswordReport()
{
    pages_ = &pages;
    print_ = print;
}

// Without pages of its own the report draws through the shared instance.
PuzzlePages& CrosswordReport::pages() const { return pages_ ? *pages_ : PuzzlePages::instance(); }

// Ties each event name to its handler. The lambdas capture `this`, so the report must stay at the
// same address for as long as its events can fire.
CrosswordReport::CrosswordReport()
{
    implement(QStringLiteral("DefineMargins"), [this] { Event_DefineMargins(); });
    implement(QStringLiteral("DefineHeaders"), [this] { Event_DefineHeaders(); });
    implement(QStringLiteral("DefineFooters"), [this] { Event_DefineFooters(); });
    implement(QStringLiteral("DrawTitle"), [this] { Event_DrawTitle(); });
    implement(QStringLiteral("DefineColumns"), [this] { Event_DefineColumns(); });
    implement(QStringLiteral("DrawBody"), [this] { Event_DrawBody(); });
    implement(QStringLiteral("DrawBord"), [this] { Event_DrawBord(); });
}

// ---- set-up ----

void CrosswordReport::Event_DefineMargins()
{
    Page& p = platform::deref(myPage, "page");
    // The solution sheet later reads the page's description back to derive its own, so the page
    // has to be told of this print during set-up.
    p.Describe(print_);
    p.TopMargin = 0.4;
    p.BottomMargin = 0.5;
    p.LeftMargin = 0.3;
    p.RightMargin = 0.3;
}

// Nothing to set here: Event_DrawBord writes the name line itself, in the header's font.
void CrosswordReport::Event_DefineHeaders() {}

void CrosswordReport::Event_DefineFooters()
{
    Page& p = platform::deref(myPage, "page");
    // When no footer is wanted, or the print is itself a solution sheet, the page's footer
    // settings stay as they were.
    if (print_.footer && !print_.solutionSheet) {
        p.Footer.Height = 0.5;
        p.Footer.TextCenter = print_.footerText;
        p.Footer.FontSize = 9;
    }
}

void CrosswordReport::Event_DefineColumns()
{
    Page& p = platform::deref(myPage, "page");
    struct Row {
        QString name;
        double width, pad;
        int alignment;
    };
    // Each list takes a narrow unnamed column followed by a wide titled one. One column gives a
    // single pair under the across title, two or three give an across pair and a down pair, and
    // other counts leave the page with no added columns.
    std::vector<Row> rows;
    if (print_.columns == 1)
        rows = {{QString(), 0.5, 0, 2}, {print_.acrossTitle, 6.5, 0.1, 0}};
    else if (print_.columns == 2 || print_.columns == 3)
        rows = {{QString(), 0.5, 0, 2}, {print_.acrossTitle, 3.3, 0.1, 0}, {QString(), 0.45, 0, 2},
                {print_.downTitle, 3.3, 0.1, 0}};
    for (const Row& r : rows) {
        p.AddColumn(r.name, r.width, r.pad);
        // AddColumn takes no alignment, so it is set on the last entry, which must be the column
        // just added.
        p.Columns.back().Alignment = r.alignment;
    }
    p.CurrentLineAcross = p.CurrentLine;
    p.CurrentLineDown = p.CurrentLine;
}

// ---- border band of the first sheet ----

void CrosswordReport::Event_DrawBord()
{
    if (print_.type <= 0)
        return;
    Page& p = platform::deref(myPage, "page");
    if (!p.hasG())
        return;
    platform::Graphics& g = p.g();
    // The name line and the footer are written by moving CurrentLine outside the body, so the line
    // is kept here and put back at the end; otherwise the title would start from the band's last
    // position.
    const int line = p.CurrentLine;
    const QString face = g.TextFont;
    const int size = static_cast<int>(g.TextSize);
    const bool bold = g.Bold, italic = g.Italic, underline = g.Underline;
    if (print_.border) {
        g.PenWidth = 2;
        g.PenHeight = 2;
        g.ForeColor = inColour(print_, Globals::BorderColour);
        // The frame is 11 units shorter than the print area with a footer and 4 without: an area
        // 1000 high gives 989 or 996.
        const int h = p.PrintAreaHeight() - (print_.footer ? 11 : 4);
        g.DrawRoundRect(p.PrintAreaLeft(), p.HeaderTop(), p.PrintAreaWidth(), h, 20, 20);
        // Back to a thin pen, or the footer's box below would get the frame's double rule.
        g.PenWidth = 1;
        g.PenHeight = 1;
    }
    if (print_.date) {
        g.TextFont = p.Header.FontName;
        g.TextSize = p.Header.FontSize;
        g.Bold = p.Header.FontBold;
        g.Italic = p.Header.FontItalic;
        g.Underline = p.Header.FontUnderline;
        p.CurrentLine = p.HeaderTop() - 3;
        g.ForeColor = inColour(print_, Globals::FooterColour);
        // The Name line is in the interface's language, whatever the print language.
        p.DrawLeft(QStringLiteral("    ") + App::kName());
    }
    if (print_.footer) {
        // The white fill has to come before the outline and the texts, since a later fill would
        // paint over them.
        g.ForeColor = QColor(255, 255, 255);
        // The width is the print area's right edge less 200, as the band has always had it.
        g.FillRect(p.PrintAreaLeft() + 100, p.FooterTop() + 15, p.PrintAreaRight() - 200, 15);
        g.ForeColor = inColour(print_, Globals::BorderColour);
        g.DrawRect(p.PrintAreaLeft() + 100, p.FooterTop() + 15, p.PrintAreaRight() - 200, 15);
        g.TextFont = p.Footer.FontName;
        g.TextSize = p.Footer.FontSize;
        g.Bold = p.Footer.FontBold;
        g.Italic = p.Footer.FontItalic;
        g.Underline = p.Footer.FontUnderline;
        p.CurrentLine = p.FooterBottom() - 9;
        g.ForeColor = inColour(print_, Globals::FooterColour);
        p.DrawLeft(p.ReplaceConstants(p.Footer.TextLeft));
        p.DrawCenter(p.ReplaceConstants(p.Footer.TextCenter));
        p.DrawRight(p.ReplaceConstants(p.Footer.TextRight));
        g.TextFont = face;
        g.TextSize = size;
        g.Bold = bold;
        g.Italic = italic;
        g.Underline = underline;
    }
    p.CurrentLine = line;
    // The earlier colour is not restored: the band leaves the word list heading colour in force,
    // or black when the print is not in colour.
    g.ForeColor = inColour(print_, Globals::WordlistHeadingColour);
}

// ---- title and instructions ----

void CrosswordReport::Event_DrawTitle()
{
    Page& p = platform::deref(myPage, "page");
    platform::Graphics& g = p.g();
    // Colour needs both a colour print and a sheet that is not the solution, so a solution sheet's
    // title and instructions are black.
    const bool colour = !print_.solutionSheet && print_.colour;
    g.ForeColor = colour ? Globals::HeaderColour : kBlack;
    // Type 0 is bold and underlined, 1 bold, 2 underlined and 3 plain. Types 1 and 2 switch on one
    // attribute without clearing the other, and an unknown type leaves the font as it finds it.
    switch (Globals::headingtype) {
    case 0:
        p.FontBold(true);
        p.FontUnderline(true);
        break;
    case 1:
        p.FontBold(true);
        break;
    case 2:
        p.FontUnderline(true);
        break;
    case 3:
        p.FontBold(false);
        p.FontUnderline(false);
        break;
    default:
        break;
    }
    // A fractional size is cut, not rounded: 14.8 prints at 14.
    p.FontSize(static_cast<int>(print_.titleSize));
    p.FontName(print_.titleFont);
    p.DrawCenter(print_.title);
    p.FontSize(12);
    p.FontBold(false);
    p.FontUnderline(false);
    // This half line adds to the spacing below. With no instructions the gap comes to 0.5 + 1.5 =
    // 2 lines; with them it is 1.5 lines before the text and one after.
    p.NextLine(0.5);
    g.ForeColor = colour ? Globals::InstructionColour : kBlack;
    if (!print_.instructions.isEmpty()) {
        p.NextLine(1);
        p.FontItalic(true);
        p.FontName(QStringLiteral("Arial"));
        p.DrawCenterInstruct(print_.instructions);
        p.FontItalic(false);
        p.NextLine(1);
    } else {
        p.NextLine(1.5);
    }
}

// ---- body ----

void CrosswordReport::Event_DrawBody()
{
    Page& p = platform::deref(myPage, "page");
    Printer& printer = platform::deref(myPrinter, "printer");
    if (!printer.isPrinting())
        return;
    using namespace Globals;
    PuzzlePages& w = pages();
    const double W = p.g().Width();
    // Centres a block 500 wide: a page 750 wide gives x = 125, or 122 when newbmp is 1.
    const qint64 x = newbmp == 1 ? itrunc((W - 500) / 2 - 3) : itrunc((W - 500) / 2);
    const PrintRequest::PrintDescription& d = print_;
    w.drawpgrid(p, x, d);

    // Moves the cursor below the grid just drawn, at 20 units a row, since what follows is placed
    // from CurrentLine. The find-a-word types use their own row count, fyzone, and 1.5 text lines
    // in place of the fixed 15.
    switch (d.type) {
    case 1:
        // Blank rows above and below the content are taken off again. With 15 rows, 3 of them
        // blank, and a scale of 1, the cursor moves 300 + 15 - 60 = 255. The counts are those
        // CalculateRows sets, so they must belong to this grid.
        p.CurrentLine = itrunc(p.CurrentLine + 20.0 * yzone + 15 - 20.0 * (xblankcntop + xblankcntbottom) * scalecrossy);
        break;
    case 4:
        p.CurrentLine = static_cast<int>(p.CurrentLine + 20 * yzone + 15);
        break;
    case 3:
    case 5:
    case 6:
        p.CurrentLine = static_cast<int>(p.CurrentLine + 20 * fyzone);
        p.NextLine(1.5);
        break;
    default:
        break;
    }

    // The next sheet is reached by feeding single lines until the sheet number changes; the
    // Finished test ends that loop when no further sheet comes. The check against the first body
    // line plus 20 stops lists that already start near the top from being pushed on and leaving a
    // sheet almost empty.
    if (d.clues) {
        if (d.type == 1 || d.type == 4) {
            // A heading goes with the first entry under it: where that would not stand on this
            // sheet, the headings start the next one with their lists.
            if ((d.columns == 1 || d.columns == 2) && p.CurrentLine > p.BodyFirstLine() + 20
                && !PrintLists::headingsKeepTheirFirstEntries(p, d))
                for (const int sheet = p.SheetNumber(); p.SheetNumber() == sheet && !p.Finished();)
                    p.NextLine(1);
            // Taken after the possible change of sheet, so that both lists start from the line
            // where the headings really stand.
            p.CurrentLineAcross = p.CurrentLine;
            p.CurrentLineDown = p.CurrentLine;
            p.FontName(d.clueFont);
            p.FontSize(static_cast<int>(d.clueSize + 2));
            p.FontBold(true);
            p.FontUnderline(true);
            p.heading = true;
            p.g().ForeColor = inColour(d, WordlistHeadingColour);
            // A heading that takes more than one line moves the clues down by what it adds.
            int taller = 0;
            // Columns are counted from 1 here, so entry 0 is not drawn. The largest extra height
            // wins: headings that add 0 and 12 move both lists down by 12, which keeps them level.
            for (int i = 1; i <= p.ColumnCount(); ++i)
                taller = std::max(taller, p.DrawColumnHeading(i, p.Columns[static_cast<size_t>(i)].Name));
            p.heading = false;
            p.FontUnderline(false);
            p.FontSize(static_cast<int>(d.clueSize));
            p.FontBold(false);
            p.CurrentLine += taller;
            p.NextLine(1.5);
            // Set again below the headings, or the clues would start on the heading line.
            p.CurrentLineAcross = p.CurrentLine;
            p.CurrentLineDown = p.CurrentLine;
            p.PrintAcross = true;
            p.PrintDown = true;
            if (d.columns == 1)
                w.printcrossclues1(p, printer, d);
            else if (d.columns == 2)
                w.printcrossclues21(p, printer, d);
        } else if (d.type == 5) {
            w.WordlistF(p, d);
        } else if (d.type == 6) {
            if (d.clueStyle == 2 || d.clueStyle == 3)
                w.WordlistCF(p, p.g(), d);
            else if (d.clueStyle == 4)
                w.PrintFclueClues(p, p.g(), d);
        }
    }

    // After clues, the across and down positions are left where the clue lists ended. Without
    // clues nothing has set them since the grid was drawn, so they start from the current line.
    if (d.wordList && (d.type == 1 || d.type == 4)) {
        if (!d.clues) {
            p.CurrentLineAcross = p.CurrentLine;
            p.CurrentLineDown = p.CurrentLine;
        }
        w.WordlistPuzzle1(p, printer, d);
    }

    // Comes last because it starts a new sheet, and the puzzle's lists must be finished on theirs.
    if (d.solution)
        solutionPage();
}

// Places title and caption by measuring both before drawing either, then draws the solved grid. It
// uses myPage directly, relying on Event_DrawBody having obtained the page already.
void CrosswordReport::solutionPage()
{
    using namespace Globals;
    Page& p = *myPage;
    // Must stand before NewSheet, so that the new sheet is begun under the answers' description
    // and with the border off.
    const SolutionSheetScope scope(p);
    p.NewSheet();
    const int top = p.BodyFirstLine() + 20;
    p.CurrentLine = top;
    p.CurrentLineAcross = top;
    p.CurrentLineDown = top;
    platform::Graphics& g = p.g();
    g.ForeColor = kBlack;
    g.Bold = true;
    g.Underline = true;
    p.FontSize(24);
    p.FontName(scope.answers.titleFont);
    // The caption stands a line and a half under the title unless its ink, in the face drawn,
    // would reach the solved puzzle, which stands from y 90 (the grids, the circle) or, under
    // the word puzzles' headings, from about 87: then the caption stands higher, and the title
    // above it where it must.
    constexpr double kKeyTop = 87;
    const QString caption = App::kSolution(scope.answers.language);
    // Measured while the 24 point bold title font is still set; the metrics follow the current
    // font, which changes to 12 just below.
    const double titleDescent = g.TextHeight() - g.TextAscent();
    int titleLine = p.CurrentLine;
    p.FontSize(12);
    g.Underline = false;
    // With the title at 66 and a line height of 16, the caption falls at 66 + 24 = 90.
    int captionLine = itrunc(titleLine + p.LineHeight() * 1.5);
    if (captionLine + g.InkBelowBaseline(caption) >= kKeyTop) {
        // Continuing with 4 units of ink below the baseline: 90 + 4 passes 87, so the caption goes
        // to 83 - 1 = 82 and its ink ends at 86.
        captionLine = static_cast<int>(std::ceil(kKeyTop - g.InkBelowBaseline(caption))) - 1;
        // The title moves only if it would touch the raised caption. With a caption ascent of 11
        // and a title descent of 5 the limit is 82 - 16 - 1 = 65, so a title at 66 rises to 65 and
        // one at 60 stays.
        titleLine = std::min(titleLine, static_cast<int>(std::floor(captionLine - g.TextAscent() - titleDescent)) - 1);
    }
    // Measuring left the caption's font in force, so the title's underline and size are set again
    // before it is drawn.
    g.Underline = true;
    p.FontSize(24);
    p.CurrentLine = titleLine;
    p.DrawCenter(scope.answers.title);
    p.FontSize(12);
    g.Underline = false;
    p.CurrentLine = captionLine;
    p.DrawCenter(caption);
    p.FontSize(10);
    p.FontBold(false);
    p.NextLine(0.5);
    const double W = p.g().Width();
    // Centred without the 3 unit shift that Event_DrawBody applies when newbmp is 1.
    pages().drawpgrid(p, itrunc((W - 500) / 2), scope.answers);
}
