#pragma once
// Small services of the system: the beep and the current locale's identifier.
#include <QString>

namespace platform {

void beep();
long long beepCount(); // beeps sounded so far (tests read it)

// The current locale's identifier, language "_" region ("en_US"); a "C" or "POSIX" locale
// counts as English.
QString localeIdentifier();

} // namespace platform
