#include "app/quitwhenidle.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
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
