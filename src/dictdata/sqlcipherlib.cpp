/*
 * Loads the library file at run time and fills a table with its functions, so that callers reach
 * SQLite through pointers that may be missing. A Library opens its file and looks up each name in
 * its constructor, and it hands out the table only if nothing failed. library() gives the Library
 * in force: the one set by a living LibraryOverride, otherwise a single shared one made on first
 * use.
 */
#include "dictdata/sqlcipherlib.h"

#include "platform/sharedlibrary.h"


#include <atomic>

namespace SqlCipherLib {

namespace {

// Where each function of the table is found, by its name in the library.
template <typename F>
bool lookUp(void* handle, const char* name, F& slot, QString& failure)
{
    // The slot is written only when the symbol is found, so a failed lookup leaves it null.
    void* p = platform::librarySymbol(handle, name, failure);
    if (p)
        slot = reinterpret_cast<F>(p);
    return p != nullptr;
}

std::atomic<const Library*> overriding{nullptr};

} // namespace

Library::Library(const QString& fileName) : fileName_(fileName)
{
    handle_ = platform::openLibrary(fileName, failure_);
    if (!handle_)
        return;
    Functions& f = functions_;
    // The && chain stops at the first function that cannot be found, and the names after it are
    // not looked up.
    usable_ = lookUp(handle_, "sqlite3_open_v2", f.open_v2, failure_)
              && lookUp(handle_, "sqlite3_key", f.key, failure_)
              && lookUp(handle_, "sqlite3_exec", f.exec, failure_)
              && lookUp(handle_, "sqlite3_prepare_v2", f.prepare_v2, failure_)
              && lookUp(handle_, "sqlite3_step", f.step, failure_)
              && lookUp(handle_, "sqlite3_reset", f.reset, failure_)
              && lookUp(handle_, "sqlite3_finalize", f.finalize, failure_)
              && lookUp(handle_, "sqlite3_bind_text", f.bind_text, failure_)
              && lookUp(handle_, "sqlite3_bind_int64", f.bind_int64, failure_)
              && lookUp(handle_, "sqlite3_column_text", f.column_text, failure_)
              && lookUp(handle_, "sqlite3_column_bytes", f.column_bytes, failure_)
              && lookUp(handle_, "sqlite3_column_int64", f.column_int64, failure_)
              && lookUp(handle_, "sqlite3_column_count", f.column_count, failure_)
              && lookUp(handle_, "sqlite3_column_name", f.column_name, failure_)
              && lookUp(handle_, "sqlite3_errmsg", f.errmsg, failure_)
              && lookUp(handle_, "sqlite3_errstr", f.errstr, failure_)
              && lookUp(handle_, "sqlite3_close_v2", f.close_v2, failure_)
              && lookUp(handle_, "sqlite3_free", f.free, failure_);
    // A partly filled table is wiped, so found and null pointers never stand side by side.
    if (!usable_)
        functions_ = Functions();
}

Library::~Library()
{
    // The pointers in functions_ lead into this library, so none may be kept beyond this object's
    // life.
    platform::closeLibrary(handle_);
}

QString Library::notLoadedText() const
{
    return QStringLiteral("the library %1 could not be loaded").arg(fileName_);
}

const Library& library()
{
    // Checked on each call, so an override takes effect even after the real library was loaded.
    if (const Library* o = overriding.load(std::memory_order_acquire))
        return *o;
    // Never destroyed: connections still open at the end of the run are left to the
    // process's end, and the library must stay mapped under them.
    static const Library* const program = new Library(QString::fromLatin1(kFileName));
    return *program;
}

// Only the address is kept, so the Library must outlive the override. Nested overrides must end in
// reverse order, since each puts back the one it replaced.
LibraryOverride::LibraryOverride(const Library& library) : previous_(overriding.exchange(&library)) {}

LibraryOverride::~LibraryOverride() { overriding.store(previous_); }

} // namespace SqlCipherLib
