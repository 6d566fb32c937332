/*
 * Keeps one secret behind a process-wide store that is chosen at first use: a store in memory in
 * test mode, otherwise one that calls a keychain module loaded from beside the program. Keychain
 * reads and writes both pass through run(), which turns the module's integer answer into a Status
 * and keeps the error text. A store installed before the first call to current() takes the place
 * of that choice.
 */
#include "platform/credentialstore.h"

#include "platform/sharedlibrary.h"

#include <QStandardPaths>

namespace platform {

namespace {

std::unique_ptr<CredentialStore>& installed()
{
    // Made at the first call and empty until current() or install() fills it.
    static std::unique_ptr<CredentialStore> store;
    return store;
}

CredentialStore::Status statusOf(int answer)
{
    switch (answer) {
    case KeychainEntry::Ok:
        return CredentialStore::Status::Ok;
    case KeychainEntry::NotFound:
        return CredentialStore::Status::NotFound;
    case KeychainEntry::Unavailable:
        return CredentialStore::Status::Unavailable;
    // Every answer not named above, a version mismatch included, counts as Failed.
    default:
        return CredentialStore::Status::Failed;
    }
}

} // namespace

CredentialStore& CredentialStore::current()
{
    auto& store = installed();
    if (!store) {
        // Test mode is looked at only while no store is held; turning it on later does not replace
        // an existing one.
        if (QStandardPaths::isTestModeEnabled())
            store = std::make_unique<MemoryCredentialStore>();
        else
            store = std::make_unique<KeychainCredentialStore>(KeychainCredentialStore::defaultService(),
                                                              KeychainCredentialStore::defaultKey());
    }
    return *store;
}

// The old store is destroyed here, so references got earlier from current() must not be used
// afterwards. Installing null makes the next current() choose afresh.
void CredentialStore::install(std::unique_ptr<CredentialStore> store) { installed() = std::move(store); }

CredentialStore::Status MemoryCredentialStore::read(QString& secret)
{
    if (unavailable) {
        error_ = QStringLiteral("No credential store is available.");
        return Status::Unavailable;
    }
    // `secret` is left as it was unless the status is Ok.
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

const KeychainModule& KeychainModule::program()
{
    // Never destroyed: the bus library keeps a thread and its own state to the process's end.
    static const KeychainModule* const module =
        new KeychainModule(besideProgram(kFileName));
    return *module;
}

KeychainCredentialStore::KeychainCredentialStore(const QString& service, const QString& key,
                                                 const KeychainModule* module)
    : service_(service), key_(key), module_(module)
{
}

QString KeychainCredentialStore::defaultService() { return QStringLiteral("Vorpalix"); }
QString KeychainCredentialStore::defaultKey() { return QStringLiteral("PlayerPassword"); }

CredentialStore::Status KeychainCredentialStore::run(int operation, QString& data)
{
    // A null module_ means the program's own module, looked up at the first operation and not in
    // the constructor.
    const KeychainModule& module = module_ ? *module_ : KeychainModule::program();
    if (!module.call()) {
        error_ = QStringLiteral("The keychain module %1 could not be loaded: %2").arg(module.fileName(), module.failure());
        return Status::Unavailable;
    }
    QString why;
    // The strings cross by pointer: `data` carries the secret in for a write and out for a read,
    // and `why` brings back the reason for a failure.
    const int answer = module.call()(KeychainEntry::kVersion, operation, &service_, &key_, &data, &why);
    if (answer == KeychainEntry::WrongVersion)
        why = QStringLiteral("The keychain module %1 belongs to another build of the program").arg(module.fileName());
    const Status s = statusOf(answer);
    // Success clears the text of an earlier failure.
    error_ = s == Status::Ok ? QString() : why;
    return s;
}

CredentialStore::Status KeychainCredentialStore::read(QString& secret)
{
    // Read into a local, so that a failed read cannot disturb the caller's string.
    QString found;
    const Status s = run(KeychainEntry::Read, found);
    if (s == Status::Ok)
        secret = found;
    return s;
}

CredentialStore::Status KeychainCredentialStore::write(const QString& secret)
{
    // run() takes a string it may change, hence the copy.
    QString data = secret;
    return run(KeychainEntry::Write, data);
}

} // namespace platform
