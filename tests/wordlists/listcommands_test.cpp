// The main window's list routines end to end: files chosen in scripted dialogs, the import
// preview answered through the dialog layer, the clipboard of the offscreen platform, and
// the files written compared with small expected files.
#include "dialogs/importpreviewwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/clipboard.h"
#include "platform/random.h"
#include "platform/textlookup.h"
#include "wordlists/listcommands.h"
#include "wordlists/listrules.h"
#include "wordlists/no_window.h"

#include "common/testing.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextEdit>

using platform::DialogAnswer;
using platform::Dialogs;
using namespace Globals;

namespace {

QString dataFile(const QString& name) { return QStringLiteral(VPX_TEST_DATA "/wordlists/") + name; }

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing file>");
    return f.readAll();
}

QStringList wordList()
{
    QStringList out;
    for (Integer i = 1; i <= wcnt; ++i)
        out << words(i);
    return out;
}

QStringList clueList()
{
    QStringList out;
    for (Integer i = 1; i <= wcnt; ++i)
        out << clues(i);
    return out;
}

// What a program file renamed ".txt" holds: a header, NUL and other control bytes, bytes
// that are not UTF-8, and here and there a TAB, a colon, a blank or a line end.
QByteArray binaryBytes(int size)
{
    QByteArray b("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0", 24);
    quint32 x = 20261217u;
    while (b.size() < size) {
        x = x * 1103515245u + 12345u;
        const int r = int(x >> 24);
        b.append(r < 6 ? "\t:\r\n  "[r] : r < 80 ? char('A' + r % 26) : char(r));
    }
    return b;
}

// True when a word, a placed word or a cell of the grid holds a character that is no letter.
bool junkInThePuzzle()
{
    for (Integer i = 1; i <= 200; ++i)
        if (WordLists::holdsJunk(words(i)) || WordLists::holdsJunk(list(i)))
            return true;
    for (Integer c = 1; c <= 25; ++c)
        for (Integer r = 1; r <= 20; ++r)
            if (WordLists::holdsJunk(letter(c, r)))
                return true;
    return false;
}

class ListCommands : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        platform::random().seed(7);
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // Everything asked since the last look, as "kind|title|message|explanation".
    QStringList asked()
    {
        QStringList out;
        for (const auto& r : Dialogs::asked())
            out << r.kind + QLatin1Char('|') + r.title + QLatin1Char('|') + r.message + QLatin1Char('|') + r.explanation;
        Dialogs::clear();
        return out;
    }

    // A small placed crossword: PUPPY across and PIG down from (1,1), YAK down from (5,1).
    void placeThreeWords()
    {
        const char* w[] = {"PUPPY", "PIG", "YAK"};
        const char* c[] = {"Small dog", "Oink", ""};
        const Integer x[] = {1, 1, 5}, y[] = {1, 1, 1}, d[] = {2, 1, 1};
        for (int i = 0; i < 3; ++i) {
            list(i + 1) = QString::fromLatin1(w[i]);
            clist(i + 1) = QString::fromLatin1(c[i]);
            listx(i + 1) = x[i];
            listy(i + 1) = y[i];
            listd(i + 1) = d[i];
            MainWindow1::instance().ListBox1->AddRow(list(i + 1));
            // The numbering reads the grid too: a word is numbered where its first letter is.
            const QString word = list(i + 1);
            for (int k = 0; k < word.size(); ++k)
                letter(x[i] + (d[i] == 2 ? k : 0), y[i] + (d[i] == 1 ? k : 0)) = word.mid(k, 1);
        }
        totalwords = 3;
    }

    QTemporaryDir tmp;
};

// ---- plain word lists ----

TEST_F(ListCommands, LoadlistBuildsTheCrosswordLongestFirst)
{
    const QString file = dataFile(QStringLiteral("plain_mixed_ends.txt"));
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Loadlist();

    ASSERT_EQ(Dialogs::asked().size(), 2u);
    // The lines it did not take are said, each word named as the file has it ("cat " with
    // its blank), the empty line not counted.
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Lines Not Read from the Word List"));
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("3 lines of the word list were not read:\n\n"
                             "Words with a blank in them, which no grid cell can show (2): ICE CREAM, CAT .\n\n"
                             "Words of fewer than 2 or more than 24 letters (1): A."));
    const auto& open = Dialogs::asked().front();
    EXPECT_EQ(open.kind, QStringLiteral("openFile"));
    EXPECT_EQ(open.title, QStringLiteral("Open a Wordlist File."));
    EXPECT_EQ(open.message, QStringLiteral("Open a Wordlist Text File, one word per line or colon separated."));
    EXPECT_TRUE(open.filter.contains(QStringLiteral("*.rtf")));
    Dialogs::clear();

    // CR LF and LF lines alike; blanks, one-letter and empty lines dropped; no CR left.
    EXPECT_EQ(wordList(), (QStringList{"X-RAY", "ZEBRA", "WORD", "APE", "DOG"}));
    EXPECT_EQ(clueList(), (QStringList{"", "", "", "", ""}));
    EXPECT_GT(totalwords, 0);
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(relnum, totalwords);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_TRUE(sarego);
    EXPECT_TRUE(MainWindow1::instance().noexportselected);
    EXPECT_TRUE(MainWindow1::instance().nohtmlselected);
    EXPECT_EQ(currentdir, file);
    EXPECT_EQ(textformat, 0);
    EXPECT_EQ(sseparator, -1);
}

