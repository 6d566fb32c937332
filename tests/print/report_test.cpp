// The report run and the crossword report on the 5 x 5 fixture: event order, set-up, the
// border band, title, clue lists in one and two columns, the word list, continuation sheets,
// the solution sheet and errors.
#include "common/statedescription.h"
#include "print/print_fixture.h"

#include "print/cluetexts.h"
#include "print/reporttemplate.h"

using namespace printtest;
using platform::DialogAnswer;
using platform::Dialogs;
using platform::GraphicsOp;

// Runs whole print jobs and checks what they put on paper, by reading back recorded sheets as
// lists of drawing operations with place, text, font and colour. A typical test loads a small
// puzzle, changes settings in Globals, prints, then looks up operations by kind or text. Settings
// are shared static state, so each print takes whatever the lines before it left there, and print
// dialog answers have to be scripted before the run that asks for them. The first tests drive the
// event sequence with a report that logs its calls; the later ones measure the crossword report's
// layout in page units, on a sheet of 612 by 792.
class ReportTemplateTestAccess {
public:
    static bool implemented(const ReportTemplate& r, const QString& name) { return r.IsEventImplemented(name); }
};

namespace {

// A report that writes down which events it got and what the page looked like at DrawBody.
class LoggingReport : public ReportTemplate {
public:
    // Registers one handler per name in events; the handler for failIn, if that is among them,
    // throws once it has logged itself. An event missing from the list stays unimplemented, which
    // is how a test asks for a report with a body and nothing else.
    explicit LoggingReport(const std::vector<QString>& events, const QString& failIn = QString())
    {
        // The handlers outlive this constructor and the vector passed to it, which may be a
        // temporary, so e and failIn are captured by value. They also hold this, so a copied or
        // moved report would still write to the log of the first one.
        for (const QString& e : events)
            implement(e, [this, e, failIn] {
                // Logging comes before the throw so that a failing event is still the last entry
                // of the log.
                log.push_back(e);
                if (e == failIn)
                    throw platform::NilObjectError(QStringLiteral("test"));
                if (e == QLatin1String("DrawBody")) {
                    // Page settings are read during the run, while myPage is there to ask, and
                    // kept for the test to compare afterwards.
                    leftMargin = myPage->LeftMargin;
                    columns = myPage->ColumnCount();
                    footer = myPage->Footer.Height;
                }
            });
    }
    // Grows over all runs of the same report and is never cleared, so two runs of a one-event
    // report leave two entries.
    std::vector<QString> log;
    // Starts at -1 because 0 is a real answer for footer and columns: a DrawBody that never ran
    // can't pass for a page without them.
    double leftMargin = -1, footer = -1;
    int columns = -1;
};

using ReportRunTest = PrintTest;

// Compares the log of a report that implements every event with runOrder() itself, then repeats
// the run with DrawBody alone to show that the other events are skipped.
TEST_F(ReportRunTest, EventsRunInTheirOrderAndOnlyWhenImplemented)
{
    LoggingReport all(ReportTemplate::runOrder());
    Dialogs::script(DialogAnswer::print(QString()));
    all.Run(true, nullptr);
    EXPECT_EQ(all.log, ReportTemplate::runOrder());
    EXPECT_EQ(ReportTemplate::runOrder()[3], "DefineColumns") << "columns come before any drawing";
    EXPECT_FALSE(all.myPrinter->isPrinting()) << "the run ends the job";

    LoggingReport bodyOnly({QStringLiteral("DrawBody")});
    Dialogs::script(DialogAnswer::print(QString()));
    bodyOnly.Run(true, nullptr);
    EXPECT_EQ(bodyOnly.log, std::vector<QString>{"DrawBody"});
    // With no event to set the page up, these are the values a page has by itself: a left margin
    // of 1, no columns and no footer band.
    EXPECT_EQ(bodyOnly.leftMargin, 1.0);
    EXPECT_EQ(bodyOnly.columns, 0);
    EXPECT_EQ(bodyOnly.footer, 0);

    // Only the address is kept, to compare after the second run.
    Printer* first = bodyOnly.myPrinter.get();
    Dialogs::script(DialogAnswer::print(QString()));
    bodyOnly.Run(true, nullptr);
    EXPECT_EQ(bodyOnly.myPrinter.get(), first) << "a second run keeps its printer";
    EXPECT_EQ(bodyOnly.log.size(), 2u);

    CrosswordReport report;
    EXPECT_TRUE(ReportTemplateTestAccess::implemented(report, "DrawTitle"));
    EXPECT_FALSE(ReportTemplateTestAccess::implemented(report, "Header"));
}

// Covers a cancel at both levels: a bare report must raise no event, and the full print command
// must leave no sheet and show no message.
TEST_F(ReportRunTest, CancelledDialogRaisesNothing)
{
    LoggingReport report(ReportTemplate::runOrder());
    Dialogs::script(DialogAnswer::cancel());
    report.Run(true, nullptr);
    EXPECT_TRUE(report.log.empty());
    EXPECT_FALSE(report.myPrinter->isPrinting());

    fiveByFive();
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().PrintGPage(vpxtest::stateDescription());
    // asked() counts across both halves of the test: one dialog from Run and one from PrintGPage.
    // An error message box would make it three.
    EXPECT_EQ(Dialogs::asked().size(), 2u) << "only the two print dialogs were shown";
    EXPECT_TRUE(platform::PrintJob::recordedSheets().empty());
}

// Run lets an exception from an event pass through to its caller and leaves the job open; turning
// it into a message is done further up, as the next test shows.
TEST_F(ReportRunTest, AnErrorEndsTheRunThere)
{
    LoggingReport report(ReportTemplate::runOrder(), QStringLiteral("DrawTitle"));
    Dialogs::script(DialogAnswer::print(QString()));
    EXPECT_THROW(report.Run(true, nullptr), platform::NilObjectError);
    EXPECT_EQ(report.log.back(), "DrawTitle");
    EXPECT_TRUE(report.myPrinter->isPrinting()) << "EndPrinting did not run";
}

TEST_F(ReportRunTest, AnErrorInAPrintoutIsShownAndCaught)
{
    fiveByFive();
    Globals::totalwords = 201; // beyond the placed-word tables: the numbering fails
    // Two answers are queued because two dialogs follow: the print dialog, then the error box that
    // PrintGPage shows in place of letting the exception out.
    Dialogs::script({DialogAnswer::print(QString()), DialogAnswer::press("OK")});
    MainWindow1::instance().PrintGPage(vpxtest::stateDescription());
    const auto& shown = Dialogs::asked().back();
    EXPECT_EQ(shown.message, "Printing Error");
    EXPECT_TRUE(shown.explanation.startsWith("The puzzle was not printed. ")) << shown.explanation;
    EXPECT_FALSE(shown.explanation.contains("Exception")) << shown.explanation;
}

using CrosswordReportTest = PrintTest;

// The alias gives these tests a suite name of their own while the fixture class stays PrintTest.
TEST_F(CrosswordReportTest, FirstSheetFrameFooterAndTitle)
{
    fiveByFive();
    auto sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    // s refers into sheets, so it must not be used after sheets is assigned again for the second
    // print below.
    const Sheet& s = sheets[0];
    const auto frames = ofKind(s, GraphicsOp::RoundRect);
    ASSERT_GE(frames.size(), 1u);
    EXPECT_EQ(QRectF(frames[0].x, frames[0].y, frames[0].w, frames[0].h), QRectF(21, 28, 568, 716));
    EXPECT_EQ(frames[0].arcW, 20);
    EXPECT_EQ(frames[0].arcH, 20);
    EXPECT_EQ(frames[0].penWidth, 2);
    const auto fills = ofKind(s, GraphicsOp::FillRect);
    ASSERT_GE(fills.size(), 1u);
    // The white box runs from y 734 to 749 and so covers the middle of the frame's bottom edge at
    // 28 + 716 = 744. The footer text, with its baseline at 745, stands in that gap.
    EXPECT_EQ(QRectF(fills[0].x, fills[0].y, fills[0].w, fills[0].h), QRectF(121, 734, 389, 15));
    EXPECT_EQ(fills[0].color, QColor(255, 255, 255));
    const auto footer = findText(s, "Page 1");
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->y, 745);
    EXPECT_EQ(footer->size, 9);

