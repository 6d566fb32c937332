// A word with a blank inside ("der Hund") is no grid word, since no cell can show a blank: every
// reader of a crossword's word list leaves such a line out and names it in its one message,
// and takes the other words. The readers that split a line of several words into its words
// (a file dropped on the window, the clipboard) take each of them and name none.
#include "sourcefixture.h"

#include "dialogs/createwnd.h"
#include "dialogs/importpreviewwnd.h"
#include "platform/clipboard.h"
#include "platform/controls.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace Globals;
using namespace sourcetest;

namespace {

const QByteArray kGerman = "der Hund\r\ndie Katze\r\nHAUS\r\n";
const QString kLinesNotRead =
    QStringLiteral("Lines Not Read from the Word List|2 lines of the word list were not read:\n\n");
const QString kNamed = QStringLiteral("Words with a blank in them, which no grid cell can show (2): DER HUND, DIE KATZE.");

QStringList firstOf(const platform::Array1<QString, 200>& table, Integer n)
{
    QStringList out;
    for (Integer k = 1; k <= n; ++k)
        out << table.at(k);
    return out;
}

class BlankWordReaders : public SourceTest {
protected:
    // Every message and window the reader showed, each as its title or message and explanation.
    static QStringList said()
    {
        QStringList out;
        for (const auto& r : Dialogs::asked())
            if (r.kind != QLatin1String("openFile"))
                out << r.message + QLatin1Char('|') + r.explanation;
        return out;
    }
    // The puzzle request's Open... for puzzle type `type`, the file chosen, the print dialog
    // it opens then closed.
    static void requestedOpen(Integer type, const QString& file)
    {
        CurrentWnd& w = Requested(type);
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
        w.OpenButton_Action();
        closeIfShown<PrintNoPeekyWnd>();
        closeIfShown<PrintJumbleWnd>();
    }
    QTemporaryDir dir;
};

TEST_F(BlankWordReaders, EachReaderLeavesOutAndNamesTheWordsWithABlank)
{
    struct Row {
        const char* reader;
        QByteArray file;
        // Reads the file as the user does; the words the reader took, in their order.
        std::function<QStringList(const QString&)> read;
        QStringList taken;
        QString named; // what its message says of the words with a blank; empty: none named
    };
    const QStringList split{"DER", "DIE", "HAUS", "HUND", "KATZE"};
    const Row rows[] = {
        {"the word list editor's Open...", kGerman,
         [](const QString& file) {
             MainWindow1::instance().MenuCommand("OptionsEditWordlist");
             CreateWnd& w = CreateWnd::instance();
             Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
             w.AppendBtn_Action();
             QStringList rows;
             for (int r = 0; r < w.myListbox->ListCount(); ++r)
                 rows << w.myListbox->Cell(r, 0);
             // The message as it shows over the editor, for the docs.
             if (!Dialogs::asked().empty())
                 vpxtest::writeDoc(vpxtest::messageOver(w, Dialogs::asked().back()),
                                   QStringLiteral("createwnd-import-words-with-a-blank.png"));
             w.CancelBtn_Action();
             return rows;
         },
         {"HAUS"}, QStringLiteral("Input Alert|1 words added\n\n2 lines of the word list were not read:\n\n") + kNamed},
        {"Auto-Create's Wordlist Only", kGerman,
         [](const QString& file) {
             Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
             MainWindow1::instance().Loadlist();
             return firstOf(words, wcnt);
         },
         {"HAUS"}, kLinesNotRead + kNamed},
        {"the puzzle request's Open... for the no-peeky crossword", kGerman,
         [](const QString& file) {
             requestedOpen(4, file);
             return firstOf(words, wcnt);
         },
         {"HAUS"}, kLinesNotRead + kNamed},
        {"the puzzle request's Open... for the word jumble", kGerman,
         [](const QString& file) {
             requestedOpen(8, file);
             return firstOf(fwords, fwcnt);
         },
         {"HAUS"}, kLinesNotRead + kNamed},
        {"Import Word/Clue List", "der Hund : ein Tier\r\ndie Katze : ein Tier\r\nHAUS : ein Gebaeude\r\n",
         [](const QString& file) {
             Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK"), DialogAnswer::press("OK")});
             MainWindow1::instance().LoadWordClue();
             return firstOf(words, wcnt);
         },
         {"HAUS"},
         kLinesNotRead + QStringLiteral("Words with a blank in them, which no grid cell can show (2): der Hund, die Katze.")},
        // A line of several words is words here: each is taken, after the notice that the file
        // was read as well as it could be.
        {"a .txt file dropped on the window", kGerman,
         [](const QString& file) {
             Dialogs::script(DialogAnswer::press("OK"));
             MainWindow1::instance().Launchlist(file);
             return firstOf(words, wcnt);
         },
         split, QString()},
        {"Import List From Clipboard", kGerman,
         [](const QString&) {
             platform::setClipboardText(QString::fromLatin1(kGerman));
             MainWindow1::instance().ClipboardImport();
             return firstOf(words, wcnt);
         },
         split, QString()},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reader);
        Fresh();
        Dialogs::clear();
        const QString file = vpxtest::writeBytes(dir.path(), QStringLiteral("list%1.txt").arg(++n), r.file);
        const QStringList taken = r.read(file);
        EXPECT_EQ(taken, r.taken);
        const QStringList messages = said();
        if (r.named.isEmpty()) {
            for (const QString& m : messages)
                EXPECT_FALSE(m.contains(QStringLiteral("blank"))) << m.toStdString();
        } else {
            // The one message before the words reach the puzzle names both.
            ASSERT_FALSE(messages.isEmpty());
            EXPECT_EQ(messages.first(), r.named);
        }
        Dialogs::clear();
    }
}

