/*
 * Checks a dictionary's text form at two levels: the line writer and its save dialog in process,
 * and the dictionary tool as a child process. The save test fills Globals::tempwc and scripts each
 * dialog answer before the save that asks for it. The tool tests write small sources into a
 * temporary folder, build a database from them and compare what the tool's own dump prints. Dictd
 * and WordNet sources point into their data by byte offset, so the offsets are computed while the
 * data is put together.
 */
#include "dictfixture.h"
#include "common/testing.h"

#include "dictdata/dicttextwriter.h"
#include "model/globals.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;

TEST(DictTextWriterTest, UsableEntriesBecomeUpperCaseWordColonTitleCaseDefinition)
{
    struct Case {
        const char* entry;
        const char* line; // nullptr: passed over
    };
    // Spaces round the word survive, and a second colon ends the definition, so "TIME:10:30 sharp"
    // keeps 10. An empty definition is still written. An entry is passed over when it has no
    // colon, when its word is a single letter or holds a blank, or when the definition repeats the
    // word apart from case and outer spaces, as "ECHO: Echo " does.
    const Case cases[] = {
        {"cat : a small animal", "CAT : A Small Animal"},
        {"CAT:feline", "CAT:Feline"},
        {"  ox :cattle", "  OX :Cattle"},
        {"TIME:10:30 sharp", "TIME:10"},
        {"DOG:", "DOG:"},
        {"A:the first letter", nullptr},
        {"ICE CREAM:dessert", nullptr},
        {"WORD\tclue", nullptr},
        {"ECHO:echo", nullptr},
        {"ECHO: Echo ", nullptr},
        {"ß:sharp s", nullptr},
        {"Straße:road", "STRAßE:Road"}, // a letter whose capitals are longer stays as it is
        {"fuß:foot", "FUß:Foot"},
        {"éclair:pastry", "ÉCLAIR:Pastry"},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        QString line;
        const bool written = DictTextWriter::LineFor(QString::fromUtf8(c.entry), line);
        EXPECT_EQ(written, c.line != nullptr) << c.entry;
        if (c.line) {
            EXPECT_EQ(line, QString::fromUtf8(c.line)) << c.entry;
        }
    }
}

class DictTextWriterFileTest : public vpxtest::ProgramTest {};

TEST_F(DictTextWriterFileTest, SaveDictWritesTheEntriesOfTheImportAndCancelWritesNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("dict.txt"));
    Globals::tempwc.append(QStringLiteral("cat : a small animal"));
    Globals::tempwc.append(QStringLiteral("A:skip"));
    // The cancelled save comes first, while the file can't exist yet. The second save finds both
    // entries still in tempwc.
    Dialogs::script(DialogAnswer::cancel());
    DictTextWriter::SaveDict();
    EXPECT_FALSE(QFile::exists(path));
    Dialogs::script(DialogAnswer::file(path));
    DictTextWriter::SaveDict();
    EXPECT_EQ(Dialogs::asked().back().title, QStringLiteral("Save As Dictionary File"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("CAT : A Small Animal\n"));

    Dialogs::script({DialogAnswer::file(QDir(dir.path()).filePath(QStringLiteral("no/dir/x.txt"))),
                     DialogAnswer::press(QStringLiteral("OK"))});
    DictTextWriter::SaveDict();
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("File Saving Error"));
}

// ---- the command-line tool ----

// A number in dictd's base 64, as an index writes an entry's place and length.
QByteArray DictdNumber(qsizetype v)
{
    const char* d = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray s;
    // The body runs once even for 0, which gives "A", the place of an index's first entry. The
    // lowest digit comes out first and goes in front: 70 leaves 6 (G), then 1 (B), and becomes
    // "BG".
    do {
        s.prepend(d[v % 64]);
        v /= 64;
    } while (v > 0);
    return s;
}