    const auto title = findText(s, "Crossword Puzzle");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->bold);
    EXPECT_TRUE(title->underline);
    EXPECT_EQ(title->size, 20);
    // A scratch surface for measuring with the title's own font. Bold has to be set too, since it
    // changes the text width. The expected centre is the frame's: 21 + 568 / 2 = 305.
    platform::Graphics m(612, 792);
    m.TextFont = title->font;
    m.TextSize = title->size;
    m.Bold = true;
    EXPECT_NEAR(title->x + m.StringWidth(title->text) / 2, 305, 1);
    EXPECT_EQ(title->y, 29 + static_cast<int>(std::lround(m.TextAscent() + 3)));
    EXPECT_FALSE(findText(s, "    Name:"));

    // Both settings change for one second print: without the footer the frame grows from 716 to
    // 723, and PrintDate brings the "    Name:" line, whose baseline at 25 lies above the frame's
    // top edge at 28.
    Globals::printfooter = false;
    Globals::PrintDate = true;
    sheets = print();
    const auto tall = ofKind(sheets[0], GraphicsOp::RoundRect);
    ASSERT_GE(tall.size(), 1u);
    EXPECT_EQ(tall[0].h, 723) << "without a footer the frame is 4 short of the print area";
    for (const auto& f : ofKind(sheets[0], GraphicsOp::FillRect))
        EXPECT_LT(f.y, 719) << "no footer box in the footer band";
    const auto name = findText(sheets[0], "    Name:");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->y, 25);
    EXPECT_EQ(name->x, 21);
}

