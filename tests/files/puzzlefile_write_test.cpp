// The current layout as written, line by line, and read back to the same puzzle.
#include "files_helpers.h"

#include "files/puzzlefile.h"
#include "files/puzzlefilereader.h"
#include "files/puzzlefilewriter.h"
#include "platform/dialogs.h"

#include <QBuffer>
#include <QDir>

using namespace filestest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class PuzzleFileWriteTest : public vpxtest::ProgramTest {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(PuzzleFileWriteTest, SmallPuzzleMatchesTheHandWrittenFileLineByLine)
{
    makeSmallPuzzle();
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(PuzzleFileWriter().write(&buf)) << "write failed";
    const QByteArray written = buf.data();

    const QByteArray expected = readAll(fixture("small-current.expected"));
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_FALSE(written.startsWith("\xEF\xBB\xBF")) << "no byte-order mark";
    const SplitFile got = splitFile(written);
    const SplitFile want = splitFile(expected);
    ASSERT_TRUE(got.hasMarker);
    ASSERT_EQ(got.lines.size(), want.lines.size());
    for (qsizetype i = 0; i < want.lines.size(); ++i)
        EXPECT_EQ(got.lines[i], want.lines[i]) << "line " << (i + 1);
    // Byte for byte up to and including the marker: CR LF everywhere, nothing after "*BMP*".
    EXPECT_EQ(written.left(expected.size()), expected);

    // The tail is a complete JPEG of the picture at its own size.
    EXPECT_TRUE(got.jpeg.startsWith("\xFF\xD8"));
    EXPECT_TRUE(got.jpeg.endsWith("\xFF\xD9"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(got.jpeg, "JPEG"));
    ASSERT_EQ(back.size(), testPicture().size());
    EXPECT_LE(maxChannelDifference(back, testPicture()), 10);
}

TEST_F(PuzzleFileWriteTest, SavedPuzzleReadsBackToTheSameState)
{
    makeSmallPuzzle();
    const QString file = path("Farm.vpxtext");
    Globals::savevolfile = file;
    ASSERT_TRUE(MainWindow1::instance().SaveFW());

    MainWindow1::instance().newfw();
    ASSERT_TRUE(Globals::OpenFW(file));

    using namespace Globals;
    EXPECT_EQ(xzone, 5);
    EXPECT_EQ(yzone, 5);
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(author, "Ann Author");
    EXPECT_EQ(Puzzletitle, "Farm Animals");
    EXPECT_EQ(instructions, "Solve it.");
    EXPECT_EQ(savepuzzletitle, "Farm Animals");
    EXPECT_EQ(saveinstructions, "Solve it.");
    EXPECT_EQ(applyshape, 1);
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(list(1), "CAT");
    EXPECT_EQ(listd(1), 2);
    EXPECT_EQ(list(2), "COW");
    EXPECT_EQ(listd(2), 1);
    EXPECT_EQ(listx(2), 1);
    EXPECT_EQ(listy(2), 1);
    EXPECT_EQ(clist(2), "Gives milk");
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(words(3), "ZEBRA");
    EXPECT_EQ(clues(3), "Striped");
    ASSERT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "ZEBRA");
    EXPECT_EQ(Playerpassword, "sesame");
    EXPECT_EQ(letter(1, 1), "C");
    EXPECT_EQ(letter(1, 3), "W");
    EXPECT_EQ(pletter(2, 2), "q");
    // The cell states as the file holds them; once read, the picture's placement sets the
    // grid's states for its block, and the shape stays in the shape mask.
    PuzzleFileReader again;
    ASSERT_TRUE(again.read(file));
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const bool outside = x == 5 || y == 5;
            EXPECT_EQ(again.data().grid(x, y), outside ? 1 : 2) << x << "," << y;
            EXPECT_EQ(shapegrid(y, x), outside ? 1 : 2) << x << "," << y;
            // Blocked cells come back empty: the reader clears the letter of a state-1 cell.
            if (outside) {
                EXPECT_EQ(letter(x, y), "");
            }
        }
    EXPECT_EQ(newbmp, 1);
    EXPECT_TRUE(stretch);
    ASSERT_TRUE(Clipart);
    EXPECT_LE(maxChannelDifference(Clipart->image(), testPicture()), 10);

    // The document and the window.
    MainWindow1& w = MainWindow1::instance();
    EXPECT_EQ(savevolfile, file);
    EXPECT_EQ(currentfile, "Farm.vpxtext");
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Farm.vpxtext");
    EXPECT_FALSE(gsavecrossword);
    EXPECT_FALSE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_TRUE(w.nographicselected);
    EXPECT_TRUE(w.noexportselected);
    EXPECT_TRUE(w.nohtmlselected);
    EXPECT_EQ(pick, 2);
    EXPECT_EQ(w.CurrentClueEF->Text(), "Gives milk");
    ASSERT_EQ(w.ListBox1->ListCount(), 2);
    EXPECT_EQ(w.ListBox1->List(0), "CAT");
    EXPECT_EQ(w.ListBox1->List(1), "COW");
    ASSERT_EQ(w.ListBox2->ListCount(), 1);
    EXPECT_EQ(w.ListBox2->List(0), "ZEBRA");
    EXPECT_TRUE(w.TabPanel1->Caption(0).startsWith("Wordlist (2)"));
    EXPECT_EQ(w.TabPanel1->Caption(1), "Unused (1)");
    EXPECT_EQ(w.SizeEF->Text(), "5 x 5");

    // Saved again, every line but the cell states (the picture's placement set them) and
    // the blocked cells' letters is the same.
    const QList<QByteArray> first = splitFile(readAll(file)).lines;
    Globals::gsavecrossword = true;
    ASSERT_TRUE(w.SaveFW());
    const QList<QByteArray> second = splitFile(readAll(file)).lines;
    ASSERT_EQ(second.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i) {
        if ((i < 60 || i >= 85) && first[i] != "~\r") {
            EXPECT_EQ(second[i], first[i]) << "line " << (i + 1);
        }
    }
}

