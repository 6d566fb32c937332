// The crossing search's candidate order and outcomes, and the retry of unused words.
#include "common/recordingview.h"
#include "common/testing.h"

#include "model/fill.h"
#include "model/globals.h"
#include "model/placement.h"
#include "platform/cursor.h"
#include "platform/random.h"

using namespace Globals;

namespace {

// The view in place of the window while a test runs; its lists are what the window's would show.
vpxtest::RecordingView* g_view = nullptr;

// Puts a word on the grid and into the placed-word tables, and its row into the shown list,
// as an earlier fill would have.
void place(const QString& word, Integer x, Integer y, Integer d, const QString& clue = QString())
{
    for (int k = 0; k < word.length(); ++k)
        letter(d == 1 ? x : x + k, d == 1 ? y + k : y) = word.mid(k, 1);
    totalwords += 1;
    list(totalwords) = word;
    listx(totalwords) = x;
    listy(totalwords) = y;
    listd(totalwords) = d;
    clist(totalwords) = clue;
    g_view->placedRows << word;
}

void unused(std::initializer_list<const char*> ws)
{
    for (const char* w : ws) {
        ucnt += 1;
        ulist(ucnt) = QString::fromLatin1(w);
    }
}

struct Found {
    Integer x, y, d;
};

Found search2(const QString& word)
{
    currword = word;
    currentclue = QStringLiteral("clue of ") + word;
    Searchwords2(0);
    if (check != 1)
        return {0, 0, 0};
    return {listx(totalwords), listy(totalwords), listd(totalwords)};
}

class SearchTest : public vpxtest::ProgramTest {
protected:
    vpxtest::RecordingView view;
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        g_view = &view;
    }
    void TearDown() override
    {
        g_view = nullptr;
        vpxtest::ProgramTest::TearDown();
    }
    // Starts afresh within a test, as the test's own start does.
    void restart()
    {
        vpxtest::resetProgram();
        view.forget();
        view.newPuzzle();
    }
};

TEST_F(SearchTest, CandidateOrder)
{
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* word;
        Found expected;
    } cases[] = {
        {"newest placed word first",
         [] {
             place("HAT", 5, 5, 1);
             place("MAN", 15, 5, 1);
         },
         "PAL", {14, 6, 2}},
        {"earlier letter of the new word first, wherever it stands in the placed word",
         [] { place("BOAT", 10, 5, 1); }, "TOE", {10, 8, 2}},
        {"leftmost occurrence first", [] { place("ABBA", 5, 10, 2); }, "BED", {6, 10, 1}},
        {"a refused occurrence gives way to the next one",
         [] {
             place("ABBA", 5, 10, 2);
             letter(6, 13) = "X"; // the cell after BED at column 6
         },
         "BED", {7, 10, 1}},
        {"lower-case placed word crossed by an upper-case word", [] { place("cat", 5, 5, 1); }, "TOP", {5, 7, 2}},
        {"across placed word is crossed down", [] { place("PLUM", 3, 12, 2); }, "DRUM", {5, 10, 1}},
    };
    for (const Case& c : cases) {
        restart();
        c.setup();
        const Found got = search2(QString::fromLatin1(c.word));
        EXPECT_EQ(check, 1) << c.name;
        EXPECT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_EQ(got.y, c.expected.y) << c.name;
        EXPECT_EQ(got.d, c.expected.d) << c.name;
        EXPECT_EQ(pdir, c.expected.d) << c.name;
        EXPECT_EQ(clist(totalwords), QStringLiteral("clue of ") + QString::fromLatin1(c.word)) << c.name;
    }
}

TEST_F(SearchTest, ResumePointNamesTheCrossing)
{
    place("HAT", 5, 5, 1);
    place("MAN", 15, 5, 1);
    search2("PAL"); // letter 2 of PAL on position 2 of placed word 2
    EXPECT_EQ(relnum, 2);
    EXPECT_EQ(renlet, 2);
    EXPECT_EQ(reolet, 3);
}

TEST_F(SearchTest, StartLeftOfTheGridIsSkippedNotTested)
{
    // Every crossing of BAT with CAT in column 1 would start in column 0 or -1.
    place("CAT", 1, 5, 1);
    relnum = 7;
    const Found got = search2("BAT");
    EXPECT_EQ(got.d, 0);
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "BAT");
    EXPECT_EQ(relnum, 7); // a failed search leaves the resume point
}

TEST_F(SearchTest, NoSharedLetterMeansNoTestAtAll)
{
    place("CAT", 5, 5, 1);
    section = 99; // the fit test would reset it
    search2("DOG");
    EXPECT_EQ(section, 99);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(ulist(1), "DOG");
}

TEST_F(SearchTest, NoPlacedWordMeansUnused)
{
    search2("DOG");
    EXPECT_EQ(ucnt, 1);
    lettercase = 0;
    search2("CAT");
    EXPECT_EQ(ulist(2), "cat");
}