TEST_F(CrosswordReportTest, TwoColumnCluesOfTheFixture)
{
    fiveByFive();
    const auto sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    const Sheet& s = sheets[0];
    // Both arrays come from one declaration so that they share the unnamed struct type; the loop
    // below needs that, as its braced list can hold vectors of one type only.
    const struct {
        const char* text;
        int x;
    } across[] = {{"Pet (3)", 64}, {"Sorrow (3)", 64}, {"Across", 64}}, down[] = {{"Farm animal (3)", 333}, {"Foot digit (3)", 333}, {"Down", 333}};
    for (const auto& rows : {std::vector(std::begin(across), std::end(across)), std::vector(std::begin(down), std::end(down))})
        for (const auto& r : rows) {
            const auto t = findText(s, r.text);
            ASSERT_TRUE(t) << r.text;
            EXPECT_EQ(t->x, r.x) << r.text;
        }
    // The loop's ASSERT_TRUE has already ended the test if one of the clue texts or headings is
    // missing, so those results can be dereferenced from here on.
    const auto heading = findText(s, "Across");
    EXPECT_TRUE(heading->bold && heading->underline);
    EXPECT_EQ(heading->size, 14);
    const auto pet = findText(s, "Pet (3)");
    const auto farm = findText(s, "Farm animal (3)");
    EXPECT_EQ(pet->y, farm->y) << "the two lists start on one line";
    EXPECT_GT(findText(s, "Sorrow (3)")->y, pet->y);
    EXPECT_EQ(pet->size, 12);
    EXPECT_FALSE(pet->bold);
    // Heading line: the grid's 3 used rows of 20 (its two blank rows trimmed) and 15 below
    // the title block.
    EXPECT_EQ(heading->y, findText(s, "Crossword Puzzle")->y + 7 + 21 + 60 + 15);
    // strings() follows the drawing order, so this checks that a clue's number is drawn ahead of
    // its text.
    const QStringList order = strings(s);
    EXPECT_LT(order.indexOf("1)"), order.indexOf("Pet (3)"));
    const auto rules = ofKind(s, GraphicsOp::Line);
    ASSERT_FALSE(rules.empty());
    // 294 lies between the two lists, whose texts start at 64 and 333.
    for (const auto& r : rules) {
        EXPECT_EQ(r.x, 294);
        EXPECT_EQ(r.w, 294);
    }
}

