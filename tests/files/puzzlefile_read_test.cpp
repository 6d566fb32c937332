// Reading the older layouts, and damaged files: every one is refused with the loading
// message and leaves a new empty puzzle.
#include "files_helpers.h"

#include "files/puzzlefile.h"
#include "files/puzzlefilereader.h"
#include "files/puzzlefilewriter.h"
#include "platform/dialogs.h"

#include <QDir>

#include <functional>

using namespace filestest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Opens puzzle files in the older and current layouts, some whole and some damaged, and checks
// what reaches the shared puzzle state, the window and the dialogs. Whole older files come from
// fixtures, while current ones are written from a small puzzle and then altered as bytes. Damaged
// bytes go to a file in a temporary folder, are opened through OpenFW or LoadFW, and must end in
// the error dialog plus an empty puzzle. Globals, the main window and the Dialogs record outlive a
// single call, so the tests reset the puzzle, clear the record and script the answers before the
// call that asks for them.
class PuzzleFileReadTest : public vpxtest::ProgramTest {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST_F(PuzzleFileReadTest, NumberLines)
{
    EXPECT_EQ(PuzzleFileReader::numberValue("25"), 25);
    // The fraction is cut off, not rounded: 6.9 gives 6.
    EXPECT_EQ(PuzzleFileReader::numberValue("6.9"), 6);
    EXPECT_EQ(PuzzleFileReader::numberValue(""), 0);
    // Text with no leading number counts as 0, the same as an empty line, so a caller cannot tell
    // the two from a written 0.
    EXPECT_EQ(PuzzleFileReader::numberValue("abc"), 0);
    EXPECT_EQ(PuzzleFileReader::numberValue("-3"), -3);
    // Blanks before the digits are skipped and reading stops at the first character that is no
    // digit, so " 12x" gives 12.
    EXPECT_EQ(PuzzleFileReader::numberValue(" 12x"), 12);
    // A number too long for an int has to stay large. If it wrapped round to a small or negative
    // value it could pass a range check, and the "huge width" case below needs that check to
    // refuse it.
    EXPECT_GT(PuzzleFileReader::numberValue("99999999999999999999999999"), 1000000);
}

TEST_F(PuzzleFileReadTest, LayoutFiveFile)
{
    MainWindow1::instance().newfw();
    ASSERT_TRUE(Globals::OpenFW(fixture("layout5.vpx")));
    using namespace Globals;
    EXPECT_EQ(xzone, 5);
    EXPECT_EQ(yzone, 5);
    EXPECT_EQ(worksheet, 5);
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(author, "Old Author");
    EXPECT_EQ(Puzzletitle, "Pets");
    EXPECT_EQ(savepuzzletitle, "Pets");
    ASSERT_EQ(totalwords, 1);
    // The placed word "Dog" and the list word "dog" differ only in case, which shows which part of
    // the file each table was filled from.
    EXPECT_EQ(list(1), "Dog"); // placed words keep their case
    EXPECT_EQ(listx(1), 2);
    EXPECT_EQ(listy(1), 3);
    EXPECT_EQ(clist(1), "Barks");
    EXPECT_EQ(clues(1), "Barks"); // layout 5 has no clue block: clues come from the records
    EXPECT_EQ(words(1), "dog");   // the word list as written replaces the records' words
    EXPECT_EQ(words(2), "emu");
    EXPECT_EQ(ucnt, 1);
    EXPECT_EQ(ulist(1), "emu");
    // One placed word and one unused word make the two entries of the input list.
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(Playerpassword, "pw5");
    // The word starts at column 2 of row 3, so its second letter falls on column 3. The cell holds
    // a capital O although the placed word is kept as "Dog".
    EXPECT_EQ(letter(3, 3), "O");
    EXPECT_EQ(letter(5, 5), ""); // state 1 empties the letter
    EXPECT_EQ(grid(5, 5), 1);
    EXPECT_EQ(shapegrid(5, 5), 1);
    // A new puzzle has picture state 2, so the 0 here was set by reading the file.
    EXPECT_EQ(newbmp, 0);
    EXPECT_FALSE(MainWindow1::instance().nographicselected);
    EXPECT_FALSE(MainWindow1::instance().nohtmlselected); // only set for a standard crossword
    EXPECT_EQ(MainWindow1::instance().ListBox1->ListCount(), 1);
}

TEST_F(PuzzleFileReadTest, OldestLayoutFile)
{
    MainWindow1::instance().newfw();
    ASSERT_TRUE(Globals::OpenFW(fixture("oldest.vpx")));
    using namespace Globals;
    EXPECT_EQ(xzone, 7);
    EXPECT_EQ(yzone, 5);
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(author, "");
    EXPECT_EQ(Puzzletitle, "Insects");
    EXPECT_EQ(instructions, "Old instructions");
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(list(2), "asp");
    // The input list is rebuilt from the placed words, upper-cased.
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(words(1), "ANT");
    EXPECT_EQ(words(2), "ASP");
    EXPECT_EQ(clues(2), "Snake");
    EXPECT_EQ(ucnt, 0);
    EXPECT_EQ(Playerpassword, "oldpw");
    // Column 7 of row 5 is the last cell of this 7 by 5 grid, so a slip in the order or number of
    // the cells read would show here.
    EXPECT_EQ(letter(7, 5), "K"); // state 1 keeps its letter in this layout
    EXPECT_EQ(grid(7, 5), 1);
    EXPECT_EQ(newbmp, 0);
    // currentdir takes the full path of the file, not only its folder.
    EXPECT_EQ(currentdir, fixture("oldest.vpx"));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), "Vorpalix V6 - oldest.vpx");
}