class DictToolTest : public ::testing::Test {
protected:
    QString Tool() const { return QStringLiteral(VPX_BINARY_DIR "/vorpalix-dicttool"); }
    int Run(const QStringList& args, QString* out = nullptr)
    {
        QProcess p;
        p.start(Tool(), args);
        // A tool that can't start also fails here, so a test expecting a non-zero exit code
        // doesn't pass for want of the program.
        EXPECT_TRUE(p.waitForFinished(60000));
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitCode();
    }
    // Makes the parent folders first, since QFile creates none and names such as wn/index.noun lie
    // one level down.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(file(name)).path());
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString file(const QString& n) const { return QDir(dir.path()).filePath(n); }
    QTemporaryDir dir;
};

TEST_F(DictToolTest, BuildsFromLinesAndDumpsTheSameRowsBack)
{
    // A CR before the LF is dropped, text after a second colon goes, a line without a colon makes
    // no row, and outer spaces are trimmed. The definition keeps its case.
    Write(QStringLiteral("lines.txt"), "cat : a small animal\r\nratio : one : two\nno colon here\n Été :  summer \n");
    ASSERT_EQ(Run({QStringLiteral("build"), file(QStringLiteral("lines.txt")), file(QStringLiteral("d.sqlite"))}), 0);
    QString out;
    ASSERT_EQ(Run({QStringLiteral("dump"), file(QStringLiteral("d.sqlite"))}, &out), 0);
    EXPECT_EQ(out, QStringLiteral("CAT : a small animal\nRATIO : one\nÉTÉ : summer\n"));
    EXPECT_NE(Run({QStringLiteral("dump"), file(QStringLiteral("missing.sqlite"))}), 0);
}

TEST_F(DictToolTest, ReadsDictdDataWithTheFirstTranslationOfEachLetterHeadword)
{
    // Pronunciation in slashes, sense numbers and bracketed notes must go, and the first sense
    // alone stays. The last headword is left out because it has blanks in it.
    const QByteArray data = "chat /ʃa/ <n, masc>\n1. cat <n>\n2. chat\n"
                            "été /ete/\n [season] summer\n"
                            "pomme de terre\npotato\n";
    // QByteArray counts bytes, as a dictd index does; counted in characters, each offset after ʃ
    // or é would come out too small.
    const int a = data.indexOf("été");
    const int b = data.indexOf("pomme");
    QByteArray index = "00databaseinfo\tA\tB\n";
    index += "chat\t" + DictdNumber(0) + "\t" + DictdNumber(a) + "\n";
    index += "été\t" + DictdNumber(a) + "\t" + DictdNumber(b - a) + "\n";
    index += "pomme de terre\t" + DictdNumber(b) + "\t" + DictdNumber(data.size() - b) + "\n";
    Write(QStringLiteral("x.index"), index);
    Write(QStringLiteral("x.dict"), data);
    ASSERT_EQ(Run({QStringLiteral("freedict"), file(QStringLiteral("x.index")), file(QStringLiteral("x.dict")),
                   file(QStringLiteral("f.sqlite"))}),
              0);
    QString out;
    ASSERT_EQ(Run({QStringLiteral("dump"), file(QStringLiteral("f.sqlite"))}, &out), 0);
    EXPECT_EQ(out, QStringLiteral("CHAT : cat\nÉTÉ : summer\n"));
}

