// Building the crossword from a word list, regenerating it and adding typed words.
#include "common/givenlist.h"
#include "common/recordingview.h"
#include "common/testing.h"

#include "model/fill.h"
#include "model/globals.h"
#include "platform/cursor.h"
#include "platform/random.h"

#include <cstdint>
#include <vector>

using namespace Globals;

namespace {

struct Placed {
    const char* word;
    Integer x, y, d;
    const char* clue;
};

using vpxtest::setList;

// Writes the expected words into a blank grid, to compare cell by cell with the fill's.
Array2<QString, 25, 20> gridOf(const std::vector<Placed>& placed)
{
    Array2<QString, 25, 20> g;
    for (const Placed& p : placed) {
        const QString w = QString::fromLatin1(p.word);
        for (int k = 0; k < w.length(); ++k)
            g(p.d == 1 ? p.x : p.x + k, p.d == 1 ? p.y + k : p.y) = w.mid(k, 1).toUpper();
    }
    return g;
}

void expectGrid(const Array2<QString, 25, 20>& expected, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            EXPECT_EQ(letter(c, r).compare(expected(c, r), cs), 0) << "cell " << c << "," << r << ": " << letter(c, r);
}

struct Snapshot {
    std::vector<QString> cells;
    std::vector<QString> rows;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot()
{
    Snapshot s;
    for (int c = 0; c <= 25; ++c)
        for (int r = 0; r <= 20; ++r)
            s.cells.push_back(letter(c, r));
    for (Integer k = 1; k <= totalwords; ++k)
        s.rows.push_back(QStringLiteral("%1 %2 %3 %4 %5").arg(list(k)).arg(listx(k)).arg(listy(k)).arg(listd(k)).arg(clist(k)));
    for (Integer k = 1; k <= ucnt; ++k)
        s.rows.push_back(QStringLiteral("unused ") + ulist(k));
    return s;
}

// Nine words, chosen so that every rule of the build shows: a word with no crossing that a
// later word lets the retry place, newest-first crossings, a blank entry, a word too long
// to go Down that finds no crossing Across, and a word that crosses nothing at all.
const std::vector<std::pair<QString, QString>> kNine = {
    {"CROSSWORD", "puzzle"}, {"ZEBU", "ox"},   {"ACORN", "seed"},
    {"NOTE", "memo"},        {"BOW", "knot"},  {"", ""},
    {"ABCDEFGHIJKLMNOPQRSTU", "alphabet"},    {"XYLYL", "radical"}, {"SWORD", "blade"},
};

// Worked out by hand from the rules on the empty 25 x 20 grid, first word Down in the centre.
const std::vector<Placed> kNinePlaced = {
    {"CROSSWORD", 13, 6, 1, "puzzle"}, // centre column 13, rows (20 - 9) / 2 + 1 = 6 .. 14
    {"ACORN", 12, 6, 2, "seed"},       // its C on CROSSWORD's C: letter 2, position 1
    {"NOTE", 16, 6, 1, "memo"},        // newest word ACORN, its N (position 5)
    {"ZEBU", 15, 9, 2, "ox"},          // waiting since word 2; the retry lays its E on NOTE's E
    {"BOW", 17, 9, 1, "knot"},         // crosses ZEBU (newest) although CROSSWORD also has O and W
    {"SWORD", 16, 11, 2, "blade"},     // the W of BOW, letter 2 (S has no crossing there)
};

// Builds the list given (`build`: the build or Regenerate) with the generator at `seed`, asking
// nothing, and holds that each of the words ends on the crossword or on the Unused list, once.
// Answers the words placed and the words unused, in the tables' order.
std::pair<QStringList, QStringList> expectEachPlacedOrUnusedOnce(void (*build)(), const QStringList& words, std::uint64_t seed)
{
    using namespace Globals;
    platform::random().seed(seed);
    platform::Dialogs::clear();
    build();
    EXPECT_TRUE(platform::Dialogs::asked().empty());
    QStringList placed, unused;
    for (Integer k = 1; k <= totalwords; ++k)
        placed << list(k);
    for (Integer k = 1; k <= ucnt; ++k)
        unused << ulist(k);
    for (const QString& word : words)
        EXPECT_EQ(placed.count(word) + unused.count(word), 1) << qPrintable(word);
    EXPECT_EQ(totalwords + ucnt, words.size());
    return {placed, unused};
}

void applyFullShape(Integer state)
{
    applyshape = 1;
    for (int c = 1; c <= 25; ++c)
        for (int r = 1; r <= 20; ++r)
            grid(c, r) = state;
}

// The view stands where the window would: the lists, captions and selected row it keeps are
// what the window's would show.
class BuildTest : public vpxtest::ProgramTest {
protected:
    vpxtest::RecordingView view;
    // Starts afresh within a test, as the test's own start does.
    void restart()
    {
        vpxtest::resetProgram();
        view.forget();
        view.newPuzzle();
    }
};

TEST_F(BuildTest, NineWordListGivesTheHandWorkedPlacements)
{
    startpos = 1;
    setList(kNine);
    resetwords2();

    ASSERT_EQ(totalwords, 6);
    for (Integer k = 1; k <= 6; ++k) {
        const Placed& p = kNinePlaced[k - 1];
        EXPECT_EQ(list(k), QString::fromLatin1(p.word)) << k;
        EXPECT_EQ(listx(k), p.x) << p.word;
        EXPECT_EQ(listy(k), p.y) << p.word;
        EXPECT_EQ(listd(k), p.d) << p.word;
        EXPECT_EQ(clist(k), QString::fromLatin1(p.clue)) << p.word;
    }
    expectGrid(gridOf(kNinePlaced));
    // The blank entry is dropped. The 21-letter word can only go Across, from column 1 to 5:
    // on O of BOW it starts at (3, 10) and its K meets CROSSWORD's S; on N and O of NOTE its
    // J and L meet ACORN's A and CROSSWORD's R; every other crossing starts off the grid. It
    // waits unused, and so does XYLYL, which crosses nothing.
    EXPECT_EQ(ucnt, 2);
    EXPECT_EQ(ulist(1), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(ulist(2), "XYLYL");
    // The last crossing search (SWORD on BOW, letter 2, position 3) is the resume point.
    EXPECT_EQ(relnum, 5);
    EXPECT_EQ(renlet, 2);
    EXPECT_EQ(reolet, 4);

    ASSERT_EQ(view.placedRows.size(), 6);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(view.placedRows[k], list(k + 1));
    EXPECT_EQ(view.selectedRow, 5);
    ASSERT_EQ(view.selected, std::vector<Integer>{6});
    EXPECT_EQ(clist(view.selected.back()), "blade"); // the clue the window shows with it
    EXPECT_EQ(view.unusedRows, (QStringList{"ABCDEFGHIJKLMNOPQRSTU", "XYLYL"}));
    EXPECT_EQ(view.placedCaption, "Wordlist (6)     ");
    EXPECT_EQ(view.unusedCaption, "Unused (2)");
    EXPECT_TRUE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_EQ(platform::currentCursor(), platform::CursorShape::Arrow);
}

TEST_F(BuildTest, BuildingTwiceGivesTheSameCrossword)
{
    setList(kNine);
    for (Integer start : {1, 2, 0}) {
        startpos = start;
        platform::random().seed(42);
        resetwords2();
        const Snapshot first = snapshot();
        platform::random().seed(42);
        resetwords2();
        EXPECT_TRUE(first == snapshot()) << "startpos " << start;
        // Regenerate gives the same crossword from the same order too.
        platform::random().seed(42);
        resetwords();
        EXPECT_TRUE(first == snapshot()) << "regenerate, startpos " << start;
    }
}

TEST_F(BuildTest, LowerCaseCrosswordStoresLowerCaseAndStillCrosses)
{
    startpos = 1;
    lettercase = 0;
    setList(kNine);
    resetwords2();

    ASSERT_EQ(totalwords, 6);
    for (Integer k = 1; k <= 6; ++k) {
        const Placed& p = kNinePlaced[k - 1];
        EXPECT_EQ(list(k), QString::fromLatin1(p.word).toLower());
        EXPECT_EQ(listx(k), p.x) << p.word;
        EXPECT_EQ(listy(k), p.y) << p.word;
    }
    expectGrid(gridOf(kNinePlaced), Qt::CaseInsensitive);
    // Words from the list go into the grid as typed; the retried word comes from the
    // lower-case unused list.
    EXPECT_EQ(letter(13, 6), "C");
    EXPECT_EQ(letter(15, 9), "z");
    EXPECT_EQ(ulist(1), "abcdefghijklmnopqrstu");
    EXPECT_EQ(ulist(2), "xylyl");
    ASSERT_FALSE(view.placedRows.isEmpty());
    EXPECT_EQ(view.placedRows[0], "crossword");
}

TEST_F(BuildTest, EmptyListGivesAnEmptyPuzzle)
{
    letter(3, 3) = "Q";
    resetwords2();
    EXPECT_EQ(totalwords, 0);
    EXPECT_EQ(ucnt, 0);
    EXPECT_TRUE(letter(3, 3).isEmpty());
    EXPECT_TRUE(view.placedRows.isEmpty());
    EXPECT_EQ(view.selectedRow, -1);
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.changes[0].placedCaption, QString("Wordlist (0)     "));
    EXPECT_EQ(view.changes[0].unusedCaption, QString("Unused (0)"));
    EXPECT_EQ(view.placedCaption, "Wordlist (0)     ");
    EXPECT_EQ(view.unusedCaption, "Unused (0)");
}

TEST_F(BuildTest, FirstWordStartTable)
{
    struct Case {
        Integer startpos, xz, yz;
        const char* word;
        Integer placed, x, y, d;
    } cases[] = {
        {1, 25, 20, "APPLE", 1, 13, 8, 1},
        {1, 24, 20, "APPLE", 1, 12, 8, 1},
        {1, 25, 19, "APPLE", 1, 13, 8, 1},   // (19 - 5) / 2 + 1 = 8
        {2, 25, 20, "APPLE", 1, 11, 10, 2},
        {2, 25, 19, "APPLE", 1, 11, 10, 2},  // odd height: 19 / 2 + 1 = 10.5 -> 10
        {2, 25, 20, "ABCDEFGHIJKLMNOPQRSTU", 1, 3, 10, 2},
    };
    for (const Case& c : cases) {
        restart();
        startpos = c.startpos;
        xzone = c.xz;
        yzone = c.yz;
        setList({{QString::fromLatin1(c.word), "clue"}, {"ZZZ", ""}});
        resetwords2();
        EXPECT_EQ(totalwords, c.placed) << c.word << " " << c.startpos;
        if (c.placed) {
            EXPECT_EQ(listx(1), c.x) << c.word << " " << c.startpos << " " << c.xz;
            EXPECT_EQ(listy(1), c.y) << c.word << " " << c.startpos << " " << c.yz;
            EXPECT_EQ(listd(1), c.d);
            EXPECT_EQ(clist(1), "clue");
        }
        // The later word has nothing to cross.
        EXPECT_EQ(ucnt, 1);
        EXPECT_EQ(ulist(1), "ZZZ");
    }
}

// A first word longer than the grid in the direction its start takes cannot start the build:
// it waits among the unused words and the next word starts as the first word would, in the
// centre. 21 letters Down on 20 rows give start row 0.
TEST_F(BuildTest, FirstWordThatCannotStartWaitsAndTheNextWordStarts)
{
    startpos = 1;
    setList({{"ABCDEFGHIJKLMNOPQRSTU", "alphabet"}, {"ZZZ", "buzz"}});
    for (auto fill : {&resetwords2, &resetwords}) {
        fill();
        ASSERT_EQ(totalwords, 1);
        EXPECT_EQ(list(1), "ZZZ");
        EXPECT_EQ(listx(1), 13);
        EXPECT_EQ(listy(1), 9); // (20 - 3) / 2 + 1 = 9.5 -> 9
        EXPECT_EQ(listd(1), 1);
        EXPECT_EQ(clist(1), "buzz");
        ASSERT_EQ(ucnt, 1);
        EXPECT_EQ(ulist(1), "ABCDEFGHIJKLMNOPQRSTU");
        EXPECT_EQ(view.placedCaption, "Wordlist (1)     ");
        EXPECT_EQ(view.unusedCaption, "Unused (1)");
        EXPECT_EQ(view.unusedRows, QStringList{"ABCDEFGHIJKLMNOPQRSTU"});
    }
    // A blank first entry is no word: the next word starts, and nothing blank is listed.
    setList({{"", ""}, {"ZZZ", "buzz"}, {"ZOO", ""}});
    resetwords2();
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(list(1), "ZZZ");
    EXPECT_EQ(ucnt, 0);
}

// The list of a teacher: a 22-letter word first, then three short ones, on 25 x 20. Every
// start setting, several seeds, the build and Regenerate, with and without a shape: each word
// is placed once or stands once on the unused list, and the short words are laid; the long
// one, which fits Across, crosses them where a crossing lets it.
TEST_F(BuildTest, ALongFirstWordLosesNeitherItselfNorTheList)
{
    const QString longWord = QStringLiteral("ABRACADABRAWANDSPELLSX"); // 22 letters, with A, N, R, S, W
    ASSERT_EQ(longWord.size(), 22);
    const QStringList words{longWord, "RAIN", "SNOW", "BRAIN"};
    int crossedLong = 0;
    for (Integer start : {0, 1, 2}) {
        for (bool shaped : {false, true}) {
            for (std::uint64_t seed = 1; seed <= 12; ++seed) {
                SCOPED_TRACE(testing::Message() << "startpos " << start << " shape " << shaped << " seed " << seed);
                for (auto fill : {&resetwords2, &resetwords}) {
                    restart();
                    startpos = start;
                    if (shaped)
                        applyFullShape(2);
                    setList({{words[0], ""}, {words[1], "wet"}, {words[2], "cold"}, {words[3], "mind"}});
                    auto [placed, unused] = expectEachPlacedOrUnusedOnce(fill, words, seed);
                    EXPECT_GE(totalwords, 2) << "the short words start and cross each other";
                    crossedLong += placed.contains(longWord) ? 1 : 0;
                    // The view shows the tables.
                    EXPECT_EQ(view.placedRows, placed);
                    QStringList shownUnused = unused;
                    if (fill == &resetwords)
                        shownUnused.sort();
                    EXPECT_EQ(view.unusedRows, shownUnused);
                }
            }
        }
    }
    EXPECT_GT(crossedLong, 0) << "the long word never found a crossing Across";
}

TEST_F(BuildTest, RandomFirstWordStaysInsideTheGrid)
{
    startpos = 0;
    setList({{"APPLE", ""}});
    int downs = 0, acrosses = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        platform::random().seed(seed);
        resetwords2();
        ASSERT_EQ(totalwords, 1);
        if (listd(1) == 1) {
            ++downs;
            EXPECT_GE(listx(1), 1);
            EXPECT_LE(listx(1), 25);
            EXPECT_LE(listy(1) + 4, 19); // off the last row
        } else {
            ++acrosses;
            EXPECT_LE(listx(1) + 4, 24); // off the last column
            EXPECT_LE(listy(1), 20);
        }
    }
    EXPECT_GT(downs, 50);
    EXPECT_GT(acrosses, 50);
}

TEST_F(BuildTest, ShapedFirstWordKeepsOffTheLastRowsAndColumns)
{
    applyFullShape(2);
    setList({{"APPLE", ""}});
    for (int seed = 1; seed <= 150; ++seed) {
        platform::random().seed(seed);
        resetwords2();
        ASSERT_EQ(totalwords, 1);
        if (listd(1) == 1) {
            EXPECT_LE(listx(1), 24);
            EXPECT_LE(listy(1) + 4, 18);
        } else {
            EXPECT_LE(listy(1), 19);
            EXPECT_LE(listx(1) + 4, 23);
        }
        EXPECT_GE(listx(1), 1);
        EXPECT_GE(listy(1), 1);
        // Regenerate draws its start one cell further in.
        platform::random().seed(seed);
        resetwords();
        ASSERT_EQ(totalwords, 1);
        if (listd(1) == 1)
            EXPECT_LE(listy(1) + 4, 17);
        else
            EXPECT_LE(listx(1) + 4, 22);
    }
}

TEST_F(BuildTest, FirstWordWithNoRoomInTheShapeEndsAndStaysVisible)
{
    // The shape has no cell: the draws are bounded and the word waits in the unused list.
    applyFullShape(1);
    setList({{"APPLE", ""}, {"PEAR", ""}});
    for (auto fill : {&resetwords2, &resetwords}) {
        fill();
        EXPECT_EQ(totalwords, 0);
        ASSERT_EQ(ucnt, 2);
        EXPECT_EQ(ulist(1), "APPLE");
        EXPECT_EQ(ulist(2), "PEAR");
        EXPECT_EQ(view.unusedRows, (QStringList{"APPLE", "PEAR"}));
    }
}

TEST_F(BuildTest, ClearWordsEmptiesUpToTheOldCountInclusive)
{
    for (int i = 0; i <= 4; ++i) {
        list(i) = "W";
        clist(i) = "C";
        ulist(i) = "U";
        listx(i) = listy(i) = listd(i) = 1;
        fwords(i) = "F";
    }
    totalwords = 3;
    ucnt = 4;
    letter(5, 5) = "A";
    grid(5, 5) = 2;
    view.unusedRows << "U";
    view.changes.clear();

    worksheet = 1;
    ClearWords();
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(list(i).isEmpty()) << i;
        EXPECT_TRUE(clist(i).isEmpty()) << i;
        EXPECT_TRUE(ulist(i).isEmpty()) << i;
        EXPECT_TRUE(fwords(i).isEmpty()) << i;
        EXPECT_EQ(listx(i), 0) << i;
    }
    EXPECT_EQ(list(4), "W");
    EXPECT_EQ(totalwords, 3); // left for the caller
    EXPECT_EQ(ucnt, 0);
    EXPECT_TRUE(letter(5, 5).isEmpty());
    EXPECT_EQ(grid(5, 5), 2); // the standard crossword keeps its shape
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_TRUE(view.changes[0].unused);
    EXPECT_TRUE(view.unusedRows.isEmpty());

