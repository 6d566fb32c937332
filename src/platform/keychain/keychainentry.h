#pragma once
// What the keychain module (keychainjobs.cpp, built as a module library of its own beside the
// program) and the platform layer that loads it agree on: one C entry point, looked up by
// name. The module carries the keychain library, so that only a program run that reads or
// writes the player password maps it. (The session bus library the keychain library talks
// through is mapped at every start all the same: the Gui library needs it.)
#include <QString>

namespace KeychainEntry {

// The name of the entry point in the module.
inline constexpr char kName[] = "vpx_keychain_call";

// Raised whenever the arguments or the answers below change: a module left over from another
// build is refused instead of being called with arguments it reads differently.
inline constexpr int kVersion = 1;

enum Operation : int { Read = 1, Write = 2 };

// The answers; anything else is taken for a failure.
enum Answer : int {
    Ok = 0,          // done; for Read: the secret was found and is in `data`
    NotFound = 1,    // Read: the store holds no entry under `key`
    Unavailable = 2, // the system offers no store (no service, none running)
    Failed = 3,      // the store refused or failed; `error` says why
    WrongVersion = 4 // the caller speaks another version of this contract
};

// Runs one operation against the system's keychain and waits for its end, letting no user
// input reach the program's windows meanwhile. `data` is the secret to write, or receives the
// one read; `error` receives the store's reason when the answer is not Ok (never the secret).
using Call = int (*)(int version, int operation, const QString* service, const QString* key, QString* data,
                     QString* error);

} // namespace KeychainEntry