// A 22-letter word and RAIN, SNOW, BRAIN on 25 x 20, the first word Down in the centre: the
// long word, first by length, cannot start there; it waits among the unused words, BRAIN
// starts, and every word is in one of the two tabs.
TEST_F(ListCommands, LoadlistWithALongFirstWordBuildsTheRest)
{
    const QString file = write(QStringLiteral("weather.txt"), "rain\r\nsnow\r\nbrain\r\nabracadabrawandspellsx\r\n");
    startpos = 1;
    Dialogs::script(DialogAnswer::file(file));
    MainWindow1::instance().Loadlist();
    EXPECT_EQ(wordList(), (QStringList{"ABRACADABRAWANDSPELLSX", "BRAIN", "RAIN", "SNOW"}));
    QStringList placed, unused;
    for (Integer k = 1; k <= totalwords; ++k)
        placed << list(k);
    for (Integer k = 1; k <= ucnt; ++k)
        unused << ulist(k);
    EXPECT_EQ(placed.size() + unused.size(), 4) << placed.join(' ') << " | " << unused.join(' ');
    for (const QString& w : wordList())
        EXPECT_EQ(placed.count(w) + unused.count(w), 1) << qPrintable(w);
    ASSERT_FALSE(placed.isEmpty());
    EXPECT_EQ(placed.first(), QStringLiteral("BRAIN"));
    const MainWindow1& w = MainWindow1::instance();
    EXPECT_EQ(w.TabPanel1->Caption(0), QStringLiteral("Wordlist (%1)     ").arg(totalwords));
    EXPECT_EQ(w.TabPanel1->Caption(1), QStringLiteral("Unused (%1)").arg(ucnt));
}