TEST_F(PuzzleFileReadTest, PictureCodesThatSetNothingLeaveTheNewPuzzleState)
{
    makeSmallPuzzle();
    Globals::Clipart.reset();
    // With state 2 and no picture the writer ends the file with the code "2" and adds neither
    // marker nor picture bytes.
    Globals::newbmp = 2;
    QByteArray data = PuzzleFileWriter().bytes();
    // Checks the starting point: if the file ended in another code, the expectations after the
    // read would prove nothing about code 2.
    ASSERT_TRUE(data.endsWith("\r\n2\r\n"));
    const QString file = path("plain.vpxtext");
    writeAll(file, data);
    MainWindow1::instance().newfw();
    // Set after newfw and before the read, so a value that is still true afterwards shows that the
    // picture code left it alone.
    Globals::stretch = true;
    ASSERT_TRUE(Globals::OpenFW(file));
    EXPECT_EQ(Globals::newbmp, 2);
    EXPECT_TRUE(Globals::stretch);
    EXPECT_FALSE(Globals::Clipart);
    EXPECT_FALSE(MainWindow1::instance().nographicselected);
}

TEST_F(PuzzleFileReadTest, UndecodablePictureLeavesNoPicture)
{
    makeSmallPuzzle();
    QByteArray data = PuzzleFileWriter().bytes();
    // Keeps the five characters of the marker itself and drops the JPEG behind it.
    data.truncate(data.indexOf("*BMP*") + 5);
    // The replacement holds a line end and a second marker, so the reader has to take the first
    // marker as the end of the text and must not read the tail as lines.
    data += "not a jpeg \r\n *BMP* \x01\x02";
    const QString file = path("badpic.vpxtext");
    writeAll(file, data);
    MainWindow1::instance().newfw();
    ASSERT_TRUE(Globals::OpenFW(file));
    // The state follows the picture code in the text part, so it is 1 even though no picture could
    // be decoded. Code that draws has to test Clipart as well as newbmp.
    EXPECT_EQ(Globals::newbmp, 1);
    EXPECT_FALSE(Globals::Clipart);
    EXPECT_EQ(Globals::totalwords, 2);
}

// Damaged files, made from the good small puzzle file.
struct Damage {
    const char* name;
    // Takes the good bytes by const reference and returns a changed copy, so each case starts from
    // the same undamaged file.
    std::function<QByteArray(const QByteArray&)> make;
};

