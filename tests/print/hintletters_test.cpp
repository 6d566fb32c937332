// Hint strings count letters, not UTF-16 units: an anagram keeps an accent on its letter and
// an emoji whole, and the missing-letters form hides whole letters.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/random.h"
#include "print/hintstrings.h"
#include "text/letters.h"

#include <algorithm>

namespace {

using namespace Globals;

// A combining mark is a UTF-16 unit of its own, so an accented letter spelled this way takes two
// units but counts as one letter.
const QString kAcute = QString(QChar(0x0301));
const QString kDiaeresis = QString(QChar(0x0308));
// Outside the basic plane, so the string holds it as a surrogate pair: size 2, one letter.
const QString kGrin = QString::fromUcs4(U"\U0001F600");
const QString kCafeDecomposed = QStringLiteral("CAFE") + kAcute;
const QString kNaiveDecomposed = QStringLiteral("NAI") + kDiaeresis + QStringLiteral("VE");
const QString kEmoji = QStringLiteral("SUN") + kGrin;
const QString kStrasse = QStringLiteral("STRA") + QChar(0x00DF) + QStringLiteral("E");

// Sorting whole letters drops their order but not their make-up: two hints compare equal only if
// they hold the same letters equally often, each with its own marks.
QStringList sortedUnits(const QString& s)
{
    QStringList u = Letters::letterUnits(s);
    std::sort(u.begin(), u.end());
    return u;
}

// No half of a surrogate pair, and every accent on the letter it belongs to.
void expectWholeLetters(const QString& hint, const QString& word)
{
    // Both directions are checked, since a split pair can leave a high half without its low one or
    // a low half without its high one.
    for (qsizetype i = 0; i < hint.size(); ++i) {
        const QChar c = hint.at(i);
        if (c.isHighSurrogate()) {
            EXPECT_TRUE(i + 1 < hint.size() && hint.at(i + 1).isLowSurrogate()) << hint.toStdString();
        }
        if (c.isLowSurrogate()) {
            EXPECT_TRUE(i > 0 && hint.at(i - 1).isHighSurrogate()) << hint.toStdString();
        }
    }
    // The accent is looked for on E alone, so a word passed in with an acute must carry it there.
    if (word.contains(kAcute)) {
        EXPECT_TRUE(hint.contains(QStringLiteral("E") + kAcute)) << hint.toStdString();
    }
    if (word.contains(kDiaeresis)) {
        EXPECT_TRUE(hint.contains(QStringLiteral("I") + kDiaeresis)) << hint.toStdString();
    }
}

class HintLetters : public vpxtest::ProgramTest {};

TEST_F(HintLetters, AnagramsShuffleWholeLetters)
{
    for (const QString& word : {kCafeDecomposed, kNaiveDecomposed, kEmoji, kGrin + QStringLiteral("AB") + kGrin, kStrasse}) {
        for (int seed = 1; seed <= 40; ++seed) {
            platform::random().seed(static_cast<std::uint64_t>(seed));
            const QString hint = PrintHints::scrambled(word);
            SCOPED_TRACE(hint.toStdString());
            // Holds for every seed because each word has at least two different letters, so
            // another order exists.
            EXPECT_NE(hint, word);
            EXPECT_EQ(sortedUnits(hint), sortedUnits(word));
            expectWholeLetters(hint, word);
        }
    }
}

TEST_F(HintLetters, MissingLettersHideWholeLetters)
{
    // The emoji is letter 1, A is letter 2 and hidden, B is letter 3. Counted in units, A would be
    // third and stay.
    EXPECT_EQ(PrintHints::missingLetters(kGrin + QStringLiteral("AB")), kGrin + QStringLiteral("__B"));
    EXPECT_EQ(PrintHints::missingLetters(QStringLiteral("AB") + kGrin), QStringLiteral("A__") + kGrin);
    // The accented E is letter 4, so its mark goes with it and none is left behind on the
    // underscores.
    EXPECT_EQ(PrintHints::missingLetters(kCafeDecomposed), QStringLiteral("C__F__"));
    EXPECT_EQ(PrintHints::missingLetters(QStringLiteral("CAFE") + kAcute + QStringLiteral("S")),
              QStringLiteral("C__F__S"));
    EXPECT_EQ(PrintHints::missingLetters(QStringLiteral("NAI") + kDiaeresis), QStringLiteral("N__I") + kDiaeresis);
}

// The hints the word lists and the jumbles print go through the same letters.
TEST_F(HintLetters, ListAndJumbleHintsKeepLettersWhole)
{
    platform::random().seed(5);
    // Emptied first, so that a hint left from earlier cannot pass for a new one.
    for (Integer i = 0; i <= 200; ++i)
        anagram(i).clear();
    ftotalwords = 2;
    flist(1) = kNaiveDecomposed;
    flist(2) = kEmoji;
    wordlisttype = 2;
    MainWindow1::instance().Scramble(wordlisttype);
    expectWholeLetters(anagram(1), flist(1));
    expectWholeLetters(anagram(2), flist(2));
    EXPECT_EQ(sortedUnits(anagram(2)), sortedUnits(kEmoji));

    // Two letters in the secret word call for two jumble words; ftotalwords stays at 2, as an
    // empty list would leave the hints unwritten.
    Jumbleword = QStringLiteral("CA");
    Jword(1) = kCafeDecomposed;
    Jword(2) = kEmoji;
    wordlisttype = 5;
    MainWindow1::instance().Scramble(wordlisttype);
    expectWholeLetters(anagram(1), kCafeDecomposed);
    EXPECT_EQ(sortedUnits(anagram(1)), sortedUnits(kCafeDecomposed));
    expectWholeLetters(anagram(2), kEmoji);
}

} // namespace