// FreeDict names its files by their languages: the Turkish one's headwords take Turkish
// capitals (iki is İKİ, ılık ILIK), the same headwords of another language the common ones.
TEST_F(DictToolTest, TurkishHeadwordsTakeTurkishCapitals)
{
    const QByteArray data = QStringLiteral("iki\ntwo\nşehir\ncity\nılık\nlukewarm\n").toUtf8();
    const qsizetype a = data.indexOf("\n", data.indexOf("two")) + 1;
    const qsizetype b = data.indexOf("\n", data.indexOf("city")) + 1;
    QByteArray index = "iki\t" + DictdNumber(0) + "\t" + DictdNumber(a) + "\n";
    index += QStringLiteral("şehir").toUtf8() + "\t" + DictdNumber(a) + "\t" + DictdNumber(b - a) + "\n";
    index += QStringLiteral("ılık").toUtf8() + "\t" + DictdNumber(b) + "\t" + DictdNumber(data.size() - b) + "\n";
    // Both runs read the same bytes, so a difference in the dumps can come from the file name
    // alone.
    for (const char* pair : {"tur", "deu"}) {
        const QString base = QStringLiteral("freedict-%1-eng").arg(QLatin1String(pair));
        Write(base + QStringLiteral(".index"), index);
        Write(base + QStringLiteral(".dict"), data);
        ASSERT_EQ(Run({QStringLiteral("freedict"), file(base + QStringLiteral(".index")), file(base + QStringLiteral(".dict")),
                       file(base + QStringLiteral(".sqlite"))}),
                  0);
    }
    QString out;
    ASSERT_EQ(Run({QStringLiteral("dump"), file(QStringLiteral("freedict-tur-eng.sqlite"))}, &out), 0);
    EXPECT_EQ(out, QStringLiteral("İKİ : two\nŞEHİR : city\nILIK : lukewarm\n"));
    ASSERT_EQ(Run({QStringLiteral("dump"), file(QStringLiteral("freedict-deu-eng.sqlite"))}, &out), 0);
    // The dotted i alone changes its capital here; ş and ı have the same one under both rules, so
    // ILIK is in both dumps.
    EXPECT_EQ(out, QStringLiteral("IKI : two\nŞEHIR : city\nILIK : lukewarm\n"));
}

TEST_F(DictToolTest, ReadsWordNetLemmasWithTheGlossOfTheirFirstSense)
{
    // data lines: offset lex_filenum ss_type w_cnt word lex_id p_cnt | gloss
    const QByteArray noun0 = "  1 license header line\n";
    QByteArray noun = noun0;
    // A synset is addressed by the byte offset of its line, in eight digits. The size before the
    // line is appended is that offset.
    const int catAt = noun.size();
    noun += QByteArray::number(catAt).rightJustified(8, '0')
            + " 05 n 01 cat 0 000 | feline mammal usually having thick soft fur; \"the cat purred\"\n";
    const int dogAt = noun.size();
    noun += QByteArray::number(dogAt).rightJustified(8, '0') + " 05 n 01 dog 0 000 | a member of the genus Canis\n";
    QByteArray index = "  1 license header line\n";
    // The number before the offset counts tagged uses, 5 for cat and 9 for dog, so dog stays when
    // the limit is 1.
    index += "cat n 1 0 1 5 " + QByteArray::number(catAt).rightJustified(8, '0') + "\n";
    index += "dog n 1 0 1 9 " + QByteArray::number(dogAt).rightJustified(8, '0') + "\n";
    // Shares dog's synset, but its underscore stands for a blank, so the dump must not show it.
    index += "hot_dog n 1 0 1 0 " + QByteArray::number(dogAt).rightJustified(8, '0') + "\n";
    Write(QStringLiteral("wn/index.noun"), index);
    Write(QStringLiteral("wn/data.noun"), noun);
    for (const char* k : {"verb", "adj", "adv"}) {
        Write(QStringLiteral("wn/index.") + QLatin1String(k), "");
        Write(QStringLiteral("wn/data.") + QLatin1String(k), "");
    }
    ASSERT_EQ(Run({QStringLiteral("wordnet"), file(QStringLiteral("wn")), file(QStringLiteral("w.sqlite"))}), 0);
    QString out;
    ASSERT_EQ(Run({QStringLiteral("dump"), file(QStringLiteral("w.sqlite"))}, &out), 0);
    EXPECT_EQ(out, QStringLiteral("CAT : feline mammal usually having thick soft fur\nDOG : a member of the genus Canis\n"));
    // With a limit the most used lemmas stay.
    ASSERT_EQ(Run({QStringLiteral("wordnet"), file(QStringLiteral("wn")), file(QStringLiteral("w1.sqlite")),
                   QStringLiteral("--limit"), QStringLiteral("1")}),
              0);
    ASSERT_EQ(Run({QStringLiteral("dump"), file(QStringLiteral("w1.sqlite"))}, &out), 0);
    EXPECT_EQ(out, QStringLiteral("DOG : a member of the genus Canis\n"));
}

} // namespace
