// The keychain module the credential store loads on first use: found beside the program,
// refused (and reported, never called) when missing or foreign, and guarded against a
// caller of another contract. The store against a real keychain service is
// tests/prefs/keychain/.
#include "common/testing.h"

#include "platform/credentialstore.h"

#include <QCoreApplication>

using platform::CredentialStore;
using platform::KeychainCredentialStore;
using platform::KeychainModule;

namespace {

TEST(KeychainModule, TheProgramsModuleIsBesideItAndHasItsEntry)
{
    const KeychainModule& module = KeychainModule::program();
    EXPECT_EQ(module.fileName(), QCoreApplication::applicationDirPath() + "/libvpx_keychain.so");
    ASSERT_NE(module.call(), nullptr) << module.failure();
    EXPECT_TRUE(module.failure().isEmpty());
    EXPECT_EQ(&KeychainModule::program(), &module) << "loaded once";

    // A caller of another contract is turned away before anything reaches the keychain.
    QString service = "Vorpalix", key = "PlayerPassword", data = "untouched", error;
    EXPECT_EQ(module.call()(KeychainEntry::kVersion + 1, KeychainEntry::Read, &service, &key, &data, &error),
              KeychainEntry::WrongVersion);
    EXPECT_EQ(data, "untouched");
}

// A module that cannot serve: the store answers Unavailable for reads and writes alike, says
// which file and why, and leaves the caller's secret as it was.
TEST(KeychainModule, AMissingOrForeignModuleMakesTheStoreUnavailable)
{
    const struct {
        const char* file;
        const char* reason; // a part of the loader's reason
    } cases[] = {
        {"/nonexistent/libvpx_keychain.so", "No such file"},
        {"libc.so.6", "vpx_keychain_call"}, // loads, but is not the program's module
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const KeychainModule module(QString::fromLatin1(c.file));
        EXPECT_EQ(module.call(), nullptr);
        EXPECT_TRUE(module.failure().contains(c.reason)) << module.failure();

        KeychainCredentialStore store("Vorpalix", "PlayerPassword", &module);
        QString secret = "as it was";
        EXPECT_EQ(store.read(secret), CredentialStore::Status::Unavailable);
        EXPECT_EQ(secret, "as it was");
        EXPECT_TRUE(store.errorString().contains(c.file)) << store.errorString();
        EXPECT_TRUE(store.errorString().contains(c.reason)) << store.errorString();
        EXPECT_EQ(store.write("new one"), CredentialStore::Status::Unavailable);
        EXPECT_FALSE(store.errorString().contains("new one")) << "never the secret";
    }
}

} // namespace
