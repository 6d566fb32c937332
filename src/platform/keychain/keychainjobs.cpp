// The keychain module: the one place the program calls the keychain library. Loaded by
// platform/credentialstore.cpp the first time the player password is read or written.
#include "platform/keychain/keychainentry.h"

#include <QEventLoop>

#include <type_traits>

#include <qt6keychain/keychain.h>

namespace {

int answerOf(QKeychain::Error e)
{
    switch (e) {
    case QKeychain::NoError:
        return KeychainEntry::Ok;
    case QKeychain::EntryNotFound:
        return KeychainEntry::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError: // no session bus, or the service could not be started
        return KeychainEntry::Unavailable;
    default:
        return KeychainEntry::Failed;
    }
}

// Runs a job to its end. The job reports through a signal; a local loop waits for it
// without letting clicks or keys reach the program's windows meanwhile.
void runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    // Never fall back to a plain settings file: the secret would be stored in the clear.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

int finish(const QKeychain::Job& job, QString* error)
{
    const int answer = answerOf(job.error());
    *error = answer == KeychainEntry::Ok ? QString() : job.errorString();
    return answer;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int vpx_keychain_call(int version, int operation,
                                                                        const QString* service, const QString* key,
                                                                        QString* data, QString* error)
{
    static_assert(std::is_same_v<decltype(&vpx_keychain_call), KeychainEntry::Call>);
    if (version != KeychainEntry::kVersion)
        return KeychainEntry::WrongVersion;
    switch (operation) {
    case KeychainEntry::Read: {
        QKeychain::ReadPasswordJob job(*service);
        job.setKey(*key);
        runJob(job);
        const int answer = finish(job, error);
        if (answer == KeychainEntry::Ok)
            *data = job.textData();
        return answer;
    }
    case KeychainEntry::Write: {
        QKeychain::WritePasswordJob job(*service);
        job.setKey(*key);
        job.setTextData(*data);
        runJob(job);
        return finish(job, error);
    }
    default:
        *error = QStringLiteral("unknown keychain operation %1").arg(operation);
        return KeychainEntry::Failed;
    }
}
