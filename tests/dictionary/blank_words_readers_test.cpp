// A word with a blank inside ("der Hund") is no grid word, since no cell can show a blank: every
// reader of a crossword's word list leaves such a line out and names it in its one message,
// and takes the other words. The readers that split a line of several words into its words
// (a file dropped on the window, the clipboard) take each of them and name none.
#include "sourcefixture.h"

#include "dialogs/createwnd.h"
#include "dialogs/importpreviewwnd.h"
#include "platform/clipboard.h"
#include "platform/controls.h"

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

} // namespace
