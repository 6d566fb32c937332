#include "dictdata/dictdatabase.h"

#include "model/globals.h"
#include "platform/eventloop.h"
#include "platform/savefile.h"
#include "wordlists/listrules.h"

#include "dictdata/sqlcipherlib.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace DictKey {

namespace {
// The passphrase the shipped dictionaries are written with.
QString defaultPassphrase() { return QStringLiteral("Qm7t-Lowbridge84Xv#zk"); }
QString& current()
{
    static QString value = defaultPassphrase();
    return value;
}
} // namespace

QString passphrase() { return current(); }

void setPassphrase(const QString& passphrase)
{
    current() = passphrase.isEmpty() ? defaultPassphrase() : passphrase;
}

} // namespace DictKey

namespace {

// Every call into the database library goes through its table of functions: the library is
// loaded when a database is first opened, and it may be missing. Without it nothing opens,
// and whatever can run without an open connection (a close, a failure's text) still runs.
using SqlCipherLib::Functions;
const Functions* lib() { return SqlCipherLib::functions(); }

// What a failure is when the library is missing.
QString missingLibraryText()
{
    const SqlCipherLib::Library& l = SqlCipherLib::library();
    return l.notLoadedText() + QStringLiteral(": ") + l.failure();
}

// The library's wording of a result code.
QString codeText(const Functions* f, int code)
{
    return f ? QString::fromUtf8(f->errstr(code)) : missingLibraryText();
}

void finalize(sqlite3_stmt* st)
{
    if (!st)
        return;
    if (const Functions* f = lib())
        f->finalize(st);
}

// Binds a text as UTF-8; SQLITE_TRANSIENT makes the library keep its own copy.
int bindText(const Functions& f, sqlite3_stmt* st, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return f.bind_text(st, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

QString columnText(const Functions& f, sqlite3_stmt* st, int col)
{
    const auto* p = reinterpret_cast<const char*>(f.column_text(st, col));
    const int n = f.column_bytes(st, col);
    return p ? WordLists::exactUtf8(QByteArrayView(p, n)) : QString();
}

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { finalize(st); }
};

// Where the word and meaning columns of MyDict stand in a statement's result, looking from
// column `first` on; false when either is missing.
bool findWordColumns(const Functions& f, sqlite3_stmt* st, int first, int& wordCol, int& meaningCol)
{
    wordCol = -1;
    meaningCol = -1;
    for (int c = first; c < f.column_count(st); ++c) {
        const QByteArray name = QByteArray(f.column_name(st, c)).toLower();
        if (name == "word")
            wordCol = c;
        else if (name == "meaning")
            meaningCol = c;
    }
    return wordCol >= 0 && meaningCol >= 0;
}

// Runs one insert: `sql` with its values bound by `bind`; SQLITE_DONE when the row went in,
// otherwise the code that stopped it.
template <class Bind>
int insertOne(const Functions& f, sqlite3* db, const char* sql, Bind bind)
{
    Statement s;
    const int rc = f.prepare_v2(db, sql, -1, &s.st, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    bind(s.st);
    return f.step(s.st);
}

} // namespace

DictDatabase::~DictDatabase() { close(); }

void DictDatabase::closeHandle(sqlite3* db)
{
    if (!db)
        return;
    if (const Functions* f = lib())
        f->close_v2(db);
}

void DictDatabase::close()
{
    closeHandle(db_);
    db_ = nullptr;
}

sqlite3* DictDatabase::release()
{
    sqlite3* d = db_;
    db_ = nullptr;
    return d;
}

void DictDatabase::adopt(sqlite3* db)
{
    close();
    db_ = db;
}

bool DictDatabase::fail(int code)
{
    code_ = code;
    const Functions* f = lib();
    error_ = f && db_ ? QString::fromUtf8(f->errmsg(db_)) : codeText(f, code);
    return false;
}

bool DictDatabase::execFixed(const char* sql)
{
    const Functions* f = lib();
    if (!db_ || !f)
        return fail(SQLITE_MISUSE);
    char* msg = nullptr;
    const int rc = f->exec(db_, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        code_ = rc;
        error_ = msg ? QString::fromUtf8(msg) : QString::fromUtf8(f->errstr(rc));
        f->free(msg);
        return false;
    }
    return true;
}

bool DictDatabase::openEncrypted(const QString& path, const QString& passphrase, bool create)
{
    close();
    code_ = 0;
    error_.clear();
    const Functions* f = lib();
    if (!f)
        return fail(SQLITE_CANTOPEN);
    if (!create && !QFileInfo::exists(path))
        return fail(SQLITE_CANTOPEN);
    const int flags = create ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) : SQLITE_OPEN_READWRITE;
    const QByteArray file = QFile::encodeName(path);
    int rc = f->open_v2(file.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc);
        close();
        return false;
    }
    const QByteArray key = passphrase.toUtf8();
    rc = f->key(db_, key.constData(), key.size());
    if (rc != SQLITE_OK) {
        fail(rc);
        close();
        return false;
    }
    // Neither the open nor the key call looks at the file: only the first read tells a wrong
    // key (or a file that is no database) from the right one.
    if (!execFixed("SELECT count(*) FROM sqlite_master")) {
        close();
        return false;
    }
    return true;
}