// A list read in place of a saved puzzle is a new, unnamed puzzle: the window's title no
// longer names the file it replaced (Save then asks for a name).
TEST_F(ListCommands, LoadlistLeavesTheWindowTitleUntitled)
{
    MainWindow1& w = MainWindow1::instance();
    currentfile = QStringLiteral("lesson1.vpxtext");
    w.setWindowTitle(QStringLiteral("Vorpalix V6 - lesson1.vpxtext"));
    Dialogs::script({DialogAnswer::file(dataFile(QStringLiteral("plain_mixed_ends.txt"))),
                     DialogAnswer::press(QStringLiteral("OK"))});
    ASSERT_TRUE(w.Loadlist());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vorpalix V6 - Untitled.vpxtext"));
    EXPECT_TRUE(currentfile.isEmpty());

    // A file that gives no word keeps the puzzle, and its name in the title.
    Dialogs::clear();
    currentfile = QStringLiteral("lesson1.vpxtext");
    w.setWindowTitle(QStringLiteral("Vorpalix V6 - lesson1.vpxtext"));
    Dialogs::script({DialogAnswer::file(write(QStringLiteral("none.txt"), "a\r\n")), DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_FALSE(w.Loadlist());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vorpalix V6 - lesson1.vpxtext"));
}

TEST_F(ListCommands, LoadlistReadsRichTextParagraphs)
{
    Dialogs::script({DialogAnswer::file(dataFile(QStringLiteral("animals.rtf"))), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Loadlist();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("2 lines of the word list were not read:\n\n"
                             "Words with a blank in them, which no grid cell can show (2): X-RAY FISH, CAF\u00c9 CAT."));
    EXPECT_EQ(textformat, 1);
    EXPECT_EQ(wordList(), (QStringList{"ANIMALS", "HORSE", "ZEBRA", "APE", "DÖG", "EMU", "КОТ"}));
}

TEST_F(ListCommands, LoadlistWithoutAWordKeepsThePuzzle)
{
    wcnt = 2;
    words(1) = QStringLiteral("OLD");
    words(2) = QStringLiteral("LIST");
    gsavecrossword = true;
    const QString file = write(QStringLiteral("none.text"), "ice cream\r\na\r\n" + QByteArray(30, 'z') + "\r\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Loadlist();
    EXPECT_EQ(asked().last(), QStringLiteral("message||Error Alert|Import aborted."));
    EXPECT_EQ(wcnt, 2);
    EXPECT_EQ(words(1), QStringLiteral("OLD"));
    EXPECT_TRUE(gsavecrossword);

    // A name of neither kind gives no word either.
    const QString other = write(QStringLiteral("words.csv"), "zebra\nhorse\n");
    Dialogs::script({DialogAnswer::file(other), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Loadlist();
    EXPECT_EQ(asked().last(), QStringLiteral("message||Error Alert|Import aborted."));
    EXPECT_EQ(wcnt, 2);

    // Cancelling the dialog changes nothing.
    currentdir = QStringLiteral("/somewhere");
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().Loadlist();
    EXPECT_EQ(currentdir, QStringLiteral("/somewhere"));
    EXPECT_EQ(wcnt, 2);
}

TEST_F(ListCommands, LoadlistReportsAFileThatCannotBeRead)
{
    Dialogs::script({DialogAnswer::file(tmp.filePath(QStringLiteral("gone.txt"))), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Loadlist();
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a.last().startsWith(QStringLiteral("message||File Error|"))) << a.last();
    EXPECT_EQ(wcnt, 0);
}

TEST_F(ListCommands, ExportListWritesEveryRowWithCrLf)
{
    for (const char* w : {"ZEBRA", "HORSE", "X-RAY", "APE"})
        MainWindow1::instance().ListBox1->AddRow(QString::fromLatin1(w));
    const QString out = tmp.filePath(QStringLiteral("list.txt"));
    Dialogs::script(DialogAnswer::file(out));
    MainWindow1::instance().ExportList();
    EXPECT_EQ(Dialogs::asked().front().title, QStringLiteral("Export Word List"));
    EXPECT_EQ(Dialogs::asked().front().defaultName, QStringLiteral("Untitled.txt"));
    EXPECT_EQ(bytesOf(out), bytesOf(dataFile(QStringLiteral("wordlist_expected.txt"))));
    EXPECT_EQ(currentdir, tmp.path());

    // An empty list gives an empty file; Savelist keeps the file itself as the start.
    MainWindow1::instance().ListBox1->DeleteAllRows();
    const QString empty = tmp.filePath(QStringLiteral("empty.txt"));
    Dialogs::script(DialogAnswer::file(empty));
    MainWindow1::instance().Savelist();
    EXPECT_TRUE(QFileInfo::exists(empty));
    EXPECT_EQ(bytesOf(empty), QByteArray());
    EXPECT_EQ(currentdir, empty);
}

TEST_F(ListCommands, ExportFailureIsReported)
{
    MainWindow1::instance().ListBox1->AddRow(QStringLiteral("CAT"));
    currentdir = QStringLiteral("/before");
    const QString out = tmp.filePath(QStringLiteral("no/such/folder/list.txt"));
    Dialogs::script({DialogAnswer::file(out), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ExportList();
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a.last().startsWith(QStringLiteral("message||File Saving Error|"))) << a.last();
    EXPECT_GT(a.last().size(), QStringLiteral("message||File Saving Error|").size()); // with the reason
    EXPECT_EQ(currentdir, QStringLiteral("/before"));
}

TEST_F(ListCommands, ExportWordClueListInBothSeparators)
{
    placeThreeWords();
    ucnt = 1;
    ulist(1) = QStringLiteral("UNUSED");
    const QString tab = tmp.filePath(QStringLiteral("tab.txt"));
    sseparator = 0;
    Dialogs::script(DialogAnswer::file(tab));
    MainWindow1::instance().ExportWordClueList();
    EXPECT_EQ(Dialogs::asked().front().defaultName, QStringLiteral("Untitled_Tab.txt"));
    EXPECT_EQ(Dialogs::asked().front().message, QStringLiteral("Export as a Tab separated text file."));
    EXPECT_EQ(bytesOf(tab), bytesOf(dataFile(QStringLiteral("wordclue_tab_expected.txt"))));
    Dialogs::clear();

    const QString colon = tmp.filePath(QStringLiteral("colon.txt"));
    sseparator = 1;
    Dialogs::script(DialogAnswer::file(colon));
    MainWindow1::instance().ExportWordClueList();
    EXPECT_EQ(Dialogs::asked().front().defaultName, QStringLiteral("Untitled_Colon.txt"));
    EXPECT_EQ(bytesOf(colon), bytesOf(dataFile(QStringLiteral("wordclue_colon_expected.txt"))));
    EXPECT_EQ(currentdir, tmp.path());

    currentdir = QStringLiteral("/kept");
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportWordClueList();
    EXPECT_EQ(currentdir, QStringLiteral("/kept"));
}

TEST_F(ListCommands, NumberedCluesToAFileAndTheClipboard)
{
    placeThreeWords();
    const QString out = tmp.filePath(QStringLiteral("clues.txt"));
    Dialogs::script(DialogAnswer::file(out));
    MainWindow1::instance().ExportFormattedClues();
    EXPECT_EQ(Dialogs::asked().front().title, QStringLiteral("Export Clues"));
    EXPECT_EQ(bytesOf(out), bytesOf(dataFile(QStringLiteral("clues_expected.txt"))));
    EXPECT_EQ(currentdir, out);
    // One number for the cell where PUPPY and PIG start.
    EXPECT_EQ(ac, 1);
    EXPECT_EQ(dc, 2);
    EXPECT_EQ(aq(1), 1);
    EXPECT_EQ(dq(1), 1);
    EXPECT_EQ(dq(2), 2);

    platform::setClipboardText(QStringLiteral("old"));
    MainWindow1::instance().PrintClipboardClues();
    EXPECT_EQ(platform::clipboardText(),
              QStringLiteral("ACROSS CLUES\n\n1.  Small dog (5)\n\n========================\n\nDOWN CLUES\n\n"
                             "1.  Oink (3)\n2.   (3)\n"));

    // Nothing placed: the clipboard keeps what it had.
    MainWindow1::instance().newfw();
    platform::setClipboardText(QStringLiteral("old"));
    MainWindow1::instance().PrintClipboardClues();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("old"));
}

TEST_F(ListCommands, NumberedClueFileHeadingsFollowThePrintLanguage)
{
    placeThreeWords();
    platform::setTranslations({{QStringLiteral("fr"),
                                {{QStringLiteral("App.kAcrossAnswers"), QStringLiteral("Horizontalement")},
                                 {QStringLiteral("App.kDownAnswers1"), QStringLiteral("Verticalement")}}}});
    PrintLanguage = QStringLiteral("fr");
    const QString out = tmp.filePath(QStringLiteral("fr.txt"));
    Dialogs::script(DialogAnswer::file(out));
    MainWindow1::instance().ExportFormattedClues();
    const QByteArray got = bytesOf(out);
    EXPECT_TRUE(got.startsWith("Horizontalement\r\n\r\n1.  Small dog (5)\r\n")) << got.constData();
    EXPECT_TRUE(got.contains("\r\n\r\nVerticalement\r\n\r\n1.  Oink (3)\r\n")) << got.constData();
    platform::setClipboardText(QString());
    MainWindow1::instance().PrintClipboardClues();
    EXPECT_TRUE(platform::clipboardText().startsWith(QStringLiteral("ACROSS CLUES\n")));
    platform::setTranslations({});

    // A cancelled dialog numbers nothing.
    ac = 0;
    currentdir = QStringLiteral("/kept");
    Dialogs::script(DialogAnswer::cancel());
    MainWindow1::instance().ExportFormattedClues();
    EXPECT_EQ(ac, 0);
    EXPECT_EQ(currentdir, QStringLiteral("/kept"));
}

// ---- word-and-clue lists through the preview ----

TEST_F(ListCommands, WordClueImportTakesThePreviewedRowsOnOk)
{
    const QString file = dataFile(QStringLiteral("wordclue_tab.txt"));
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClue();

    ASSERT_EQ(Dialogs::asked().size(), 3u);
    // The heading is no word and clue: said, before the preview.
    EXPECT_EQ(Dialogs::asked().at(1).message, QStringLiteral("Lines Not Read from the Word List"));
    EXPECT_EQ(Dialogs::asked().at(1).explanation, QStringLiteral("1 line of the word list was not read:\n\n"
                                                                 "Lines with no colon or TAB between a word and its clue (1)."));
    const auto& preview = Dialogs::asked().at(2);
    EXPECT_EQ(preview.kind, QStringLiteral("window"));
    EXPECT_EQ(preview.name, QStringLiteral("ImportPreviewWnd"));
    EXPECT_EQ(preview.title, QStringLiteral("Import Preview"));
    EXPECT_EQ(preview.message, QStringLiteral("3 words successfully imported"));
    EXPECT_EQ(preview.explanation, QStringLiteral("Plain Text, TAB delimiter detected"));

    // The heading and the blank lines are not entries; the lines reach the preview sorted.
    ASSERT_EQ(tempwc.count(), 3);
    EXPECT_EQ(tempwc(0), QStringLiteral("ant\tsmall insect"));
    EXPECT_EQ(ImportPreviewWnd::instance().RawTA->toPlainText(),
              QStringLiteral("ant\tsmall insect\ncat\ta pet\nzebra\tstriped horse\n"));

    EXPECT_EQ(wordList(), (QStringList{"ANT", "CAT", "ZEBRA"}));
    EXPECT_EQ(clueList(), (QStringList{"SMALL INSECT", "A PET", "STRIPED HORSE"}));
    EXPECT_EQ(currentdir, file);
    EXPECT_GT(totalwords, 0);
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(oldpick, totalwords);
    EXPECT_EQ(MainWindow1::instance().CurrentClueEF->Text(), clist(totalwords));
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(saveaction, 2);
    EXPECT_EQ(ranlist.ubound(), 3);
}

TEST_F(ListCommands, CancelledOrClosedPreviewLeavesAConsistentEmptyPuzzle)
{
    // A puzzle of words before the import.
    wcnt = 12;
    for (Integer i = 1; i <= 12; ++i)
        words(i) = QStringLiteral("WORD%1").arg(i);
    const QString file = dataFile(QStringLiteral("wordclue_tab.txt"));
    for (const DialogAnswer& end : {DialogAnswer::press(QStringLiteral("Cancel")), DialogAnswer::cancel()}) {
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")), end});
        MainWindow1::instance().LoadWordClue();
        EXPECT_EQ(wcnt, 0);
        EXPECT_EQ(totalwords, 0);
        EXPECT_TRUE(words(1).isEmpty());
        EXPECT_EQ(importfile, 0);
    }
}

TEST_F(ListCommands, RichTextImportGoesThroughTheReader)
{
    Dialogs::script({DialogAnswer::file(dataFile(QStringLiteral("wordclue_colon.rtf"))),
                     DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClue();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked().at(1).explanation, QStringLiteral("Rich Text, : delimiter detected"));
    EXPECT_EQ(textformat, 1);
    EXPECT_EQ(wordList(), (QStringList{"CAT", "DOG", "ZEBRA"}));
    EXPECT_EQ(clueList(), (QStringList{"A PET", "MAN’S BEST FRIEND", "STRIPED HORSE"}));
}

TEST_F(ListCommands, NoSeparatorGivesTheFormatMessage)
{
    // A \tab markup word is no TAB character: the rich text holds no separator.
    for (const QString& file : {dataFile(QStringLiteral("wordclue_tabmarkup.rtf")),
                                write(QStringLiteral("plain.txt"), "zebra\r\nhorse\r\n")}) {
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
        MainWindow1::instance().LoadWordClue();
        const QStringList a = asked();
        ASSERT_EQ(a.size(), 2) << file;
        EXPECT_EQ(a.last(), QStringLiteral("message||File Format Error|No DELIMITER found in the file to separate "
                                           "the word and clues. Try Wordlist option in AutoCreate."));
        EXPECT_EQ(wcnt, 0);
    }
}

// A TAB list with a word of 20 letters: that word is left out and named before the preview,
// and the rest is taken.
TEST_F(ListCommands, TabImportLeavesOutAWordTooLongAndTakesTheRest)
{
    const QString file = write(QStringLiteral("long.txt"),
                               "ant\tsmall\r\n" + QByteArray(20, 'w') + "\tlong\r\nbee\tbuzz\r\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClue();
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 3) << a.join('\n');
    EXPECT_EQ(a.at(1), QStringLiteral("message||Lines Not Read from the Word List|1 line of the word list was not read:\n\n"
                                      "Words of 20 or more letters, more than a crossword's word may have (1): ")
                           + QString(20, QLatin1Char('w')) + QStringLiteral("."));
    EXPECT_EQ(a.at(2), QStringLiteral("window|Import Preview|2 words successfully imported|Plain Text, TAB delimiter detected"));
    EXPECT_EQ(ImportPreviewWnd::instance().ListBox1->ListCount(), 2);
    EXPECT_EQ(wordList(), (QStringList{"ANT", "BEE"}));
    EXPECT_EQ(clueList(), (QStringList{"SMALL", "BUZZ"}));
}

// 250 lines: the preview shows them all, says that the 51 after the first 199 (in its sorted
// order) are not read, and OK takes 199.
TEST_F(ListCommands, MoreThan199RowsAreCountedAndOnly199AreTaken)
{
    QByteArray text;
    for (int i = 0; i < 250; ++i)
        text += "w" + QByteArray::number(1000 + i) + ":clue " + QByteArray::number(i) + "\n";
    const QString file = write(QStringLiteral("many.txt"), text);
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClue();
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 3);
    EXPECT_EQ(a.at(1), QStringLiteral("message||Lines Not Read from the Word List|51 lines of the word list were not read:\n\n"
                                      "Words after the first 199 in alphabetical order, the most a puzzle takes (51)."));
    EXPECT_EQ(a.at(2), QStringLiteral("window|Import Preview|199 words successfully imported|Plain Text, : delimiter detected"));
    EXPECT_EQ(ImportPreviewWnd::instance().ListBox1->ListCount(), 250);
    EXPECT_EQ(wcnt, 199);
    EXPECT_EQ(words(1), QStringLiteral("W1000"));
    EXPECT_EQ(words(199), QStringLiteral("W1198"));
    EXPECT_EQ(clues(199), QStringLiteral("CLUE 198"));
}

// Words of 19, 20 and 25 letters beside their colon, in the layout the manual shows: the 19
// is imported, blank and all; the others are counted and named in one message before the
// preview, so that none goes missing unsaid.
TEST_F(ListCommands, WordClueImportTellsTheWordsTooLong)
{
    const QByteArray w19 = "ABCDEFGHIJKLMNOPQRS";
    const QByteArray w20 = w19 + "T", w25 = w20 + "UVWXY";
    const QString file = write(QStringLiteral("long.txt"),
                               w19 + " : a clue\r\n" + w25 + " : longer\r\n" + w20 + " : long\r\nCAT : pet\r\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClue();
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 3) << a.join('\n');
    EXPECT_EQ(a.at(1), QStringLiteral("message||Lines Not Read from the Word List|"
                                      "2 lines of the word list were not read:\n\n"
                                      "Words of 20 or more letters, more than a crossword's word may have (2): ")
                           + QString::fromLatin1(w20 + ", " + w25 + "."));
    EXPECT_EQ(a.at(2), QStringLiteral("window|Import Preview|2 words successfully imported|Plain Text, : delimiter detected"));
    EXPECT_EQ(wordList(), (QStringList{QString::fromLatin1(w19), "CAT"}));
    EXPECT_EQ(clueList(), (QStringList{"A CLUE", "PET"}));

    // One line: said in the singular, by the desktop's colon reader and the one that keeps
    // the puzzle as well.
    const QString one = write(QStringLiteral("one.txt"), "dog : bark\r\n" + w20 + " : long\r\n");
    for (void (MainWindow1::*load)() : {&MainWindow1::LoadWordClue1, &MainWindow1::LoadWordClueEncrypted}) {
        Dialogs::script({DialogAnswer::file(one), DialogAnswer::press(QStringLiteral("OK")),
                         DialogAnswer::press(QStringLiteral("Cancel"))});
        (MainWindow1::instance().*load)();
        const QStringList b = asked();
        ASSERT_EQ(b.size(), 3) << b.join('\n');
        EXPECT_EQ(b.at(1), QStringLiteral("message||Lines Not Read from the Word List|"
                                          "1 line of the word list was not read:\n\n"
                                          "Words of 20 or more letters, more than a crossword's word may have (1): ")
                               + QString::fromLatin1(w20 + "."));
        EXPECT_EQ(b.at(2), QStringLiteral("window|Import Preview|1 words successfully imported|Plain Text, : delimiter detected"));
    }
}

TEST_F(ListCommands, VariantWordClueLoadersKeepThePuzzle)
{
    wcnt = 3;
    const QString file = write(QStringLiteral("mixed.txt"), "cat:A pet\r\ndog\tbark\r\n\r\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("Cancel"))});
    MainWindow1::instance().LoadWordClue1();
    // The TAB line is no colon line: counted, before the preview.
    EXPECT_TRUE(asked().at(1).endsWith(QStringLiteral("Lines with no colon between their word and clue (1).")));
    EXPECT_EQ(tempwc.count(), 1);
    EXPECT_EQ(sseparator, 1);
    EXPECT_EQ(wcnt, 3); // Cancel brings the count of the untouched puzzle back
    Dialogs::clear();

    currentdir.clear();
    const QString nodelim = write(QStringLiteral("nodelim.txt"), "cat\r\n");
    Dialogs::script({DialogAnswer::file(nodelim), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClueEncrypted();
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 2);
    EXPECT_TRUE(a.last().startsWith(QStringLiteral("message||File Format Error|")));
    EXPECT_EQ(wcnt, 3);
    EXPECT_EQ(currentdir, nodelim);
}

// ---- handed over by the system ----

TEST_F(ListCommands, LaunchlistNoticeOnceAndAlphabeticalOrder)
{
    const QString file = write(QStringLiteral("handed.TXT"), "cat\nDog\nice cream\n  bird  \nhot dog\nx-ray\n");
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().Launchlist(file);
    const QStringList a = asked();
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a.first().startsWith(QStringLiteral("message||Error Alert|The file that you have just Opened")));
    EXPECT_EQ(wordList(), (QStringList{"BIRD", "CAT", "CREAM", "DOG", "HOT", "ICE", "X-RAY"}));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), QStringLiteral("Vorpalix V6 - Untitled.vpxtext"));
    EXPECT_TRUE(currentfile.isEmpty());
    EXPECT_EQ(currentdir, file);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(sarego);
    EXPECT_EQ(pick, totalwords);
}

TEST_F(ListCommands, LaunchlistWithoutWordsKeepsTheDocumentName)
{
    MainWindow1::instance().setWindowTitle(QStringLiteral("Vorpalix V6 - mine.vpxtext"));
    currentfile = QStringLiteral("mine.vpxtext");
    const QString file = write(QStringLiteral("empty.txt"), "a\n\n");
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().Launchlist(file);
    EXPECT_EQ(asked(), (QStringList{"message||Error Alert|Import aborted."}));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), QStringLiteral("Vorpalix V6 - mine.vpxtext"));
    EXPECT_EQ(currentfile, QStringLiteral("mine.vpxtext"));

    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().Launchlist(QString());
    EXPECT_EQ(asked(), (QStringList{"message||File Error|I can't open this fileas it is not the right format?"}));
}

// ---- the clipboard ----

TEST_F(ListCommands, ClipboardImportUnderTheOffscreenPlatform)
{
    // Put there by another program, line ends as they come.
    QGuiApplication::clipboard()->setText(QStringLiteral("apple, banana; cherry\r\nCherry x-ray\n"));
    MainWindow1::instance().ClipboardImport();
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(wordList(), (QStringList{"APPLE", "BANANA", "CHERRY", "XRAY"}));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), QStringLiteral("Vorpalix V6 - Untitled.vpxtext"));
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(saveaction, 2);
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(oldpick, totalwords);
    EXPECT_TRUE(MainWindow1::instance().CurrentClueEF->Text().isEmpty());
}

TEST_F(ListCommands, ClipboardImportAsksToSaveAndCanBeCancelled)
{
    wcnt = 1;
    words(1) = QStringLiteral("KEEP");
    totalwords = 1;
    gsavecrossword = true;
    MainWindow1::instance().setWindowTitle(QStringLiteral("Vorpalix V6 - mine.vpxtext"));

    // An empty clipboard, or a picture on it: not even the prompt.
    platform::clearClipboard();
    MainWindow1::instance().ClipboardImport();
    EXPECT_TRUE(Dialogs::asked().empty());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(picture);
    MainWindow1::instance().ClipboardImport();
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(words(1), QStringLiteral("KEEP"));

    platform::setClipboardText(QStringLiteral("cat dog"));
    Dialogs::script(DialogAnswer::press(QStringLiteral("Cancel")));
    MainWindow1::instance().ClipboardImport();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked().front().name, QStringLiteral("SaveChanges"));
    Dialogs::clear();
    EXPECT_EQ(words(1), QStringLiteral("KEEP"));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), QStringLiteral("Vorpalix V6 - mine.vpxtext"));

    // One usable word: "Import Error", the old puzzle stays, the name is the untitled one.
    platform::setClipboardText(QStringLiteral("cat a 42"));
    Dialogs::script({DialogAnswer::press(QStringLiteral("Don't Save")), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().ClipboardImport();
    EXPECT_EQ(asked().last(), QStringLiteral("message||Import Error|Clipboard text is in the wrong format. Try a "
                                             "different Import option."));
    EXPECT_EQ(words(1), QStringLiteral("KEEP"));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), QStringLiteral("Vorpalix V6 - Untitled.vpxtext"));
}

