// A store built from a dictionary database holds its words and reads a definition from the
// database only when one is used: as a clue, in the found list saved with "Words and Clues",
// and in any other look-up. What it gives is what the store built from the database's whole
// lines gives, and a database that fails later is reported as a failed load is.
#include "dictfixture.h"
#include "common/testing.h"

#include "common/dictionarykeys.h"
#include "dictdata/adictionary.h"
#include "dictdata/dictdatabase.h"
#include "dictdata/dictlanguages.h"
#include "dictionary/dictwnd.h"
#include "model/globals.h"
#include "text/app.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;

const QString kLoadFailure = QStringLiteral(
    "There has been a problem loading the Dictionary. It is most likely the wrong format. Check the manual.(Nil)");

using vpxtest::Keys;

// The rows a database gives when read whole, as "word : meaning" lines.
QStringList WholeLines(const QString& path)
{
    DictDatabase db;
    if (!db.openEncrypted(path, DictKey::passphrase()))
        return {};
    const auto lines = db.readLines();
    return lines ? *lines : QStringList();
}

// The store as it was built before: from those lines.
std::shared_ptr<ADictionary> FromLines(const QStringList& lines)
{
    Globals::tempwc.redim(-1);
    for (const QString& l : lines)
        Globals::tempwc.append(l);
    auto d = std::make_shared<ADictionary>(QString());
    Globals::tempwc.redim(-1);
    return d;
}

std::shared_ptr<ADictionary> FromDatabase(const QString& path)
{
    DictLanguages::SQLRead(path);
    return std::make_shared<ADictionary>(path);
}

// Overwrites the database file in place: every later read of it fails its page check.
void Spoil(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    f.write(QByteArray(size, 'Z'));
}

class LazyDefinitionsTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Globals::PrintLanguage = QStringLiteral("Default");
        Globals::worksheet = 1;
        Globals::initmsg = 1;
    }
    void TearDown() override
    {
        if (DictWnd::exists())
            DictWnd::instance().Close();
        Globals::myDictionary.reset();
        ProgramTest::TearDown();
    }
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // A database with rows the cutting of lines has to get right: a colon in the meaning
    // and in the word, blanks, lower case, repeated keys, letters beyond ASCII, no meaning
    // (empty and NULL), and no word.
    QString Awkward()
    {
        const QString file = path(QStringLiteral("awkward.sqlite"));
        DictDatabase db;
        EXPECT_TRUE(db.openMemory() && db.createDictTable());
        const std::pair<const char*, const char*> rows[] = {
            {"CAT", "a pet"},
            {"cat", "a feline"},
            {"RATIO", "a proportion : 1:2"},
            {"  owl ", "  a night bird  "},
            {"A:B", "two letters"},
            {"été", "summer"},
            {"ÉTÉ", "the season"},
            {"straße", "street"},
            {"DOG", ""},
            {"EMU", nullptr},
            {nullptr, "nobody"},
            {"ICE CREAM", "frozen"},
        };
        for (const auto& [word, meaning] : rows) {
            sqlite3_stmt* st = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db.handle(), "INSERT INTO MyDict(word, meaning) VALUES(?1, ?2)", -1, &st, nullptr),
                      SQLITE_OK);
            if (word)
                sqlite3_bind_text(st, 1, word, -1, SQLITE_STATIC);
            if (meaning)
                sqlite3_bind_text(st, 2, meaning, -1, SQLITE_STATIC);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
        EXPECT_TRUE(db.exportEncrypted(file, DictKey::passphrase()));
        return file;
    }

    QTemporaryDir dir;
};

