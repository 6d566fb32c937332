// The main of every test program: an offscreen application, dialogs answered from scripts,
// and the preferences folder in a throwaway place.
#include "testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace vpxtest {

void resetProgram()
{
    platform::Dialogs::clear();
    Globals::ResetState();
    MainWindow1& w = MainWindow1::instance();
    w.Event_Open();
    w.newfw();
    platform::Dialogs::clear();
}

} // namespace vpxtest

int main(int argc, char** argv)
{
    // Discovery runs the binary at build time without the test environment: no display there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // The test home holds a Documents folder as a user's home does, so that a dialog that
    // starts there starts there, not in the home folder above it.
    if (QDir::homePath() == QDir(QStringLiteral(VPX_BINARY_DIR "/testhome")).absolutePath())
        QDir().mkpath(QDir::homePath() + QStringLiteral("/Documents"));
    platform::Dialogs::enableScripting([](const platform::DialogRequest& r, const QString& why) {
        ADD_FAILURE() << "unexpected dialog (" << r.kind.toStdString() << " " << r.name.toStdString() << "): \""
                      << r.message.toStdString() << "\" / \"" << r.explanation.toStdString() << "\": "
                      << why.toStdString();
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
