// Every reader of a teacher's text file, for each way Notepad and Word save one: UTF-16 with its
// mark, UTF-8 with its mark, and the Windows code page of the print language. Each reader
// gives every word whole (and every clue, where it reads clues), and says no line was left out.
#include "sourcefixture.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dictdata/adictionary.h"
#include "platform/controls.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace Globals;
using namespace sourcetest;

namespace {

// One line of a list: the word and its clue as the file holds them, and what a reader must
// give, upper-cased.
struct Entry {
    QByteArray word;
    QByteArray clue;
    const char16_t* expectedWord;
    const char16_t* expectedClue;
};

struct Encoding {
    const char* name;
    const char* printLanguage;
    std::vector<Entry> entries;
    // Turns a line's text into the file's bytes: the bytes as written for a code page.
    std::function<QByteArray(const QByteArray&)> file;
};

// Named by its encoding in the test's messages.
void PrintTo(const Encoding& e, std::ostream* os) { *os << e.name; }

// The bytes of UTF-8 text as a file of another encoding, behind its mark.
QByteArray utf16(const QByteArray& utf8, bool littleEndian)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray b = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        b.append(littleEndian ? lo : hi);
        b.append(littleEndian ? hi : lo);
    }
    return b;
}

// The same four words in every Unicode file: Turkish, French, Polish and German letters. The
// list holds ı, so the whole of it is cased by the Turkish rule: no other word or clue holds an
// i, whose capital that rule makes İ, so that each reads as its own language writes it.
const std::vector<Entry> kUnicodeEntries{
    {"kız", "genç kadın", u"KIZ", u"genç kadın"},
    {"café", "coûte 2 €", u"CAFÉ", u"coûte 2 €"},
    {"żółw", "gad", u"ŻÓŁW", u"gad"},
    {"Bär", "Pelz", u"BÄR", u"Pelz"},
};

const Encoding kEncodings[] = {
    {"UTF-16 little-endian with its mark", "Default", kUnicodeEntries, [](const QByteArray& t) { return utf16(t, true); }},
    {"UTF-16 big-endian with its mark", "Default", kUnicodeEntries, [](const QByteArray& t) { return utf16(t, false); }},
    {"UTF-8 with its mark", "Default", kUnicodeEntries, [](const QByteArray& t) { return "\xEF\xBB\xBF" + t; }},
    {"Windows-1252",
     "Default",
     {{"caf\xE9", "co\xFBte 2 \x80", u"CAFÉ", u"coûte 2 €"},
      {"\xFC" "ber", "\xFC" "ber den Berg", u"ÜBER", u"über den Berg"},
      {"c\x9C" "ur", "le c\x9C" "ur", u"CŒUR", u"le cœur"},
      {"fa\xE7" "ade", "une fa\xE7" "ade", u"FAÇADE", u"une façade"}},
     [](const QByteArray& t) { return t; }},
    {"Windows-1254",
     "tr",
     {{"k\xFDz", "gen\xE7 kad\xFDn", u"KIZ", u"genç kadın"},
      {"\xFE" "ark\xFD", "ses", u"ŞARKI", u"ses"},
      {"da\xF0", "y\xFCksek", u"DAĞ", u"yüksek"},
      {"\xDDnek", "s\xFCt", u"İNEK", u"süt"},
      {"\xFD\xFE\xFDk", "g\xFCn", u"IŞIK", u"gün"}},
     [](const QByteArray& t) { return t; }},
    {"Windows-1250",
     "pl",
     {{"\xBF\xF3\xB3w", "gad", u"ŻÓŁW", u"gad"},
      {"g\xEA\x9C", "ptak", u"GĘŚ", u"ptak"},
      {"\x8Cl\xB9sk", "kraj", u"ŚLĄSK", u"kraj"},
      {"\xB3\xF3" "d\x9F", "\xB3\xF3" "dka", u"ŁÓDŹ", u"łódka"},
      {"\x9F" "d\x9F" "b\xB3o", "trawa", u"ŹDŹBŁO", u"trawa"}},
     [](const QByteArray& t) { return t; }},
};

// What a reader took: its words, and its clues where it reads them.
struct Read {
    QStringList words;
    QStringList clues;
};

Read fromTables(const platform::Array1<QString, 200>& w, const platform::Array1<QString, 200>& c, Integer n)
{
    return {Entries(w, 1, n), Entries(c, 1, n)};
}

Read fromDictionary()
{
    Read r;
    if (!myDictionary)
        return r;
    for (int i = 0; i < myDictionary->Count(); ++i) {
        r.words << myDictionary->KeyAt(i);
        r.clues << myDictionary->GetDefinition(myDictionary->KeyAt(i));
    }
    return r;
}

struct Reader {
    const char* name;
    bool clues; // reads the word-and-clue file (else the one word a line)
    std::function<Read(const QString& file)> read;
};

QStringList upperSorted(QStringList list)
{
    for (QString& s : list)
        s = s.toUpper();
    std::sort(list.begin(), list.end());
    return list;
}

