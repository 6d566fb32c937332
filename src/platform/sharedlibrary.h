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

} // namespace platform