bool DictDatabase::openMemory()
{
    close();
    code_ = 0;
    error_.clear();
    const Functions* f = lib();
    if (!f)
        return fail(SQLITE_CANTOPEN);
    const int rc = f->open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc);
        close();
        return false;
    }
    return true;
}

bool DictDatabase::createDictTable()
{
    return execFixed("CREATE TABLE MyDict(id INTEGER PRIMARY KEY AUTOINCREMENT, word TEXT, meaning TEXT)");
}

bool DictDatabase::createScriptTable() { return execFixed("CREATE TABLE WordScript(word TEXT, script INTEGER)"); }

bool DictDatabase::insertScript(const QString& word, WordScript script)
{
    const Functions* f = lib();
    if (!db_ || !f)
        return fail(SQLITE_MISUSE);
    const int rc = insertOne(*f, db_, "INSERT INTO WordScript(word, script) VALUES(?1, ?2)", [&](sqlite3_stmt* st) {
        bindText(*f, st, 1, word);
        f->bind_int64(st, 2, static_cast<sqlite3_int64>(script));
    });
    return rc == SQLITE_DONE || fail(rc);
}

bool DictDatabase::readScripts(const std::function<void(QByteArrayView, WordScript)>& row)
{
    const Functions* f = lib();
    if (!db_ || !f)
        return fail(SQLITE_MISUSE);
    Statement s;
    // A dictionary without the table is one of other words, or one of the user's own.
    if (f->prepare_v2(db_, "SELECT word, script FROM WordScript", -1, &s.st, nullptr) != SQLITE_OK)
        return true;
    int rc = SQLITE_OK;
    while ((rc = f->step(s.st)) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(f->column_text(s.st, 0));
        const int n = f->column_bytes(s.st, 0);
        const sqlite3_int64 script = f->column_int64(s.st, 1);
        // A script this program does not know leaves the word to both.
        if (p && (script == 1 || script == 2))
            row(QByteArrayView(p, n), static_cast<WordScript>(script));
    }
    if (rc != SQLITE_DONE)
        return fail(rc);
    return true;
}

bool DictDatabase::beginTransaction() { return execFixed("BEGIN"); }
bool DictDatabase::commitTransaction() { return execFixed("COMMIT"); }

bool DictDatabase::insertEntry(const QString& word, const QString& meaning)
{
    const Functions* f = lib();
    if (!db_ || !f)
        return fail(SQLITE_MISUSE);
    const int rc = insertOne(*f, db_, "INSERT INTO MyDict(word, meaning) VALUES(?1, ?2)", [&](sqlite3_stmt* st) {
        bindText(*f, st, 1, word);
        bindText(*f, st, 2, meaning);
    });
    return rc == SQLITE_DONE || fail(rc);
}

