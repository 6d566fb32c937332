// Word lists with decomposed accents and emoji, read from a file and printed: every letter
// of the find-a-word grid and of the word scramble's blanks is one character.
#include "puzzles/jumble_fixture.h"
#include "common/statedescription.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "text/letters.h"
#include "wordlists/letters_fixture.h"

#include <QTemporaryDir>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;
using platform::GraphicsOp;

const QString kCafe = QStringLiteral("CAF") + QChar(0x00C9);
const QString kNaive = QStringLiteral("NA") + QChar(0x00CF) + QStringLiteral("VE");
// CAFÉ and NAÏVE decomposed, a word with an emoji, TEA.
const QString kList = QStringLiteral("cafe") + QChar(0x0301) + QStringLiteral("\nnai") + QChar(0x0308)
                      + QStringLiteral("ve\nsun") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\ntea\n");

const QString kSharpS = QString(QChar(0x00DF));
const QString kGrin = QString::fromUcs4(U"\U0001F600");

bool oneCharacter(const QString& s) { return s.size() == 1 && !s.at(0).isSurrogate() && !s.at(0).isMark(); }
// One letter as a blank holds it: one character, or one surrogate pair whole.
bool oneLetter(const QString& s)
{
    return oneCharacter(s) || (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate());
}

// The texts drawn at x >= `fromX` and y >= `fromY`, joined row by row.
QStringList rowsOfTexts(const printtest::Sheet& sheet, double fromX, double fromY)
{
    QStringList rows;
    int lastY = -1;
    for (const GraphicsOp& op : printtest::texts(sheet)) {
        if (op.x < fromX || op.y < fromY)
            continue;
        if (op.y != lastY)
            rows << QString();
        lastY = static_cast<int>(op.y);
        rows.last() += op.text;
    }
    return rows;
}

QStringList allTexts(const printtest::Sheet& sheet)
{
    QStringList out;
    for (const GraphicsOp& op : printtest::texts(sheet))
        out << op.text;
    return out;
}

class LetterPages : public jumbletest::PageTest {
protected:
    void load(Integer type, const QString& text = kList)
    {
        ASSERT_TRUE(tmp.isValid());
        jumbletest::list({}, QString());
        worksheet = type;
        fxzone = fyzone = 15;
        direction = 2;
        platform::random().seed(3);
        const QString path = letterstest::writeText(tmp, QStringLiteral("list.txt"), text);
        ASSERT_FALSE(path.isEmpty());
        Dialogs::script(DialogAnswer::file(path));
        // The word with the emoji is a line not read, and said so.
        if (text.contains(kGrin))
            Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
        ASSERT_EQ(w.LoadFlist(), path);
    }
    MainWindow1& w = MainWindow1::instance();
    QTemporaryDir tmp;
};

TEST_F(LetterPages, FindAWordCellsAreOneCharacterEach)
{
    load(5);
    EXPECT_EQ(ftotalwords, 3);
    page->g().clearOps();
    w.DrawStandardSol(*page, page->g(), 0, vpxtest::stateDescription(5));
    int letters = 0;
    for (const GraphicsOp& op : printtest::texts(ops())) {
        EXPECT_TRUE(oneCharacter(op.text)) << op.text.toStdString();
        ++letters;
    }
    int cells = 0;
    for (Integer x = 1; x <= fxzone; ++x)
        for (Integer y = 1; y <= fyzone; ++y)
            cells += fletter(x, y).isEmpty() ? 0 : 1;
    EXPECT_EQ(letters, cells);
    EXPECT_GE(cells, 6); // 12 letters, some of them shared by crossing words
    QString all;
    for (const GraphicsOp& op : printtest::texts(ops()))
        all += op.text;
    EXPECT_TRUE(all.contains(QChar(0x00C9)));
    EXPECT_TRUE(all.contains(QChar(0x00CF)));
}

TEST_F(LetterPages, WordScrambleBlanksHoldOneCharacterEach)
{
    load(15);
    ASSERT_EQ(ftotalwords, 3);
    page->g().clearOps();
    w.DrawWordScrambleSol(*page, page->g(), vpxtest::stateDescription(15));
    // The rows' blanks from y 120 on: CAFÉ, NAÏVE, TEA in list order, one letter a blank.
    QStringList rows;
    int lastY = -1;
    for (const GraphicsOp& op : printtest::texts(ops())) {
        if (op.x < 280 || op.y < 110)
            continue;
        EXPECT_TRUE(oneCharacter(op.text)) << op.text.toStdString();
        if (op.y != lastY)
            rows << QString();
        lastY = static_cast<int>(op.y);
        rows.last() += op.text;
    }
    EXPECT_EQ(rows, (QStringList{kCafe, kNaive, "TEA"}));
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Line).size(), 12u);
}

