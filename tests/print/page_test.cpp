// The page layer at 72 dots per inch on Letter paper: geometry, the line cursor and its page
// break, the page range, the sheets routines start themselves, and the end of the job.
#include "print/print_fixture.h"

#include "common/statedescription.h"
#include "print/page.h"
#include "print/printer.h"

using namespace printtest;
using platform::DialogAnswer;
using platform::Dialogs;
using platform::GraphicsOp;
using platform::PrintJob;

namespace {

// Drives the page layer through recorded print jobs and compares cursor positions, drawing
// operations and the sheets that reached the printer with numbers worked out for Letter paper. A
// test calls start(), which answers the print dialog and sets margins, footer and font; it then
// draws through the page or its context, and where the sent sheets matter it calls finish() to end
// the job and collect them. Printer and page are shared by these helpers, so a test can run
// several jobs by pairing start() with finish(). Expected positions are mostly whole dots, because
// inch measures are truncated at 72 dots per inch.
class PageTest : public PrintTest {
protected:
    // A recorded job on Letter with the report's margins and footer band.
    void start(int from = 0, int to = 0)
    {
        // The answer has to be scripted before the dialog call below, which consumes it. The
        // defaults 0 and 0 mean no range: each page that is used gets sent.
        Dialogs::script(DialogAnswer::print(QString(), from, to));
        page = printer.StartPrintingWithDialog(nullptr);
        ASSERT_TRUE(page);
        page->TopMargin = 0.4;
        page->BottomMargin = 0.5;
        page->LeftMargin = 0.3;
        page->RightMargin = 0.3;
        page->Footer.Height = 0.5;
        page->Footer.TextCenter = QStringLiteral("Page *PageNumber*");
        page->Footer.FontSize = 9;
        page->FontName(QStringLiteral("Arial"));
        page->FontSize(12);
        page->Describe(vpxtest::stateDescription());
    }
    // The page's print changed as `change` changes it.
    template <class Change>
    void redescribe(Change change)
    {
        // Works on a copy and hands it back, so settings that `change` leaves alone keep their
        // values, including those from an earlier redescribe in the same test.
        PrintRequest::PrintDescription d = page->Description();
        change(d);
        page->Describe(d);
    }
    // Ends the job as the report does and hands back what reached the printer.
    std::vector<Sheet> finish()
    {
        // The job must end before the sheets are read, since ending it settles whether the sheet
        // in hand is sent. Calling this after the job has already ended, as the cancel test does,
        // still returns the recorded sheets.
        printer.EndPrinting();
        page.reset();
        return PrintJob::recordedSheets();
    }
    // Breaks the page `n` times through the line cursor, writing a marker on each page first.
    void layOut(int pages)
    {
        // The last page gets a marker but no break, so layOut(3) breaks twice and leaves page 3
        // open for finish() or for further drawing. Once the range is passed Number() stops
        // rising, so later rounds repeat the last marker text, and that drawing must be lost.
        for (int n = 1; n <= pages; ++n) {
            page->CurrentLine = page->BodyFirstLine() + 20;
            page->DrawLeft(QStringLiteral("marker %1").arg(page->Number()));
            if (n < pages) {
                // From the last line any whole line step overshoots: 715 + 14 = 729 is past 715,
                // so NextLine breaks.
                page->CurrentLine = page->BodyLastLine();
                page->NextLine(1);
            }
        }
    }

