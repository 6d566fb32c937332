#pragma once
// Start-up hooks, run once the main window has been painted and the event loop has nothing
// left to do. With VPX_QUIT_WHEN_IDLE set in the environment, the program ends at that point
// without tearing anything down, so that a count of the start-up (bench/count-startup.sh)
// holds the start-up and nothing else.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace StartupProbe {

// Runs `then` once, the first time the event loop is about to wait after `window` was painted.
inline void whenPaintedAndIdle(QWidget* window, std::function<void()> then)
{
    struct Watch : QObject {
        bool painted = false;
        std::function<void()> then;
        bool eventFilter(QObject*, QEvent* e) override
        {
            painted = painted || e->type() == QEvent::Paint;
            return false;
        }
    };
    auto* watch = new Watch;
    watch->then = std::move(then);
    window->installEventFilter(watch);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, watch, [watch, window] {
        if (!watch->painted)
            return;
        window->removeEventFilter(watch);
        const std::function<void()> then = std::move(watch->then);
        watch->deleteLater();
        QObject::disconnect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, watch, nullptr);
        then();
    });
}

// Qt's painter splits a large fill or a smoothed picture into stripes, each given to a worker
// thread of the global pool, which it starts on first use. A start-up paints a few such fills,
// each quicker done than a thread is started: from this object's making until the window is
// up they share one worker. The program itself starts no threads.
class OnePainterThread {
public:
    OnePainterThread() : threads_(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    // The pool gets its threads back once `window` has been painted and the loop is idle.
    void liftWhenShown(QWidget* window) const
    {
        whenPaintedAndIdle(window, [threads = threads_] { QThreadPool::globalInstance()->setMaxThreadCount(threads); });
    }

private:
    int threads_;
};

inline void quitWhenIdle(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("VPX_QUIT_WHEN_IDLE"))
        return;
    whenPaintedAndIdle(window, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

} // namespace StartupProbe
