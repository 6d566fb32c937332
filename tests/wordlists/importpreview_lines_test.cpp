// The word-and-clue import, file to crossword: every line of the file is a word and clue taken
// over, or counted (and its word named) in the one message before the preview; clues that hold
// a colon keep their words, and the program's own colon export reads back whole.
#include "dialogs/importpreviewwnd.h"
#include "dictionary/autownd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include "common/testing.h"

#include <QFile>
#include <QTemporaryDir>

using platform::DialogAnswer;
using platform::Dialogs;
using namespace Globals;

namespace {

class ImportPreviewLines : public vpxtest::ProgramTest {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return vpxtest::writeBytes(tmp.path(), name, bytes); }
    // Everything asked since the last look, as "kind|message|explanation".
    static QStringList asked()
    {
        QStringList out;
        for (const auto& r : Dialogs::asked())
            out << r.kind + QLatin1Char('|') + r.message + QLatin1Char('|') + r.explanation;
        Dialogs::clear();
        return out;
    }
    static QStringList table(const platform::Array1<QString, 200>& a)
    {
        QStringList out;
        for (Integer i = 1; i <= wcnt; ++i)
            out << a(i);
        return out;
    }
    // File > Import Word/Clue List on `file`, the preview answered OK and any message before
    // it too.
    static void importWithOk(const QString& file)
    {
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                         DialogAnswer::press(QStringLiteral("OK"))});
        MainWindow1::instance().LoadWordClue();
    }
    void TearDown() override
    {
        if (ImportPreviewWnd::exists())
            ImportPreviewWnd::instance().hide();
        vpxtest::ProgramTest::TearDown();
    }
    QTemporaryDir tmp;
};

QString linesNotRead(const QString& text) { return QStringLiteral("message|Lines Not Read from the Word List|") + text; }

// "Translate: ...", "Hint: ..." and "pet: ..." are everyday clues: the line is cut at its first
// colon, so the word and the whole clue are taken, and nothing is said.
TEST_F(ImportPreviewLines, ClueWithAColonKeepsItsWordAndClue)
{
    importWithOk(write(QStringLiteral("colons.txt"), "CAT : pet: a furry animal\r\nHORSE : Translate: el caballo\r\n"
                                                     "sun:Hint: it shines: by day\r\n"));
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 2) << a.join('\n');
    EXPECT_EQ(a.at(1), QStringLiteral("window|3 words successfully imported|Plain Text, : delimiter detected"));
    EXPECT_EQ(table(words), (QStringList{"CAT", "HORSE", "SUN"}));
    EXPECT_EQ(table(clues), (QStringList{"PET: A FURRY ANIMAL", "TRANSLATE: EL CABALLO", "HINT: IT SHINES: BY DAY"}));
}

// The crossword's words with clues that hold colons, written by Export Word/Clue List >
// Colon Separated or Tab Separated and read back by Import Word/Clue List: the same words and
// clues. A TAB list whose clues hold colons is read as the TAB list it is, each line cut at its
// TAB, whichever line comes last.
TEST_F(ImportPreviewLines, TheExportsReadBackWhole)
{
    struct Export {
        Integer separator; // sseparator: 1 colon, 0 TAB
        const char* file;
        const char* detected;
    };
    const QStringList placed{"NUBE", "SOL", "LLUVIA"};
    const QStringList placedClues{"Translate: la nube", "Hint: it shines", "Translate: la lluvia: agua"};
    for (const Export& e : {Export{1, "colon.txt", ":"}, Export{0, "tab.txt", "TAB"}}) {
        SCOPED_TRACE(e.file);
        for (int i = 0; i < placed.size(); ++i) {
            list(i + 1) = placed.at(i);
            clist(i + 1) = placedClues.at(i);
        }
        totalwords = placed.size();
        const QString file = tmp.filePath(QString::fromLatin1(e.file));
        sseparator = e.separator;
        Dialogs::script(DialogAnswer::file(file));
        MainWindow1::instance().ExportWordClueList();
        Dialogs::clear();

        importWithOk(file);
        const QStringList a = asked();
        ASSERT_EQ(a.size(), 2) << a.join('\n');
        EXPECT_EQ(a.at(1), QStringLiteral("window|3 words successfully imported|Plain Text, %1 delimiter detected")
                               .arg(QString::fromLatin1(e.detected)));
        EXPECT_EQ(table(words), (QStringList{"LLUVIA", "NUBE", "SOL"}));
        EXPECT_EQ(table(clues), (QStringList{"TRANSLATE: LA LLUVIA: AGUA", "TRANSLATE: LA NUBE", "HINT: IT SHINES"}));
    }
}