TEST_F(SearchTest, BlankWordIsNeitherPlacedNorUnused)
{
    place("CAT", 5, 5, 1);
    for (const char* w : {"", "   "}) {
        search2(QString::fromLatin1(w));
        EXPECT_EQ(totalwords, 1);
        EXPECT_EQ(ucnt, 0);
    }
    currword = "  ";
    Searchwords(0);
    EXPECT_EQ(ucnt, 0);
    EXPECT_TRUE(view.unusedRows.isEmpty());
}

// The searches run inside a fill and tell the view nothing; the fill that called them tells
// it once when done (the typed word here), with the lists as the search left them.
TEST_F(SearchTest, SearchesTellTheViewNothingAndTheTypedWordTellsItOnce)
{
    place("CAT", 5, 5, 1);
    search2("TOP");
    EXPECT_EQ(totalwords, 2);
    search2("XYZ");
    EXPECT_EQ(ucnt, 1);
    currword = "PIG"; // crosses TOP's P; the retry then tries XYZ again
    Searchwords(0);
    EXPECT_EQ(totalwords, 3);
    currword = "QQQ";
    Searchwords(0);
    EXPECT_EQ(ucnt, 2);
    EXPECT_EQ(ulist(2), "QQQ");
    EXPECT_TRUE(view.changes.empty());
    EXPECT_EQ(view.repaints, 0);

    wcnt = 1;
    words(1) = "CAT";
    wcnt = 2;
    words(2) = "OPT"; // placed or not, one notice at the end
    Setwords();
    ASSERT_EQ(view.changes.size(), 1u);
    EXPECT_EQ(view.typed, 1);
    QStringList placed;
    for (Integer k = 1; k <= totalwords; ++k)
        placed << list(k);
    EXPECT_EQ(view.placedRows, placed);
    QStringList waiting;
    for (Integer k = 1; k <= ucnt; ++k)
        waiting << ulist(k);
    EXPECT_EQ(view.unusedRows, waiting);
    EXPECT_TRUE(waiting.startsWith("XYZ"));
    EXPECT_EQ(view.placedCaption, QStringLiteral("Wordlist  (%1)").arg(totalwords));
    EXPECT_EQ(view.unusedCaption, QStringLiteral("Unused (%1)").arg(ucnt));
}

TEST_F(SearchTest, FailureIsReportedWithTheSearchsCode)
{
    for (auto [search, code, arrow] : {std::tuple{&Searchwords2, "(4)", true}, std::tuple{&Searchwords, "(VP Code 3)", false}}) {
        restart();
        totalwords = 201; // entry 201 of the placed words does not exist
        currword = "CAT";
        platform::setWaitCursor();
        platform::Dialogs::script({platform::DialogAnswer::press("OK")});
        search(0);
        ASSERT_EQ(platform::Dialogs::asked().size(), 1u) << code;
        EXPECT_EQ(platform::Dialogs::asked()[0].message, "Puzzle Error");
        EXPECT_TRUE(platform::Dialogs::asked()[0].explanation.endsWith(QStringLiteral("REGENERATE button.") + code))
            << platform::Dialogs::asked()[0].explanation;
        EXPECT_EQ(platform::currentCursor() == platform::CursorShape::Arrow, arrow) << code;
        platform::setArrowCursor();
        platform::Dialogs::clear();
    }
}

// ---- retry of unused words ----

TEST_F(SearchTest, RetryWithoutUnusedWordsTouchesNothing)
{
    place("CAT", 5, 5, 1);
    view.placedCaption = "untouched";
    view.unusedCaption = "untouched";
    view.unusedRows << "stale row";
    tryunusedwords();
    EXPECT_EQ(view.placedCaption, "untouched");
    EXPECT_EQ(view.unusedCaption, "untouched");
    EXPECT_EQ(view.unusedRows, QStringList{"stale row"});
    EXPECT_EQ(view.placedRows, QStringList{"CAT"});
}

TEST_F(SearchTest, RetryIsOnePassAndSkipsTheWordThatMovesUp)
{
    place("CAT", 5, 5, 1);
    place("DOG", 15, 5, 1);
    unused({"GNU", "ACE"}); // both fit now
    tryunusedwords();
    EXPECT_EQ(totalwords, 3);
    EXPECT_EQ(list(3), "GNU");
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "ACE");
    EXPECT_TRUE(ulist(2).isEmpty());
    EXPECT_EQ(view.unusedRows, QStringList{"ACE"});
    EXPECT_EQ(view.unusedCaption, "Unused (1)");
    EXPECT_EQ(view.placedCaption, "Wordlist (3)     ");
    ASSERT_EQ(view.placedRows.size(), 3);
    EXPECT_EQ(view.placedRows[2], "GNU");
    EXPECT_EQ(currword, "GNU"); // ACE moved up into the slot already passed: not tried
}