    // Declared before the page so that it is destroyed after it, members being destroyed in
    // reverse order.
    Printer printer;
    // Null until start() and again after finish().
    std::unique_ptr<Page> page;
};

TEST_F(PageTest, LetterGeometryAt72Dots)
{
    start();
    EXPECT_EQ(page->g().Width(), 612);
    EXPECT_EQ(page->g().Height(), 792);
    // The values follow from truncated inches: left 0.3 x 72 = 21.6 gives 21, top 0.4 x 72 = 28.8
    // gives 28, width 7.9 x 72 = 568.8 gives 568, height 10.1 x 72 = 727.2 gives 727. The footer
    // takes 0.5 x 72 = 36 dots up from 755, so it starts at 719 and the body ends one dot above.
    // The first body line is 29 + 14 = 43, as text is placed by its baseline.
    const struct {
        const char* name;
        int got, want;
    } rows[] = {
        {"PrintAreaLeft", page->PrintAreaLeft(), 21},     {"PrintAreaTop", page->PrintAreaTop(), 28},
        {"PrintAreaWidth", page->PrintAreaWidth(), 568},  {"PrintAreaRight", page->PrintAreaRight(), 589},
        {"PrintAreaHeight", page->PrintAreaHeight(), 727}, {"PrintAreaBottom", page->PrintAreaBottom(), 755},
        {"HeaderBottom", page->HeaderBottom(), 28},       {"BodyTop", page->BodyTop(), 29},
        {"BodyBottom", page->BodyBottom(), 718},          {"FooterTop", page->FooterTop(), 719},
        {"FooterBottom", page->FooterBottom(), 754},      {"BodyLastLine", page->BodyLastLine(), 715},
        // Arial 12 at 72 dpi: ascent 10.86 + 3 rounds to 14.
        {"LineHeight", page->LineHeight(), 14},           {"BodyFirstLine", page->BodyFirstLine(), 43},
        {"puzzle block x", static_cast<int>((page->g().Width() - 500) / 2), 56},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.got, r.want) << r.name;
    // Geometry is worked out on each call, so a changed footer height takes effect at once: 755 -
    // 0 - 1 = 754.
    page->Footer.Height = 0;
    EXPECT_EQ(page->BodyBottom(), 754) << "without a footer the body reaches the bottom margin";
    EXPECT_EQ(page->FooterBottom(), 754);
}

TEST_F(PageTest, LineCursorTruncatesAndBreaksOnePastTheLastLine)
{
    start();
    page->FontSize(16); // ascent 14.48 + 3 rounds to 17: an odd line height
    ASSERT_EQ(page->LineHeight(), 17);
    page->CurrentLine = 100;
    page->NextLine(1.5);
    EXPECT_EQ(page->CurrentLine, 125) << "25.5 truncates to 25, not 26";

    // 698 + 17 = 715 equals the last line, and equality must not break.
    page->CurrentLine = page->BodyLastLine() - 17;
    page->NextLine(1);
    EXPECT_EQ(page->CurrentLine, page->BodyLastLine()) << "landing on the last line stays on the page";
    EXPECT_EQ(page->Number(), 1);

    // One dot further, 699 + 17 = 716, is the smallest overshoot and must break.
    page->CurrentLine = page->BodyLastLine() - 16;
    // Both column cursors start at a value the break could not produce, which shows that it resets
    // them along with CurrentLine.
    page->CurrentLineAcross = page->CurrentLineDown = 500;
    page->NextLine(1);
    EXPECT_EQ(page->Number(), 2);
    // At 16 points this is 66; the 12 point font that start() set would give 29 + 14 + 20 = 63.
    const int top = page->BodyFirstLine() + 20; // measured in the font current at the break
    EXPECT_EQ(top, 29 + 17 + 20);
    EXPECT_EQ(page->CurrentLine, top);
    EXPECT_EQ(page->CurrentLineAcross, top);
    EXPECT_EQ(page->CurrentLineDown, top);
    // Without something drawn here the new sheet would not be sent and only one would be recorded.
    page->DrawLeft(QStringLiteral("on page 2"));
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(findText(sheets[1], "Page 2"));
}

TEST_F(PageTest, PageRangeDecidesWhichSheetsReachThePrinter)
{
    // In the last case a single page is laid out while the range asks for page 2, so the job ends
    // with no sheet at all.
    const struct {
        int from, to, pages;
        std::vector<int> printed; // page numbers of the sheets sent, in order
    } cases[] = {
        {0, 0, 3, {1, 2, 3}},
        {3, 3, 4, {3}},       // pages 1 and 2 are laid out and erased
        {2, 3, 4, {2, 3}},
        {1, 2, 4, {1, 2}},    // past page 2 nothing more is sent
        {2, 2, 1, {}},        // a range beyond the printout sends nothing
    };
    // Each case is a complete job of its own, and the comparison relies on the recorded sheets
    // being those of the latest job.
    for (const auto& c : cases) {
        start(c.from, c.to);
        layOut(c.pages);
        const auto sheets = finish();
        std::vector<int> printed;
        // Every marker number is looked for on every sheet, so a marker in the wrong place or left
        // over from an erased page shows up as an extra entry.
        for (const auto& s : sheets)
            for (int n = 1; n <= c.pages; ++n)
                if (findText(s, QStringLiteral("marker %1").arg(n)))
                    printed.push_back(n);
        EXPECT_EQ(printed, c.printed) << "range " << c.from << "-" << c.to;
        // Bounded by both sizes because a failed EXPECT_EQ above does not stop the test.
        for (size_t i = 0; i < sheets.size() && i < printed.size(); ++i) {
            EXPECT_TRUE(findText(sheets[i], QStringLiteral("Page %1").arg(printed[i])))
                << "each sheet sent carries its own footer";
            EXPECT_EQ(strings(sheets[i]).filter(QStringLiteral("marker")).size(), 1)
                << "an erased sheet leaves nothing on the next";
        }
    }
}

TEST_F(PageTest, ABreakTakesASheetOnlyWhenSomethingIsDrawnAfterIt)
{
    // The line cursor breaks after the last row of a list; what comes next decides whether the
    // new sheet is used: the end of the job, a sheet a routine starts itself, or a second break.
    const auto breakAfter = [this](const QString& text) {
        // Leaves the page on a freshly framed sheet on which nothing has been drawn yet, the state
        // each block below starts from.
        page->DrawLeft(text);
        page->CurrentLine = page->BodyLastLine();
        page->NextLine(1);
    };
    {
        start();
        breakAfter(QStringLiteral("list"));
        const auto sheets = finish();
        ASSERT_EQ(sheets.size(), 1u) << "the job ends: the framed sheet after the break is not sent";
        EXPECT_TRUE(findText(sheets[0], "list"));
    }
    {
        start();
        breakAfter(QStringLiteral("list"));
        // The frame and footer drawn by the break do not count as use, so this replaces the sheet
        // instead of adding a third.
        page->NewSheet(); // the solution sheet
        EXPECT_EQ(page->Number(), 2) << "it takes the framed sheet's place and its number";
        EXPECT_EQ(page->SheetNumber(), 2);
        page->DrawLeft(QStringLiteral("solution"));
        const auto sheets = finish();
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_TRUE(findText(sheets[0], "list"));
        EXPECT_EQ(strings(sheets[1]), QStringList{"solution"}) << "no frame or footer left on the routine's sheet";
    }
    {
        start();
        breakAfter(QStringLiteral("list"));
        // The break put the cursor back at the top, so it has to be moved down again to force
        // another one.
        page->CurrentLine = page->BodyLastLine();
        page->NextLine(1); // a second break with nothing between
        EXPECT_EQ(page->Number(), 2);
        page->DrawLeft(QStringLiteral("more"));
        const auto sheets = finish();
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_TRUE(findText(sheets[1], "more"));
        EXPECT_TRUE(findText(sheets[1], "Page 2"));
    }
    {
        // With the range 2-2 the solution is sent only if it is numbered 2. Had the replaced sheet
        // used up that number, the solution would be page 3 and the job would send nothing.
        start(2, 2); // the sheet numbers the range counts are those of the sheets sent
        breakAfter(QStringLiteral("list"));
        page->NewSheet();
        page->DrawLeft(QStringLiteral("solution"));
        const auto sheets = finish();
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(strings(sheets[0]), QStringList{"solution"});
    }
}

TEST_F(PageTest, PastTheRangeThePageLetsGoAndStaysQuiet)
{
    start(1, 2);
    layOut(2);
    EXPECT_TRUE(page->hasG());
    // Page 2 is the last in the range, so this break sends it and releases the context instead of
    // opening page 3.
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1);
    EXPECT_FALSE(page->hasG());
    EXPECT_TRUE(page->Finished());
    // The calls that follow try each way of moving on or drawing after the release; number and
    // cursor must both stay as they are here.
    const int line = page->CurrentLine;
    page->NextPage();
    page->NewSheet();
    // g() can still be called when hasG() is false; drawing and page changes made through it do
    // not reach the printer.
    page->g().NextPage();
    page->DrawCenter(QStringLiteral("lost"));
    EXPECT_EQ(page->Number(), 2);
    EXPECT_EQ(page->CurrentLine, line);
    EXPECT_GT(page->LineHeight(), 0) << "measuring still works";
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 2u);
    for (const auto& s : sheets)
        EXPECT_FALSE(findText(s, "lost"));
}