// ---- files and text that are not word lists ----

TEST_F(ListCommands, ABinaryFileWhoseWordsAreAllJunkTakesEachReadersNothingFoundRoad)
{
    // Every word holds a control character, beside bytes that are not UTF-8 (read as Windows
    // letters, þ here); the second line's word is cut at its TAB, the first separator it holds.
    static const char bytes[] = "\x7f" "ELF\x02\x01\0 \x03\0>\r\n\x01\xfe\t\x10:\x0b\n\x01\x02\n";
    const QByteArray junk(bytes, sizeof bytes - 1);
    const QString file = write(QStringLiteral("program.txt"), junk);
    MainWindow1::instance().setWindowTitle(QStringLiteral("Vorpalix V6 - mine.vpxtext"));

    // Handed over or dropped: the several-words notice, then nothing to build.
    Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Launchlist(file);
    QStringList a = asked();
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a.last(), QStringLiteral("message||Error Alert|Import aborted."));
    EXPECT_EQ(MainWindow1::instance().windowTitle(), QStringLiteral("Vorpalix V6 - mine.vpxtext"));

    // The open dialog's reader.
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().Loadlist();
    EXPECT_EQ(asked().last(), QStringLiteral("message||Error Alert|Import aborted."));

    // The word-and-clue import: no row, a count of none, and OK agrees.
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK")),
                     DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadWordClue();
    a = asked();
    ASSERT_EQ(a.size(), 4) << a.join('\n');
    // Every line is counted: the one with a separator is no word, the others have none.
    EXPECT_EQ(a.at(1), QStringLiteral("message||Lines Not Read from the Word List|3 lines of the word list were not read:\n\n"
                                      "Words with a character no grid cell can hold (1).\n\n"
                                      "Lines with no colon or TAB between a word and its clue (2)."));
    EXPECT_TRUE(a.at(2).startsWith(QStringLiteral("window|Import Preview|0 words successfully imported|"))) << a.at(2);
    EXPECT_EQ(a.at(3), QStringLiteral("message||Error Alert|Import aborted."));
    EXPECT_EQ(wcnt, 0);

    // The clipboard.
    platform::setClipboardText(QString::fromUtf8(junk));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().ClipboardImport();
    EXPECT_TRUE(asked().last().startsWith(QStringLiteral("message||Import Error|")));
    EXPECT_FALSE(junkInThePuzzle());
}