TEST_F(SearchTest, RetryDoesNotGoBackForAnEarlierWord)
{
    place("CAT", 5, 5, 1);
    unused({"PIG", "TOP"}); // PIG can only cross TOP
    tryunusedwords();
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "TOP");
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "PIG");
    EXPECT_EQ(currword, "TOP"); // the last word tried
    tryunusedwords();
    EXPECT_EQ(totalwords, 3);
    EXPECT_EQ(list(3), "PIG");
    EXPECT_EQ(ucnt, 0);
}

TEST_F(SearchTest, RetriedWordTakesItsOwnClueOrNone)
{
    place("CAT", 5, 5, 1);
    wcnt = 3;
    words(1) = "CAT";
    clues(1) = "feline";
    words(2) = "TOP";
    clues(2) = "first";
    words(3) = "TOP";
    clues(3) = "second";
    lettercase = 0; // the unused list holds lower case; the word list upper case
    unused({"top"});
    currentclue = "stale";
    tryunusedwords();
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(clist(2), "first");

    restart();
    place("CAT", 5, 5, 1);
    unused({"TOP"}); // in no entry of the word list
    currentclue = "stale";
    tryunusedwords();
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(clist(2), "");
}

// A word that finds no place leaves `pdir` as the oldest placed word offering it a start
// inside the grid set it; when that word is gone and another stands at its entry, the
// answer comes from the words as they are now.
TEST_F(SearchTest, RetryLeavesTheDirectionOfTheWordsAsTheyAreNow)
{
    place("DOG", 22, 9, 2);
    place("QUIZ", 25, 5, 1); // on the last column
    letter(23, 5) = "K"; // before the one start of QQ that ends inside the grid
    unused({"AGE", "QQ"}); // AGE crosses DOG only once QUIZ is gone
    tryunusedwords();
    ASSERT_EQ(totalwords, 2);
    ASSERT_EQ(ucnt, 2);
    EXPECT_EQ(pdir, 2); // QQ across QUIZ, refused

    moveold(2); // QUIZ out; AGE takes entry 2, Down through the G; QQ moved up, not tried
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "AGE");
    EXPECT_EQ(listd(2), 1);
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(pdir, 1);

    tryunusedwords(); // QQ shares no letter with DOG or AGE: no candidate sets pdir
    EXPECT_EQ(currword, "QQ");
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(pdir, 1);
}

TEST_F(SearchTest, RetryStoresTheResumePointLikeTheSearch)
{
    place("CAT", 5, 5, 1);
    unused({"TOP"});
    tryunusedwords();
    EXPECT_EQ(relnum, 1);
    EXPECT_EQ(renlet, 1); // letter T of TOP
    EXPECT_EQ(reolet, 4); // on position 3 of CAT, plus one
}

TEST_F(SearchTest, RetryTakesOutTheFirstEqualEntry)
{
    place("CAT", 5, 5, 1);
    unused({"TOP", "top"});
    tryunusedwords();
    EXPECT_EQ(totalwords, 2);
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "top");
}

TEST_F(SearchTest, RetriedWordGoesIntoTheGridInTheCrosswordsCase)
{
    lettercase = 0;
    place("cat", 5, 5, 1);
    unused({"top"});
    tryunusedwords();
    EXPECT_EQ(letter(6, 7), "o");
    EXPECT_EQ(list(2), "top");
}

} // namespace

namespace {

// The searches ask the quick answer first and run the fit test only where it says yes, so
// it must never refuse what the fit test accepts (nor accept what it refuses).
TEST_F(SearchTest, QuickAnswerAgreesWithTheFitTest)
{
    platform::random().seed(11);
    auto pick = [](int n) { return static_cast<int>(platform::random().Number() * n); };
    const QString cellTexts[] = {"A", "B", "a", "b", "~", "AB"};
    int fits = 0;
    for (int round = 0; round < 400; ++round) {
        letter.fill(QString());
        grid.fill(0);
        xzone = 5 + pick(21);
        yzone = 5 + pick(16);
        applyshape = pick(4) == 0 ? 1 : 0;
        for (int c = 1; c <= xzone; ++c)
            for (int r = 1; r <= yzone; ++r) {
                if (pick(4) == 0)
                    letter(c, r) = cellTexts[pick(6)];
                grid(c, r) = pick(8) == 0 ? 1 : 2;
            }
        for (int t = 0; t < 50; ++t) {
            QString w;
            for (int k = 0, L = 1 + pick(6); k < L; ++k)
                w += QChar(pick(2) ? 'A' : 'B');
            currword = w;
            const Integer dir = 1 + pick(2);
            const Integer x = 1 + pick(static_cast<int>(xzone)), y = 1 + pick(static_cast<int>(yzone));
            pdir = dir;
            const bool quick = fillcore::QuickFit(x, y, dir);
            check = 0;
            checkfit(x, y);
            ASSERT_EQ(quick, check == 1) << w << " at " << x << "," << y << " dir " << dir << " round " << round;
            fits += quick;
        }
    }
    EXPECT_GT(fits, 100); // both answers were seen often
}

} // namespace
