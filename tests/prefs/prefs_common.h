#pragma once
// What the preferences tests share: a fresh program with no preferences or window file, an
// in-memory credential store, and helpers to read and write the two files.
#include "common/testing.h"

#include "mainwindow/mw_geometry.h"
#include "platform/credentialstore.h"
#include "prefs/prefsfile.h"
#include "prefs/preferencewnd.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace prefstest {

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The lines of a file written with line feeds (the last line's end gives no extra line).
inline QStringList fileLines(const QString& path)
{
    QString text = QString::fromUtf8(readFile(path));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

class PrefsTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        closeWindow();
        QFile::remove(MainWindowFiles::prefsFile());
        QFile::remove(MainWindowFiles::windowFile());
        QFile::remove(PrefsFile::settingsFile());
        auto mem = std::make_unique<platform::MemoryCredentialStore>();
        store = mem.get();
        platform::CredentialStore::install(std::move(mem));
        PrefsFile::resetNotice();
        vpxtest::ProgramTest::SetUp();
    }
    void TearDown() override
    {
        closeWindow();
        vpxtest::ProgramTest::TearDown();
        QFile::remove(MainWindowFiles::prefsFile());
        QFile::remove(MainWindowFiles::windowFile());
        QFile::remove(PrefsFile::settingsFile());
        platform::CredentialStore::install(nullptr);
    }
    static void closeWindow()
    {
        if (PreferenceWnd::exists())
            PreferenceWnd::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    platform::MemoryCredentialStore* store = nullptr;
};

} // namespace prefstest
