// Hint strings: anagrams and missing letters of the crossword's words (ScrambleCross), of the
// second word list and of the jumble words (Scramble).
#include "common/testing.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"
#include "print/hintstrings.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

using namespace Globals;

QString sortedLetters(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

class Hints : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::random().seed(20261217);
        for (Integer i = 0; i <= 200; ++i)
            anagram(i) = QStringLiteral("old");
    }
};

TEST_F(Hints, MissingLettersHideEveryEvenPosition)
{
    const std::pair<const char*, const char*> cases[] = {
        {"CROSSWORD", "C__O__S__O__D"}, {"PUZZLE", "P__Z__L__"}, {"AT", "A__"}, {"CAT", "C__T"},
        {"A", "A"},                     {"", ""},                 {"cat", "c__t"},
        // Any length: no fixed letter buffer.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZAB", "A__C__E__G__I__K__M__O__Q__S__U__W__Y__A__"},
    };
    for (const auto& [word, hint] : cases)
        EXPECT_EQ(PrintHints::missingLetters(QString::fromUtf8(word)), QString::fromUtf8(hint)) << word;
}

TEST_F(Hints, ScrambledIsAPermutationOfAnyLength)
{
    for (const char* w : {"LETTER", "A", "", "aaaa", "ICE-CREAM", "SUPERCALIFRAGILISTICEXPIALIDOCIOUSNESS"}) {
        const QString word = QString::fromUtf8(w);
        const QString s = PrintHints::scrambled(word);
        EXPECT_EQ(sortedLetters(s), sortedLetters(word)) << w;
    }
}

TEST_F(Hints, ScrambledOrdersAreUniformAndNeverTheWord)
{
    // 6000 anagrams of ABC: each of the five orders other than ABC about 1200 times. Five
    // standard deviations (about 5 x 31) would be a broken draw, not bad luck.
    std::map<QString, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[PrintHints::scrambled(QStringLiteral("ABC"))];
    EXPECT_EQ(seen.count(QStringLiteral("ABC")), 0u);
    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 1040) << order;
        EXPECT_LT(count, 1360) << order;
    }
}

TEST_F(Hints, AnAnagramNeverGivesTheAnswerAway)
{
    // Every word of a list with two or more different letters, over several seeds: short
    // words (half of AT's orders are AT), repeated letters (SEED, NOON) and mixed case. A word
    // of one letter, repeated or not, can only be itself.
    const QStringList list = {"SEED", "AT",  "TO",     "NOON", "EEL",   "ABBA",     "AAB",   "CAT",
                              "ICE-CREAM", "Aa", "STRESSES", "MISSISSIPPI", "OX", "BOOKKEEPER", "ZZZZZZZZZZZZZZZZZZZZZZZZY"};
    for (std::uint64_t seed : {1u, 2u, 3u, 42u, 20261217u}) {
        platform::random().seed(seed);
        for (int round = 0; round < 50; ++round)
            for (const QString& w : list) {
                const QString a = PrintHints::scrambled(w);
                EXPECT_NE(a, w) << "seed " << seed;
                EXPECT_EQ(sortedLetters(a), sortedLetters(w)) << w.toStdString();
            }
    }
    for (const char* same : {"", "A", "EE", "ZZZZ"})
        EXPECT_EQ(PrintHints::scrambled(QString::fromLatin1(same)), QString::fromLatin1(same));

    // The crossword's clue hints keep to it too.
    printtest::layWords(5, 5, {{"SEED", 1, 1, 2}, {"AT", 1, 3, 2}, {"EE", 1, 5, 2}});
    wordlisttype = 2;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::random().seed(seed);
        MainWindow1::instance().ScrambleCross(wordlisttype);
        EXPECT_NE(anagram(1), QStringLiteral("SEED")) << seed;
        EXPECT_EQ(anagram(2), QStringLiteral("TA")) << seed;
        EXPECT_EQ(anagram(3), QStringLiteral("EE")) << seed;
    }
}

