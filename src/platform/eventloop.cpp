/*
 * Runs pending events and counts the turns, timed from one turn's start to the next.
 */
#include "platform/eventloop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace platform {

namespace {
long long g_turns = 0;
}

void yieldToEventLoop()
{
    static QElapsedTimer timer;
    if (!QCoreApplication::instance())
        return;
    if (timer.isValid() && timer.elapsed() < 16)
        return;
    // Restarted before events run, so a nested call within 16 ms returns.
    timer.start();
    ++g_turns;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

long long yieldCount() { return g_turns; }

} // namespace platform