    worksheet = 5;
    ClearWords();
    EXPECT_EQ(grid(5, 5), 0);
}

// A build and a regenerate run without a window and tell the view once, at the end, however
// many words the retry placed on the way.
TEST_F(BuildTest, BuildAndRegenerateTellTheViewOnceAtTheEnd)
{
    startpos = 1;
    setList({{"DOG", "pet"}, {"ZEBRA", ""}, {"APPLE", ""}, {"GOOD", "fine"}, {"ZAP", ""}, {"PLOD", ""}});
    for (bool regenerate : {false, true}) {
        vpxtest::RecordingView told;
        if (regenerate)
            resetwords();
        else
            resetwords2();
        ASSERT_EQ(told.changes.size(), 1u) << regenerate;
        const ListsChange& c = told.changes[0];
        EXPECT_TRUE(c.placedAnew && c.unused);
        EXPECT_EQ(c.sortUnused, regenerate);
        EXPECT_EQ(told.selected, std::vector<Integer>{totalwords});
        EXPECT_EQ(told.repaints, 1);
        EXPECT_EQ(told.placedRows.size(), totalwords);
        EXPECT_EQ(told.placedCaption, QStringLiteral("Wordlist (%1)     ").arg(totalwords));
        EXPECT_EQ(told.unusedCaption, QStringLiteral("Unused (%1)").arg(ucnt));
        EXPECT_GE(totalwords, 3) << "the retry placed words on the way";
    }
}