// STRAßE has six cells in the grid; the word lists under the grid, cased a character at a
// time, show the same six letters in either letter case.
TEST_F(LetterPages, SharpSIsOneLetterInTheGridAndInBothWordLists)
{
    load(5, QStringLiteral("stra") + kSharpS + QStringLiteral("e\ntea\nowl\n"));
    ASSERT_EQ(ftotalwords, 3);
    const QString upper = QStringLiteral("STRA") + kSharpS + QStringLiteral("E");
    const QString lower = QStringLiteral("stra") + kSharpS + QStringLiteral("e");
    ASSERT_TRUE(Letters::letterUnits(upper).size() == 6);
    wordlisttype = 1;
    for (Integer lettercase : {1, 0}) {
        SCOPED_TRACE(lettercase);
        flettercase = lettercase;
        const QString word = lettercase == 1 ? upper : lower;
        page->g().clearOps();
        w.DrawStandardSol(*page, page->g(), 0, vpxtest::stateDescription(5));
        QString cells;
        for (const GraphicsOp& op : printtest::texts(ops())) {
            EXPECT_TRUE(oneCharacter(op.text)) << op.text.toStdString();
            cells += op.text;
        }
        EXPECT_EQ(cells.count(kSharpS), 1);
        page->g().clearOps();
        page->CurrentLine = 500;
        w.WordlistF(*page, vpxtest::stateDescription(5));
        EXPECT_TRUE(allTexts(ops()).contains(word)) << allTexts(ops()).join('|').toStdString();
        page->g().clearOps();
        w.WordlistFSol(*page, 0, vpxtest::stateDescription());
        EXPECT_TRUE(allTexts(ops()).contains(word)) << allTexts(ops()).join('|').toStdString();
    }
}

// Words taken by Use Current from an older puzzle file were never read through the list
// readers: an accent saved apart from its letter, a character beyond the BMP and ß each stay
// one letter in one blank, on both sheets of the word scramble.
TEST_F(LetterPages, WordScrambleBlanksOfOlderWordsHoldOneLetterEach)
{
    const QString strasse = QStringLiteral("stra") + kSharpS + QStringLiteral("e");
    jumbletest::list({strasse, QStringLiteral("cafe") + QChar(0x0301), QStringLiteral("sun") + kGrin, "tea"}, QString());
    worksheet = 15;
    hints = 0;
    const QStringList expected{QStringLiteral("STRA") + kSharpS + QStringLiteral("E"), kCafe,
                               QStringLiteral("SUN") + kGrin, "TEA"};
    page->g().clearOps();
    w.DrawWordScrambleSol(*page, page->g(), vpxtest::stateDescription(15));
    for (const GraphicsOp& op : printtest::texts(ops()))
        if (op.x >= 280 && op.y >= 110) {
            EXPECT_TRUE(oneLetter(op.text)) << op.text.toStdString();
        }
    EXPECT_EQ(rowsOfTexts(ops(), 280, 110), expected);
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Line).size(), 17u);

    // The puzzle sheet draws as many blanks, and the first-letter hint gives whole letters.
    jumbletest::list({QStringLiteral("e") + QChar(0x0301) + QStringLiteral("te"), QStringLiteral("sun") + kGrin}, QString());
    hints = 1;
    page->g().clearOps();
    page->CurrentLine = 150;
    w.DrawWordScramble(*page, page->g(), 0, vpxtest::stateDescription(15));
    EXPECT_EQ(printtest::ofKind(ops(), GraphicsOp::Line).size(), 7u);
    EXPECT_EQ(rowsOfTexts(ops(), 280, 0), (QStringList{QString(QChar(0x00C9)), "S"}));
}

// The word match key writes its words in the page's case a character at a time.
TEST_F(LetterPages, WordMatchKeepsSharpSInItsWords)
{
    jumbletest::list({QStringLiteral("stra") + kSharpS + QStringLiteral("e"), "tea"}, QString(),
                     {"a way", "a drink"});
    worksheet = 11;
    w.DrawWordmatch(*page, page->g(), vpxtest::stateDescription(11));
    page->g().clearOps();
    w.DrawWordmatchSol(*page, page->g(), vpxtest::stateDescription(11));
    const QStringList drawn = allTexts(ops());
    EXPECT_TRUE(drawn.join(' ').contains(QStringLiteral("STRA") + kSharpS + QStringLiteral("E"))) << drawn.join('|').toStdString();
    EXPECT_FALSE(drawn.join(' ').contains(QStringLiteral("STRASSE")));
}

} // namespace