DictDatabase::WordQuery DictDatabase::beginWordQuery(const char* sql, int first, sqlite3_stmt** st, int& wordCol,
                                                     int& meaningCol)
{
    const Functions* f = lib();
    if (!db_ || !f) {
        fail(SQLITE_MISUSE);
        return WordQuery::Failed;
    }
    const int rc = f->prepare_v2(db_, sql, -1, st, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc);
        return WordQuery::Refused;
    }
    if (!findWordColumns(*f, *st, first, wordCol, meaningCol)) {
        code_ = SQLITE_ERROR;
        error_ = QStringLiteral("table MyDict has no word or meaning column");
        return WordQuery::Failed;
    }
    return WordQuery::Ready;
}

std::optional<QStringList> DictDatabase::readLines()
{
    Statement s;
    int wordCol = -1;
    int meaningCol = -1;
    if (beginWordQuery("SELECT * FROM MyDict", 0, &s.st, wordCol, meaningCol) != WordQuery::Ready)
        return std::nullopt;
    const Functions* f = lib();
    int rc;
    QStringList lines;
    while ((rc = f->step(s.st)) == SQLITE_ROW)
        lines << columnText(*f, s.st, wordCol) + QStringLiteral(" : ") + columnText(*f, s.st, meaningCol);
    if (rc != SQLITE_DONE) {
        fail(rc);
        return std::nullopt;
    }
    return lines;
}

DictDatabase::RowsRead DictDatabase::readWordRows(const std::function<bool(qint64, QByteArrayView)>& row)
{
    // The row id comes first; the table's own columns follow as "SELECT *" gives them, so
    // the rows come in the same order as for the readers of whole lines.
    Statement s;
    int wordCol = -1;
    int meaningCol = -1;
    switch (beginWordQuery("SELECT rowid, * FROM MyDict", 1, &s.st, wordCol, meaningCol)) {
    case WordQuery::Ready: break;
    case WordQuery::Refused: return RowsRead::Refused;
    case WordQuery::Failed: return RowsRead::Failed;
    }
    const Functions* f = lib();
    int rc;
    // Each page is read once here; a large cache would only keep the whole file in memory.
    execFixed("PRAGMA cache_size = 32");
    while ((rc = f->step(s.st)) == SQLITE_ROW) {
        const auto* p = reinterpret_cast<const char*>(f->column_text(s.st, wordCol));
        const int n = f->column_bytes(s.st, wordCol);
        if (!row(f->column_int64(s.st, 0), p ? QByteArrayView(p, n) : QByteArrayView()))
            return RowsRead::Refused;
        platform::yieldToEventLoop();
    }
    if (rc != SQLITE_DONE) {
        fail(rc);
        return RowsRead::Failed;
    }
    return RowsRead::Read;
}

qint64 DictDatabase::highestRowId()
{
    const Functions* f = lib();
    if (!db_ || !f)
        return 0;
    Statement s;
    if (f->prepare_v2(db_, "SELECT max(rowid) FROM MyDict", -1, &s.st, nullptr) != SQLITE_OK)
        return 0;
    if (f->step(s.st) != SQLITE_ROW)
        return 0;
    return f->column_int64(s.st, 0);
}

long long DictDatabase::rowCount()
{
    const Functions* f = lib();
    if (!db_ || !f)
        return -1;
    Statement s;
    if (f->prepare_v2(db_, "SELECT count(*) FROM MyDict", -1, &s.st, nullptr) != SQLITE_OK)
        return -1;
    if (f->step(s.st) != SQLITE_ROW)
        return -1;
    return f->column_int64(s.st, 0);
}