TEST_F(BuildTest, RegenerateSortsOnlyTheUnusedListBox)
{
    startpos = 1;
    setList({{"DOG", "pet"}, {"ZEBRA", ""}, {"APPLE", ""}, {"GOOD", "fine"}});
    resetwords();
    // GOOD crosses DOG; ZEBRA and APPLE find nothing and keep their order of failure.
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "GOOD");
    ASSERT_EQ(ucnt, 2);
    EXPECT_EQ(ulist(1), "ZEBRA");
    EXPECT_EQ(ulist(2), "APPLE");
    EXPECT_EQ(view.unusedRows, (QStringList{"APPLE", "ZEBRA"}));
    EXPECT_EQ(view.selectedRow, 1);
    ASSERT_FALSE(view.selected.empty());
    EXPECT_EQ(clist(view.selected.back()), "fine");
    EXPECT_EQ(view.placedCaption, "Wordlist (2)     ");
    EXPECT_EQ(view.unusedCaption, "Unused (2)");
}

// A later word longer than the grid is high goes Across where a crossing lets it, and
// waits unused where none does; a word longer than both sides waits unused too.
TEST_F(BuildTest, LaterWordLongerThanTheGridIsHighGoesAcrossOrWaits)
{
    // SUN Down in the centre: column 13, rows (20 - 3) / 2 + 1 = 9 .. 11. The 22-letter word
    // has its first letter of SUN, S, as letter 11: Across on row 9 from column 13 - 10 = 3
    // to 24. The second, 21 letters of which none is in SUN or in the first, crosses nothing.
    const QString across = QStringLiteral("ABCDEFGHIJSKLMOPQRTVWX");
    const QString none = QStringLiteral("YZYZYZYZYZYZYZYZYZYZY");
    const QString tooLong = QStringLiteral("ZYZYZYZYZYZYZYZYZYZYZYZYZY"); // 26: fits no side
    ASSERT_EQ(across.size(), 22);
    ASSERT_EQ(none.size(), 21);
    for (auto fill : {&resetwords2, &resetwords}) {
        SCOPED_TRACE(fill == &resetwords ? "regenerate" : "build");
        restart();
        startpos = 1;
        setList({{"SUN", "star"}, {across, "letters"}, {none, "nothing"}, {tooLong, ""}});
        fill();
        ASSERT_EQ(totalwords, 2);
        EXPECT_EQ(list(2), across);
        EXPECT_EQ(listx(2), 3);
        EXPECT_EQ(listy(2), 9);
        EXPECT_EQ(listd(2), 2);
        EXPECT_EQ(clist(2), "letters");
        EXPECT_EQ(letter(3, 9), "A");
        EXPECT_EQ(letter(13, 9), "S");
        EXPECT_EQ(letter(24, 9), "X");
        ASSERT_EQ(ucnt, 2);
        EXPECT_EQ(ulist(1), none);
        EXPECT_EQ(ulist(2), tooLong);
        EXPECT_EQ(view.unusedCaption, "Unused (2)");
        EXPECT_EQ(view.placedCaption, "Wordlist (2)     ");
    }
}