QByteArray replaceLine(const QByteArray& data, int lineNo, const QByteArray& value)
{
    // Only the text before the marker is split, because JPEG bytes may contain a line feed of
    // their own. The data must hold a marker: without one there is no text part to index, so
    // callers with files that may lack it append one first.
    const qsizetype at = data.indexOf("*BMP*");
    QList<QByteArray> lines = data.left(at).split('\n');
    // lineNo counts from 1. Splitting at the line feed leaves the carriage return on each line, so
    // the new value needs its own to keep the CR LF ending.
    lines[lineNo - 1] = value + "\r";
    return lines.join('\n') + data.mid(at);
}

QByteArray firstLines(const QByteArray& data, int n)
{
    QList<QByteArray> lines = data.split('\n');
    // join puts no separator after the last line, so the line feed is added back. The cut then
    // falls exactly between two lines, and the case tests missing lines rather than a half line.
    return lines.mid(0, n).join('\n') + "\n";
}

// The positions follow from the 5 by 5 puzzle: 25 cells of two lines fill 11 to 60, 25 states fill
// 61 to 85, and two records of five lines fill 86 to 95. A change to makeSmallPuzzle shifts them
// all. Several cases sit just past a limit: widths 4 and 26, height 21, counts of 201, and 199
// unused words that pass alone but make 201 with the 2 placed. CAT runs across, so from column 4
// it would end at column 6 of 5.
const std::vector<Damage>& damages()
{
    // Lines of the small file: 1 version, 2 width, 3 height, 6 placed count, 11..60 cells,
    // 61..85 states, 86..95 records (87 direction, 88 column, 89 row), 96 word count,
    // 103 unused count, 105 password, 106 picture position, 107 picture code.
    static const std::vector<Damage> table = {
        {"empty file", [](const QByteArray&) { return QByteArray(); }},
        {"binary junk", [](const QByteArray&) { return QByteArray("\x00\x01\xFF\xFE junk \x89PNG\r\n\x1a\n", 17); }},
        {"only the version line", [](const QByteArray& d) { return firstLines(d, 1); }},
        {"truncated in the header", [](const QByteArray& d) { return firstLines(d, 8); }},
        {"truncated in the cells", [](const QByteArray& d) { return firstLines(d, 40); }},
        {"truncated in the states", [](const QByteArray& d) { return firstLines(d, 70); }},
        {"truncated in the records", [](const QByteArray& d) { return firstLines(d, 90); }},
        {"truncated in the word list", [](const QByteArray& d) { return firstLines(d, 98); }},
        {"truncated before the password", [](const QByteArray& d) { return firstLines(d, 104); }},
        {"truncated before the picture code", [](const QByteArray& d) { return firstLines(d, 106); }},
        {"width 26", [](const QByteArray& d) { return replaceLine(d, 2, "26"); }},
        {"width 4", [](const QByteArray& d) { return replaceLine(d, 2, "4"); }},
        {"height 21", [](const QByteArray& d) { return replaceLine(d, 3, "21"); }},
        {"huge width", [](const QByteArray& d) { return replaceLine(d, 2, "99999999999999999999"); }},
        {"placed count 201", [](const QByteArray& d) { return replaceLine(d, 6, "201"); }},
        {"negative placed count", [](const QByteArray& d) { return replaceLine(d, 6, "-1"); }},
        {"word count 201", [](const QByteArray& d) { return replaceLine(d, 96, "201"); }},
        {"unused count 201", [](const QByteArray& d) { return replaceLine(d, 103, "201"); }},
        {"unused count 199 with 2 placed", [](const QByteArray& d) { return replaceLine(d, 103, "199"); }},
        {"negative start column", [](const QByteArray& d) { return replaceLine(d, 88, "-1"); }},
        {"start row outside the grid", [](const QByteArray& d) { return replaceLine(d, 89, "6"); }},
        {"word running off the grid", [](const QByteArray& d) { return replaceLine(d, 88, "4"); }},
        {"direction 3", [](const QByteArray& d) { return replaceLine(d, 87, "3"); }},
        {"cell state 3", [](const QByteArray& d) { return replaceLine(d, 61, "3"); }},
        {"cell state -1", [](const QByteArray& d) { return replaceLine(d, 61, "-1"); }},
        {"two letters in a cell", [](const QByteArray& d) { return replaceLine(d, 11, "AB"); }},
        {"picture position 7", [](const QByteArray& d) { return replaceLine(d, 106, "7"); }},
        {"direction choice 9", [](const QByteArray& d) { return replaceLine(d, 5, "9"); }},
        {"shape flag 2", [](const QByteArray& d) { return replaceLine(d, 10, "2"); }},
    };
    return table;
}

