#pragma once
// The program's own modal windows, run through the dialog layer. While the dialogs are
// scripted (tests), a window named with allow() still runs for real, so a test can drive it
// with real keys and clicks while every other ask stays scripted.
#include "platform/dialogs.h"

#include <QString>

#include <functional>

namespace platform::LiveWindows {

// Dialogs::window, except that a window allowed here runs `show` even while scripting.
int run(const DialogRequest& request, const std::function<int()>& show);

void allow(const QString& name);
// Forgets every allowed name.
void clear();

} // namespace platform::LiveWindows