TEST_F(Hints, ScrambleCrossFillsTheCrosswordsHintsByWordIndex)
{
    printtest::layFiveByFive(); // CAT, COW, TOE, WOE
    wordlisttype = 3;
    MainWindow1::instance().ScrambleCross(wordlisttype);
    EXPECT_EQ(anagram(1), QStringLiteral("C__T"));
    EXPECT_EQ(anagram(2), QStringLiteral("C__W"));
    EXPECT_EQ(anagram(3), QStringLiteral("T__E"));
    EXPECT_EQ(anagram(4), QStringLiteral("W__E"));
    EXPECT_EQ(anagram(0), QStringLiteral("old"));
    EXPECT_EQ(anagram(5), QStringLiteral("old"));

    // Anagrams: permutations of their answers, repeatable under one seed.
    wordlisttype = 2;
    platform::random().seed(7);
    MainWindow1::instance().ScrambleCross(wordlisttype);
    QStringList first;
    for (Integer i = 1; i <= 4; ++i) {
        EXPECT_EQ(sortedLetters(anagram(i)), sortedLetters(list(i))) << i;
        first << anagram(i);
    }
    EXPECT_EQ(anagram(5), QStringLiteral("old"));
    platform::random().seed(7);
    MainWindow1::instance().ScrambleCross(wordlisttype);
    for (Integer i = 1; i <= 4; ++i)
        EXPECT_EQ(anagram(i), first.at(i - 1));

    // Other clue styles have no hint strings of their own.
    for (Integer type : {1, 4, 5}) {
        anagram(1) = QStringLiteral("kept");
        wordlisttype = type;
        MainWindow1::instance().ScrambleCross(wordlisttype);
        EXPECT_EQ(anagram(1), QStringLiteral("kept")) << type;
    }
}

TEST_F(Hints, ScrambleWorksOnTheSecondListAndTheJumbleWords)
{
    ftotalwords = 2;
    flist(1) = QStringLiteral("PUZZLE");
    flist(2) = QStringLiteral("owl");
    printtest::layWords(5, 5, {{"CAT", 1, 1, 2}}); // the crossword is not the source
    wordlisttype = 3;
    MainWindow1::instance().Scramble(wordlisttype);
    EXPECT_EQ(anagram(1), QStringLiteral("P__Z__L__"));
    EXPECT_EQ(anagram(2), QStringLiteral("o__l"));
    EXPECT_EQ(anagram(3), QStringLiteral("old"));

    wordlisttype = 2;
    MainWindow1::instance().Scramble(wordlisttype);
    EXPECT_EQ(sortedLetters(anagram(1)), sortedLetters(QStringLiteral("PUZZLE")));
    EXPECT_EQ(sortedLetters(anagram(2)), sortedLetters(QStringLiteral("owl")));

    // Jumble mode: secret word CAT, all three letters from TACO; entries past it emptied up to
    // the list's length.
    ftotalwords = 4;
    Jumbleword = QStringLiteral("CAT");
    for (Integer i = 1; i <= 3; ++i)
        Jword(i) = QStringLiteral("TACO");
    anagram(4) = QStringLiteral("stale");
    wordlisttype = 5;
    MainWindow1::instance().Scramble(wordlisttype);
    for (Integer i = 1; i <= 3; ++i)
        EXPECT_EQ(sortedLetters(anagram(i)), sortedLetters(QStringLiteral("TACO"))) << i;
    EXPECT_EQ(anagram(4), QString());
    EXPECT_EQ(anagram(5), QStringLiteral("old"));

    // An empty secret word builds nothing and leaves the list's entries empty.
    Jumbleword.clear();
    MainWindow1::instance().Scramble(wordlisttype);
    for (Integer i = 1; i <= 4; ++i)
        EXPECT_EQ(anagram(i), QString()) << i;

    // Modes without hint strings, and an empty list, write nothing.
    anagram(1) = QStringLiteral("kept");
    for (Integer type : {1, 4}) {
        wordlisttype = type;
        MainWindow1::instance().Scramble(wordlisttype);
        EXPECT_EQ(anagram(1), QStringLiteral("kept")) << type;
    }
    ftotalwords = 0;
    for (Integer type : {2, 3, 5}) {
        wordlisttype = type;
        MainWindow1::instance().Scramble(wordlisttype);
        EXPECT_EQ(anagram(1), QStringLiteral("kept")) << type;
    }
}

} // namespace