// Uses EXPECT throughout so that one bad case reports all the fields it left wrong, and adds the
// case name because the callers run it in loops.
void expectNewEmptyPuzzle(const char* name)
{
    using namespace Globals;
    MainWindow1& w = MainWindow1::instance();
    EXPECT_EQ(totalwords, 0) << name;
    EXPECT_EQ(ucnt, 0) << name;
    EXPECT_EQ(wcnt, 0) << name;
    // 25 by 20 is the size of a new puzzle. The small puzzle is 5 by 5, so a size left over from
    // it or from the damaged file would be noticed.
    EXPECT_EQ(xzone, 25) << name;
    EXPECT_EQ(yzone, 20) << name;
    EXPECT_EQ(letter(1, 1), "") << name;
    EXPECT_EQ(newbmp, 2) << name;
    EXPECT_TRUE(savevolfile.isEmpty()) << name << ": the damaged file is not the document";
    EXPECT_EQ(currentfile, "Untitled.vpxtext") << name;
    EXPECT_FALSE(gsavecrossword) << name;
    EXPECT_EQ(w.ListBox1->ListCount(), 0) << name;
    EXPECT_EQ(w.ListBox2->ListCount(), 0) << name;
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext") << name;
}

void expectLoadingMessage(const char* name)
{
    const auto& asked = Dialogs::asked();
    // The error must be the only dialog since the record was last cleared, so a File > Open run,
    // where the file dialog comes first, cannot use this helper. The ASSERT also protects the
    // indexing below, but it leaves only this helper and not the calling test.
    ASSERT_EQ(asked.size(), 1u) << name;
    EXPECT_EQ(asked[0].message, "File Loading Error") << name;
    EXPECT_EQ(asked[0].explanation, "Problem loading crossword. The file may be corrupt or an old version.") << name;
    EXPECT_EQ(asked[0].captions(), QStringList{"OK"}) << name;
}

TEST_F(PuzzleFileReadTest, DamagedFilesFailAndLeaveANewEmptyPuzzle)
{
    makeSmallPuzzle();
    const QByteArray good = PuzzleFileWriter().bytes();
    {
        // Reads the unaltered bytes first. If these failed, every damaged case would be refused
        // for the wrong reason and the loop would still pass.
        PuzzleFileReader check;
        ASSERT_TRUE(check.readBytes(good)) << check.errorString();
    }
    for (const Damage& d : damages()) {
        const QString file = path(QStringLiteral("damaged.vpxtext"));
        writeAll(file, d.make(good));

        // A document handed over or dropped: the caller resets first.
        makeSmallPuzzle();
        // The puzzle is already empty before this read, so the checks that follow show that a
        // refused file leaves none of its own values behind.
        MainWindow1::instance().newfw();
        Dialogs::clear();
        // Answers are used in the order scripted; this one closes the error message.
        Dialogs::script(DialogAnswer::press("OK"));
        EXPECT_FALSE(Globals::OpenFW(file)) << d.name;
        expectLoadingMessage(d.name);
        expectNewEmptyPuzzle(d.name);

        // File > Open reads over the puzzle shown.
        makeSmallPuzzle();
        Dialogs::clear();
        // The first answer picks the file in the open dialog, the second closes the error message.
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
        // No newfw comes before this call, so the two placed words of the small puzzle are still
        // loaded. The failed open itself has to clear them.
        MainWindow1::instance().LoadFW();
        // Stops the test if the second dialog never came, since the next line indexes it.
        ASSERT_EQ(Dialogs::asked().size(), 2u) << d.name;
        EXPECT_EQ(Dialogs::asked()[1].message, "File Loading Error") << d.name;
        expectNewEmptyPuzzle(d.name);
        Dialogs::clear();
    }
}

