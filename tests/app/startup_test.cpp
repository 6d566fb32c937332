#include "app/startupprobe.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>


#include <gtest/gtest.h>

namespace {

// Runs an event loop, which waits between events as the program's does, until `done` holds
// or two seconds have passed.
template <typename Done>
bool spinUntil(Done done)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(10);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Lets the loop wait for a while, with nothing to wake it but a timer.
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts its paints.
struct Part : QWidget {
    using QWidget::QWidget;
    int paints = 0;
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::darkCyan);
    }
};

// The probe's clock in the quiet test: it moves only where the test moves it.
qint64 g_probeNs = 0;
qint64 probeNs() { return g_probeNs; }

} // namespace

TEST(StartupHooks, RunOnceAfterTheWindowIsPaintedAndTheLoopIsIdle)
{
    QLabel window(QStringLiteral("Start"));
    int runs = 0;
    bool paintedFirst = false;
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            seen = seen || e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    window.installEventFilter(&paints);
    StartupProbe::whenPaintedAndIdle(&window, [&] {
        ++runs;
        paintedFirst = paints.seen;
    });
    // Nothing runs before the window is shown, however long the loop waits.
    idleFor(50);
    EXPECT_EQ(runs, 0);
    window.show();
    ASSERT_TRUE(spinUntil([&] { return runs > 0; }));
    EXPECT_TRUE(paintedFirst);
    // Later paints and idle turns run it no more.
    window.setText(QStringLiteral("Again"));
    window.repaint();
    idleFor(50);
    EXPECT_EQ(runs, 1);
}

TEST(StartupHooks, PainterThreadsAreOneUntilTheWindowIsUp)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int machine = pool->maxThreadCount();
    const int threads = 5; // whatever the count was before is the one given back
    pool->setMaxThreadCount(threads);
    QLabel window(QStringLiteral("Start"));
    {
        const StartupProbe::OnePainterThread painterThreads;
        EXPECT_EQ(pool->maxThreadCount(), 1);
        painterThreads.liftWhenShown(&window);
    }
    EXPECT_EQ(pool->maxThreadCount(), 1) << "kept while the window is being built";
    window.show();
    EXPECT_TRUE(spinUntil([&] { return pool->maxThreadCount() == threads; }));
    pool->setMaxThreadCount(machine);
}

// The window's own first paint is not the end: a part of it painted later (the grid canvas is
// one) is waited for, while a part nothing can be seen of, or one that is hidden, is not.
TEST(StartupHooks, WaitForEveryPartOfTheWindowThatCanBeSeen)
{
    QWidget window;
    window.resize(200, 120);
    auto* early = new Part(&window);
    early->setGeometry(0, 0, 100, 60);
    auto* late = new Part(&window);
    late->setGeometry(100, 0, 100, 60);
    late->setUpdatesEnabled(false); // paints nothing until told
    auto* covered = new Part(&window);
    covered->setGeometry(10, 70, 40, 40);
    auto* cover = new Part(&window);
    cover->setGeometry(0, 60, 200, 60);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    auto* hidden = new Part(&window);
    hidden->setGeometry(150, 70, 40, 40);
    hidden->hide();

    int runs = 0;
    int latePaintsThen = -1;
    StartupProbe::whenPaintedAndIdle(&window, [&] {
        ++runs;
        latePaintsThen = late->paints;
    });
    window.show();
    idleFor(150);
    EXPECT_GT(early->paints, 0);
    EXPECT_EQ(late->paints, 0);
    EXPECT_EQ(covered->paints, 0) << "the fixture's covered part must not be painted";
    EXPECT_EQ(runs, 0) << "ran before a visible part of the window was painted";
    late->setUpdatesEnabled(true);
    ASSERT_TRUE(spinUntil([&] { return runs > 0; }));
    EXPECT_EQ(runs, 1);
    EXPECT_GT(latePaintsThen, 0);
    EXPECT_EQ(hidden->paints, 0);
}

// The quiet end comes after the last work the program does on its own, here a repaint a
// while after the window is up, and only once nothing has happened for the quiet time. The
// probe's clock is the test's: the work before the repaint takes 5 ms on it, the repaint 2 ms,
// a later piece of work 1 ms, and every wait of the loop after the repaint 100 ms, so the time
// counted busy is the work alone.
TEST(StartupHooks, QuietOnlyOnceNothingHappensForTheQuietTime)
{
    g_probeNs = 1'000'000'000;
    StartupProbe::setClock(&probeNs);
    struct ClockBack {
        ~ClockBack() { StartupProbe::setClock(nullptr); }
    } clockBack;
    Part window;
    window.resize(120, 80);
    qint64 repaintedAt = 0;
    int repaints = 0;
    int waitsAfter = 0;
    StartupProbe::whenPaintedAndIdle(&window, [&] {
        QTimer::singleShot(200, &window, [&] {
            g_probeNs += 5'000'000;
            repaintedAt = g_probeNs;
            const int before = window.paints;
            window.repaint();
            g_probeNs += 2'000'000;
            repaints = window.paints - before;
            // Connected after the probe's own watch, so a wait begins once the probe has
            // counted the wake-up before it.
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window,
                             [&] {
                                 g_probeNs += 100'000'000;
                                 ++waitsAfter;
                             });
            // A second, shorter piece of work after a wait: its wake-up is counted on its own.
            QTimer::singleShot(50, &window, [&] { g_probeNs += 1'000'000; });
        });
    });
    bool ended = false;
    qint64 endedAt = 0;
    StartupProbe::StartupTimes times;
    // Waited for with nothing else in the loop: a polling timer would keep it from being quiet.
    QEventLoop loop;
    StartupProbe::whenQuiet(&window, 300, [&](const StartupProbe::StartupTimes& t) {
        ended = true;
        endedAt = probeNs();
        times = t;
        loop.quit();
    });
    window.show();
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_TRUE(ended);
    EXPECT_EQ(repaints, 1);
    ASSERT_GT(repaintedAt, 0) << "ended before the repaint";
    EXPECT_EQ(times.paintedIdle, 1'000'000'000);
    EXPECT_GE(waitsAfter, 2) << "the quiet time is waited for after the last work";
    // The work after the window was up is its wake-ups, not the waits between them.
    EXPECT_EQ(times.busyAfter, 8'000'000);
    EXPECT_EQ(endedAt, repaintedAt + 3'000'000 + waitsAfter * 100'000'000LL);
}