TEST_F(LazyDefinitionsTest, ADefinitionIsReadWhenAskedForAndIsTheTextOfTheWholeLine)
{
    const QString file = Awkward();
    const auto eager = FromLines(WholeLines(file));
    const auto lazy = FromDatabase(file);
    EXPECT_EQ(lazy->DefinitionsRead(), 0);
    EXPECT_TRUE(Globals::tempwc.count() == 0) << "the load reads no line of word and meaning";

    // Keys, key list, searches and key tests read no definition.
    ASSERT_EQ(Keys(*lazy), Keys(*eager));
    EXPECT_EQ(Keys(*lazy), (QStringList{"CAT", "RATIO", "OWL", "A", "ÉTÉ", "STRASSE", "DOG", "EMU", "", "ICE CREAM"}));
    EXPECT_EQ(lazy->wordList, eager->wordList.toList());
    platform::GrowArray<QString> found;
    EXPECT_TRUE(lazy->FindInDictionary(QStringLiteral(".*"), found));
    EXPECT_TRUE(lazy->HasKey(QStringLiteral("owl")));
    EXPECT_FALSE(lazy->HasKey(QStringLiteral("zebu")));
    EXPECT_EQ(lazy->DefinitionsRead(), 0);
    // A search finds each word as its row spells it, upper-cased a letter at a time (ß has no
    // one-letter capital), from the rows as from the lines; the key stays the full capitals.
    platform::GrowArray<QString> fromLines;
    EXPECT_TRUE(eager->FindInDictionary(QStringLiteral(".*"), fromLines));
    QStringList spelled, spelledFromLines;
    for (long long i = 0; i < found.count(); ++i)
        spelled << found.at(i);
    for (long long i = 0; i < fromLines.count(); ++i)
        spelledFromLines << fromLines.at(i);
    EXPECT_TRUE(spelled.contains(QStringLiteral("STRA\u00DFE"))) << spelled.join(' ').toStdString();
    EXPECT_FALSE(spelled.contains(QStringLiteral("STRASSE")));
    EXPECT_EQ(spelled, spelledFromLines);
    EXPECT_TRUE(lazy->HasKey(QStringLiteral("STRA\u00DFE")));
    EXPECT_EQ(lazy->DefinitionsRead(), 0);

    // Each look-up reads its one definition, again on every use, and gives the same text.
    long long reads = 0;
    QStringList asked = Keys(*eager);
    asked << QStringLiteral("cat") << QStringLiteral("été") << QStringLiteral("ZEBU") << QStringLiteral("straße");
    for (const QString& word : asked) {
        EXPECT_EQ(lazy->GetDefinition(word), eager->GetDefinition(word)) << word.toStdString();
        if (eager->HasKey(word))
            ++reads;
        EXPECT_EQ(lazy->DefinitionsRead(), reads) << word.toStdString();
    }
    EXPECT_EQ(lazy->GetDefinition(QStringLiteral("A")), QStringLiteral("B : two letters"));
    EXPECT_EQ(lazy->GetDefinition(QStringLiteral("OWL")), QStringLiteral("a night bird  "));
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(LazyDefinitionsTest, AnEntryWithoutADefinitionGivesTheEmptyTextNotTheMiss)
{
    const auto lazy = FromDatabase(Awkward());
    for (const char* word : {"DOG", "EMU"}) {
        const QString d = lazy->GetDefinition(QString::fromUtf8(word));
        EXPECT_TRUE(d.isEmpty()) << word << ": " << d.toStdString();
    }
    EXPECT_EQ(lazy->GetDefinition(QString()), QStringLiteral("nobody"));
    EXPECT_EQ(lazy->DefinitionsRead(), 3);
    EXPECT_TRUE(Dialogs::asked().empty());
}

// The working connection moves on with the next read; a store keeps reading its own database.
TEST_F(LazyDefinitionsTest, AStoreReadsItsOwnDatabaseAfterTheWorkingConnectionMovesOn)
{
    dicttest::FixtureFolder folder;
    const auto english = FromDatabase(folder.path(QStringLiteral("Dictionary_English_Crypto.sqlite")));
    const auto german = FromDatabase(folder.path(QStringLiteral("Dictionary_German_Crypto.sqlite")));
    EXPECT_EQ(english->GetDefinition(QStringLiteral("ANT")), QStringLiteral("a small insect"));
    EXPECT_EQ(german->GetDefinition(QStringLiteral("BAUM")), QStringLiteral("tree"));
    // A failed connection empties the working one; the stores read on.
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    DictLanguages::SQLRead(path(QStringLiteral("missing.sqlite")));
    EXPECT_EQ(Globals::mDBSQLite, nullptr);
    EXPECT_EQ(english->GetDefinition(QStringLiteral("CAT")), QStringLiteral("a small animal"));
    EXPECT_EQ(german->GetDefinition(QStringLiteral("HAUS")), QStringLiteral("house"));
    // What a read left is for one store: the next store made without a read has no lines.
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    ADictionary none{QString()};
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(Dialogs::asked().back().explanation, kLoadFailure);
}

TEST_F(LazyDefinitionsTest, ADatabaseThatFailsLaterIsReportedOnceAndItsWordsGoOnAsMisses)
{
    const QString file = Awkward();
    const auto lazy = FromDatabase(file);
    EXPECT_EQ(lazy->GetDefinition(QStringLiteral("CAT")), QStringLiteral("a pet"));
    Spoil(file);
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    EXPECT_EQ(lazy->GetDefinition(QStringLiteral("cat")), QStringLiteral("cat is not in this Dictionary"));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, kLoadFailure);
    // Once per store; the words are still there and still searched.
    EXPECT_EQ(lazy->GetDefinition(QStringLiteral("RATIO")), QStringLiteral("RATIO is not in this Dictionary"));
    EXPECT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_TRUE(lazy->HasKey(QStringLiteral("RATIO")));
    platform::GrowArray<QString> found;
    EXPECT_TRUE(lazy->FindInDictionary(QStringLiteral("{3}"), found));
    // Saving a changed store refuses rather than writing the misses as definitions.
    ASSERT_TRUE(lazy->AddToDictionary(QStringLiteral("gnu"), QStringLiteral("an antelope")));
    const QString saved = path(QStringLiteral("saved.txt"));
    EXPECT_THROW(lazy->SaveCustomDictionary(saved), platform::RuntimeException);
    EXPECT_TRUE(lazy->DictionaryChanged);
}

