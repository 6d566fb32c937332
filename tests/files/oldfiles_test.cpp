// Version 3 and 4 puzzle files: Mac OS Roman text, the format test, and damaged files.
#include "files_helpers.h"

#include "files/macroman.h"
#include "files/oldpuzzlereader.h"
#include "platform/dialogs.h"
#include "text/letters.h"

#include <QFileInfo>

using namespace filestest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class OldFilesTest : public vpxtest::ProgramTest {
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    MainWindow1& w = MainWindow1::instance();

    QString withLine(int lineNo, const QByteArray& value)
    {
        QList<QByteArray> lines = readAll(fixture("version4.vpd")).split('\r');
        lines[lineNo - 1] = value;
        const QString file = path("changed.vpd");
        writeAll(file, lines.join('\r'));
        return file;
    }
};

TEST_F(OldFilesTest, MacRomanTable)
{
    EXPECT_EQ(MacRoman::toUnicode('A'), u'A');
    EXPECT_EQ(MacRoman::toUnicode(0x80), u'\u00C4');
    EXPECT_EQ(MacRoman::toUnicode(0x8E), u'\u00E9');
    EXPECT_EQ(MacRoman::toUnicode(0xA5), u'\u2022');
    EXPECT_EQ(MacRoman::toUnicode(0xCA), u'\u00A0');
    EXPECT_EQ(MacRoman::toUnicode(0xDB), u'\u20AC');
    EXPECT_EQ(MacRoman::toUnicode(0xF0), u'\uF8FF');
    EXPECT_EQ(MacRoman::toUnicode(0xFF), u'\u02C7');
    EXPECT_EQ(MacRoman::decode("Caf\x8E"), QString::fromUtf8("Café"));
    // Every high byte maps to a distinct character.
    QSet<char16_t> seen;
    for (int b = 0x80; b <= 0xFF; ++b)
        seen.insert(MacRoman::toUnicode(static_cast<unsigned char>(b)));
    EXPECT_EQ(seen.size(), 128);
    // The accents of the table (0xF6..0xFF) are spacing characters, not combining ones: no
    // byte gives a character a grid cell cannot hold, so no word of such a file can join a
    // loose accent to another letter in a hint. The controls (0x00..0x1F, 0x7F) and the
    // no-break space (0xCA) are no letters, as in every other text.
    for (int b = 0; b <= 0xFF; ++b) {
        const bool noLetter = b < 0x20 || b == 0x7F || b == 0xCA;
        EXPECT_EQ(Letters::holdsNonCellCharacter(QString(QChar(MacRoman::toUnicode(static_cast<unsigned char>(b))))),
                  noLetter)
            << b;
    }
}

TEST_F(OldFilesTest, ImportsAVersionFourFile)
{
    makeSmallPuzzle();
    Dialogs::script(DialogAnswer::file(fixture("version4.vpd")));
    w.LoadVPOld();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].title, "Open...");
    EXPECT_EQ(Dialogs::asked()[0].message, "Open V3/4 Vorpalix Puzzle");
    EXPECT_EQ(Dialogs::asked()[0].filter, "");
    using namespace Globals;
    EXPECT_EQ(xzone, 15);
    EXPECT_EQ(yzone, 15);
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(Puzzletitle, QString::fromUtf8("Vieux Café"));
    EXPECT_EQ(savepuzzletitle, QString::fromUtf8("Vieux Café"));
    EXPECT_EQ(instructions, "Trouvez les mots");
    EXPECT_EQ(applyshape, 1);
    ASSERT_EQ(totalwords, 2);
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(list(1), "CAT");
    EXPECT_EQ(words(2), "COW");
    EXPECT_EQ(listd(2), 1);
    EXPECT_EQ(clist(2), QString::fromUtf8("Gives Élan")); // clues keep their case
    EXPECT_EQ(clues(2), clist(2));
    EXPECT_EQ(letter(1, 1), "C");
    EXPECT_EQ(letter(1, 3), "W");
    EXPECT_EQ(letter(20, 18), "Z"); // cells outside 15 x 15 are stored too
    EXPECT_EQ(grid(1, 1), 0);       // no cell states in this format
    EXPECT_EQ(shapegrid(1, 1), 0);
    EXPECT_EQ(loadpuzzle, 0);
    EXPECT_FALSE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_TRUE(savevolfile.isEmpty()); // the first save asks for a name
    EXPECT_TRUE(currentfile.isEmpty());
    EXPECT_EQ(currentdir, fixture("version4.vpd"));
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - version4.vpd");
    EXPECT_EQ(w.ListBox1->ListCount(), 2);
    EXPECT_EQ(pick, 2);
    EXPECT_TRUE(w.TabPanel1->Caption(0).startsWith("Wordlist (2)"));
}