TEST_F(PuzzleFileWriteTest, EmptyPuzzleAndPictureStates)
{
    // A new empty puzzle: zero counts, code "2", no tail, 15 + 3 x 25 x 20 lines.
    Globals::gposition = 0;
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(PuzzleFileWriter().write(&buf));
    QByteArray data = buf.data();
    EXPECT_TRUE(data.endsWith("\r\n0\r\n0\r\n\r\n0\r\n2\r\n")) << data.right(30).toStdString();
    EXPECT_EQ(data.count("\r\n"), 15 + 3 * 25 * 20);
    EXPECT_EQ(data.indexOf("*BMP*"), -1);

    // Picture state 1 without a picture: the code and no tail.
    Globals::newbmp = 1;
    Globals::stretch = false;
    Globals::Clipart.reset();
    EXPECT_TRUE(PuzzleFileWriter().bytes().endsWith("\r\n11\r\n"));
}

TEST_F(PuzzleFileWriteTest, LineBreaksInTextsBecomeBlanks)
{
    makeSmallPuzzle();
    Globals::savepuzzletitle = QStringLiteral("Two\r\nlines");
    Globals::saveinstructions = QStringLiteral("a\rb\nc");
    Globals::clist(1) = QStringLiteral("line\nbreak");
    Globals::Playerpassword = QStringLiteral("pass\r\nword");
    const SplitFile f = splitFile(PuzzleFileWriter().bytes());
    EXPECT_EQ(f.lines[7], "Two lines\r");
    EXPECT_EQ(f.lines[8], "a b c\r");
    // Every value stays on its own line: the line count is that of the plain puzzle.
    EXPECT_EQ(f.lines.size(), splitFile(readAll(fixture("small-current.expected"))).lines.size());
    EXPECT_TRUE(f.lines.contains("line break\r"));
    EXPECT_TRUE(f.lines.contains("pass word\r"));
}

TEST_F(PuzzleFileWriteTest, TitleAndInstructionsComeFromThePrintedOnesWhenNoSavedTitle)
{
    makeSmallPuzzle();
    Globals::savepuzzletitle.clear();
    QList<QByteArray> lines = splitFile(PuzzleFileWriter().bytes()).lines;
    EXPECT_EQ(lines[7], "Printed title\r");
    EXPECT_EQ(lines[8], "Printed instructions\r");
    // With a saved title, its instructions are used even when empty.
    Globals::savepuzzletitle = QStringLiteral("Kept");
    Globals::saveinstructions.clear();
    lines = splitFile(PuzzleFileWriter().bytes()).lines;
    EXPECT_EQ(lines[7], "Kept\r");
    EXPECT_EQ(lines[8], "\r");
}

TEST_F(PuzzleFileWriteTest, PlayerFileIsThePuzzleFilePlusOneEmptyLinePerWord)
{
    makeSmallPuzzle();
    const QByteArray puzzle = PuzzleFileWriter(false).bytes();
    const QByteArray player = PuzzleFileWriter(true).bytes();
    const QList<QByteArray> a = splitFile(puzzle).lines, b = splitFile(player).lines;
    ASSERT_EQ(b.size(), a.size() + 3);
    // The unused word is line 104 (the password, position and code follow it); the three
    // empty lines come between.
    for (int i = 0; i < 104; ++i)
        EXPECT_EQ(b[i], a[i]) << i;
    for (int i = 104; i < 107; ++i)
        EXPECT_EQ(b[i], "\r") << i;
    for (qsizetype i = 104; i < a.size(); ++i)
        EXPECT_EQ(b[i + 3], a[i]) << i;

    // Read under a player name, the block is skipped; under a puzzle name it is not, and the
    // password comes from the first empty line.
    PuzzleFileReader asPlayer(true);
    ASSERT_TRUE(asPlayer.readBytes(player)) << asPlayer.errorString();
    EXPECT_EQ(asPlayer.data().password, "sesame");
    PuzzleFileReader asPuzzle(false);
    ASSERT_TRUE(asPuzzle.readBytes(player)) << asPuzzle.errorString();
    EXPECT_EQ(asPuzzle.data().password, "");
}

TEST_F(PuzzleFileWriteTest, PlayerFileNames)
{
    for (const char* name : {"a.vpp", "A.VPP", "x.vpptext", "x.VppText", "dirVPP"})
        EXPECT_TRUE(PuzzleFileReader::isPlayerFileName(QString::fromLatin1(name))) << name;
    for (const char* name : {"a.vpx", "a.vpxtext", "a.vpp.txt", "vpptext"})
        EXPECT_FALSE(PuzzleFileReader::isPlayerFileName(QString::fromLatin1(name))) << name;
}

} // namespace
