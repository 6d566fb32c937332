// The database library is loaded by the program itself when a dictionary is first opened:
// once, from any thread, with every function it calls. Without the library no dictionary
// opens, the failure names the library, and nothing calls into it.
#include "dictfixture.h"
#include "common/testing.h"

#include "dictdata/adictionary.h"
#include "dictdata/dictdatabase.h"
#include "dictdata/dictlanguages.h"
#include "dictdata/sqlcipherlib.h"
#include "model/globals.h"

#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;
using SqlCipherLib::Functions;
using SqlCipherLib::Library;

TEST(SqlCipherLibrary, IsLoadedOnceForEveryThreadWithEveryFunctionOfTheLinkedLibrary)
{
    // The first use may come from any thread: all of them get the one table.
    std::atomic<bool> go{false};
    std::vector<const Functions*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[i] = SqlCipherLib::functions();
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    const Functions* f = SqlCipherLib::functions();
    ASSERT_NE(f, nullptr) << SqlCipherLib::library().failure().toStdString();
    for (const Functions* s : seen)
        EXPECT_EQ(s, f);
    EXPECT_EQ(&SqlCipherLib::library(), &SqlCipherLib::library());
    EXPECT_TRUE(SqlCipherLib::library().failure().isEmpty());
    EXPECT_EQ(SqlCipherLib::library().fileName(), QStringLiteral("libsqlcipher.so.0"));

    // This test program also links the library: each entry is that library's own function.
    EXPECT_EQ(f->open_v2, &::sqlite3_open_v2);
    EXPECT_EQ(f->key, &::sqlite3_key);
    EXPECT_EQ(f->exec, &::sqlite3_exec);
    EXPECT_EQ(f->prepare_v2, &::sqlite3_prepare_v2);
    EXPECT_EQ(f->step, &::sqlite3_step);
    EXPECT_EQ(f->reset, &::sqlite3_reset);
    EXPECT_EQ(f->finalize, &::sqlite3_finalize);
    EXPECT_EQ(f->bind_text, &::sqlite3_bind_text);
    EXPECT_EQ(f->bind_int64, &::sqlite3_bind_int64);
    EXPECT_EQ(f->column_text, &::sqlite3_column_text);
    EXPECT_EQ(f->column_bytes, &::sqlite3_column_bytes);
    EXPECT_EQ(f->column_int64, &::sqlite3_column_int64);
    EXPECT_EQ(f->column_count, &::sqlite3_column_count);
    EXPECT_EQ(f->column_name, &::sqlite3_column_name);
    EXPECT_EQ(f->errmsg, &::sqlite3_errmsg);
    EXPECT_EQ(f->errstr, &::sqlite3_errstr);
    EXPECT_EQ(f->close_v2, &::sqlite3_close_v2);
    EXPECT_EQ(f->free, &::sqlite3_free);
}

TEST(SqlCipherLibrary, AMissingFileOrAMissingFunctionLeavesNoTableAndSaysWhy)
{
    const Library absent(QStringLiteral("libsqlcipher-absent.so.0"));
    EXPECT_EQ(absent.functions(), nullptr);
    EXPECT_TRUE(absent.failure().contains(QStringLiteral("libsqlcipher-absent.so.0"))) << absent.failure().toStdString();
    EXPECT_EQ(absent.notLoadedText(), QStringLiteral("the library libsqlcipher-absent.so.0 could not be loaded"));

    // A library that is there but is not the database library: the first missing function.
    const Library other(QStringLiteral("libz.so.1"));
    EXPECT_EQ(other.functions(), nullptr);
    EXPECT_TRUE(other.failure().contains(QStringLiteral("sqlite3_open_v2"))) << other.failure().toStdString();
}

class WithoutTheLibraryTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Globals::PrintLanguage = QStringLiteral("Default");
        // The working connection of an earlier test is closed while the library is there.
        DictDb::replaceWorking(nullptr);
        DictDb::takeRows();
    }
    void TearDown() override
    {
        Globals::myDictionary.reset();
        ProgramTest::TearDown();
    }
    dicttest::FixtureFolder folder;
    const QString english = folder.path(QStringLiteral("Dictionary_English_Crypto.sqlite"));
    const Library absent{QStringLiteral("libsqlcipher-absent.so.0")};
};