// Prints once per cluecolumns value. 0 gives neither headings nor lists, 1 and 2 give both, and 3
// gives the headings without the "Pet (3)" entry.
TEST_F(CrosswordReportTest, ClueColumnsChooseHeadingsAndLists)
{
    const struct {
        int columns;
        bool across, down, list;
    } cases[] = {{0, false, false, false}, {1, true, true, true}, {2, true, true, true}, {3, true, true, false}};
    for (const auto& c : cases) {
        fiveByFive();
        Globals::cluecolumns = c.columns;
        const auto sheets = print();
        ASSERT_EQ(sheets.size(), 1u);
        EXPECT_EQ(bool(findText(sheets[0], "Across")), c.across) << c.columns;
        EXPECT_EQ(bool(findText(sheets[0], "Down")), c.down) << c.columns;
        EXPECT_EQ(bool(findText(sheets[0], "Pet (3)")), c.list) << c.columns;
    }
    // Back to 2, a value just shown to print headings, so that their absence can only come from
    // printclues.
    Globals::cluecolumns = 2;
    Globals::printclues = false;
    EXPECT_FALSE(findText(print()[0], "Across")) << "clues off: no headings either";
}

TEST_F(CrosswordReportTest, NoPuzzleTypeNoBorderBand)
{
    fiveByFive();
    Globals::worksheet = 0;
    const auto sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(ofKind(sheets[0], GraphicsOp::RoundRect).empty());
    EXPECT_FALSE(findText(sheets[0], "Page 1"));
    EXPECT_TRUE(findText(sheets[0], "Crossword Puzzle")) << "the title is drawn for every type";
}

TEST_F(CrosswordReportTest, TitleStyleAndWhereTheBodyStarts)
{
    fiveByFive();
    // Types 0 to 2 each have a style of their own; 3 and the out-of-range 7 both come out plain,
    // so an unknown value must not fail.
    const struct {
        int type;
        bool bold, underline;
    } styles[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {7, false, false}};
    for (const auto& st : styles) {
        Globals::headingtype = st.type;
        const auto title = findText(print()[0], "Crossword Puzzle");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->bold, st.bold) << st.type;
        EXPECT_EQ(title->underline, st.underline) << st.type;
    }
    // Blank rows trimmed off a standard crossword's grid raise the lists by 20 each: three
    // more blank rows under the words leave the lists where they were; the no-peeky grid
    // keeps every row.
    const auto across = [] { return findText(print()[0], "Across")->y; };
    // The lambda prints afresh at each call, so every call sees the Globals as they are at that
    // moment.
    const double plain = across();
    Globals::yzone = 8;
    EXPECT_EQ(across(), plain);
    Globals::worksheet = 4;
    // With yzone at 8 and words in 3 rows, 5 blank rows are no longer trimmed: 5 * 20 = 100. This
    // relies on yzone having been raised first.
    EXPECT_EQ(across(), plain + 100);
}