bool DictDatabase::exportEncrypted(const QString& path, const QString& passphrase)
{
    const Functions* f = lib();
    if (!db_ || !f)
        return fail(SQLITE_MISUSE);
    // The database is made beside the file it replaces and takes its name only when whole.
    platform::SaveFile save(path);
    if (!save.open()) {
        code_ = SQLITE_CANTOPEN;
        error_ = save.errorString();
        return false;
    }
    // The online backup refuses to copy between a plain and an encrypted database, so the
    // copy goes through an attached encrypted database and the export function.
    {
        Statement s;
        int rc = f->prepare_v2(db_, "ATTACH DATABASE ?1 AS enc KEY ?2", -1, &s.st, nullptr);
        if (rc != SQLITE_OK)
            return fail(rc);
        bindText(*f, s.st, 1, save.stagingPath());
        bindText(*f, s.st, 2, passphrase);
        rc = f->step(s.st);
        if (rc != SQLITE_DONE)
            return fail(rc);
    }
    const bool exported = execFixed("SELECT sqlcipher_export('enc')");
    const QString exportError = error_;
    const int exportCode = code_;
    const bool detached = execFixed("DETACH DATABASE enc");
    if (!exported || !detached) {
        if (!exported) {
            error_ = exportError;
            code_ = exportCode;
        }
        return false;
    }
    if (!save.commit()) {
        code_ = SQLITE_IOERR;
        error_ = save.errorString();
        return false;
    }
    return true;
}

QString DictDatabase::cipherVersion()
{
    const Functions* f = lib();
    if (!db_ || !f)
        return QString();
    Statement s;
    if (f->prepare_v2(db_, "PRAGMA cipher_version", -1, &s.st, nullptr) != SQLITE_OK)
        return QString();
    if (f->step(s.st) != SQLITE_ROW)
        return QString();
    return columnText(*f, s.st, 0);
}

DictRowReader::~DictRowReader() { finalize(st_); }

DictRowReader::Result DictRowReader::read(qint64 rowid, QString& word, QString& meaning)
{
    const Functions* f = lib();
    if (!db_ || !f) {
        error_ = codeText(f, SQLITE_MISUSE);
        return Result::Failed;
    }
    if (!st_) {
        const int rc = f->prepare_v2(db_.get(), "SELECT word, meaning FROM MyDict WHERE rowid = ?1", -1, &st_, nullptr);
        if (rc != SQLITE_OK) {
            error_ = QString::fromUtf8(f->errmsg(db_.get()));
            finalize(st_);
            st_ = nullptr;
            return Result::Failed;
        }
    }
    f->reset(st_);
    f->bind_int64(st_, 1, rowid);
    const int rc = f->step(st_);
    Result result = Result::Failed;
    if (rc == SQLITE_ROW) {
        word = columnText(*f, st_, 0);
        meaning = columnText(*f, st_, 1);
        result = Result::Found;
    } else if (rc == SQLITE_DONE) {
        result = Result::Missing;
    } else {
        error_ = QString::fromUtf8(f->errmsg(db_.get()));
    }
    // Ends the read at once, so that the connection holds no lock between look-ups.
    f->reset(st_);
    return result;
}

namespace DictDb {

namespace {
// A connection let go while the program runs is closed. One still open when the application
// object is gone (static clean-up at the end of the process) is left to the process's end,
// as before: the encryption library may already have shut down by then.
void closeShared(sqlite3* db)
{
    if (QCoreApplication::instance())
        DictDatabase::closeHandle(db);
}

std::shared_ptr<sqlite3>& workingRef()
{
    static std::shared_ptr<sqlite3> w;
    return w;
}
} // namespace

void replaceWorking(sqlite3* db)
{
    if (Globals::mDBSQLite == db && workingRef().get() == db)
        return;
    workingRef() = db ? std::shared_ptr<sqlite3>(db, &closeShared) : nullptr;
    Globals::mDBSQLite = db;
}

std::shared_ptr<sqlite3> working()
{
    if (workingRef().get() != Globals::mDBSQLite)
        return nullptr;
    return workingRef();
}

namespace {
std::unique_ptr<LoadedRows>& leftRows()
{
    static std::unique_ptr<LoadedRows> r;
    return r;
}
} // namespace

void leaveRows(std::unique_ptr<LoadedRows> rows) { leftRows() = std::move(rows); }

std::unique_ptr<LoadedRows> takeRows() { return std::move(leftRows()); }

} // namespace DictDb