TEST_F(ListCommands, TwentyKilobytesOfABinaryFileNeverPutJunkIntoTheGrid)
{
    const QString file = write(QStringLiteral("program.txt"), binaryBytes(20 * 1024));
    for (int road = 0; road < 3; ++road) {
        vpxtest::resetProgram();
        // Answers enough for every notice the road may give; the ones left are dropped.
        if (road == 0) {
            Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("OK")});
            MainWindow1::instance().Launchlist(file);
        } else if (road == 1) {
            Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
            MainWindow1::instance().Loadlist();
        } else {
            Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK"), DialogAnswer::press("OK"),
                             DialogAnswer::press("OK")});
            MainWindow1::instance().LoadWordClue();
            // The preview's count is what OK took.
            const QStringList a = asked();
            ASSERT_GE(a.size(), 2);
            int shown = -1;
            for (const QString& r : a)
                if (r.startsWith(QStringLiteral("window|Import Preview|")))
                    shown = r.section(QLatin1Char('|'), 2).section(QLatin1Char(' '), 0, 0).toInt();
            EXPECT_EQ(std::min<Integer>(shown, 199), wcnt) << a.join(QLatin1Char('\n'));
            EXPECT_EQ(shown == 0, a.last() == QStringLiteral("message||Error Alert|Import aborted."));
        }
        EXPECT_FALSE(junkInThePuzzle()) << "road " << road;
        Dialogs::clear();
    }
}

