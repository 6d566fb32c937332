/*
 * Keeps a heap-allocated QLibrary behind an opaque handle, which openLibrary creates,
 * librarySymbol casts back for lookups and closeLibrary unloads and frees. LibraryModule opens and
 * looks up in its constructor and closes in its destructor, so its entry pointer must not outlive
 * it.
 */
#include "platform/sharedlibrary.h"

#include <QCoreApplication>
#include <QLibrary>

#include <memory>

namespace platform {

void* openLibrary(const QString& fileName, QString& failure)
{
    auto library = std::make_unique<QLibrary>(fileName);
    // Every reference bound at the load; without ExportExternalSymbolsHint the library's names
    // stay local to it.
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        failure = library->errorString();
        return nullptr;
    }
    // From here the caller owns the QLibrary; on the failed load above, the unique_ptr frees it.
    return library.release();
}

void* librarySymbol(void* handle, const char* name, QString& failure)
{
    auto* library = static_cast<QLibrary*>(handle);
    QFunctionPointer p = library ? library->resolve(name) : nullptr;
    if (!p) {
        // QLibrary's own text for a missing symbol says only "Unknown error": name the symbol.
        const QString symbol = QString::fromLatin1(name);
        failure = library ? QStringLiteral("%1: undefined symbol: %2").arg(library->fileName(), symbol)
                          : QStringLiteral("no %1").arg(symbol);
        return nullptr;
    }
    return reinterpret_cast<void*>(p);
}

void closeLibrary(void* handle)
{
    auto* library = static_cast<QLibrary*>(handle);
    if (!library)
        return;
    // Deleting a QLibrary leaves its library loaded, so the unload comes first.
    library->unload();
    delete library;
}

LibraryModule::LibraryModule(const QString& fileName, const char* entryName) : fileName_(fileName)
{
    handle_ = openLibrary(fileName, failure_);
    // Skipped after a failed load, since a lookup on null would replace the loader's reason with
    // "no <entryName>".
    if (handle_)
        entry_ = librarySymbol(handle_, entryName, failure_);
}

LibraryModule::~LibraryModule() { closeLibrary(handle_); }

QString LibraryModule::besideProgram(const char* fileName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(fileName);
}

} // namespace platform
