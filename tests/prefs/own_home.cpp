// Every test of this program runs as a process of its own, side by side with the others, and
// most of them write or delete the preferences and window files. Each process gets a home of
// its own (the files' folder follows it in test mode) before anything asks for a path.
#include <QByteArray>
#include <QTemporaryDir>

namespace {

QTemporaryDir& ownHome()
{
    static QTemporaryDir dir;
    return dir;
}

const bool g_ownHome = [] {
    if (ownHome().isValid())
        qputenv("HOME", ownHome().path().toLocal8Bit());
    return true;
}();

} // namespace
