#pragma once
// The start-up probe: what runs once the main window is up, and what ends a counted
// start-up (bench/count-startup.sh). "Up" means the whole window painted: the window itself
// and every visible widget in it that something can be seen of, the grid canvas included,
// and then the event loop about to wait.
#include <QtGlobal>

#include <functional>

class QWidget;

namespace StartupProbe {

// Runs `then` once, the first time the event loop is about to wait after the whole of
// `window` has been painted.
void whenPaintedAndIdle(QWidget* window, std::function<void()> then);

// Times of a start-up, in nanoseconds of the system clock (as `date +%s%N` gives them).
struct StartupTimes {
    qint64 paintedIdle = 0; // the loop first about to wait with the whole window painted
    qint64 busyAfter = 0; // the time spent working after that until quiet, the waits left out
};

// Runs `then` once the whole of `window` has been painted and then no event has reached the
// program for `quietMs` (the waits before it say nothing of the start-up's cost).
void whenQuiet(QWidget* window, int quietMs, std::function<void(const StartupTimes&)> then);

// The clock the probe's times are read from, in nanoseconds: a test gives one it moves itself,
// nullptr gives back the system's.
using Clock = qint64 (*)();
void setClock(Clock clock);

// One painter thread until the window is up.
//
// Qt 6.4's raster painter splits a large fill, and a smoothed scaled picture, into stripes that
// it hands to the threads of the global thread pool (QThreadPool::globalInstance()), starting
// those threads on first use: one per core. The start-up paints a few such fills, each done
// quicker than a thread is started. From this object's making until the window is up they
// share one worker; the pool's own count is given back then. The program itself starts no
// threads, so nothing else waits on the pool.
class OnePainterThread {
public:
    OnePainterThread();
    // The pool gets its threads back once `window` is up.
    void liftWhenShown(QWidget* window) const;

private:
    int threads_;
};

// With VPX_QUIT_WHEN_IDLE set in the environment, the program ends once `window` is up and the
// process is quiet, without tearing anything down, so that a count of the start-up holds the
// start-up and nothing else. It writes its times on the standard error first, as one line:
// "startup-probe: painted-idle-ns=<n> busy-after-ns=<n> cpu-ns=<n>" (the last the CPU time of
// the process so far, every thread's). The text cursor does not blink
// meanwhile: its timer would keep the process from ever being quiet.
void quitWhenIdle(QWidget* window);

} // namespace StartupProbe