TEST_F(PuzzleFileReadTest, MissingFileFailsLikeADamagedOne)
{
    MainWindow1::instance().newfw();
    Dialogs::script(DialogAnswer::press("OK"));
    // The name lies in the test's own temporary folder and is never created there.
    EXPECT_FALSE(Globals::OpenFW(path("nowhere.vpxtext")));
    expectLoadingMessage("missing file");
    expectNewEmptyPuzzle("missing file");
}

TEST_F(PuzzleFileReadTest, UnsupportedPuzzleTypesAreRefused)
{
    // The puzzle type is the fourth line in layout 5 and the third in the oldest layout.
    // replaceLine needs a marker to find the end of the text, so one is appended for the call and
    // its five characters are chopped off again.
    const QByteArray layout5 = replaceLine(readAll(fixture("layout5.vpx")) + "*BMP*", 4, "12").chopped(5);
    const QByteArray oldest = replaceLine(readAll(fixture("oldest.vpx")) + "*BMP*", 3, "13").chopped(5);
    const QString f5 = path("type12.vp5"), fo = path("type13.vpx");
    writeAll(f5, layout5);
    writeAll(fo, oldest);

    // Documents and drops: layout 5 keeps its advice, the oldest layout the loading message.
    MainWindow1::instance().newfw();
    Dialogs::script(DialogAnswer::press("OK"));
    EXPECT_FALSE(Globals::OpenFW(f5));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    // This is the one refusal in these tests with a different message. It depends on the way in:
    // the same file opened through File > Open below gives the loading error.
    EXPECT_EQ(Dialogs::asked()[0].message, "Invalid File Error");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "Try Importing Old VP Files from the File menu option.");
    expectNewEmptyPuzzle("layout 5 type 12");
    Dialogs::clear();

    MainWindow1::instance().newfw();
    Dialogs::script(DialogAnswer::press("OK"));
    EXPECT_FALSE(Globals::OpenFW(fo));
    expectLoadingMessage("oldest type 13");
    expectNewEmptyPuzzle("oldest type 13");
    Dialogs::clear();

    // File > Open shows the loading message for both.
    for (const QString& f : {f5, fo}) {
        // Both files go through the file dialog here, so the error is the second request and not
        // the first.
        Dialogs::script({DialogAnswer::file(f), DialogAnswer::press("OK")});
        MainWindow1::instance().LoadFW();
        ASSERT_EQ(Dialogs::asked().size(), 2u);
        EXPECT_EQ(Dialogs::asked()[1].message, "File Loading Error");
        expectNewEmptyPuzzle("File > Open refusal");
        Dialogs::clear();
    }

    // The current layout accepts every puzzle type.
    makeSmallPuzzle();
    const QString f6 = path("type12.vpxtext");
    // Type 12 is the value refused in layout 5 above, which shows that the limit belongs to the
    // older layouts and not to the type itself.
    writeAll(f6, replaceLine(PuzzleFileWriter().bytes(), 4, "12"));
    MainWindow1::instance().newfw();
    EXPECT_TRUE(Globals::OpenFW(f6));
    EXPECT_EQ(Globals::worksheet, 12);
}

TEST_F(PuzzleFileReadTest, NoFileOnlyRefreshesTheWindow)
{
    makeSmallPuzzle();
    // False here means that nothing was opened, not that a file was damaged: the puzzle stays as
    // it was and the word list is filled from it.
    EXPECT_FALSE(Globals::OpenFW(QString()));
    EXPECT_EQ(Globals::totalwords, 2);
    EXPECT_EQ(MainWindow1::instance().ListBox1->ListCount(), 2);
    EXPECT_FALSE(Globals::gsavecrossword);
}