TEST_F(CrosswordReportTest, EntryTexts)
{
    // The length splits at the first hyphen only: ICE-CREAM gives 3,5, but JACK-IN-THE-BOX gives
    // 4,10, as IN-THE-BOX counts 10 characters with its hyphens. The [x2] mark stays when lengths
    // are off. An empty clue, or style 4, gives a single space and not an empty string.
    const struct {
        int type;
        bool lengths;
        const char* answer;
        const char* clue;
        const char* entry;
    } cases[] = {
        {1, true, "CAT", "Pet", "Pet (3)"},
        {1, true, "ICE-CREAM", "Frozen dessert", "Frozen dessert [x2] (3,5)"},
        {1, false, "ICE-CREAM", "Frozen dessert", "Frozen dessert [x2]"},
        {1, true, "JACK-IN-THE-BOX", "Toy", "Toy [x2] (4,10)"},
        {1, false, "CAT", "", " "},
        {2, true, "ICE-CREAM", "CIRCEEAM", "CIRCEEAM"}, // hints carry no mark and no length
        {4, true, "CAT", "Pet", " "},
    };
    for (const auto& c : cases) {
        PrintRequest::PrintOptions o;
        o.clueStyle = c.type;
        o.answerLengths = c.lengths;
        EXPECT_EQ(PrintLists::entryText(o, c.answer, c.clue), c.entry) << c.answer << " " << c.type;
    }
}

TEST_F(CrosswordReportTest, OneColumnListsAcrossThenDown)
{
    fiveByFive();
    Globals::cluecolumns = 1;
    const auto sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    QStringList got = strings(sheets[0]);
    // Cuts off what was drawn before the first heading, such as the title; the footer text is
    // taken out by value, so its place in the drawing order doesn't matter.
    got = got.mid(got.indexOf("Across"));
    got.removeAll("Page 1");
    const QStringList want = {"Across", "1)", "Pet (3)", "3)", "Sorrow (3)", "Down", "1)", "Farm animal (3)", "2)", "Foot digit (3)"};
    EXPECT_EQ(got, want);
    const auto down = findText(sheets[0], "Down");
    EXPECT_EQ(down->x, 64);
    EXPECT_TRUE(down->bold && down->underline);
    EXPECT_TRUE(ofKind(sheets[0], GraphicsOp::Line).empty()) << "no rule between columns in one column";
}

TEST_F(CrosswordReportTest, WordListUnderThePuzzle)
{
    fiveByFive();
    Globals::printwordlist = true;
    const auto sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    const auto heading = findText(sheets[0], "WORDLIST");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(heading->underline);
    EXPECT_EQ(heading->size, 14);
    // One row in alphabetical order, with the words 80 apart.
    const struct {
        const char* word;
        int x;
    } row[] = {{"CAT", 166}, {"COW", 246}, {"TOE", 326}, {"WOE", 406}};
    for (const auto& r : row) {
        const auto w = findText(sheets[0], r.word);
        ASSERT_TRUE(w) << r.word;
        EXPECT_EQ(w->x, r.x) << r.word;
        EXPECT_EQ(w->y, heading->y + 20) << r.word;
    }
    EXPECT_GT(heading->y, findText(sheets[0], "Sorrow (3)")->y + 20);

    // Without clue lists the word list starts 20 and one line under the grid.
    Globals::printclues = false;
    const auto alone = findText(print()[0], "WORDLIST");
    const auto title = findText(print()[0], "Crossword Puzzle");
    ASSERT_TRUE(alone && title);
    // The line is one of the font the grid left on the page: its clue numbers' Times at 8.
    platform::Graphics m(612, 792);
    m.TextFont = QStringLiteral("Times");
    m.TextSize = 8;
    // The first four terms lead to the line where the clue headings would stand; 20 and one text
    // line are then added to it.
    EXPECT_EQ(alone->y, title->y + 7 + 21 + 60 + 15 + 20 + std::lround(m.TextAscent() + 3));
}