TEST_F(PageTest, SheetsRoutinesStartThemselvesCarryTheirOwnNumberAndHonourTheRange)
{
    start(2, 2);
    page->DrawLeft(QStringLiteral("first"));
    // If the context changed pages without telling the page object, Number() would stay 1 and the
    // 2-2 range would pick the wrong sheet.
    page->g().NextPage(); // a routine on the bare context lands on the page's own operation
    EXPECT_EQ(page->Number(), 2) << "the second sheet is page 2, whoever started it";
    EXPECT_EQ(page->SheetNumber(), 2);
    page->DrawLeft(QStringLiteral("second"));
    // Leaving sheet 2 sends it and passes the range, so "third" goes nowhere.
    page->NewSheet();
    EXPECT_FALSE(page->hasG()) << "the second sheet was the last one asked for";
    page->DrawLeft(QStringLiteral("third"));
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(strings(sheets[0]), QStringList{"second"});
}

TEST_F(PageTest, CancelEndsTheJobAfterTheSheetInHand)
{
    start();
    // The cancellation is noticed at the page break, not while drawing, which is why "kept" is
    // still printed.
    platform::PrintProgress::scriptCancelAt(1);
    page->DrawLeft(QStringLiteral("kept"));
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1); // asks whether to go on: the user has cancelled
    EXPECT_FALSE(printer.isPrinting());
    EXPECT_TRUE(page->Finished());
    page->DrawLeft(QStringLiteral("after"));
    const auto sheets = finish();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(findText(sheets[0], "kept"));
    EXPECT_FALSE(findText(sheets[0], "after"));
}

