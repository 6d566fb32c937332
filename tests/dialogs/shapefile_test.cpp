// The shape file: its bytes against a hand-written file, and what every kind of content
// reads as.
#include "common/testing.h"

#include "dialogs/shapefile.h"
#include "model/globals.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Globals;

namespace {

// Checks the shape file in both directions: the bytes written from shapegrid against a stored
// file, and the mask read back from many kinds of content. The helpers build file contents in
// memory as a list of lines, and readBytes passes them to the reader through a buffer, so most
// cases need no file on disk. Reading only yields a mask; adopt is the separate step that puts it
// into shapegrid and GridSelected. Cells are addressed by row and then column, from 1.
QByteArray fixture()
{
    QFile f(QStringLiteral(VPX_TEST_DATA "/dialogs/three_cells.svptext"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A file of `lines`, each ending in `end`.
QByteArray fileOf(const QList<QByteArray>& lines, const QByteArray& end = "\r\n")
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + end;
    return out;
}

// The header and 500 cells, every cell `cell` but the ones given.
QList<QByteArray> block(const QByteArray& cell = "1", const QList<std::pair<int, QByteArray>>& at = {})
{
    QList<QByteArray> lines{"25", "20"};
    for (int i = 0; i < 500; ++i)
        lines << cell;
    for (const auto& [line, value] : at)
        lines[line - 1] = value;
    return lines;
}

ShapeFiles::ShapeMask readBytes(const QByteArray& bytes)
{
    // QBuffer works on the array it is given and needs one it may change, so the copy has to live
    // until the read is done.
    QByteArray copy = bytes;
    QBuffer buf(&copy);
    buf.open(QIODevice::ReadOnly);
    return ShapeFiles::read(buf);
}

int colouredCount(const ShapeFiles::ShapeMask& m)
{
    int n = 0;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 25; ++c)
            n += m.at(r, c) == 2;
    // The comparison adds 1 for a coloured cell and 0 for any other value.
    return n;
}

class ShapeFileTest : public vpxtest::ProgramTest {};

TEST_F(ShapeFileTest, TheWrittenFileIsTheHandWrittenOneByteForByte)
{
    shapegrid.fill(1);
    shapegrid(2, 1) = 2;
    shapegrid(3, 7) = 2;
    shapegrid(20, 25) = 2;
    shapegrid(5, 5) = 0; // not coloured: written "1"
    const QByteArray expected = fixture();
    // The header "25" and "20" takes 4 bytes a line with its line end, and each of the 500 cells
    // takes 3: 8 + 1500 = 1508.
    ASSERT_EQ(expected.size(), 1508);
    EXPECT_EQ(ShapeFiles::bytes(), expected);

    QTemporaryDir dir;
    const QString file = dir.filePath("heart.svptext");
    ASSERT_TRUE(ShapeFiles::write(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);

    ShapeFiles::ShapeMask back;
    ASSERT_TRUE(ShapeFiles::read(file, back));
    EXPECT_EQ(colouredCount(back), 3);
    EXPECT_EQ(back.at(2, 1), 2);
    EXPECT_EQ(back.at(3, 7), 2);
    EXPECT_EQ(back.at(20, 25), 2);
    // The file tells coloured from not coloured and no more, so the 0 stored above comes back as
    // 1.
    EXPECT_EQ(back.at(5, 5), 1);
}

TEST_F(ShapeFileTest, ContentCasesReadAsTheFileSays)
{
    // Cell (r, c) stands on line 2 + 25 (r - 1) + c.
    const struct {
        const char* what;
        QByteArray bytes;
        int coloured;      // cells holding 2
        int cell12_24;     // row 12, column 24 stands on line 301
        int cell1_1;
    } cases[] = {
        {"empty file", QByteArray(), 0, 1, 1},
        {"header 10 and 10", fileOf(QList<QByteArray>{"10", "10"} + block("2").mid(2)), 500, 2, 2},
        {"300 lines: rows 1 to 11 and 23 cells of row 12, the rest free", fileOf(block("2").mid(0, 300)), 298, 0, 2},
        {"503 lines, the last one empty", fileOf(block("1", {{3, "2"}}) + QList<QByteArray>{""}), 1, 1, 2},
        {"a second block is ignored", fileOf(block("1", {{3, "2"}}) + block("2")), 1, 1, 2},
        {"2.9 reads 2, 3 and -2 are not coloured", fileOf(block("1", {{3, "2.9"}, {4, "3"}, {5, "-2"}})), 1, 1, 2},
        {"blanks before the number, text after it", fileOf(block("1", {{3, "  2 cells"}, {4, "x2"}})), 1, 1, 2},
        {"LF line ends", fileOf(block("1", {{3, "2"}}), "\n"), 1, 1, 2},
        {"CR line ends", fileOf(block("1", {{3, "2"}}), "\r"), 1, 1, 2},
        {"no ending on the last line", fileOf(block("1", {{502, "2"}})).chopped(2), 1, 1, 1},
        {"binary junk and a huge number", QByteArray("\x00\xff\x02\r\n", 5) + "99999999999999999999999\r\n", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapeFiles::ShapeMask m = readBytes(c.bytes);
        EXPECT_EQ(colouredCount(m), c.coloured);
        EXPECT_EQ(m.at(12, 24), c.cell12_24);
        EXPECT_EQ(m.at(1, 1), c.cell1_1);
        // Numbers outside the range, such as 3, -2 or the huge one, must not reach the mask as
        // they are.
        for (int r = 1; r <= 20; ++r)
            for (int col = 1; col <= 25; ++col)
                ASSERT_TRUE(m.at(r, col) >= 0 && m.at(r, col) <= 2) << r << "," << col;
    }
}

TEST_F(ShapeFileTest, AdoptingAMaskShowsExactlyItsColouredCells)
{
    GridSelected.fill(true); // an earlier drawing
    ShapeFiles::ShapeMask m = readBytes(fileOf(block("1", {{28, "2"}})));
    ShapeFiles::adopt(m);
    EXPECT_EQ(shapegrid(2, 1), 2);
    EXPECT_TRUE(GridSelected(2, 1));
    // The whole selection was set beforehand, so a false here shows that adopt also clears cells
    // and does not merely add the coloured ones.
    EXPECT_FALSE(GridSelected(1, 1));
    EXPECT_EQ(shapegrid(1, 1), 1);
}

TEST_F(ShapeFileTest, LeadingNumbers)
{
    // Leading blanks are skipped, a sign is accepted and reading stops at the first character that
    // does not fit. Fractions are cut towards zero, so -2.9 gives -2, and a line without a leading
    // number gives 0.
    const struct {
        const char* line;
        long long value;
    } cases[] = {{"", 0}, {"2", 2}, {"2.9", 2}, {"-2.9", -2}, {"+1", 1}, {" 12abc", 12}, {"abc", 0}, {"\t7", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(ShapeFiles::leadingNumber(QString::fromLatin1(c.line)), c.value) << c.line;
}

TEST_F(ShapeFileTest, AFailedWriteReportsAndLeavesNoFile)
{
    QTemporaryDir dir;
    // A folder where the file should be: nothing can be written there.
    const QString target = dir.filePath("taken.svptext");
    ASSERT_TRUE(QDir().mkpath(target));
    QString error;
    EXPECT_FALSE(ShapeFiles::write(target, &error));
    EXPECT_FALSE(error.isEmpty());
    // The failed write must leave what was already at that path untouched.
    EXPECT_TRUE(QFileInfo(target).isDir());
    ShapeFiles::ShapeMask m;
    EXPECT_FALSE(ShapeFiles::read(dir.filePath("missing.svp"), m));
}

} // namespace