TEST_F(CrosswordReportTest, ListsContinueOnFurtherSheets)
{
    longList(60);
    Globals::PrintDate = true;
    auto sheets = print();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(findText(sheets[0], "    Name:"));
    EXPECT_FALSE(findText(sheets[1], "    Name:"));
    EXPECT_TRUE(findText(sheets[1], "Page 2"));
    EXPECT_FALSE(ofKind(sheets[1], GraphicsOp::RoundRect).empty());
    EXPECT_FALSE(findText(sheets[1], "Across")) << "no heading is repeated";
    // Where each list goes on: the top of the next body, 20 below its first line.
    int firstAcross = 10000, firstDown = 10000;
    for (const auto& t : texts(sheets[1])) {
        if (!t.text.startsWith("Clue"))
            continue;
        (t.x == 64 ? firstAcross : firstDown) = std::min(t.x == 64 ? firstAcross : firstDown, static_cast<int>(t.y));
    }
    EXPECT_NEAR(firstAcross, 63, 1);
    EXPECT_NEAR(firstDown, 63, 1);
    // Every entry appears exactly once over the two sheets.
    QStringList all = strings(sheets[0]) + strings(sheets[1]);
    // The word after the number is part of the pattern so that "Clue 1" doesn't match "Clue 10" as
    // well.
    for (int k = 1; k <= 60; ++k)
        EXPECT_EQ(all.filter(QRegularExpression(QStringLiteral("^Clue %1 that").arg(k))).size(), 1) << k;

    // Asking for page 2 alone must give the same texts as the second sheet of the full print, its
    // "Page 2" included, so the skipped first page still counts in the layout.
    const auto second = print(2, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(strings(second[0]), strings(sheets[1]));
}

TEST_F(CrosswordReportTest, AnEntryTallerThanTheBodyGoesOnLineByLine)
{
    // An entry taller than a whole body starts where it stands and goes on over the next
    // sheets line by line; its number is drawn once, and the list goes on after it.
    fiveByFive();
    place(5, QStringLiteral("EWE"), 1, 5, 2, QStringLiteral("Sheep"));
    Globals::clist(4) = QStringLiteral("word ").repeated(600).trimmed();
    const auto sheets = print();
    ASSERT_GE(sheets.size(), 2u);
    int words = 0, numbers = 0;
    for (size_t s = 0; s < sheets.size(); ++s)
        for (const auto& t : texts(sheets[s])) {
            if (t.text.startsWith(QStringLiteral("word"))) {
                // One drawn text can hold many words, so it is split at white space. Whole words
                // are counted, which means that a word cut in two at a sheet's end would be missed
                // and the total would fall short of 600.
                words += static_cast<int>(t.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).count("word"));
                EXPECT_TRUE(s == 0 || t.y == 63) << "each further part opens its sheet's body";
            }
            // The limit of 300 keeps to the across list; the down list's texts start at 333.
            if (t.text == QStringLiteral("3)") && t.x < 300)
                ++numbers;
        }
    EXPECT_EQ(words, 600) << "every word on paper";
    EXPECT_EQ(numbers, 1);
    EXPECT_TRUE(findText(sheets[0], "Pet (3)"));
    EXPECT_TRUE(findText(sheets[0], "Foot digit (3)"));
    bool sheep = false;
    for (const auto& t : texts(sheets.back()))
        sheep = sheep || t.text == QStringLiteral("Sheep (3)");
    EXPECT_TRUE(sheep) << "the list goes on after it";
}

// Two ways to stop early: a range of one sheet cuts off an entry that needs more, and a cancel at
// the second progress question keeps the sheet already begun but starts no other.
TEST_F(CrosswordReportTest, ListsEndWithTheRangeAndWithACancel)
{
    fiveByFive();
    Globals::clist(4) = QStringLiteral("word ").repeated(600).trimmed();
    auto sheets = print(1, 1);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(findText(sheets[0], "Pet (3)"));

    longList(60);
    platform::PrintProgress::scriptCancelAt(2);
    sheets = print();
    EXPECT_EQ(sheets.size(), 1u) << "cancelled while the first sheet was laid out";
    EXPECT_FALSE(findText(sheets[0], "Page 2"));
}

