#pragma once
// The system's per-user credential store, holding the program's one secret (the default
// player password) so that no file of the program carries it. The real store speaks to the
// system's keychain service; tests install an in-memory one behind the same interface.
#include "platform/keychain/keychainentry.h"
#include "platform/sharedlibrary.h"

#include <QString>

#include <memory>

namespace platform {

class CredentialStore {
public:
    enum class Status {
        Ok,          // done; for read: the secret was found
        NotFound,    // read: the store holds no entry of the program
        Unavailable, // the system offers no store (no service, none running)
        Failed,      // the store is there but refused or failed; errorString() says why
    };

    virtual ~CredentialStore() = default;
    // Reads the program's entry into `secret`.
    virtual Status read(QString& secret) = 0;
    // Replaces the program's entry with `secret` (an empty secret is stored as such).
    virtual Status write(const QString& secret) = 0;
    // Why the last call did not answer Ok. Never contains the secret.
    virtual QString errorString() const = 0;

    // The store the program uses: the system's keychain, or the in-memory store while the
    // standard paths are in test mode, so that no test reaches the user's real keychain.
    static CredentialStore& current();
    // Replaces the store the program uses (tests); nullptr goes back to the default choice.
    static void install(std::unique_ptr<CredentialStore> store);
};

// A store that lives as long as the process: the tests' stand-in.
class MemoryCredentialStore : public CredentialStore {
public:
    Status read(QString& secret) override;
    Status write(const QString& secret) override;
    QString errorString() const override { return error_; }

    // Test controls: what the store holds, and whether it acts as if the system had none.
    bool has = false;
    QString value;
    bool unavailable = false;
    int writes = 0;

private:
    QString error_;
};

// The keychain module (platform/keychain/, a library of its own beside the program): the
// keychain library is mapped only once a run reads or writes the password, not at every
// start (the session bus library under it is: the Gui library needs it). A module that is missing, or not the
// program's, is reported, never called.
class KeychainModule : public LibraryModule {
public:
    // The module's file name beside the program.
    static constexpr char kFileName[] = "libvpx_keychain.so";

    explicit KeychainModule(const QString& fileName) : LibraryModule(fileName, KeychainEntry::kName) {}

    // The entry point, or null when the module could not be loaded or has none.
    KeychainEntry::Call call() const { return reinterpret_cast<KeychainEntry::Call>(entry()); }

    // The module beside the program, loaded on the first call and kept to the end of the run
    // (the bus library it brings runs threads of its own); one that failed is not retried.
    static const KeychainModule& program();
};

// The system's keychain (Secret Service on Linux) through the keychain module. Each call
// waits for the service's answer; user input stays blocked meanwhile.
class KeychainCredentialStore : public CredentialStore {
public:
    // `module` null: the program's own, loaded at the first read or write.
    KeychainCredentialStore(const QString& service, const QString& key, const KeychainModule* module = nullptr);
    Status read(QString& secret) override;
    Status write(const QString& secret) override;
    QString errorString() const override { return error_; }

    // The service and key under which the program keeps its entry.
    static QString defaultService();
    static QString defaultKey();

private:
    Status run(int operation, QString& data);

    QString service_, key_, error_;
    const KeychainModule* module_;
};

} // namespace platform
