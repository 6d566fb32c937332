#include "platform/sharedlibrary.h"

#include <QFile>

#include <dlfcn.h>

namespace platform {

void* openLibrary(const QString& fileName, QString& failure)
{
    void* handle = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        failure = why ? QString::fromLocal8Bit(why) : fileName;
    }
    return handle;
}

void* librarySymbol(void* handle, const char* name, QString& failure)
{
    dlerror();
    void* p = dlsym(handle, name);
    if (!p) {
        const char* why = dlerror();
        failure = why ? QString::fromLocal8Bit(why) : QStringLiteral("no %1").arg(QString::fromLatin1(name));
    }
    return p;
}

void closeLibrary(void* handle)
{
    if (handle)
        dlclose(handle);
}

} // namespace platform