TEST_F(WithoutTheLibraryTest, NothingOpensAndEveryCallFailsCleanlyNamingTheLibrary)
{
    const SqlCipherLib::LibraryOverride without(absent);
    EXPECT_EQ(SqlCipherLib::functions(), nullptr);
    const QString named = QStringLiteral("the library libsqlcipher-absent.so.0 could not be loaded");

    DictDatabase db;
    EXPECT_FALSE(db.openEncrypted(english, DictKey::passphrase()));
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(db.errorString().startsWith(named)) << db.errorString().toStdString();
    EXPECT_EQ(db.errorCode(), SQLITE_CANTOPEN);
    EXPECT_FALSE(db.openEncrypted(folder.path(QStringLiteral("new.sqlite")), DictKey::passphrase(), true));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("new.sqlite"))));
    EXPECT_FALSE(db.openMemory());
    EXPECT_TRUE(db.errorString().startsWith(named));

    // What runs without an open connection still runs.
    EXPECT_FALSE(db.createDictTable());
    EXPECT_FALSE(db.insertEntry(QStringLiteral("CAT"), QStringLiteral("a pet")));
    EXPECT_FALSE(db.beginTransaction());
    EXPECT_FALSE(db.readLines().has_value());
    EXPECT_EQ(db.readWordRows([](qint64, QByteArrayView) { return true; }), DictDatabase::RowsRead::Failed);
    EXPECT_EQ(db.highestRowId(), 0);
    EXPECT_EQ(db.rowCount(), -1);
    EXPECT_FALSE(db.exportEncrypted(folder.path(QStringLiteral("copy.sqlite")), DictKey::passphrase()));
    EXPECT_TRUE(db.errorString().startsWith(named));
    EXPECT_TRUE(db.cipherVersion().isEmpty());
    db.close();
    DictDatabase::closeHandle(nullptr);
    DictRowReader reader{nullptr};
    QString word, meaning;
    EXPECT_EQ(reader.read(1, word, meaning), DictRowReader::Result::Failed);
    EXPECT_TRUE(reader.errorString().startsWith(named));
}

// Opening a dictionary fails as an unopenable one does, with the library named in the
// message, and opens again once the library is there.
TEST_F(WithoutTheLibraryTest, OpeningADictionaryFailsAsAnUnopenableOneWithTheLibraryNamed)
{
    {
        const SqlCipherLib::LibraryOverride without(absent);
        Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::press(QStringLiteral("OK"))});
        DictLanguages::SQLRead(english);
        EXPECT_EQ(Globals::mDBSQLite, nullptr);
        EXPECT_EQ(Globals::tempwc.count(), 0);
        const ADictionary none{english};
        EXPECT_EQ(none.Count(), 0);
        ASSERT_EQ(Dialogs::asked().size(), 2u);
        EXPECT_EQ(Dialogs::asked()[0].kind, QStringLiteral("alert"));
        EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Error connecting to the database: the library "
                                                              "libsqlcipher-absent.so.0 could not be loaded."));
        // The empty store reports its own failed load, as after any failed connection.
        EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Dictionary Error"));
    }
    Dialogs::clear();
    DictLanguages::SQLRead(english);
    EXPECT_NE(Globals::mDBSQLite, nullptr);
    const ADictionary loaded{english};
    EXPECT_EQ(loaded.GetDefinition(QStringLiteral("ANT")), QStringLiteral("a small insect"));
    EXPECT_TRUE(Dialogs::asked().empty());
}

// An unopenable dictionary with the library there keeps its message as it was.
TEST_F(WithoutTheLibraryTest, AnUnopenableDictionaryWithTheLibraryKeepsItsPlainMessage)
{
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    DictLanguages::SQLRead(folder.path(QStringLiteral("missing.sqlite")));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("Error connecting to the database"));
}

} // namespace