// Lists as the communicative crossword hands them over, longest first, with two or three
// words of 21 to 25 letters (and one of 26, which fits no side) before shorter ones, on the
// full grid and on a smaller one, with and without a shape, every start rule, several seeds,
// built and regenerated: every word of the list ends placed once or unused once.
TEST_F(BuildTest, LongLaterWordsArePlacedOnceOrUnusedOnce)
{
    const std::vector<QStringList> lists = {
        {"ELECTROENCEPHALOGRAPHS", "INTERNATIONALIZATIONS", "STONE", "TRAIN", "PLANET", "ROAST"},
        {"COUNTERREVOLUTIONARIES", "ELECTROENCEPHALOGRAPHS", "MISINTERPRETATIONS", "ORANGE", "SEA", "TREE"},
        {"ANTIDISESTABLISHMENTARY", "CHARACTERISTICALLYNESS", "INSTITUTIONALISATIONS", "RAIN", "NOTES", "ANTS"},
        {"SUPERCALIFRAGILISTICEXPIAL", "ABCDEFGHIJKLMNOPQRSTUVWXY", "ELECTROENCEPHALOGRAPHY", "CAT", "DOG", "APE"},
    };
    struct Zone {
        Integer x, y;
    };
    const Zone zones[] = {{25, 20}, {22, 12}};
    for (const QStringList& words : lists) {
        for (const Zone& z : zones) {
            for (Integer start : {0, 1, 2}) {
                for (bool shaped : {false, true}) {
                    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
                        for (auto fill : {&resetwords2, &resetwords}) {
                            SCOPED_TRACE(testing::Message() << qPrintable(words[0]) << " zone " << z.x << "x" << z.y
                                                            << " startpos " << start << " shape " << shaped
                                                            << " seed " << seed
                                                            << (fill == &resetwords ? " regenerate" : " build"));
                            restart();
                            xzone = z.x;
                            yzone = z.y;
                            startpos = start;
                            if (shaped)
                                applyFullShape(2);
                            std::vector<std::pair<QString, QString>> entries;
                            for (const QString& w : words)
                                entries.emplace_back(w, QString());
                            setList(entries);
                            auto [placed, unused] = expectEachPlacedOrUnusedOnce(fill, words, seed);
                            // What the window shows is the tables.
                            EXPECT_EQ(view.placedRows, placed);
                            if (fill == &resetwords)
                                unused.sort();
                            EXPECT_EQ(view.unusedRows, unused);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(BuildTest, IndexErrorInTheBuildReportsItsCode)
{
    startpos = 1;
    setList({{"DOG", ""}, {"GOAT", ""}});
    wcnt = 201; // entry 201 of the list does not exist
    for (auto [fill, code] : {std::pair{&resetwords2, "(2)"}, std::pair{&resetwords, "(1)"}}) {
        platform::Dialogs::clear();
        platform::Dialogs::script({platform::DialogAnswer::press("OK")});
        fill();
        ASSERT_EQ(platform::Dialogs::asked().size(), 1u);
        EXPECT_EQ(platform::Dialogs::asked()[0].message, "Puzzle Error");
        EXPECT_EQ(platform::Dialogs::asked()[0].explanation,
                  QStringLiteral("There has been a problem trying to place the words in the puzzle. Try clicking the "
                                 "REGENERATE button.")
                      + QString::fromLatin1(code));
        EXPECT_EQ(platform::currentCursor(), platform::CursorShape::Arrow);
    }
}

// ---- typed words ----

void type(const QString& word)
{
    wcnt += 1;
    words(wcnt) = word;
    Setwords();
}

TEST_F(BuildTest, FirstTypedWordStandsInTheCentre)
{
    for (Integer start : {1, 2}) {
        restart();
        startpos = start;
        currentclue = "left over";
        type("CAT");
        ASSERT_EQ(totalwords, 1);
        EXPECT_EQ(listd(1), start);
        EXPECT_EQ(listx(1), start == 1 ? 13 : 12);
        EXPECT_EQ(listy(1), start == 1 ? 9 : 10);
        EXPECT_EQ(clist(1), ""); // a typed word has no clue yet
        EXPECT_EQ(SetwordsEntry(), 1);
        EXPECT_EQ(view.placedCaption, "Wordlist  (1)");
        EXPECT_EQ(view.unusedCaption, "Unused (0)");
        EXPECT_EQ(view.placedRows, QStringList{"CAT"});
        // Taken, so the list exports are offered again; the first word leaves the entry box.
        EXPECT_EQ(view.taken, std::vector<bool>{false});
        EXPECT_TRUE(srego && sarego);
    }
}

TEST_F(BuildTest, TypedWordWithoutCrossingJoinsTheUnusedWords)
{
    startpos = 1;
    type("CAT");
    type("DOG");
    EXPECT_EQ(totalwords, 1);
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "DOG");
    EXPECT_EQ(SetwordsEntry(), 0);
    EXPECT_EQ(view.unusedRows, QStringList{"DOG"});
    EXPECT_EQ(view.unusedCaption, "Unused (1)");
    EXPECT_EQ(view.placedCaption, "Wordlist  (1)");
    // The second word empties the entry box.
    EXPECT_EQ(view.taken, (std::vector<bool>{false, true}));
}

TEST_F(BuildTest, TypedWordThatFreesAnUnusedWordCountsBoth)
{
    startpos = 1;
    setList({{"CAT", "feline"}, {"DOG", "hound"}});
    resetwords2(); // DOG waits
    ASSERT_EQ(ucnt, 1);
    type("TOAD"); // crosses CAT's T; DOG then crosses TOAD's O
    EXPECT_EQ(totalwords, 3);
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(list(2), "TOAD");
    EXPECT_EQ(list(3), "DOG");
    EXPECT_EQ(SetwordsEntry(), 2);
    EXPECT_EQ(clist(2), "");
    EXPECT_EQ(clist(3), "hound"); // the other word's clue is its own
    EXPECT_EQ(view.placedCaption, "Wordlist  (3)");
    EXPECT_EQ(view.unusedCaption, "Unused (0)");
    EXPECT_EQ(view.placedRows, (QStringList{"CAT", "TOAD", "DOG"}));
}

TEST_F(BuildTest, TypedWordWithNothingPlacedStartsWithTheListsFirstWord)
{
    startpos = 1;
    // 21 and 22 letters down: no word of the list can start the build; both wait.
    setList({{"ABCDEFGHIJKLMNOPQRSTU", ""}, {"ABCDEFGHIJKLMNOPQRSTUV", ""}});
    resetwords2();
    ASSERT_EQ(totalwords, 0);
    ASSERT_EQ(ucnt, 2);
    startpos = 2;
    type("DOG");
    ASSERT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(SetwordsEntry(), 0);
    // The word placed leaves the unused list; DOG waits for the next build.
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "ABCDEFGHIJKLMNOPQRSTUV");
}

TEST_F(BuildTest, TypedFirstWordThatCannotStandIsKeptVisible)
{
    startpos = 1;
    yzone = 5;
    type("LONGWORD"); // longer than the grid is high: the centred start is refused
    EXPECT_EQ(totalwords, 0);
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "LONGWORD");
    type("LONGWORD2");
    EXPECT_EQ(ucnt, 1); // not listed twice
}

} // namespace
