// Word lists with decomposed accents and emoji, read from a file and printed: every letter
// of the find-a-word grid and of the word scramble's blanks is one character.
#include "puzzles/jumble_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <QFile>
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

bool oneCharacter(const QString& s) { return s.size() == 1 && !s.at(0).isSurrogate() && !s.at(0).isMark(); }

class LetterPages : public jumbletest::PageTest {
protected:
    void load(Integer type)
    {
        ASSERT_TRUE(tmp.isValid());
        jumbletest::list({}, QString());
        worksheet = type;
        fxzone = fyzone = 15;
        direction = 2;
        platform::random().seed(3);
        const QString path = tmp.filePath(QStringLiteral("list.txt"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kList.toUtf8());
        f.close();
        Dialogs::script(DialogAnswer::file(path));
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
    w.DrawStandardSol(*page, page->g(), 0);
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
    w.DrawWordScrambleSol(*page, page->g());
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

} // namespace
