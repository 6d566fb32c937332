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
// then, from the event loop, the windows taking input in the meantime, provided it ends within
// kLateRefusalMs of the opener's start.
bool openExternally(const QUrl& url, int waitMs = 2000, std::function<void()> lateRefusal = {});

// How long after its start an opener's failure can still be a refusal. xdg-open without a
// desktop of its own runs the viewer it found and answers that viewer's exit status when the
// user closes it: an error then comes from a viewer that showed the file. The programs it
// tries one after another when none takes the file each fail at once, so its own refusal
// comes within seconds; half a minute leaves a slow machine room and is longer than a look at
// a file the user then closes.
inline constexpr long long kLateRefusalMs = 30000;

// Test seams: the clock the bound is measured on (milliseconds, any origin; a steady clock
// when empty), and how many openers handed back as opened still run and are listened to.
void setOpenerClock(std::function<long long()> clock);
int openersRunning();

} // namespace platform