TEST_F(ListCommands, ClipboardTabsAreDeletedFromTheWords)
{
    platform::setClipboardText(QStringLiteral("DUCK\tSAYS\nCAT\tDOG\n"));
    MainWindow1::instance().ClipboardImport();
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(wordList(), (QStringList{"CATDOG", "DUCKSAYS"}));
    EXPECT_FALSE(junkInThePuzzle());
}

// ---- word orders ----

TEST_F(ListCommands, OrdersRebuildAndMarkThePuzzle)
{
    const char* w[] = {"BEAR", "LION", "CAT", "WOLF"};
    wcnt = 4;
    for (int i = 0; i < 4; ++i) {
        words(i + 1) = QString::fromLatin1(w[i]);
        clues(i + 1) = QStringLiteral("clue ") + QString::fromLatin1(w[i]);
    }
    MainWindow1& mw = MainWindow1::instance();
    mw.wordlength(2);
    EXPECT_EQ(wordList(), (QStringList{"CAT", "BEAR", "LION", "WOLF"}));
    EXPECT_EQ(clues(1), QStringLiteral("clue CAT"));
    EXPECT_TRUE(gsavecrossword);
    EXPECT_GT(totalwords, 0);
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(mw.CurrentClueEF->Text(), clist(totalwords));

    mw.wordalpha(2);
    EXPECT_EQ(wordList(), (QStringList{"WOLF", "LION", "CAT", "BEAR"}));
    mw.wordlengthsortbigsmall(7);
    EXPECT_EQ(wordList(), (QStringList{"WOLF", "LION", "BEAR", "CAT"}));
    EXPECT_EQ(clues(4), QStringLiteral("clue CAT"));

    // Random: a permutation of the same pairs; the order itself leaves the second grid's
    // tables as they were (entries past the placed words, which the rebuild does not touch).
    fwords(150) = QStringLiteral("FIND");
    flist(150) = QStringLiteral("FIND");
    fclues(150) = QStringLiteral("look");
    fwcnt = 1;
    QStringList seen;
    for (int round = 0; round < 5; ++round) {
        mw.wordrandom();
        QStringList now = wordList();
        for (Integer i = 1; i <= 4; ++i)
            EXPECT_EQ(clues(i), QStringLiteral("clue ") + words(i));
        EXPECT_EQ(ranlist(0), 0);
        seen << now.join(QLatin1Char(','));
        now.sort();
        EXPECT_EQ(now, (QStringList{"BEAR", "CAT", "LION", "WOLF"}));
    }
    seen.removeDuplicates();
    EXPECT_GT(seen.size(), 1);
    EXPECT_EQ(fwords(150), QStringLiteral("FIND"));
    EXPECT_EQ(flist(150), QStringLiteral("FIND"));
    EXPECT_EQ(fclues(150), QStringLiteral("look"));
    EXPECT_EQ(fwcnt, 1);
}

