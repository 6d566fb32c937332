#include "app/startupprobe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBasicTimer>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimerEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace StartupProbe {

namespace {

Clock g_clock = nullptr;

qint64 nowNs()
{
    if (g_clock)
        return g_clock();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Watches every paint the application delivers until the whole of a window has been painted.
// A widget counts when it is visible and some of it can be seen (a widget wholly covered by
// opaque ones gets no paint); widgets made or shown after the window count as well.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { stop(); }

    void stop()
    {
        if (watching_)
            qApp->removeEventFilter(this);
        watching_ = false;
    }

    bool wholePainted() const
    {
        if (!window_ || !painted_.contains(window_.data()))
            return false;
        const QList<QWidget*> parts = window_->findChildren<QWidget*>();
        for (QWidget* w : parts) {
            if (w->isWindow() || !w->isVisible() || painted_.contains(w))
                continue;
            if (!w->visibleRegion().isEmpty())
                return false;
        }
        return true;
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            painted_.insert(static_cast<QWidget*>(o));
        return false;
    }

private:
    QPointer<QWidget> window_;
    QSet<const QWidget*> painted_;
    bool watching_ = true;
};

// Runs `then` the first time the loop is about to wait with the whole window painted.
class PaintedIdle : public QObject {
public:
    // Kept by the application rather than deleted later: a deletion would be one more event
    // for the quiet watch to take for the program's.
    PaintedIdle(QWidget* window, std::function<void()> then) : QObject(qApp), watch_(window), then_(std::move(then))
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (done_ || !watch_.wholePainted())
                return;
            done_ = true;
            watch_.stop();
            disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
            const std::function<void()> then = std::move(then_);
            then();
        });
    }

private:
    PaintWatch watch_;
    std::function<void()> then_;
    bool done_ = false;
};

// From the painted, idle window on: the time spent between each wake-up of the loop and its
// next wait, until no event has come for the quiet time. The quiet timer is a precise one: a
// coarse timer may fire up to a twentieth of its time early.
class QuietWatch : public QObject {
public:
    QuietWatch(int quietMs, std::function<void(const StartupTimes&)> then)
        : QObject(qApp), quietMs_(quietMs), then_(std::move(then))
    {
        times_.paintedIdle = nowNs();
        // A wake-up is timed from its first event: the loop's own signal for it is not sent by
        // every event dispatcher.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (busy_) {
                busy_ = false;
                times_.busyAfter += nowNs() - wokeAt_;
            }
            if (stirred_) {
                stirred_ = false;
                quiet_.start(quietMs_, Qt::PreciseTimer, this);
            }
        });
        qApp->installEventFilter(this);
        quiet_.start(quietMs_, Qt::PreciseTimer, this);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == this)
            return false;
        stirred_ = true;
        if (!busy_) {
            busy_ = true;
            wokeAt_ = nowNs();
        }
        return false;
    }

protected:
    void timerEvent(QTimerEvent* e) override
    {
        if (e->timerId() != quiet_.timerId() || stirred_)
            return;
        quiet_.stop();
        qApp->removeEventFilter(this);
        disconnect(QAbstractEventDispatcher::instance(), nullptr, this, nullptr);
        // The wake-up for this very timer is the probe's own, not the program's.
        busy_ = false;
        const StartupTimes times = times_;
        const std::function<void(const StartupTimes&)> then = std::move(then_);
        then(times);
    }

private:
    int quietMs_;
    std::function<void(const StartupTimes&)> then_;
    StartupTimes times_;
    QBasicTimer quiet_;
    qint64 wokeAt_ = 0;
    bool busy_ = false;
    bool stirred_ = false;
};

} // namespace

void whenPaintedAndIdle(QWidget* window, std::function<void()> then) { new PaintedIdle(window, std::move(then)); }

void setClock(Clock clock) { g_clock = clock; }

void whenQuiet(QWidget* window, int quietMs, std::function<void(const StartupTimes&)> then)
{
    whenPaintedAndIdle(window, [quietMs, then = std::move(then)]() mutable { new QuietWatch(quietMs, std::move(then)); });
}

OnePainterThread::OnePainterThread() : threads_(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void OnePainterThread::liftWhenShown(QWidget* window) const
{
    whenPaintedAndIdle(window, [threads = threads_] { QThreadPool::globalInstance()->setMaxThreadCount(threads); });
}

void quitWhenIdle(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("VPX_QUIT_WHEN_IDLE"))
        return;
    QApplication::setCursorFlashTime(0);
    // Longer than any settling the window system does after a window is shown.
    constexpr int kQuietMs = 1000;
    whenQuiet(window, kQuietMs, [](const StartupTimes& t) {
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::fprintf(stderr, "startup-probe: painted-idle-ns=%lld busy-after-ns=%lld cpu-ns=%lld\n",
                     static_cast<long long>(t.paintedIdle), static_cast<long long>(t.busyAfter),
                     static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

} // namespace StartupProbe