// Byte 0xCA is a no-break space in Mac OS Roman: read as every text that becomes words is
// read, it is a blank, in a word as in a title or a clue.
TEST_F(OldFilesTest, NoBreakSpacesAreReadAsBlanks)
{
    QList<QByteArray> lines = readAll(fixture("version4.vpd")).split('\r');
    lines[6] = "Vieux\xCA" "Caf\x8E"; // the title
    lines[9] = "c\xCAt";             // the first placed word
    lines[13] = "A\xCApet";           // its clue
    const QString file = path("nbsp.vpd");
    writeAll(file, lines.join('\r'));
    makeSmallPuzzle();
    Dialogs::clear();
    Dialogs::script(DialogAnswer::file(file));
    w.LoadVPOld();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Globals::Puzzletitle, QString::fromUtf8("Vieux Café"));
    EXPECT_EQ(Globals::list(1), "C T");
    EXPECT_EQ(Globals::words(1), "C T");
    EXPECT_EQ(Globals::clist(1), "A pet");
    EXPECT_EQ(w.ListBox1->Cell(0, 0), "C T");
}

TEST_F(OldFilesTest, FormatTest)
{
    struct Case {
        int line;
        const char* value;
        bool accepted;
    };
    for (const Case& c : {Case{1, "tvpd", true}, Case{1, "TVPD ", false}, Case{1, "6", false}, Case{2, "5", false},
                          Case{2, "6", false}}) {
        const QString file = withLine(c.line, c.value);
        Dialogs::clear();
        if (c.accepted) {
            Dialogs::script(DialogAnswer::file(file));
        } else {
            Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
        }
        w.LoadVPOld();
        if (c.accepted) {
            EXPECT_EQ(Globals::totalwords, 2) << c.value;
        } else {
            ASSERT_EQ(Dialogs::asked().size(), 2u) << c.value;
            EXPECT_EQ(Dialogs::asked()[1].message, "Error Alert");
            EXPECT_EQ(Dialogs::asked()[1].explanation, "This is not a Version 3 or Version 4 Crossword File.");
            EXPECT_EQ(Globals::totalwords, 0) << c.value;
            EXPECT_EQ(Globals::xzone, 25) << c.value;
        }
    }
}

TEST_F(OldFilesTest, DamagedFilesFailAndLeaveANewEmptyPuzzle)
{
    struct Case {
        int line;
        const char* value;
    };
    // 2 width, 3 height, 6 word count, 10.. records (11 direction, 12 column, 13 row), 20.. letters
    for (const Case& c : {Case{2, "30"}, Case{3, "0"}, Case{6, "201"}, Case{6, "-2"}, Case{11, "7"}, Case{12, "-1"},
                          Case{13, "16"}, Case{12, "14"}, Case{20, "AB"}}) {
        const QString file = withLine(c.line, c.value);
        makeSmallPuzzle();
        Dialogs::clear();
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
        w.LoadVPOld();
        ASSERT_EQ(Dialogs::asked().size(), 2u) << c.line << " " << c.value;
        EXPECT_EQ(Dialogs::asked()[1].message, "File Loading Error");
        EXPECT_EQ(Globals::totalwords, 0);
        EXPECT_EQ(Globals::xzone, 25);
        EXPECT_EQ(w.ListBox1->ListCount(), 0);
    }
    // Truncated in the letters.
    QByteArray data = readAll(fixture("version4.vpd"));
    const QString cut = path("cut.vpd");
    writeAll(cut, data.left(data.size() / 2));
    Dialogs::clear();
    Dialogs::script({DialogAnswer::file(cut), DialogAnswer::press("OK")});
    w.LoadVPOld();
    EXPECT_EQ(Dialogs::asked().back().message, "File Loading Error");
    EXPECT_EQ(Globals::totalwords, 0);
}

TEST_F(OldFilesTest, CancelChangesNothing)
{
    makeSmallPuzzle();
    Dialogs::script(DialogAnswer::cancel());
    w.LoadVPOld();
    EXPECT_EQ(Globals::totalwords, 2);
    EXPECT_TRUE(Globals::gsavecrossword);
}

} // namespace