TEST_F(PageTest, PrinterStates)
{
    Printer fresh;
    EXPECT_FALSE(fresh.isPrinting());
    EXPECT_EQ(fresh.LeftOffset(), 0);
    EXPECT_EQ(fresh.TopOffset(), 0);
    EXPECT_EQ(fresh.HorizontalResolution(), 72);
    Dialogs::script(DialogAnswer::cancel());
    // A cancelled dialog gives a null page and starts no job, so callers must test the result
    // before using it.
    EXPECT_FALSE(fresh.StartPrintingWithDialog(nullptr));
    EXPECT_FALSE(fresh.isPrinting());
    EXPECT_EQ(Dialogs::asked().back().kind, "print");

    start();
    EXPECT_TRUE(printer.isPrinting());
    printer.EndPrinting();
    EXPECT_FALSE(printer.isPrinting());

    // A printer built from a setup string must give the same string back, so settings survive
    // being saved and restored.
    Printer copy(fresh.SetupString());
    EXPECT_EQ(copy.SetupString(), fresh.SetupString());
}

TEST_F(PageTest, FramingOfALaterSheet)
{
    start();
    page->DrawHeaderAndFooter();
    const auto frames = ofKind(page->g().ops(), GraphicsOp::RoundRect);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].x, 21);
    EXPECT_EQ(frames[0].y, 28);
    EXPECT_EQ(frames[0].w, 568);
    // The frame stops 11 dots short of the print area: its bottom edge at 28 + 716 = 744 falls
    // within the footer band, which runs from 734 to 749.
    EXPECT_EQ(frames[0].h, 727 - 11);
    EXPECT_EQ(frames[0].arcW, 20);
    EXPECT_EQ(frames[0].penWidth, 2);
    const auto boxes = ofKind(page->g().ops(), GraphicsOp::Rect);
    ASSERT_EQ(boxes.size(), 1u);
    // The band is inset 100 dots from the print area's left edge, 21 + 100 = 121.
    EXPECT_EQ(QRectF(boxes[0].x, boxes[0].y, boxes[0].w, boxes[0].h), QRectF(121, 734, 389, 15));
    const auto footer = findText(page->g().ops(), "Page 1");
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->y, 745);
    EXPECT_EQ(footer->size, 9);
    EXPECT_EQ(page->CurrentLine, 0) << "the cursor is put back";
    EXPECT_EQ(page->FontSize(), 12) << "and the font";

    // A footer the user asked for is on every sheet, with the border off too.
    page->g().clearOps();
    redescribe([](PrintRequest::PrintDescription& d) { d.border = false; });
    page->DrawHeaderAndFooter();
    EXPECT_TRUE(ofKind(page->g().ops(), GraphicsOp::RoundRect).empty()) << "no border";
    EXPECT_EQ(ofKind(page->g().ops(), GraphicsOp::Rect).size(), 1u) << "the footer's band";
    EXPECT_TRUE(findText(page->g().ops(), "Page 1")) << "and its text";
    EXPECT_EQ(page->CurrentLine, 0) << "the cursor is put back";

    page->g().clearOps();
    // The border is still off from the previous change, so this leaves neither of the two.
    redescribe([](PrintRequest::PrintDescription& d) { d.footer = false; });
    page->DrawHeaderAndFooter();
    EXPECT_TRUE(page->g().ops().empty()) << "neither border nor footer: nothing";
    // Each occurrence of the placeholder is replaced, not just the first.
    EXPECT_EQ(page->ReplaceConstants("*PageNumber* of *PageNumber*"), "1 of 1");
}

