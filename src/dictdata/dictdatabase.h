#pragma once
// One connection to a dictionary database: an SQLite database with page encryption, holding
// the table MyDict(id, word, meaning). Every statement is fixed text; words, meanings, file
// names and the key only ever travel as bound values or through the key call.
//
// The passphrase is the dictionary layer's one key setting (DictKey); it is never written to
// a message, a log or a file by this class.
#include "dictdata/dictkeyindex.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace DictKey {
// The passphrase every reader and writer of dictionary databases uses.
QString passphrase();
// Replaces the setting for the rest of the run (an empty text restores the default).
void setPassphrase(const QString& passphrase);
} // namespace DictKey

class DictDatabase {
public:
    DictDatabase() = default;
    ~DictDatabase();
    DictDatabase(const DictDatabase&) = delete;
    DictDatabase& operator=(const DictDatabase&) = delete;

    // Opens an encrypted database file with the key and proves the key with a read. `create`
    // allows a new file; without it a missing file fails. A wrong key fails here, cleanly.
    // The database library is loaded by the first open; when it is missing every open fails
    // (and errorString names it), and nothing else calls into it.
    bool openEncrypted(const QString& path, const QString& passphrase, bool create = false);
    // A new database in memory, without a key.
    bool openMemory();
    bool isOpen() const { return db_ != nullptr; }
    void close();

    // The last failure as the database layer words it (never holds the key).
    QString errorString() const { return error_; }
    int errorCode() const { return code_; }

    // "CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT)"
    bool createDictTable();
    // One row; both texts are bound values.
    bool insertEntry(const QString& word, const QString& meaning);
    // The Chinese dictionary's second table: the words written in one script only, each with
    // its script ("CREATE TABLE WordScript(word TEXT, script INTEGER)"). Words of both scripts,
    // and every word of other dictionaries, have no row.
    enum class WordScript { SimplifiedOnly = 1, TraditionalOnly = 2 };
    bool createScriptTable();
    bool insertScript(const QString& word, WordScript script);
    // The rows of WordScript, word as UTF-8; nothing for a database without the table (every
    // word is of both scripts then). False when the read fails.
    bool readScripts(const std::function<void(QByteArrayView, WordScript)>& row);
    bool beginTransaction();
    bool commitTransaction();
    // Every row of "SELECT * FROM MyDict" in the database's order, as word + " : " + meaning;
    // nothing when the query fails.
    std::optional<QStringList> readLines();
    // Calls `row`(row id, word as UTF-8) for every row of MyDict, in the order "SELECT * FROM
    // MyDict" gives the rows, without reading their meanings into texts. Refused when the
    // table cannot be read that way (the caller then reads whole lines); Failed when the
    // read itself fails, as readLines would. The connection keeps a small page cache from
    // here on: the rows are read once, and later reads are single rows.
    enum class RowsRead { Read, Refused, Failed };
    // `row` answers false to give up the read (Refused).
    RowsRead readWordRows(const std::function<bool(qint64, QByteArrayView)>& row);
    // The highest row id of MyDict (about its number of rows), 0 when there is none.
    qint64 highestRowId();
    // Number of rows of MyDict, -1 on failure.
    long long rowCount();

    // Copies the whole database into a new encrypted file at `path` (written beside it first
    // and then moved into place, so a failure leaves an existing file as it was).
    bool exportEncrypted(const QString& path, const QString& passphrase);

    // The answer of "PRAGMA cipher_version"; empty when the library has no encryption.
    QString cipherVersion();

    sqlite3* handle() const { return db_; }
    // Hands the connection over to the caller (who closes it with closeHandle).
    sqlite3* release();
    // Takes over a connection (closing the one held).
    void adopt(sqlite3* db);
    static void closeHandle(sqlite3* db);

private:
    bool fail(int code);
    bool execFixed(const char* sql);
    // How a query of the word table begins (readLines, readWordRows).
    enum class WordQuery { Ready, Refused, Failed };
    // Prepares `sql`, a query of the word table, into `*st` and finds its word and meaning
    // columns from column `first` on, keeping the reason when either fails.
    WordQuery beginWordQuery(const char* sql, int first, struct sqlite3_stmt** st, int& wordCol, int& meaningCol);

    sqlite3* db_ = nullptr;
    QString error_;
    int code_ = 0;
};

// Reads single rows of MyDict by row id over a connection it shares with others.
class DictRowReader {
public:
    explicit DictRowReader(std::shared_ptr<sqlite3> db) : db_(std::move(db)) {}
    ~DictRowReader();
    DictRowReader(const DictRowReader&) = delete;
    DictRowReader& operator=(const DictRowReader&) = delete;

    enum class Result { Found, Missing, Failed };
    Result read(qint64 rowid, QString& word, QString& meaning);
    // The last failure as the database layer words it.
    QString errorString() const { return error_; }

private:
    std::shared_ptr<sqlite3> db_;
    struct sqlite3_stmt* st_ = nullptr;
    QString error_;
};

namespace DictDb {
// Makes `db` the program's working dictionary connection (Globals::mDBSQLite). The one it
// replaces is closed once no dictionary store reads from it any more.
void replaceWorking(sqlite3* db);
// The working connection, shared: a store built from it keeps it open for its definitions.
std::shared_ptr<sqlite3> working();

// What a read of a dictionary database leaves for the next store in place of whole lines:
// the keys of its table with the row id of each, and the connection that the definitions
// are read from when they are used.
struct LoadedRows {
    DictSearch::KeyIndex keys;         // in the order of their first rows
    std::vector<std::uint32_t> rowIds; // the first row of each key
    // The spelling of a key whose row's word, upper-cased a letter at a time, is not the key
    // (STRAßE for STRASSE).
    QHash<QString, QString> spellings;
    // The script of each key, in key order (a WordScript, 0 for both); empty when the table
    // names none.
    std::vector<std::uint8_t> scripts;
    std::shared_ptr<sqlite3> db;
};
void leaveRows(std::unique_ptr<LoadedRows> rows);
// Takes what the last read left (nothing when it left nothing or it was taken already).
std::unique_ptr<LoadedRows> takeRows();
} // namespace DictDb
