#pragma once
// Small services of the system: the beep, the current locale's identifier and the hand-over
// of a file or an address to the program the system opens it with.
#include <QString>

#include <functional>

class QUrl;

namespace platform {

void beep();
long long beepCount(); // beeps sounded so far (tests read it)

// The current locale's identifier, language "_" region ("en_US"); a "C" or "POSIX" locale
// counts as English.
QString localeIdentifier();

// Hands the file or address to the system's opener; false when nothing took it. Where the
// opener is a program (xdg-open), its exit status is the answer (xdg-open answers 3 when no
// program opens the file): it is waited for at most `waitMs`, the windows repainting meanwhile
// but taking no input, and an opener still running then counts as having opened it for now (it
// may be the viewer itself). It runs on and is listened to: when it ends in a refusal after all
// (xdg-open tries its browsers one after another before it gives up), `lateRefusal` is called
// then, from the event loop, the windows taking input in the meantime.
bool openExternally(const QUrl& url, int waitMs = 2000, std::function<void()> lateRefusal = {});

} // namespace platform
