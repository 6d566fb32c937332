// The player password in a real Secret Service: run by run-in-keyring.sh, which gives this
// program a private session bus with an unlocked keyring of its own, and read back with
// secret-tool, the service's own client.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_geometry.h"
#include "model/globals.h"
#include "platform/credentialstore.h"
#include "prefs/preferencewnd.h"
#include "prefs/prefsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

using namespace Globals;

namespace {

// What secret-tool finds under the attributes the keychain library files the entry by.
QString lookup()
{
    QProcess p;
    p.start(QStringLiteral("secret-tool"),
            {QStringLiteral("lookup"), QStringLiteral("server"), platform::KeychainCredentialStore::defaultService(),
             QStringLiteral("user"), platform::KeychainCredentialStore::defaultKey()});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QStringLiteral("<no entry: %1>").arg(QString::fromUtf8(p.readAllStandardError()).trimmed());
    return QString::fromUtf8(p.readAllStandardOutput());
}

class KeychainIntegrationTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("VPX_KEYRING_SESSION"))
            GTEST_SKIP() << "runs inside run-in-keyring.sh only";
        platform::CredentialStore::install(std::make_unique<platform::KeychainCredentialStore>(
            platform::KeychainCredentialStore::defaultService(), platform::KeychainCredentialStore::defaultKey()));
        QFile::remove(MainWindowFiles::prefsFile());
        vpxtest::ProgramTest::SetUp();
    }
    void TearDown() override
    {
        if (PreferenceWnd::exists())
            PreferenceWnd::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::CredentialStore::install(nullptr);
        vpxtest::ProgramTest::TearDown();
    }
};

TEST_F(KeychainIntegrationTest, MakeDefaultKeepsThePasswordInTheStoreAndNotInTheFile)
{
    PreferenceWnd& w = PreferenceWnd::instance();
    w.PlayerPasswordEF->setText(QStringLiteral("Gr33n tea, no sugar"));
    w.DefaultBtn_Action();
    EXPECT_TRUE(platform::Dialogs::asked().empty()) << "the store took it without a word";

    EXPECT_EQ(lookup(), QStringLiteral("Gr33n tea, no sugar"));
    QFile f(MainWindowFiles::prefsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.contains("Gr33n")) << "the file never carries the password";
    EXPECT_EQ(bytes.split('\n').value(47), QByteArray()) << "line 48 is empty";
    f.close();

    // The next start takes the password from the store.
    ResetState();
    MainWindow1::instance().LoadPrefs();
    EXPECT_EQ(Playerpassword, QStringLiteral("Gr33n tea, no sugar"));

    // A new password replaces the one entry.
    PreferenceWnd::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PreferenceWnd& again = PreferenceWnd::instance();
    again.PlayerPasswordEF->setText(QStringLiteral("second"));
    again.DefaultBtn_Action();
    EXPECT_EQ(lookup(), QStringLiteral("second"));
}

} // namespace
