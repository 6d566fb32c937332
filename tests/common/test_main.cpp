// What every test program shares, whatever floor of the program it links: an offscreen
// application, dialogs answered from scripts, and the preferences folder in a throwaway place.
// The main of each floor (main_*.cpp beside this file) installs the reset of what that floor
// keeps, so that a test of a lower layer links nothing above it.
#include "testing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace vpxtest {

namespace {
void (*floorReset)() = nullptr;
} // namespace

void setFloorReset(void (*reset)())
{
    floorReset = reset;
}

void resetProgram()
{
    platform::Dialogs::clear();
    if (floorReset)
        floorReset();
    platform::Dialogs::clear();
}

int runTests(int argc, char** argv)
{
    // Discovery runs the binary at build time without the test environment: no display there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The test runner starts every test in the build's test home. A test program started by
    // hand in the user's own home moves there too, so that no test writes into a real home;
    // one that made a home of its own keeps it. The test home holds a Documents folder as a
    // user's home does, so that a dialog that starts there starts there, not in the folder above.
    const QString testHome = QDir(QStringLiteral(VPX_BINARY_DIR "/testhome")).absolutePath();
    const passwd* user = getpwuid(getuid());
    if (user && QDir(qEnvironmentVariable("HOME")) == QDir(QString::fromLocal8Bit(user->pw_dir))) {
        qputenv("HOME", testHome.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (testHome + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (testHome + QStringLiteral("/run")).toLocal8Bit());
    }
    if (QDir(qEnvironmentVariable("HOME")) == QDir(testHome)) {
        QDir().mkpath(testHome + QStringLiteral("/Documents"));
        QDir().mkpath(testHome + QStringLiteral("/.config"));
        QDir().mkpath(testHome + QStringLiteral("/run"));
        QFile::setPermissions(testHome + QStringLiteral("/run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    platform::Dialogs::enableScripting([](const platform::DialogRequest& r, const QString& why) {
        ADD_FAILURE() << "unexpected dialog (" << r.kind.toStdString() << " " << r.name.toStdString() << "): \""
                      << r.message.toStdString() << "\" / \"" << r.explanation.toStdString() << "\": "
                      << why.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace vpxtest