class ListEncodings : public SourceTest, public ::testing::WithParamInterface<Encoding> {
protected:
    QString write(const char* name, const QByteArray& bytes)
    {
        return vpxtest::writeBytes(dir.path(), QLatin1String(name), bytes);
    }
    QTemporaryDir dir;

    static std::vector<Reader> readers()
    {
        return {
            {"Auto Create, Wordlist Only", false,
             [](const QString& file) {
                 Dialogs::script(DialogAnswer::file(file));
                 AutoWnd::instance().WordlistBtn_Action();
                 return Read{Entries(words, 1, wcnt), {}};
             }},
            {"Auto Create, Wordlist + Clues", true,
             [](const QString& file) {
                 Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
                 AutoWnd::instance().WordlistClueBtn_Action();
                 return fromTables(words, clues, wcnt);
             }},
            {"File > Import Word/Clue List", true,
             [](const QString& file) {
                 Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
                 MainWindow1::instance().LoadWordClue();
                 return fromTables(words, clues, wcnt);
             }},
            {"the word-and-clue reader over the puzzle shown", true,
             [](const QString& file) {
                 Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
                 MainWindow1::instance().LoadWordClueEncrypted();
                 return fromTables(words, clues, wcnt);
             }},
            {"the colon reader from the desktop", true,
             [](const QString& file) {
                 Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
                 MainWindow1::instance().LoadWordClue1();
                 return fromTables(words, clues, wcnt);
             }},
            {"a list dropped on the window", false,
             [](const QString& file) {
                 MainWindow1::instance().Launchlist(file);
                 return Read{Entries(words, 1, wcnt), {}};
             }},
            {"the puzzle request's Open... for a find-a-word", false,
             [](const QString& file) {
                 CurrentWnd& w = Requested(5);
                 Dialogs::script(DialogAnswer::file(file));
                 QTest::mouseClick(w.OpenButton, Qt::LeftButton);
                 openedWindows();
                 return Read{Entries(fwords, 1, fwcnt), {}};
             }},
            {"the puzzle request's Open... for a communicative crossword", true,
             [](const QString& file) {
                 CurrentWnd& w = Requested(2);
                 Dialogs::script(DialogAnswer::file(file));
                 QTest::mouseClick(w.OpenButton, Qt::LeftButton);
                 openedWindows();
                 return fromTables(words, clues, wcnt);
             }},
            {"the word list editor's Open...", false,
             [](const QString& file) {
                 MainWindow1::instance().MenuCommand("OptionsEditWordlist");
                 CreateWnd& w = CreateWnd::instance();
                 Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
                 QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
                 Read r;
                 for (int row = 0; row < w.myListbox->ListCount(); ++row)
                     r.words << w.myListbox->Cell(row, 0);
                 w.close();
                 return r;
             }},
            {"the dictionary search's own dictionary", true,
             [](const QString& file) {
                 Dialogs::script(DialogAnswer::file(file));
                 DictWnd::instance().OpenButton_Action();
                 DictWnd::instance().Close();
                 return fromDictionary();
             }},
            {"the clue window's dictionary", true,
             [](const QString& file) {
                 list(1) = "CAT";
                 totalwords = 1;
                 MainWindow1::instance().MenuCommand("OptionsEnterClues");
                 ClueEntryWnd& w = ClueEntryWnd::instance();
                 Dialogs::script(DialogAnswer::file(file));
                 QTest::mouseClick(w.OpenButton1, Qt::LeftButton);
                 w.close();
                 return fromDictionary();
             }},
        };
    }
};

TEST_P(ListEncodings, EveryReaderReadsEveryWordWhole)
{
    const Encoding& e = GetParam();
    QByteArray plain, withClues;
    QStringList expectedWords, expectedClues;
    for (const Entry& entry : e.entries) {
        plain += entry.word + "\r\n";
        withClues += entry.word + " : " + entry.clue + "\r\n";
        expectedWords << QString::fromUtf16(entry.expectedWord);
        expectedClues << QString::fromUtf16(entry.expectedClue);
    }
    const QString plainFile = write("words.txt", e.file(plain));
    const QString clueFile = write("clues.txt", e.file(withClues));
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.name);
        Fresh();
        PrintLanguage = QString::fromLatin1(e.printLanguage);
        Dialogs::clear();
        const Read r = reader.read(reader.clues ? clueFile : plainFile);
        EXPECT_EQ(upperSorted(r.words), upperSorted(expectedWords));
        if (reader.clues) {
            EXPECT_EQ(upperSorted(r.clues), upperSorted(expectedClues));
        }
        for (const auto& asked : Dialogs::asked())
            EXPECT_NE(asked.message, App::kListLinesLeftOut()) << asked.explanation;
    }
}

INSTANTIATE_TEST_SUITE_P(SavedByOtherPrograms, ListEncodings, ::testing::ValuesIn(kEncodings),
                         [](const ::testing::TestParamInfo<Encoding>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

} // namespace