// ---- the uses in the search window ----

class LazyWindowTest : public LazyDefinitionsTest {
protected:
    static void Search(DictSearchWindow& w, const QString& count, const QString& pattern)
    {
        w.EFMaxWords->SetText(count);
        w.inData->SetText(pattern);
        w.FindButton_Action();
    }
    QString SaveFound(DictWnd& w)
    {
        const QString file = path(QStringLiteral("found.txt"));
        Dialogs::script(DialogAnswer::file(file));
        w.SaveList_Action();
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    dicttest::FixtureFolder folder;
};

TEST_F(LazyWindowTest, TheFoundListReadsDefinitionsOnlyWithWordsAndClues)
{
    DictWnd& w = DictWnd::instance();
    ASSERT_TRUE(Globals::myDictionary);
    const auto eager = FromLines(WholeLines(folder.path(QStringLiteral("Dictionary_English_Crypto.sqlite"))));
    Search(w, QStringLiteral("30"), QStringLiteral("{4}"));
    ASSERT_EQ(w.cnt, 8);
    EXPECT_EQ(Globals::myDictionary->DefinitionsRead(), 0);

    w.WRadioBtn->setChecked(true);
    SaveFound(w);
    EXPECT_EQ(Globals::myDictionary->DefinitionsRead(), 0);

    w.WCRadioBtn->setChecked(true);
    QString expected;
    for (int r = 0; r < w.FoundList->ListCount(); ++r) {
        const QString word = w.FoundList->Cell(r, 0);
        expected += word + QStringLiteral(" : ") + eager->GetDefinition(word) + QLatin1Char('\n');
    }
    EXPECT_EQ(SaveFound(w), expected);
    EXPECT_EQ(Globals::myDictionary->DefinitionsRead(), 8);
}

TEST_F(LazyWindowTest, TheHandOverReadsOneDefinitionPerClue)
{
    DictWnd& w = DictWnd::instance();
    const auto eager = FromLines(WholeLines(folder.path(QStringLiteral("Dictionary_English_Crypto.sqlite"))));
    const std::shared_ptr<ADictionary> store = Globals::myDictionary;
    Search(w, QStringLiteral("30"), QStringLiteral("{4}"));
    w.UseButton_Action();
    ASSERT_EQ(Globals::wcnt, 8);
    EXPECT_EQ(store->DefinitionsRead(), 8);
    for (Globals::Integer i = 1; i <= Globals::wcnt; ++i)
        EXPECT_EQ(Globals::clues.at(i), eager->GetDefinition(Globals::words.at(i)));

    // "Words Only" hands over no clue and reads nothing.
    DictWnd& again = DictWnd::instance();
    Search(again, QStringLiteral("30"), QStringLiteral("{3}"));
    again.WRadioBtn->setChecked(true);
    Dialogs::script(DialogAnswer::press(App::kDoNotSave()));
    again.UseButton_Action();
    EXPECT_EQ(store->DefinitionsRead(), 8);
}

// The clues of a hand-over over a database that fails: one message, as for a failed load,
// and each word's clue is the miss text, as for a word the dictionary does not hold.
TEST_F(LazyWindowTest, AHandOverOverAFailingDatabaseGivesMissCluesAndOneMessage)
{
    DictWnd& w = DictWnd::instance();
    Search(w, QStringLiteral("30"), QStringLiteral("{4}"));
    Spoil(folder.path(QStringLiteral("Dictionary_English_Crypto.sqlite")));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    w.UseButton_Action();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Dictionary Error"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, kLoadFailure);
    EXPECT_FALSE(DictWnd::exists());
    ASSERT_EQ(Globals::wcnt, 8);
    for (Globals::Integer i = 1; i <= Globals::wcnt; ++i)
        EXPECT_EQ(Globals::clues.at(i), Globals::words.at(i) + QStringLiteral(" is not in this Dictionary"));
}

} // namespace
