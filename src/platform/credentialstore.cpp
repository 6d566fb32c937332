#include "platform/credentialstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

namespace platform {

namespace {

std::unique_ptr<CredentialStore>& installed()
{
    static std::unique_ptr<CredentialStore> store;
    return store;
}

CredentialStore::Status statusOf(QKeychain::Error e)
{
    switch (e) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError: // no session bus, or the service could not be started
        return CredentialStore::Status::Unavailable;
    default:
        return CredentialStore::Status::Failed;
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

} // namespace

CredentialStore& CredentialStore::current()
{
    auto& store = installed();
    if (!store) {
        if (QStandardPaths::isTestModeEnabled())
            store = std::make_unique<MemoryCredentialStore>();
        else
            store = std::make_unique<KeychainCredentialStore>(KeychainCredentialStore::defaultService(),
                                                              KeychainCredentialStore::defaultKey());
    }
    return *store;
}

void CredentialStore::install(std::unique_ptr<CredentialStore> store) { installed() = std::move(store); }

CredentialStore::Status MemoryCredentialStore::read(QString& secret)
{
    if (unavailable) {
        error_ = QStringLiteral("No credential store is available.");
        return Status::Unavailable;
    }
    if (!has)
        return Status::NotFound;
    secret = value;
    return Status::Ok;
}

CredentialStore::Status MemoryCredentialStore::write(const QString& secret)
{
    if (unavailable) {
        error_ = QStringLiteral("No credential store is available.");
        return Status::Unavailable;
    }
    has = true;
    value = secret;
    ++writes;
    return Status::Ok;
}

KeychainCredentialStore::KeychainCredentialStore(const QString& service, const QString& key)
    : service_(service), key_(key)
{
}

QString KeychainCredentialStore::defaultService() { return QStringLiteral("Vorpalix"); }
QString KeychainCredentialStore::defaultKey() { return QStringLiteral("PlayerPassword"); }

CredentialStore::Status KeychainCredentialStore::read(QString& secret)
{
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(key_);
    runJob(job);
    const Status s = statusOf(job.error());
    if (s == Status::Ok)
        secret = job.textData();
    error_ = s == Status::Ok ? QString() : job.errorString();
    return s;
}

CredentialStore::Status KeychainCredentialStore::write(const QString& secret)
{
    QKeychain::WritePasswordJob job(service_);
    job.setKey(key_);
    job.setTextData(secret);
    runJob(job);
    const Status s = statusOf(job.error());
    error_ = s == Status::Ok ? QString() : job.errorString();
    return s;
}

} // namespace platform