// Twenty German nouns with their articles beside three without, a heading and a word of 21
// letters, through Auto Create's Wordlist + Clues: the twenty are named in one message (no
// grid cell shows a blank) with the others, the three make the crossword, and no placed word
// holds a blank.
TEST_F(ImportPreviewLines, WordsWithABlankAreNamedAndNeverPlaced)
{
    const QByteArray text = "Tiere und Dinge\r\nDonaudampfschifffahrt : ein langes Wort\r\nder Hund : ein Haustier\r\ndie Katze : ein Haustier\r\ndas Auto : ein Fahrzeug\r\n"
                            "das Buch : zum Lesen\r\ndas Haus : ein Geb\xC3\xA4ude\r\ndas Kind : ein junger Mensch\r\n"
                            "das M\xC3\xA4" "dchen : ein Kind\r\ndas Pferd : ein Reittier\r\n"
                            "das Schiff : auf dem Meer\r\ndas Wasser : zum Trinken\r\nder Apfel : ein Obst\r\n"
                            "der Baum : eine Pflanze\r\nder Fisch : lebt im Wasser\r\nder Mond : am Nachthimmel\r\n"
                            "der Stuhl : zum Sitzen\r\nder Tisch : ein M\xC3\xB6" "bel\r\ndie Blume : sie bl\xC3\xBCht\r\n"
                            "die Maus : klein und grau\r\ndie Schule : zum Lernen\r\ndie Sonne : ein Stern\r\n"
                            "Vogel : er fliegt\r\nBrot : zum Essen\r\nMilch : zum Trinken\r\n";
    const QString file = write(QStringLiteral("deutsch.txt"), text);
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("OK"))});
    AutoWnd::instance().WordlistClueBtn_Action();
    ASSERT_GE(Dialogs::asked().size(), 2u);
    const platform::DialogRequest told = Dialogs::asked()[1];
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 3) << a.join('\n');
    // Named as the file writes them, in the preview's order.
    EXPECT_EQ(a.at(1), linesNotRead(QString::fromUtf8("22 lines of the word list were not read:\n\n"
                                                      "Words with a blank in them, which no grid cell can show (20): "
                                                      "das Auto, das Buch, das Haus, das Kind, das Mädchen, das Pferd, "
                                                      "das Schiff, das Wasser, der Apfel, der Baum, and 10 more.\n\n"
                                                      "Words of 20 or more letters, more than a crossword's word may "
                                                      "have (1): Donaudampfschifffahrt.\n\n"
                                                      "Lines with no colon or TAB between a word and its clue (1).")));
    EXPECT_EQ(a.at(2), QStringLiteral("window|3 words successfully imported|Plain Text, : delimiter detected"));
    EXPECT_EQ(table(words), (QStringList{"BROT", "MILCH", "VOGEL"}));
    ASSERT_GT(totalwords, 0);
    for (Integer i = 1; i <= totalwords; ++i)
        EXPECT_FALSE(list(i).contains(QLatin1Char(' '))) << list(i).toStdString();
    for (Integer x = 1; x <= xzone; ++x)
        for (Integer y = 1; y <= yzone; ++y)
            EXPECT_NE(letter(x, y), QStringLiteral(" ")) << x << "," << y;

    // The message as it shows, for the docs: over the new empty puzzle, before the preview.
    MainWindow1& main = MainWindow1::instance();
    main.newPuzzle();
    main.show();
    vpxtest::writeDoc(vpxtest::messageOver(main, told), QStringLiteral("import-preview-lines-not-read.png"));
    main.hide();
}