TEST_F(PageTest, ColumnsAndTheirCursors)
{
    start();
    EXPECT_FALSE(page->ColumnExists(0));
    EXPECT_FALSE(page->ColumnExists(1));
    // Drawing into a column that was not added is ignored, without an error.
    page->DrawColumn(1, QStringLiteral("nothing"));
    EXPECT_TRUE(page->g().ops().empty());
    // Columns are numbered from 1 and laid side by side from the left margin, with width and inner
    // margin in inches. The narrow columns 1 and 3 stand before the wide Across and Down columns.
    page->AddColumn(QString(), 0.5, 0);
    page->AddColumn(QStringLiteral("Across"), 3.3, 0.1);
    page->AddColumn(QString(), 0.45, 0);
    page->AddColumn(QStringLiteral("Down"), 3.3, 0.1);
    page->Columns[1].Alignment = 2;
    EXPECT_TRUE(page->ColumnExists(4));
    EXPECT_FALSE(page->ColumnExists(5));
    // 3.3 x 72 = 237.6 truncates to 237. Each width is truncated before the sum, so the left edge
    // of column 4 is 326.
    EXPECT_EQ(page->Columns[2].Width, 237);
    EXPECT_EQ(page->ColumnLeft(4), 21 + 36 + 237 + 32);

    redescribe([](PrintRequest::PrintDescription& d) { d.columns = 2; });
    page->CurrentLine = 300;
    page->CurrentLineAcross = 300;
    // Set apart from the other two so that text in column 4 shows which cursor it follows.
    page->CurrentLineDown = 400;
    page->DrawColumn(2, QStringLiteral("left"));
    page->DrawColumn(4, QStringLiteral("right"));
    // The 0.1 inch margin is 7 dots and comes off both sides, leaving 223 for the text.
    EXPECT_EQ(page->ColumnWidthPixels, 237 - 14);
    page->DrawColumn(1, QStringLiteral("12)"));
    EXPECT_EQ(page->ColumnWidthPixels, 36);
    const auto left = findText(page->g().ops(), "left");
    const auto right = findText(page->g().ops(), "right");
    const auto number = findText(page->g().ops(), "12)");
    ASSERT_TRUE(left && right && number);
    // Column 2 starts at 21 + 36 = 57, plus the 7 dot margin; column 4 likewise gives 326 + 7 =
    // 333.
    EXPECT_EQ(left->x, 64);
    EXPECT_EQ(left->y, 300);
    EXPECT_EQ(right->x, 333);
    EXPECT_EQ(right->y, 400);
    // Alignment 2 sets the text against the column's right edge, 21 + 36 = 57, with a gap of 2
    // dots.
    EXPECT_EQ(number->x, static_cast<int>(57 - page->g().StringWidth("12)") - 2.0));
    const auto rules = ofKind(page->g().ops(), GraphicsOp::Line);
    ASSERT_FALSE(rules.empty());
    // The rule stands where column 2 ends: 21 + 36 + 237 = 294.
    EXPECT_EQ(rules.back().x, 294);
    EXPECT_EQ(rules.back().y, 290);
    EXPECT_EQ(rules.back().h, 390);

    // NextLineAColumn only clears its flag while the other side may still print.
    page->PrintAcross = page->PrintDown = true;
    page->NextLineAColumn(QString());
    EXPECT_FALSE(page->PrintAcross);
    EXPECT_EQ(page->CurrentLine, 300);
    // With the other flag already cleared, this call finishes the row: the cursor moves one line
    // height, 300 + 14, and both flags are set again for the next row.
    page->NextLineDColumn(QString());
    EXPECT_EQ(page->CurrentLine, 314);
    EXPECT_TRUE(page->PrintAcross && page->PrintDown);

    redescribe([](PrintRequest::PrintDescription& d) { d.columns = 1; });
    // With one column, Down text advances the Across cursor, as both lists share a single run. It
    // was still 300 because the row step above moved CurrentLine alone.
    page->NextLineColumn(QStringLiteral("Down"), QStringLiteral("Test"));
    EXPECT_EQ(page->CurrentLineAcross, 300 + static_cast<int>(page->g().StringHeight("Test", page->ColumnWidthPixels)));
}

