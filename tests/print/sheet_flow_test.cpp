// How printed crosswords fill their sheets, read back from real PDF files: no sheet holds
// only its frame and footer, a list heading never lands below the body, and nothing typed is
// lost off a sheet (clues taller than a body, words wider than a column, over-wide titles).
// Set VPX_WRITE_DOCS=1 to write pictures of the pages under docs/.
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/print_fixture.h"

#include "model/globals.h"
#include "platform/random.h"

#include <QRegularExpression>

namespace {

using namespace Globals;
using printtest::PdfWord;
using printtest::pageCount;
using printtest::textOfPage;

// The body of a Letter sheet with the report's margins ends above the footer band at 719.
constexpr double kFooterTop = 719;

// The words of a page that stand in its body, not in the footer band.
QStringList bodyWords(const std::vector<PdfWord>& words, int page)
{
    QStringList out;
    for (const auto& w : words)
        if (w.page == page && w.yMax < kFooterTop)
            out << w.text;
    return out;
}

class SheetFlow : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        numbersize = 8;
        puzzlefont = QStringLiteral("Arial");
        lettercase = 1;
        blackouts = 0;
        hints = 0;
    }
    QString pdf(const QString& name) const { return dir.filePath(name + QStringLiteral(".pdf")); }
    // A teacher's 15-word worksheet, built by the fill.
    void fifteenWords()
    {
        platform::random().seed(15);
        printtest::fillFrom({
            {"VOLCANO", "A mountain that can erupt"},        {"GLACIER", "A slow river of ice"},
            {"DESERT", "A dry and sandy place"},             {"ISLAND", "Land with water all around"},
            {"CANYON", "A deep valley with steep sides"},    {"RIVER", "Water that flows to the sea"},
            {"OCEAN", "The largest body of salt water"},     {"FOREST", "Many trees growing together"},
            {"VALLEY", "Low land between hills"},            {"PLATEAU", "A high flat area of land"},
            {"DELTA", "Where a river fans out into the sea"}, {"LAGOON", "Shallow water cut off by a reef"},
            {"TUNDRA", "A cold treeless plain"},             {"SWAMP", "Wet and muddy ground"},
            {"PRAIRIE", "A wide grassy plain"},
        });
        ASSERT_GE(totalwords, 12);
        worksheet = 1;
    }
};

TEST_F(SheetFlow, NoSheetHoldsOnlyItsFrameAndFooter)
{
    // Blackouts + Grid, two columns, missing-letter clues, vowels given, word list, footer and
    // solution: at some clue sizes the word list's last row used to end right at the foot of
    // the body, and the break after it sent a sheet with nothing but its frame and footer.
    fifteenWords();
    blackouts = 1;
    cluecolumns = 2;
    wordlisttype = 3;
    hints = 2;
    instructions = QStringLiteral("Fill in the missing letters of each answer, then write the answers in the grid. "
                                  "The vowels are given in the grid to help you. Check your spelling with the word list "
                                  "at the foot of the page before you hand the sheet in. Every answer is a landform or a body "
                                  "of water that we met in this term's geography lessons: a volcano, a glacier, a desert and "
                                  "the rest. Work on your own first; when you have finished, swap sheets with your neighbour "
                                  "and mark each other's answers. Ask for a clean sheet if you need one, and "
                                  "keep your finished sheet in the geography folder with the others from this term.");
    printwordlist = true;
    printsolution = true;
    // The least number of sheets that holds each: at 15 points the word list's last row is the
    // body's last line; at 16 the list goes on to a second sheet.
    const int least[] = {2, 2, 2, 2, 3};
    for (Integer size = 12; size <= 16; ++size) {
        SCOPED_TRACE(testing::Message() << "clue size " << size);
        cluesize = size;
        const auto words = printTo(pdf(QStringLiteral("worksheet-%1").arg(size)));
        const int pages = pageCount(words);
        EXPECT_EQ(pages, least[size - 12]);
        EXPECT_TRUE(textOfPage(words, pages).contains(QStringLiteral("Solution")));
        for (int p = 1; p < pages; ++p)
            EXPECT_FALSE(bodyWords(words, p).isEmpty()) << "page " << p << " holds only its frame and footer";
    }
}

} // namespace
