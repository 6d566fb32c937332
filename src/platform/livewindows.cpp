/*
 * Keeps one process-wide set of window names; while dialogs are scripted, a named window runs its
 * own function, giving -1 when none was passed.
 */
#include "platform/livewindows.h"

#include <QSet>

namespace platform::LiveWindows {

namespace {
QSet<QString>& allowed()
{
    static QSet<QString> names;
    return names;
}
} // namespace

int run(const DialogRequest& request, const std::function<int()>& show)
{
    if (Dialogs::scripting() && allowed().contains(request.name))
        return show ? show() : -1;
    return Dialogs::window(request, show);
}

void allow(const QString& name) { allowed().insert(name); }

void clear() { allowed().clear(); }

} // namespace platform::LiveWindows