TEST_F(ListCommands, OrdersOfAnEmptyListDoNothing)
{
    MainWindow1& mw = MainWindow1::instance();
    mw.wordrandom();
    mw.wordlength(1);
    mw.wordalpha(1);
    mw.wordlengthsortbigsmall(1);
    EXPECT_FALSE(gsavecrossword);
}

// ---- the second grid ----

TEST_F(ListCommands, LoadFlistFillsTheSecondGridList)
{
    worksheet = 8;
    const QString file = write(QStringLiteral("jumble.txt"), "zebra\r\ncat.\r\n(tea)\r\nice cream\r\nq\r\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_EQ(MainWindow1::instance().LoadFlist(), file);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked().front().title, QStringLiteral("Open Wordlist File"));
    // The word with a blank is named, the one-letter line counted.
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Lines Not Read from the Word List"));
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("2 lines of the word list were not read:\n\n"
                             "Words with a blank in them, which no grid cell can show (1): ICE CREAM.\n\n"
                             "Words of fewer than 2 or more than 25 letters (1): Q."));
    EXPECT_EQ(fwcnt, 3);
    EXPECT_EQ(fwords(1), QStringLiteral("CAT"));
    EXPECT_EQ(fwords(2), QStringLiteral("TEA"));
    EXPECT_EQ(fwords(3), QStringLiteral("ZEBRA"));
    EXPECT_EQ(ftotalwords, 3);
    EXPECT_EQ(flist(2), QStringLiteral("TEA"));
    EXPECT_EQ(currentdir, file);

    // Cancelled: no file, and the list stays.
    Dialogs::clear();
    Dialogs::script(DialogAnswer::cancel());
    EXPECT_TRUE(MainWindow1::instance().LoadFlist().isEmpty());
    EXPECT_EQ(fwcnt, 3);

    // A file with no word in it: said, with its path, and the list stays.
    Dialogs::clear();
    const QString empty = write(QStringLiteral("empty.txt"), "\r\n  \r\n");
    Dialogs::script({DialogAnswer::file(empty), DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_TRUE(MainWindow1::instance().LoadFlist().isEmpty());
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("No Words in the Word List"));
    EXPECT_EQ(Dialogs::asked()[1].explanation, QStringLiteral("No line of this file gives a word for the puzzle:\n") + empty);
    EXPECT_EQ(fwcnt, 3);
    EXPECT_EQ(fwords(3), QStringLiteral("ZEBRA"));
}

// A TAB-separated file as Export Word/Clue List > Tab Separated writes it, its clues holding
// colons, read for the clue find-a-word: each word whole, each clue beside it; a line with no
// word before its TAB is counted, and the words too short or too long are named.
TEST_F(ListCommands, LoadFlistCutsATabLineAtItsTab)
{
    worksheet = 6;
    const QString file = write(QStringLiteral("tabs.txt"),
                               "CAT\tpet: a furry animal\r\n"
                               "\xe7\x94\xb5\xe8\x84\x91\tcomputer: a machine\r\n" // 电脑
                               "\tclue\r\n"
                               "dog : best friend\r\n"
                               "x\tshort\r\n"
                               "abcdefghijklmnopqrstuvwxyza\tlong: very\r\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
    EXPECT_EQ(MainWindow1::instance().LoadFlist(), file);
    QStringList got, gotClues;
    for (Integer i = 1; i <= fwcnt; ++i) {
        got << fwords(i);
        gotClues << fclues(i);
    }
    EXPECT_EQ(got, (QStringList{"CAT", "DOG", QStringLiteral("电脑")}));
    EXPECT_EQ(gotClues, (QStringList{"pet: a furry animal", "best friend", "computer: a machine"}));
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Lines Not Read from the Word List"));
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("3 lines of the word list were not read:\n\n"
                             "Words of fewer than 2 or more than 25 letters (2): X, ABCDEFGHIJKLMNOPQRSTUVWXYZA.\n\n"
                             "Lines with no word before their colon or TAB (1)."));
    // The message as it shows over the main window, for the docs.
    QWidget& w = MainWindow1::instance();
    w.show();
    vpxtest::writeDoc(vpxtest::messageOver(w, Dialogs::asked()[1]), QStringLiteral("lines-not-read-message.png"));
}

// More than ten words of a wrong length: ten are named, the rest counted; a long line is cut
// short in the message so the box stays on the screen.
TEST_F(ListCommands, LoadFlistNamesTenWordsOfAWrongLength)
{
    worksheet = 5;
    QByteArray text = "apple\r\n" + QByteArray(60, 'z') + "\r\n";
    for (char c = 'a'; c <= 'k'; ++c)
        text += QByteArray(1, c) + "\r\n";
    const QString file = write(QStringLiteral("short.txt"), text);
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press(QStringLiteral("OK"))});
    MainWindow1::instance().LoadFlist();
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    const QString cut = QString(29, QLatin1Char('Z')) + QChar(0x2026);
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("12 lines of the word list were not read:\n\n"
                             "Words of fewer than 2 or more than 25 letters (12): ")
                  + cut + QStringLiteral(", A, B, C, D, E, F, G, H, I, and 2 more."));
}