// The dictionary search's hand-overs take the same rule: a dictionary of the user's own may
// hold TABLE TOP. The found list shows it and saves it, as it is text; every hand-over (OK for
// each kind of type, the extra words' Add) leaves it out and names it before the puzzle is
// built, and hands the other words over.
class DictionaryBlankRows : public BlankWordReaders {
protected:
    // The user's dictionary opened in the search window, and everything found in that window
    // or, for the extra words, in theirs.
    DictSearchWindow& searched(bool extraWords, const QByteArray& lines, int rows)
    {
        const QString file = vpxtest::writeBytes(dir.path(), QStringLiteral("mine.txt"), lines);
        DictWnd& d = DictWnd::instance();
        Dialogs::script(DialogAnswer::file(file));
        d.OpenButton_Action();
        EXPECT_TRUE(myDictionary);
        DictSearchWindow* w = &d;
        if (extraWords) {
            d.Close();
            w = &DictExtraWordsWnd::instance();
        }
        w->show();
        Dialogs::clear();
        Search(*w, QStringLiteral("30"), QStringLiteral(".*"));
        EXPECT_EQ(w->FoundList->ListCount(), rows);
        Dialogs::clear();
        return *w;
    }
    static QStringList sorted(QStringList l)
    {
        l.sort();
        return l;
    }
    // No cell of the crossword in the main window is a blank, nor any placed word holds one.
    static void expectNoBlankCell()
    {
        for (Integer x = 1; x <= xzone; ++x)
            for (Integer y = 1; y <= yzone; ++y)
                EXPECT_NE(letter(x, y), QStringLiteral(" ")) << x << ", " << y;
        for (Integer k = 1; k <= totalwords; ++k)
            EXPECT_FALSE(list.at(k).contains(QLatin1Char(' '))) << list.at(k).toStdString();
    }
};

const QByteArray kMine = "table top : a surface\ntable : furniture\nplate : a dish\nbottle : it holds water\n";
const QStringList kMineTaken{"BOTTLE", "PLATE", "TABLE"};

