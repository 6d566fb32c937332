/*
 * Checks the encrypted dictionary database through real files: what is written can be read back
 * with the same key, and failures leave a clear state behind. Most tests build their file with
 * WriteDictionary, which fills an in-memory database and exports it under a passphrase, then open
 * the result with a separate DictDatabase. The passphrase comes from DictKey, state shared by the
 * whole process, so a test that changes it has to put it back.
 */
#include "dictfixture.h"
#include "common/testing.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using dicttest::WriteDictionary;

// Each test gets a fresh fixture and so its own temporary folder, which lets the tests reuse the
// name d.sqlite without meeting each other's files.
class DictDatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& n) const { return QDir(dir.path()).filePath(n); }
};

TEST_F(DictDatabaseTest, CreatedFileReopensWithTheRightKeyAndGivesItsLinesBack)
{
    const QString path = file(QStringLiteral("d.sqlite"));
    // The RATIO line holds the separator twice. WriteDictionary cuts at the first one, giving the
    // word "RATIO" and the meaning "a proportion : 1:2", and reading must join them into the same
    // line again.
    ASSERT_TRUE(WriteDictionary(path, {QStringLiteral("CAT : a small animal"), QStringLiteral("ÉTÉ : summer"),
                                       QStringLiteral("RATIO : a proportion : 1:2")}));
    DictDatabase db;
    ASSERT_TRUE(db.openEncrypted(path, DictKey::passphrase())) << db.errorString();
    const auto lines = db.readLines();
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (QStringList{QStringLiteral("CAT : a small animal"), QStringLiteral("ÉTÉ : summer"),
                                   QStringLiteral("RATIO : a proportion : 1:2")}));
}

TEST_F(DictDatabaseTest, WrongKeyIsRefusedAtOpenWithoutACrash)
{
    const QString path = file(QStringLiteral("d.sqlite"));
    ASSERT_TRUE(WriteDictionary(path, {QStringLiteral("CAT : a small animal")}));
    DictDatabase db;
    EXPECT_FALSE(db.openEncrypted(path, QStringLiteral("not-the-key")));
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(db.errorCode(), 26); // "file is encrypted or is not a database"
    EXPECT_FALSE(db.errorString().contains(DictKey::passphrase()));
    EXPECT_FALSE(db.readLines().has_value());
}

TEST_F(DictDatabaseTest, MissingFileIsNotCreatedByAReader)
{
    DictDatabase db;
    EXPECT_FALSE(db.openEncrypted(file(QStringLiteral("none.sqlite")), DictKey::passphrase()));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none.sqlite"))));
}

TEST_F(DictDatabaseTest, FileIsEncryptedAndTheLibraryIsTheEncryptingOne)
{
    const QString path = file(QStringLiteral("d.sqlite"));
    ASSERT_TRUE(WriteDictionary(path, {QStringLiteral("SECRETWORD : hidden meaning")}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A plain SQLite file starts with this 16-byte header. The length is passed explicitly so that
    // the closing zero byte is compared too.
    EXPECT_NE(bytes.left(16), QByteArray("SQLite format 3\0", 16));
    EXPECT_FALSE(bytes.contains("SECRETWORD"));
    EXPECT_FALSE(bytes.contains("hidden meaning"));

    DictDatabase db;
    ASSERT_TRUE(db.openMemory());
    EXPECT_FALSE(db.cipherVersion().isEmpty());
}

TEST_F(DictDatabaseTest, TextsTravelAsValuesNotAsStatementText)
{
    const QString path = file(QStringLiteral("d.sqlite"));
    // The quote and bracket would end a value pasted into an INSERT statement and let the DROP
    // run. Two rows and an unchanged first line show that the text was stored as data.
    const QString nasty = QStringLiteral("X'); DROP TABLE MyDict; --");
    ASSERT_TRUE(WriteDictionary(path, {nasty + QStringLiteral(" : it's \"quoted\""), QStringLiteral("DOG : a pet")}));
    DictDatabase db;
    ASSERT_TRUE(db.openEncrypted(path, DictKey::passphrase()));
    EXPECT_EQ(db.rowCount(), 2);
    EXPECT_EQ(db.readLines()->first(), nasty + QStringLiteral(" : it's \"quoted\""));
}

TEST_F(DictDatabaseTest, ExportReplacesAnExistingFileWholeAndAFailedExportKeepsIt)
{
    const QString path = file(QStringLiteral("d.sqlite"));
    ASSERT_TRUE(WriteDictionary(path, {QStringLiteral("OLD : one"), QStringLiteral("OLDER : two")}));
    // Second export to the same path: only NEW may remain, not three merged rows.
    ASSERT_TRUE(WriteDictionary(path, {QStringLiteral("NEW : three")}));
    DictDatabase db;
    ASSERT_TRUE(db.openEncrypted(path, DictKey::passphrase()));
    EXPECT_EQ(*db.readLines(), QStringList{QStringLiteral("NEW : three")});
    db.close();

    DictDatabase mem;
    ASSERT_TRUE(mem.openMemory());
    ASSERT_TRUE(mem.createDictTable());
    // The parent folder does not exist, so the export has nowhere to write and must fail with an
    // error text.
    EXPECT_FALSE(mem.exportEncrypted(file(QStringLiteral("no/such/folder/x.sqlite")), DictKey::passphrase()));
    EXPECT_FALSE(mem.errorString().isEmpty());
    ASSERT_TRUE(db.openEncrypted(path, DictKey::passphrase()));
    EXPECT_EQ(db.rowCount(), 1);
}

TEST_F(DictDatabaseTest, KeySettingIsSharedByWriterAndReader)
{
    const QString path = file(QStringLiteral("d.sqlite"));
    // Must come before WriteDictionary, whose default passphrase argument is evaluated at each
    // call.
    DictKey::setPassphrase(QStringLiteral("another passphrase"));
    ASSERT_TRUE(WriteDictionary(path, {QStringLiteral("CAT : x")}));
    DictDatabase db;
    EXPECT_TRUE(db.openEncrypted(path, DictKey::passphrase()));
    DictKey::setPassphrase(QString()); // back to the default
    EXPECT_EQ(DictKey::passphrase(), QStringLiteral("Qm7t-Lowbridge84Xv#zk"));
    // The file still carries the other passphrase, so the restored default must not open it.
    EXPECT_FALSE(db.openEncrypted(path, DictKey::passphrase()));
}

} // namespace
