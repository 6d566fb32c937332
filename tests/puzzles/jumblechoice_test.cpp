// The jumble word choice that the print dialogs' check and the pages share: which word
// supplies which letter at which position, and when a secret word is accepted.
#include "puzzles/jumblechoice.h"

#include "common/testing.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "puzzles/jumble_fixture.h"

namespace {

using namespace Globals;

class JumbleChoiceTest : public vpxtest::ProgramTest {};

QStringList entries()
{
    QStringList out;
    for (Integer i = 1; i <= Jword.ubound(); ++i)
        if (!Jword(i).isEmpty())
            out << Jword(i) + QStringLiteral("/") + QString::number(jpos(i));
    return out;
}

TEST_F(JumbleChoiceTest, FirstFitFromTheCountSuppliedSoFar)
{
    struct Case {
        QStringList list;
        QString secret;
        bool accepted;
        QStringList entries;
    };
    const Case cases[] = {
        // For the T the scan starts at index 2: CUP has no T and ACT is the secret word.
        {{"TAP", "CUP", "ACT"}, "ACT", false, {"TAP/2", "CUP/1"}},
        {{"CUP", "TAP", "ACT"}, "ACT", true, {"TAP/2", "CUP/1", "TAP/1"}},
        // The second O would take BOOK at 2 again, which BOOK already supplies.
        {{"DOG", "GOD", "COD"}, "COD", false, {"DOG/2", "DOG/1"}},
        {{"BOOK", "ZOO"}, "ZOO", false, {"BOOK/2"}},
        {{"CAT", "TACO", "ACE"}, "CAT", true, {"TACO/3", "TACO/2", "TACO/1"}},
        // The B is searched from index 2 on, although BA holds one.
        {{"BA", "CA", "DA"}, "AAB", false, {"BA/2", "CA/2"}},
        {{"ROBOT", "MOON"}, "BOOK", false, {"ROBOT/3", "ROBOT/2", "MOON/2"}},
        // Letter case is ignored; the words stay as stored.
        {{"cup", "TAP", "Act"}, "Act", true, {"TAP/2", "cup/1", "TAP/1"}},
        {{"TAP", "CUP"}, "", true, {}},
        {{"ACT"}, "ACT", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secret + QStringLiteral(" over ") + c.list.join(','));
        jumbletest::list(c.list, c.secret);
        EXPECT_EQ(JumbleChoice::accepted(), c.accepted);
        EXPECT_EQ(entries(), c.entries);
        // The tables are sized from the secret word, unfilled entries "" and 0.
        EXPECT_EQ(Jword.ubound(), c.secret.size());
        EXPECT_EQ(jpos.ubound(), c.secret.size());
    }
}

TEST_F(JumbleChoiceTest, SecretWordsLongerThanThirtyLetters)
{
    QStringList words{"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    QString secret;
    for (int i = 0; i < 40; ++i) {
        words << QStringLiteral("X") + QChar(u'A' + i % 26) + QString::number(i);
        secret += QChar(u'A' + i % 26);
    }
    jumbletest::list(words, secret);
    EXPECT_EQ(JumbleChoice::choose(true), 40);
    EXPECT_EQ(Jword.ubound(), 40);
    EXPECT_GE(jclues.ubound(), 40);
    EXPECT_EQ(jclues(40), QStringLiteral("No clue available"));
}

TEST_F(JumbleChoiceTest, PageChoiceTakesEachWordsOwnClue)
{
    platform::Graphics g(612, 792);
    jumbletest::list({"TOE", "OAT", "EGG"}, "TOE", {"Foot digit", "Grain", ""});
    MainWindow1::instance().Jumble(g);
    EXPECT_EQ(entries(), (QStringList{"OAT/3", "OAT/1", "EGG/1"}));
    EXPECT_EQ(jclues(1), QStringLiteral("Grain"));
    EXPECT_EQ(jclues(3), QStringLiteral("No clue available"));
    // A second grid that left a word out moved the words; each keeps its input clue.
    fwords(1) = QStringLiteral("TOE");
    fwords(2) = QStringLiteral("AXE");
    fwords(3) = QStringLiteral("OAT");
    fclues(3) = QStringLiteral("Grain");
    fclues(2) = QStringLiteral("Tool");
    fwcnt = 3;
    flist(2) = QStringLiteral("OAT");
    flist(3).clear();
    ftotalwords = 2;
    Jumbleword = QStringLiteral("A");
    JumbleChoice::choose(true);
    EXPECT_EQ(jclues(1), QStringLiteral("Grain"));
    // An empty secret word leaves the last choice as it was.
    Jumbleword.clear();
    MainWindow1::instance().Jumble(g);
    EXPECT_EQ(Jword.ubound(), 1);
}

} // namespace