// 250 lines: 230 words with colon clues, 12 with a blank, 8 of 20 letters. 199 are taken, and
// the other 51 are counted, each by its reason, in one message: every line is accounted for.
TEST_F(ImportPreviewLines, EveryLineOf250IsTakenOrCounted)
{
    QByteArray text;
    for (int i = 0; i < 230; ++i)
        text += "w" + QByteArray::number(1000 + i) + " : Hint: clue " + QByteArray::number(i) + "\r\n";
    for (int i = 10; i < 22; ++i)
        text += "ab cd" + QByteArray::number(i) + " : two words\r\n";
    for (int i = 0; i < 8; ++i)
        text += QByteArray(19, 'X') + QByteArray::number(i) + " : long\r\n";
    importWithOk(write(QStringLiteral("mixed.txt"), text));
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 3) << a.join('\n');
    const QString x19(19, QLatin1Char('X'));
    QStringList longWords;
    for (int i = 0; i < 8; ++i)
        longWords << x19 + QString::number(i);
    EXPECT_EQ(a.at(1), linesNotRead(QStringLiteral("51 lines of the word list were not read:\n\n"
                                                   "Words with a blank in them, which no grid cell can show (12): "
                                                   "ab cd10, ab cd11, ab cd12, ab cd13, ab cd14, ab cd15, ab cd16, "
                                                   "ab cd17, ab cd18, ab cd19, and 2 more.\n\n"
                                                   "Words of 20 or more letters, more than a crossword's word may have (8): ")
                                    + longWords.join(QStringLiteral(", "))
                                    + QStringLiteral(".\n\nWords after the first 199 in alphabetical order, the most a "
                                                     "puzzle takes (31).")));
    EXPECT_EQ(a.at(2), QStringLiteral("window|199 words successfully imported|Plain Text, : delimiter detected"));
    EXPECT_EQ(wcnt, 199);
    EXPECT_EQ(words(1), QStringLiteral("W1000"));
    EXPECT_EQ(words(199), QStringLiteral("W1198"));
    EXPECT_EQ(clues(199), QStringLiteral("HINT: CLUE 198"));
}

// A heading and a word whose colon was forgotten hold no separator: the reader hands them
// over to no row, and the preview counts them with its own lines; blank lines are no lines.
TEST_F(ImportPreviewLines, LinesWithoutASeparatorAreCounted)
{
    importWithOk(write(QStringLiteral("heading.txt"), "Animals\r\n\r\ncat : pet\r\ndog a friend\r\nemu : bird\r\n\r\n"));
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 3) << a.join('\n');
    EXPECT_EQ(a.at(1), linesNotRead(QStringLiteral("2 lines of the word list were not read:\n\n"
                                                   "Lines with no colon or TAB between a word and its clue (2).")));
    EXPECT_EQ(a.at(2), QStringLiteral("window|2 words successfully imported|Plain Text, : delimiter detected"));
    EXPECT_EQ(table(words), (QStringList{"CAT", "EMU"}));
}

// An empty file, or one of blank lines and a byte-order mark, is said to be empty, with its
// path, by both readers that would have said it holds no separator; the puzzle stays.
TEST_F(ImportPreviewLines, AnEmptyFileIsSaidToBeEmpty)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\xEF\xBB\xBF\r\n  \r\n\t\r\n")}) {
        const QString file = write(QStringLiteral("empty.txt"), bytes);
        for (void (MainWindow1::*load)() : {&MainWindow1::LoadWordClue, &MainWindow1::LoadWordClueEncrypted}) {
            wcnt = 1;
            words(1) = QStringLiteral("KEPT");
            Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
            (MainWindow1::instance().*load)();
            const QStringList a = asked();
            ASSERT_EQ(a.size(), 2) << a.join('\n');
            EXPECT_EQ(a.at(1), QStringLiteral("message|No Words in the Word List|This file is empty, so it gives no word "
                                              "for the puzzle:\n")
                                   + file);
            EXPECT_EQ(wcnt, 1);
            EXPECT_EQ(words(1), QStringLiteral("KEPT"));
        }
    }
}

} // namespace