TEST_F(DictionaryBlankRows, EachHandOverLeavesOutAndNamesTheWordWithABlank)
{
    const QString named = QStringLiteral("Words Left Out of the Puzzle|Words with a blank in them, which no grid cell "
                                         "can show (1): TABLE TOP.");
    struct Row {
        const char* handOver;
        Integer type;
        bool extraWords; // the extra words' Add, over a crossword of CAT
        // The words the puzzle took, read after the hand-over.
        std::function<QStringList()> taken;
    };
    const Row rows[] = {
        {"the crossword's OK", 1, false, [] { return firstOf(words, wcnt); }},
        {"the no-peeky crossword's OK", 4, false, [] { return firstOf(words, wcnt); }},
        {"the clueless crossword's OK", 3, false, [] { return firstOf(fwords, fwcnt); }},
        {"the find-a-word's OK", 5, false, [] { return firstOf(fwords, fwcnt); }},
        {"the word jumble's OK", 8, false, [] { return firstOf(flist, ftotalwords); }},
        {"the word definitions' OK", 13, false, [] { return firstOf(flist, ftotalwords); }},
        {"the extra words' Add", 1, true, [] { return firstOf(words, wcnt); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.handOver);
        Fresh();
        worksheet = r.type;
        Pworksheet = r.type;
        QStringList expected = kMineTaken;
        if (r.extraWords) {
            PlaceCat(false);
            expected << QStringLiteral("CAT");
        }
        DictSearchWindow& w = searched(r.extraWords, kMine, 4);
        EXPECT_EQ(w.FoundList->Cell(3, 0), QStringLiteral("TABLE TOP")) << "the found list shows every word";
        Dialogs::script(DialogAnswer::press("OK"));
        Click(w.UseButton);
        EXPECT_EQ(said().value(0), named) << "the one message, before anything else";
        EXPECT_EQ(sorted(r.taken()), sorted(expected));
        if (r.type == 1 || r.type == 4) {
            EXPECT_GT(totalwords, 0);
            expectNoBlankCell();
        }
        closeIfShown<PrintNoPeekyWnd>();
        closeIfShown<PrintCluelessWnd>();
        closeIfShown<PrintFWnd>();
        closeIfShown<PrintJumbleWnd>();
        closeIfShown<PrintScramWnd>();
        Dialogs::clear();
    }
}

// Rows that all hold a blank give nothing to hand over: they are named, and nothing is
// replaced. The found list saves them as the text it is.
TEST_F(DictionaryBlankRows, OnlyWordsWithABlankReplaceNothingAndSaveAsText)
{
    PlaceCat(false);
    worksheet = 1;
    DictSearchWindow& w = searched(false, "table top : a surface\nice cream : a sweet\n", 2);
    Dialogs::script(DialogAnswer::press("OK"));
    Click(w.UseButton);
    EXPECT_EQ(said(), (QStringList{QStringLiteral("Words Left Out of the Puzzle|Words with a blank in them, which no "
                                                  "grid cell can show (2): ICE CREAM, TABLE TOP.")}));
    if (!Dialogs::asked().empty())
        vpxtest::writeDoc(vpxtest::messageOver(w, Dialogs::asked().front()),
                          QStringLiteral("dictionary-words-with-a-blank.png"));
    EXPECT_TRUE(CatStillThere());
    EXPECT_TRUE(DictWnd::exists()) << "the search window stays for another search";
    EXPECT_TRUE(sourcetest::openedWindows().isEmpty());

    const QString saved = dir.filePath(QStringLiteral("found.txt"));
    Dialogs::clear();
    Dialogs::script(DialogAnswer::file(saved));
    DictWnd::instance().SaveList_Action();
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ICE CREAM : a sweet\nTABLE TOP : a surface\n"));
}

// Add Words fills the list to 199 words at the most: the found words past that room are named
// in the hand-over's one message, with the word left out for its blank, and never added.
TEST_F(DictionaryBlankRows, AddWordsNamesTheWordsPastTheListsRoom)
{
    PlaceCat(false);
    for (Integer k = 2; k <= 197; ++k)
        words.at(k) = QStringLiteral("DOG");
    wcnt = 197;
    worksheet = 1;
    Pworksheet = 1;
    DictSearchWindow& w = searched(true, kMine, 4);
    Dialogs::script(DialogAnswer::press("OK"));
    Click(w.UseButton);
    ASSERT_EQ(said().size(), 1u);
    const QString message = said().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Words Left Out of the Puzzle|Words with a blank in them, which no "
                                                  "grid cell can show (1): TABLE TOP.\n\nWords found after the list "
                                                  "held 199, the most Add Words fills it to (1): ")))
        << message.toStdString();
    // Two of the three words the search found went into the list's room, the third is named.
    EXPECT_EQ(wcnt, 199);
    // The list is ordered longest first after Add: the added words stand anywhere in it.
    QStringList added;
    for (const QString& word : firstOf(words, wcnt))
        if (word != QLatin1String("CAT") && word != QLatin1String("DOG"))
            added << word;
    EXPECT_EQ(added.size(), 2);
    const QString named = message.section(QStringLiteral(": "), -1).chopped(1);
    EXPECT_EQ(sorted(added << named), kMineTaken);
    Dialogs::clear();
}

} // namespace
