#pragma once
// For counting the start-up (bench/count-startup.sh): with VPX_QUIT_WHEN_IDLE set in the
// environment, the program ends as soon as its window has been painted and the event loop
// has nothing left to do, without tearing anything down, so that a count holds the start-up
// and nothing else. Without the variable it does nothing.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace StartupProbe {

inline void quitWhenIdle(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("VPX_QUIT_WHEN_IDLE"))
        return;
    struct Watch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            painted = painted || e->type() == QEvent::Paint;
            return false;
        }
    };
    auto* watch = new Watch;
    window->installEventFilter(watch);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, watch, [watch] {
        if (!watch->painted)
            return;
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

} // namespace StartupProbe
