// What the print run puts under each find-a-word grid: the word list, the clue list or the
// hint list the clue find-a-word's style asks for, or nothing without printclues.
#include "puzzles/findaword_fixture.h"

namespace {

using namespace fawtest;
using namespace Globals;

class FindAWordReport : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        finish(); // the report makes its own job
        lay(1, QStringLiteral("OWL"), 1, 1, 2, QStringLiteral("Night bird"));
        lay(2, QStringLiteral("CAT"), 1, 2, 2, QStringLiteral("Pet"));
        fwcnt = 2;
        misscnt = 0;
        printsolution = false;
    }
};

TEST_F(FindAWordReport, ListUnderTheGridByTypeAndStyle)
{
    struct Case {
        Integer type, style;
        bool clues;
        QStringList shown, absent;
    };
    const Case cases[] = {
        {5, 1, true, {"WORDLIST", "CAT", "OWL"}, {"Puzzle Clues"}},
        {5, 1, false, {}, {"WORDLIST", "CAT"}},
        {6, 4, true, {"Puzzle Clues", "1. ", "Night bird", "2. ", "Pet"}, {"WORDLIST"}},
        {6, 3, true, {"WORDLIST", "C__T", "O__L"}, {"Puzzle Clues"}},
        {6, 1, true, {}, {"WORDLIST", "Puzzle Clues"}},
        {7, 1, true, {"WORDLIST", "CAT", "OWL"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " style " << c.style << " clues " << c.clues);
        worksheet = c.type;
        wordlisttype = c.style;
        printclues = c.clues;
        fxzone = c.type == 5 ? 10 : c.type == 6 ? 18 : 20;
        fyzone = c.type == 5 ? 10 : c.type == 6 ? 18 : 8;
        const auto sheets = printtest::print();
        ASSERT_EQ(sheets.size(), 1u);
        const QStringList texts = printtest::strings(sheets[0]);
        for (const QString& t : c.shown)
            EXPECT_TRUE(texts.contains(t)) << t;
        for (const QString& t : c.absent)
            EXPECT_FALSE(texts.contains(t)) << t;
    }
}

} // namespace
