#pragma once
// A shared library the program opens itself at run time, so that a start does not map it:
// opened by file name through QLibrary, its functions looked up by name, each failure with the
// loader's reason.
#include <QString>

namespace platform {

// An opened library (opaque to its callers), every reference of it bound now (so a missing one
// shows here, not at a first call) and its names kept out of the program's global scope; null,
// with `failure` set to the loader's reason, when it cannot be opened.
void* openLibrary(const QString& fileName, QString& failure);

// The address of `name` in an opened library; null, with `failure` set, when it has none.
void* librarySymbol(void* handle, const char* name, QString& failure);

// Lets go of an opened library (null: nothing).
void closeLibrary(void* handle);

// A module library of the program's own with one entry point, found by name when it is
// loaded. One that is missing, or has no such entry, is reported, never called. Each module
// says what its entry is (see KeychainModule, PrintSupportModule).
class LibraryModule {
public:
    // Loads `fileName` (a path, or a name the system loader looks up) and finds `entryName`.
    LibraryModule(const QString& fileName, const char* entryName);
    ~LibraryModule();
    LibraryModule(const LibraryModule&) = delete;
    LibraryModule& operator=(const LibraryModule&) = delete;

    QString fileName() const { return fileName_; }
    // Why there is no entry point, in the system loader's words; empty when there is one.
    QString failure() const { return failure_; }

    // The path of the module file `fileName` beside the program.
    static QString besideProgram(const char* fileName);

protected:
    // The entry point, or null when the module could not be loaded or has none.
    void* entry() const { return entry_; }

private:
    QString fileName_;
    void* handle_ = nullptr;
    void* entry_ = nullptr;
    QString failure_;
};

} // namespace platform
