// The three-column clue lists, which nothing in the program selects: run directly on a bare
// context and on a print job's page.
#include "print/print_fixture.h"
#include "common/statedescription.h"

#include "print/page.h"
#include "print/printer.h"

#include <QRegularExpression>

#include <set>

using namespace printtest;
using platform::GraphicsOp;

namespace {

// Draws the crossword's clues with printcrossclues31 and checks the recorded operations for text,
// position and frame. The first test uses a bare Graphics and reads its operations directly; the
// others go through onPage, which opens a print job, draws, ends it and returns the sheets. Each
// test lays its grid and runs cluenum before drawing. The page count and lower limit are read from
// the MainWindow1 singleton after the run.
class ThreeColumnTest : public PrintTest {
protected:
    // Runs the lists on a recorded print job; the sheets sent.
    std::vector<Sheet> onPage()
    {
        Printer printer;
        platform::Dialogs::script(platform::DialogAnswer::print(QString()));
        auto page = printer.StartPrintingWithDialog(nullptr);
        // ASSERT_TRUE would not compile here: it returns without a value, and this function
        // returns the sheets.
        EXPECT_TRUE(page);
        MainWindow1::instance().printcrossclues31(page->g(), vpxtest::stateDescription(1));
        printer.EndPrinting();
        page.reset();
        return platform::PrintJob::recordedSheets();
    }
};

TEST_F(ThreeColumnTest, FixtureEntriesAndHeadings)
{
    fiveByFive();
    Globals::answerlength = true;
    MainWindow1::instance().cluenum();
    platform::Graphics g(612, 792);
    const qint64 y = MainWindow1::instance().printcrossclues31(g, vpxtest::stateDescription(1));
    auto& w = MainWindow1::instance();
    EXPECT_EQ(w.pcnt, 1);
    EXPECT_EQ(w.pagebottom, 757);
    const Sheet& s = g.ops();
    const auto across = findText(s, "Across");
    ASSERT_TRUE(across);
    EXPECT_EQ(across->x, 66);
    EXPECT_EQ(across->y, 180); // 100 + (5 - 1) x 20
    EXPECT_TRUE(across->underline);
    const auto pet = findText(s, "Pet (3)");
    const auto one = findText(s, "1. ");
    ASSERT_TRUE(pet && one);
    EXPECT_EQ(pet->x, 51);
    EXPECT_EQ(pet->y, 200);
    // The number stands 20 to the left of its clue text, 31 against 51.
    EXPECT_EQ(one->x, 31);
    const QStringList order = strings(s);
    EXPECT_EQ(order, (QStringList{"Across", "1. ", "Pet (3)", "3. ", "Sorrow (3)", "Down", "1. ", "Farm animal (3)", "2. ",
                                  "Foot digit (3)"}));
    const auto down = findText(s, "Down");
    // The second heading follows in the same column, but starts level with the clue text, 15 to
    // the left of "Across" at 66.
    EXPECT_EQ(down->x, 51);
    EXPECT_GT(down->y, findText(s, "Sorrow (3)")->y);
    // The returned y lies below the start of the last clue.
    EXPECT_GT(y, findText(s, "Foot digit (3)")->y);

    // An empty entry (no clue, no length, no hyphen) is left out with its number.
    Globals::answerlength = false;
    // Word 4 is the entry numbered 3. Lengths have to be off as well, since "(3)" alone would keep
    // it in the list.
    Globals::clist(4) = QString();
    // Without this the "3. " of the first run would still be found.
    g.clearOps();
    MainWindow1::instance().printcrossclues31(g, vpxtest::stateDescription(1));
    EXPECT_FALSE(findText(g.ops(), "3. "));
}

TEST_F(ThreeColumnTest, ThreeColumnsToASheetThenNewSheetsWithTheirBorder)
{
    longList(60);
    MainWindow1::instance().cluenum();
    const auto sheets = onPage();
    auto& w = MainWindow1::instance();
    ASSERT_EQ(static_cast<int>(sheets.size()), w.pcnt);
    ASSERT_GE(sheets.size(), 2u);
    std::set<double> columns;
    for (const auto& s : sheets)
        for (const auto& t : texts(s))
            if (t.text.startsWith("Clue")) {
                columns.insert(t.x);
                EXPECT_LE(t.y, w.pagebottom);
            }
    // The clue texts start 170 apart: 51, 221, 391. The set gathers all sheets, so later ones must
    // use the same three positions.
    EXPECT_EQ(columns, (std::set<double>{51, 221, 391}));
    const auto frame = ofKind(sheets[1], GraphicsOp::RoundRect);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(QRectF(frame[0].x, frame[0].y, frame[0].w, frame[0].h), QRectF(1, 1, 582, 762));
    double first = 1e9;
    for (const auto& t : texts(sheets[1]))
        first = std::min(first, t.y);
    EXPECT_EQ(first, 50) << "later sheets start their columns at 50";
    QStringList all;
    for (const auto& s : sheets)
        all += strings(s);
    // Counted over all sheets together, so a clue dropped or repeated at a column or sheet break
    // changes the total.
    EXPECT_EQ(all.filter(QRegularExpression("^Clue \\d+ that")).size(), 60);
}

TEST_F(ThreeColumnTest, AnEntryTallerThanAColumnIsPlacedAndTheFlowEnds)
{
    fiveByFive();
    // 500 words of five characters, less the trimmed last space, make a clue of 2499 characters.
    Globals::clist(4) = QStringLiteral("word ").repeated(500).trimmed();
    MainWindow1::instance().cluenum();
    const auto sheets = onPage();
    ASSERT_EQ(sheets.size(), 2u);
    const auto tall = findText(sheets[1], Globals::clist(4) + " (3)");
    ASSERT_TRUE(tall);
    // The tall entry is found as one text at the top of the second sheet, so it was moved there
    // whole and not split.
    EXPECT_EQ(tall->y, 50);
    EXPECT_TRUE(findText(sheets[1], "Foot digit (3)")) << "the lists go on after it";
}

} // namespace