TEST_F(PuzzleFileReadTest, LineEndsOtherThanCrLfAreAccepted)
{
    makeSmallPuzzle();
    QByteArray data = PuzzleFileWriter().bytes();
    // Line ends are changed only in front of the marker. A CR LF pair inside the JPEG is picture
    // data, and replacing it would damage the picture.
    const qsizetype at = data.indexOf("*BMP*");
    QByteArray text = data.left(at);
    QByteArray lf = text, cr = text;
    lf.replace("\r\n", "\n");
    cr.replace("\r\n", "\r");
    for (const QByteArray& t : {lf, cr}) {
        PuzzleFileReader r;
        // Reads into the reader's own data and leaves Globals alone, so the two variants cannot
        // affect each other.
        ASSERT_TRUE(r.readBytes(t + data.mid(at))) << r.errorString();
        EXPECT_EQ(r.data().list(2), "COW");
        // The picture is found only if the marker is still recognised after a bare LF or a bare
        // CR.
        EXPECT_TRUE(r.data().picture.has_value());
    }
}

// A word from a file that holds a loose combining accent (U+0301 with no letter before it) or
// a character beyond one UTF-16 unit: its cells would hold half a letter and its scrambled
// hint would join the accent to another letter, so the file is refused like a damaged one.
// The same word written with its accent composed reads as before. A cell under no word, bytes
// that are not UTF-8 and an invisible character in a word follow the same rule.
TEST_F(PuzzleFileReadTest, WordsWithACharacterNoCellHoldsRefuseTheFile)
{
    makeSmallPuzzle();
    const QByteArray current = PuzzleFileWriter().bytes();
    const QByteArray oldest = readAll(fixture("oldest.vpx"));
    const QByteArray five = readAll(fixture("layout5.vpx"));
    // Replaces the nth line that consists of exactly the given text. With the line ends in the
    // key, a word inside a longer line does not match, and the match is case-sensitive, so "Dog"
    // finds the placed word and not "dog" in the word list. In the layout 5 file "emu" stands
    // first in the word list and then among the unused words, hence nth.
    auto swapLine = [](const QByteArray& data, const QByteArray& from, const QByteArray& to, int nth) {
        const QByteArray key = "\r\n" + from + "\r\n";
        qsizetype at = -1;
        // Starting at -1 makes the first search begin at 0; each later one begins just behind the
        // start of the previous match.
        for (int k = 0; k < nth; ++k)
            at = data.indexOf(key, at + 1);
        EXPECT_GE(at, 0) << from.constData();
        QByteArray out = data;
        return out.replace(at, key.size(), "\r\n" + to + "\r\n");
    };
    const QByteArray acute = "\xCC\x81"; // U+0301, alone at the start of the word
    // The current layout's cells follow its ten first lines, each as its letter and the
    // player's letter, row by row.
    auto withCell = [](const QByteArray& data, int x, int y, const QByteArray& letter) {
        // Splits the whole file, picture included. This does no harm, because joining with the
        // same separator restores the bytes and the changed line lies far in front of the picture.
        QList<QByteArray> lines = data.split('\n');
        const int width = lines[1].trimmed().toInt();
        // The ten first lines take indexes 0 to 9. For cell (3, 3) at width 5 the offset is (2 * 5
        // + 2) * 2 = 24, so index 34 is replaced; index 35 holds the player's letter and stays.
        lines[10 + ((y - 1) * width + (x - 1)) * 2] = letter + "\r";
        return lines.join('\n');
    };
    struct Case {
        // More than a label: the accepted cases are told apart by whether this text contains
        // "cell", so a new or renamed case has to keep to that.
        const char* name;
        QByteArray bytes;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"oldest layout, placed word", swapLine(oldest, "asp", acute + "sp", 1), true},
        {"layout 5, placed word", swapLine(five, "Dog", acute + "og", 1), true},
        {"layout 5, word list", swapLine(five, "emu", acute + "mu", 1), true},
        {"layout 5, unused word", swapLine(five, "emu", acute + "mu", 2), true},
        {"layout 5, placed word with an emoji", swapLine(five, "Dog", "D\xF0\x9F\x98\x80", 1), true},
        {"current layout, placed word", swapLine(current, "COW", acute + "OW", 1), true},
        {"oldest layout, composed accent", swapLine(oldest, "asp", "\xC3\xA4sp", 1), false},
        // Bytes that are not UTF-8, read as U+FFFD, and an invisible zero-width space: the
        // word's length no longer counts its cells.
        {"current layout, placed word with bytes not UTF-8", swapLine(current, "COW", "C\xFFW", 1), true},
        {"current layout, placed word with a zero-width space", swapLine(current, "COW", "CO\xE2\x80\x8BW", 1), true},
        {"layout 5, placed word with bytes not UTF-8", swapLine(five, "Dog", "D\xC3g", 1), true},
        // A cell under no word, (3, 3), holding what the words may not hold.
        {"current layout, an emoji in a cell", withCell(current, 3, 3, "\xF0\x9F\x98\x80"), true},
        {"current layout, a lone accent in a cell", withCell(current, 3, 3, acute), true},
        {"current layout, a zero-width space in a cell", withCell(current, 3, 3, "\xE2\x80\x8B"), true},
        {"current layout, U+FFFD in a cell", withCell(current, 3, 3, "\xFF"), true},
        {"current layout, a letter in a cell", withCell(current, 3, 3, "\xC3\x84"), false},
        // Controls and layout characters are no letters: a C0 control, a C1 control, NEL, a
        // no-break space; and a Hangul jamo that no syllable took, which a scrambled hint
        // would draw as part of its neighbour.
        {"current layout, placed word with U+0001", swapLine(current, "COW", "CO\x01W", 1), true},
        {"current layout, placed word with U+0080", swapLine(current, "COW", "CO\xC2\x80W", 1), true},
        {"current layout, placed word with NEL", swapLine(current, "COW", "CO\xC2\x85W", 1), true},
        {"current layout, placed word with a no-break space", swapLine(current, "COW", "CO\xC2\xA0W", 1), true},
        {"layout 5, word list with U+0001", swapLine(five, "emu", "e\x01u", 1), true},
        {"layout 5, unused word with a no-break space", swapLine(five, "emu", "e\xC2\xA0u", 2), true},
        {"current layout, U+0001 in a cell", withCell(current, 3, 3, "\x01"), true},
        {"current layout, U+0080 in a cell", withCell(current, 3, 3, "\xC2\x80"), true},
        {"current layout, NEL in a cell", withCell(current, 3, 3, "\xC2\x85"), true},
        {"current layout, a no-break space in a cell", withCell(current, 3, 3, "\xC2\xA0"), true},
        {"current layout, a TAB in a cell", withCell(current, 3, 3, "\t"), true},
        {"current layout, a loose final jamo in a cell", withCell(current, 3, 3, "\xE1\x86\xA8"), true},
    };
    for (const Case& c : cases) {
        // All layouts are saved under this one name, so the reader has to tell them apart by
        // content and not by the extension.
        const QString file = path(QStringLiteral("accent.vpx"));
        writeAll(file, c.bytes);
        makeSmallPuzzle();
        MainWindow1::instance().newfw();
        Dialogs::clear();
        if (!c.refused) {
            EXPECT_TRUE(Globals::OpenFW(file)) << c.name;
            // No answer is scripted for an accepted file, and none may be needed: opening it must
            // not raise a dialog.
            EXPECT_TRUE(Dialogs::asked().empty()) << c.name;
            if (QByteArray(c.name).contains("cell")) {
                EXPECT_EQ(Globals::letter(3, 3), QString::fromUtf8("\xC3\x84")) << c.name;
                continue;
            }
            EXPECT_EQ(Globals::list(2), QString::fromUtf8("\xC3\xA4sp")) << c.name;
            // The oldest layout rebuilds the input list in upper case, so the small a with
            // diaeresis becomes the capital one here while the placed word keeps its small letter.
            EXPECT_EQ(Globals::words(2), QString::fromUtf8("\xC3\x84SP")) << c.name;
            continue;
        }
        Dialogs::script(DialogAnswer::press("OK"));
        EXPECT_FALSE(Globals::OpenFW(file)) << c.name;
        expectLoadingMessage(c.name);
        // A refusal may come late, after the header and many cells have been read correctly, and
        // still nothing of the file may remain in the puzzle.
        expectNewEmptyPuzzle(c.name);
    }
}

} // namespace
