#pragma once
// The encrypting SQLite library, loaded when a dictionary is first opened instead of with the
// program: linked in, the loader would map and relocate it and its crypto library before
// main() on every start, whether a dictionary is used or not. The library's header gives the
// types and constants; the functions the dictionary layer calls are looked up by name into a
// table typed from the header's own declarations.
#include <sqlcipher/sqlite3.h>

#include <QString>

namespace SqlCipherLib {

// The library the program loads.
inline constexpr char kFileName[] = "libsqlcipher.so.0";

// Every function of the library the program calls.
struct Functions {
    decltype(&::sqlite3_open_v2) open_v2 = nullptr;
    decltype(&::sqlite3_key) key = nullptr;
    decltype(&::sqlite3_exec) exec = nullptr;
    decltype(&::sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&::sqlite3_step) step = nullptr;
    decltype(&::sqlite3_reset) reset = nullptr;
    decltype(&::sqlite3_finalize) finalize = nullptr;
    decltype(&::sqlite3_bind_text) bind_text = nullptr;
    decltype(&::sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&::sqlite3_column_text) column_text = nullptr;
    decltype(&::sqlite3_column_bytes) column_bytes = nullptr;
    decltype(&::sqlite3_column_int64) column_int64 = nullptr;
    decltype(&::sqlite3_column_count) column_count = nullptr;
    decltype(&::sqlite3_column_name) column_name = nullptr;
    decltype(&::sqlite3_errmsg) errmsg = nullptr;
    decltype(&::sqlite3_errstr) errstr = nullptr;
    decltype(&::sqlite3_close_v2) close_v2 = nullptr;
    decltype(&::sqlite3_free) free = nullptr;
};

// One load of a library file with those functions (a file loaded already is shared, not
// loaded twice). It is usable only when the file and every function were found.
class Library {
public:
    explicit Library(const QString& fileName);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The functions, or null when the file or one of its functions could not be found.
    const Functions* functions() const { return usable_ ? &functions_ : nullptr; }
    QString fileName() const { return fileName_; }
    // Why it is not usable, in the system loader's words; empty when it is.
    QString failure() const { return failure_; }
    // "the library <file name> could not be loaded"
    QString notLoadedText() const;

private:
    QString fileName_;
    void* handle_ = nullptr;
    Functions functions_;
    bool usable_ = false;
    QString failure_;
};

// The program's library, loaded on the first call (from whichever thread makes it, once) and
// kept to the end of the run; one that could not be loaded is not tried again.
const Library& library();
// library().functions(): null when the library is missing.
inline const Functions* functions() { return library().functions(); }

// While it lives, `library` is the program's library in place of the real one. Only for
// tests, which show with it what the dictionary layer does without the library.
class LibraryOverride {
public:
    explicit LibraryOverride(const Library& library);
    ~LibraryOverride();
    LibraryOverride(const LibraryOverride&) = delete;
    LibraryOverride& operator=(const LibraryOverride&) = delete;

private:
    const Library* previous_;
};

} // namespace SqlCipherLib