TEST_F(PageTest, InstructionsCentreUntilTheyComeTooCloseToTheMargins)
{
    start();
    page->CurrentLine = 200;
    page->DrawCenterInstruct(QStringLiteral("Short"));
    const auto shortText = findText(page->g().ops(), "Short");
    ASSERT_TRUE(shortText);
    EXPECT_TRUE(shortText->condense);
    // 305 is the middle of the print area, 21 + 568 / 2, and not of the sheet, which would be 306.
    EXPECT_NEAR(shortText->x + page->g().StringWidth("Short") / 2, 305, 1);
    // The call moves the cursor itself, by the height of the text wrapped at the right margin plus
    // 2, truncated to whole dots.
    EXPECT_EQ(page->CurrentLine, 200 + static_cast<int>(page->g().StringHeight("Short", 589 - shortText->x) + 2));

    QString wide = QStringLiteral("word");
    // At 548 dots or more, centred text would start at most (568 - 548) / 2 = 10 dots from the
    // margin. It then switches to a fixed left edge at 21 + 10 = 31 and wraps within 538 dots.
    while (page->g().StringWidth(wide) < 568 - 20)
        wide += QStringLiteral(" word");
    page->DrawCenterInstruct(wide);
    const auto wrapped = findText(page->g().ops(), wide);
    ASSERT_TRUE(wrapped);
    EXPECT_FALSE(wrapped->condense);
    EXPECT_EQ(wrapped->x, 31);
    EXPECT_EQ(wrapped->wrap, 589 - 31 - 20);
}

TEST_F(PageTest, FurtherDrawings)
{
    start();
    page->CurrentLine = 100;
    page->DrawPuzzle(3, 2);
    const auto squares = ofKind(page->g().ops(), GraphicsOp::Rect);
    ASSERT_EQ(squares.size(), 6u);
    // Three cells on a 20 dot pitch take 60, so the first starts at (612 - 60) / 2 = 276, 10 below
    // the cursor. Squares are 21 wide so that neighbours share an edge.
    EXPECT_EQ(QRectF(squares[0].x, squares[0].y, squares[0].w, squares[0].h), QRectF(276, 110, 21, 21));
    EXPECT_EQ(squares[5].x, 316);
    EXPECT_EQ(squares[5].y, 130);

    page->g().clearOps();
    page->DrawCenterPic(10, 5);
    EXPECT_TRUE(page->g().ops().empty()) << "no picture, nothing drawn";
    // The size is given in cells of 20 dots, so 10 x 5 becomes 200 x 100 whatever the picture's
    // own size, centred at (612 - 200) / 2 = 206.
    Globals::Clipart = std::make_shared<platform::Picture>(4, 4);
    page->DrawCenterPic(10, 5);
    const auto pics = ofKind(page->g().ops(), GraphicsOp::Picture);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(QRectF(pics[0].x, pics[0].y, pics[0].w, pics[0].h), QRectF(206, 110, 200, 100));
    // The picture is a global, so it is released here to keep it out of later drawing.
    Globals::Clipart.reset();

    page->g().clearOps();
    // Each call draws four lines, and the indices below depend on this order of calls: body 0 to
    // 3, footer 4 to 7, header 8 to 11.
    page->DEBUGDrawBodyMarginBorder(0);
    page->DEBUGDrawFooterMarginBorder(0);
    page->DEBUGDrawHeaderMarginBorder(0);
    const auto lines = ofKind(page->g().ops(), GraphicsOp::Line);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].y, 29);   // body top
    EXPECT_EQ(lines[3].y, 718);  // body bottom
    EXPECT_EQ(lines[4].y, 719);  // footer top
    EXPECT_EQ(lines[7].y, 754);  // footer bottom
}

} // namespace