// The title is drawn before the body asks about a cancel, so it is on the sheet while the clue
// headings are not. No solution sheet follows either, although one was requested.
TEST_F(CrosswordReportTest, ABodyThatFindsTheJobCancelledDrawsNothing)
{
    fiveByFive();
    Globals::printsolution = true;
    platform::PrintProgress::scriptCancelAt(1); // the body's own question is the first
    const auto sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(findText(sheets[0], "Crossword Puzzle"));
    EXPECT_FALSE(findText(sheets[0], "Across"));
    EXPECT_EQ(Globals::solution, 0);
}

TEST_F(CrosswordReportTest, SolutionSheetHasNoFrameAndTheFlagsComeBack)
{
    fiveByFive();
    Globals::printsolution = true;
    // A stale 1 must not turn the puzzle sheet into a solution sheet, and the run has to leave the
    // flag at 0.
    Globals::solution = 1; // left behind by an earlier command
    auto sheets = print();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(findText(sheets[0], "Page 1")) << "the puzzle sheet is a puzzle sheet";
    // Refers into sheets and is invalid once the second print below replaces them.
    const Sheet& sol = sheets[1];
    // The answers box is the sheet's only rounded frame; no border, no footer box.
    for (const auto& r : ofKind(sol, GraphicsOp::RoundRect))
        EXPECT_NE(r.x, 21) << "no page border";
    EXPECT_TRUE(ofKind(sol, GraphicsOp::FillRect).empty());
    EXPECT_TRUE(strings(sol).filter(QRegularExpression("^Page ")).isEmpty());
    const auto title = findText(sol, "Crossword Puzzle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->size, 24);
    EXPECT_TRUE(title->bold && title->underline);
    EXPECT_EQ(title->color, QColor(0, 0, 0));
    const auto caption = findText(sol, "Solution");
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->bold);
    EXPECT_FALSE(caption->underline);
    EXPECT_EQ(caption->size, 12);
    EXPECT_GT(caption->y, title->y);
    EXPECT_EQ(Globals::solution, 0);
    EXPECT_TRUE(Globals::printfooter);
    EXPECT_TRUE(Globals::printborder);

    // Prints again without resetting anything else, to show that what the solution sheet switched
    // off for itself doesn't reach the next job.
    Globals::printsolution = false;
    sheets = print();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(findText(sheets[0], "Page 1")) << "the next print has its footer again";
    EXPECT_FALSE(ofKind(sheets[0], GraphicsOp::RoundRect).empty());
}

TEST_F(CrosswordReportTest, ColoursInColourPrinting)
{
    // Each part gets a different colour, so a part drawn in its neighbour's colour is caught. Note
    // that the clue lists use the word list's settings: numbers take WordlistHeadingColour and
    // entries WordlistColour.
    fiveByFive();
    Globals::printpuzzcolour = true;
    Globals::HeaderColour = QColor(200, 0, 0);
    Globals::BorderColour = QColor(0, 0, 200);
    Globals::FooterColour = QColor(0, 150, 0);
    Globals::WordlistHeadingColour = QColor(120, 0, 120);
    Globals::WordlistColour = QColor(0, 120, 120);
    Globals::instructions = QStringLiteral("Fill in the grid.");
    Globals::InstructionColour = QColor(90, 90, 0);
    const auto sheets = print();
    const Sheet& s = sheets[0];
    EXPECT_EQ(ofKind(s, GraphicsOp::RoundRect)[0].color, QColor(0, 0, 200));
    EXPECT_EQ(findText(s, "Page 1")->color, QColor(0, 150, 0)) << "the first footer takes the footer colour";
    EXPECT_EQ(findText(s, "Crossword Puzzle")->color, QColor(200, 0, 0));
    const auto instr = findText(s, "Fill in the grid.");
    ASSERT_TRUE(instr);
    EXPECT_EQ(instr->color, QColor(90, 90, 0));
    EXPECT_TRUE(instr->italic);
    EXPECT_EQ(instr->font, "Arial");
    EXPECT_EQ(findText(s, "1)")->color, QColor(120, 0, 120));
    EXPECT_EQ(findText(s, "Pet (3)")->color, QColor(0, 120, 120));
}

} // namespace
