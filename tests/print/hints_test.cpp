// Hint strings: anagrams and missing letters of the crossword's words (ScrambleCross), of the
// second word list and of the jumble words (Scramble).
#include "common/testing.h"
#include "print/crossword_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"
#include "print/hintstrings.h"

#include <algorithm>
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

TEST_F(Hints, ScrambledOrdersAreUniform)
{
    // 6000 anagrams of ABC: each of the six orders about 1000 times. Five standard deviations
    // (about 5 x 29) would be a broken draw, not bad luck.
    std::map<QString, int> seen;
    for (int i = 0; i < 6000; ++i)
        ++seen[PrintHints::scrambled(QStringLiteral("ABC"))];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 850) << order;
        EXPECT_LT(count, 1150) << order;
    }
}

TEST_F(Hints, ScrambleCrossFillsTheCrosswordsHintsByWordIndex)
{
    printtest::layFiveByFive(); // CAT, COW, TOE, WOE
    wordlisttype = 3;
    MainWindow1::instance().ScrambleCross();
    EXPECT_EQ(anagram(1), QStringLiteral("C__T"));
    EXPECT_EQ(anagram(2), QStringLiteral("C__W"));
    EXPECT_EQ(anagram(3), QStringLiteral("T__E"));
    EXPECT_EQ(anagram(4), QStringLiteral("W__E"));
    EXPECT_EQ(anagram(0), QStringLiteral("old"));
    EXPECT_EQ(anagram(5), QStringLiteral("old"));

    // Anagrams: permutations of their answers, repeatable under one seed.
    wordlisttype = 2;
    platform::random().seed(7);
    MainWindow1::instance().ScrambleCross();
    QStringList first;
    for (Integer i = 1; i <= 4; ++i) {
        EXPECT_EQ(sortedLetters(anagram(i)), sortedLetters(list(i))) << i;
        first << anagram(i);
    }
    EXPECT_EQ(anagram(5), QStringLiteral("old"));
    platform::random().seed(7);
    MainWindow1::instance().ScrambleCross();
    for (Integer i = 1; i <= 4; ++i)
        EXPECT_EQ(anagram(i), first.at(i - 1));

    // Other clue styles have no hint strings of their own.
    for (Integer type : {1, 4, 5}) {
        anagram(1) = QStringLiteral("kept");
        wordlisttype = type;
        MainWindow1::instance().ScrambleCross();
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
    MainWindow1::instance().Scramble();
    EXPECT_EQ(anagram(1), QStringLiteral("P__Z__L__"));
    EXPECT_EQ(anagram(2), QStringLiteral("o__l"));
    EXPECT_EQ(anagram(3), QStringLiteral("old"));

    wordlisttype = 2;
    MainWindow1::instance().Scramble();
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
    MainWindow1::instance().Scramble();
    for (Integer i = 1; i <= 3; ++i)
        EXPECT_EQ(sortedLetters(anagram(i)), sortedLetters(QStringLiteral("TACO"))) << i;
    EXPECT_EQ(anagram(4), QString());
    EXPECT_EQ(anagram(5), QStringLiteral("old"));

    // An empty secret word builds nothing and leaves the list's entries empty.
    Jumbleword.clear();
    MainWindow1::instance().Scramble();
    for (Integer i = 1; i <= 4; ++i)
        EXPECT_EQ(anagram(i), QString()) << i;

    // Modes without hint strings, and an empty list, write nothing.
    anagram(1) = QStringLiteral("kept");
    for (Integer type : {1, 4}) {
        wordlisttype = type;
        MainWindow1::instance().Scramble();
        EXPECT_EQ(anagram(1), QStringLiteral("kept")) << type;
    }
    ftotalwords = 0;
    for (Integer type : {2, 3, 5}) {
        wordlisttype = type;
        MainWindow1::instance().Scramble();
        EXPECT_EQ(anagram(1), QStringLiteral("kept")) << type;
    }
}

} // namespace