TEST_F(ListCommands, LoadFlistForTheClueFindAWordLeavesTheCrosswordSize)
{
    worksheet = 6;
    xzone = 15;
    yzone = 12;
    fxzone = 10;
    fyzone = 10;
    const QString file = write(QStringLiteral("find.txt"), "apple\npear\nfig\n");
    Dialogs::script(DialogAnswer::file(file));
    MainWindow1::instance().LoadFlist();
    EXPECT_EQ(fxzone, 20);
    EXPECT_EQ(fyzone, 20);
    EXPECT_EQ(xzone, 15);
    EXPECT_EQ(yzone, 12);
    EXPECT_EQ(fwcnt, 3);
    EXPECT_TRUE(fclues(1).isEmpty());
}

// ---- routines no command uses ----

TEST_F(ListCommands, SmallHelpers)
{
    MainWindow1& mw = MainWindow1::instance();
    EXPECT_TRUE(mw.checkforduplicates({"cat", "DOG"}, QStringLiteral("Dog")));
    EXPECT_FALSE(mw.checkforduplicates({}, QStringLiteral("DOG")));
    EXPECT_TRUE(mw.checkforduplicates({"DOG"}, QStringLiteral("DOG"))); // entry 0 counts
    EXPECT_TRUE(mw.AlphaNumeric(QStringLiteral("Zebra")));
    EXPECT_FALSE(mw.AlphaNumeric(QStringLiteral("R2D2")));

    EXPECT_TRUE(mw.PictureToString(nullptr).isEmpty());
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString b64 = mw.PictureToString(&img);
    EXPECT_FALSE(b64.contains(QLatin1Char('\n')));
    QImage back;
    ASSERT_TRUE(back.loadFromData(QByteArray::fromBase64(b64.toLatin1()), "PNG"));
    EXPECT_EQ(back.size(), img.size());

    platform::ListBox other;
    other.AddRow(QStringLiteral("ONE"));
    other.AddRow(QStringLiteral("TWO"));
    mw.Display(&other);
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(mw.ListBox1->Cell(1, 0), QStringLiteral("TWO"));
    mw.hide();
}

// ---- with no window ----

// The commands that work on the tables alone run in a program with no window: the clue and
// word-and-clue writers, the second grid's reader and the word orders, and the window shows
// nothing of them.
TEST_F(ListCommands, TheTableCommandsRunWithNoWindow)
{
    placeThreeWords();
    MainWindow1& mw = MainWindow1::instance();
    mw.CurrentClueEF->SetText(QStringLiteral("shown before"));
    const QString clueFile = tmp.filePath(QStringLiteral("clues.txt"));
    const QString tab = tmp.filePath(QStringLiteral("tab.txt"));
    const QString second = write(QStringLiteral("second.txt"), "zebra\r\ncat\r\n");
    {
        NoWindow none;
        Dialogs::script({DialogAnswer::file(clueFile), DialogAnswer::file(tab), DialogAnswer::file(second)});
        WordLists::exportFormattedClues();
        sseparator = 0;
        WordLists::exportWordClueList();
        worksheet = 8;
        EXPECT_EQ(WordLists::loadSecondGridList(), second);
        EXPECT_EQ(fwcnt, 2);
        EXPECT_EQ(fwords(1), QStringLiteral("CAT"));
        EXPECT_EQ(fwords(2), QStringLiteral("ZEBRA"));

        const char* w[] = {"WOLF", "CAT", "LION", "BEAR"};
        wcnt = 4;
        for (int i = 0; i < 4; ++i) {
            words(i + 1) = QString::fromLatin1(w[i]);
            clues(i + 1) = QStringLiteral("clue ") + QString::fromLatin1(w[i]);
        }
        gsavecrossword = false;
        WordLists::wordAlpha(1);
    }
    EXPECT_EQ(bytesOf(clueFile), bytesOf(dataFile(QStringLiteral("clues_expected.txt"))));
    EXPECT_EQ(bytesOf(tab), bytesOf(dataFile(QStringLiteral("wordclue_tab_expected.txt"))));
    EXPECT_EQ(wordList(), (QStringList{"BEAR", "CAT", "LION", "WOLF"}));
    EXPECT_EQ(clues(2), QStringLiteral("clue CAT"));
    EXPECT_GT(totalwords, 0);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_EQ(mw.CurrentClueEF->Text(), QStringLiteral("shown before"));
}

} // namespace
