// The hand-over of a file to the system's opener: its exit status is the answer, a missing
// opener is a refusal, an opener that runs on does not hold the program up, and a refusal it
// gives after the wait is still heard.
#include "common/testing.h"

#include "platform/system.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

namespace {

class OpenExternally : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        path = qgetenv("PATH");
        // The opener found first is the one each test writes.
        qputenv("PATH", bin.path().toLocal8Bit() + ":" + path);
    }
    void TearDown() override { qputenv("PATH", path); }
    // An xdg-open that notes its argument and ends with `body`.
    void opener(const QByteArray& body)
    {
        QFile f(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + bin.filePath(QStringLiteral("arg")).toLocal8Bit() + "'\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // The body of an opener that ends with `end` once the test lets it go (the file "go"),
    // noting its end first (the file "ended"); it gives up waiting by itself after a minute.
    QByteArray heldUntilLetGo(const char* end)
    {
        QFile::remove(bin.filePath(QStringLiteral("go")));
        QFile::remove(bin.filePath(QStringLiteral("ended")));
        const QByteArray go = bin.filePath(QStringLiteral("go")).toLocal8Bit();
        const QByteArray ended = bin.filePath(QStringLiteral("ended")).toLocal8Bit();
        return "i=0; while [ ! -e '" + go + "' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done; touch '" + ended +
               "'; " + end;
    }
    // Lets the opener go and waits for the hand-over to hear its end: each turn of the loop
    // waits for an event, and the opener's end is one. A timer wakes the loop now and then, so
    // that an end never heard fails the test after so many turns instead of holding it.
    void letGoAndWaitForTheEnd()
    {
        QFile go(bin.filePath(QStringLiteral("go")));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        QTimer wake;
        wake.start(50);
        for (int turns = 0; platform::openersRunning() > 0 && turns < 2000; ++turns)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_EQ(platform::openersRunning(), 0) << "the opener's end was never heard";
    }
    QString argument()
    {
        QFile f(bin.filePath(QStringLiteral("arg")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }
    QTemporaryDir bin;
    QByteArray path;
};

TEST_F(OpenExternally, TheOpenersExitStatusIsTheAnswer)
{
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/some folder/Manual.pdf"));
    const std::pair<const char*, bool> cases[] = {{"exit 0", true}, {"exit 3", false}, {"exit 4", false},
                                                  {"kill -9 $$", false}};
    for (const auto& [body, opened] : cases) {
        opener(body);
        EXPECT_EQ(platform::openExternally(file), opened) << body;
        EXPECT_EQ(argument(), QStringLiteral("/some folder/Manual.pdf")) << body;
    }
}

TEST_F(OpenExternally, NoOpenerAtAllIsARefusal)
{
    qputenv("PATH", bin.path().toLocal8Bit()); // an empty folder
    EXPECT_FALSE(platform::openExternally(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf"))));
}

// An opener still at work when the wait is over (it may be the viewer itself) has opened the
// file: the answer comes at the end of the wait, not when the opener ends. The opener here ends
// only when the test lets it (or gives up by itself much later, so that a hand-over that waits
// for its end shows as one that did, rather than as a test that never ends).
TEST_F(OpenExternally, AnOpenerThatRunsOnCountsAsOpened)
{
    opener(heldUntilLetGo("exit 0"));
    EXPECT_TRUE(platform::openExternally(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")), 300));
    EXPECT_FALSE(QFile::exists(bin.filePath(QStringLiteral("ended")))) << "the hand-over waited for the opener to end";
    EXPECT_EQ(platform::openersRunning(), 1);
    letGoAndWaitForTheEnd();
    EXPECT_EQ(platform::openersRunning(), 0);
}

// The system's opener that tries one browser after another and gives up after the wait: the
// hand-over has counted it as opened, and the refusal is heard when it comes, from the event
// loop (the program goes on meanwhile). One that ends well is not a refusal, neither is one that
// was a refusal at once (its answer was the return value), nor one that fails after the bound,
// when the failure is that of a viewer the user has closed. The opener's clock is the test's:
// it stands where each case puts it when the opener ends.
TEST_F(OpenExternally, ARefusalAfterTheWaitIsHeardWhileItCanBeOne)
{
    struct Case {
        const char* end;
        long long endsAt; // on the opener's clock, its start being 1000
        bool returned;
        int lateRefusals;
    };
    const long long bound = platform::kLateRefusalMs;
    const Case cases[] = {
        {"exit 3", 1000 + 2500, true, 1},
        {"kill -9 $$", 1000 + 2500, true, 1},
        {"exit 3", 1000 + bound, true, 1},
        {"exit 0", 1000 + 2500, true, 0},
        {"exit 4", 1000 + bound + 1, true, 0},
        {"kill -9 $$", 1000 + 10 * bound, true, 0},
    };
    long long now = 0;
    platform::setOpenerClock([&now] { return now; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " at " + std::to_string(c.endsAt));
        opener(heldUntilLetGo(c.end));
        int refusals = 0;
        now = 1000;
        EXPECT_EQ(platform::openExternally(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")), 300, [&refusals] { ++refusals; }),
                  c.returned);
        EXPECT_FALSE(QFile::exists(bin.filePath(QStringLiteral("ended")))) << "the hand-over waited for the opener to end";
        EXPECT_EQ(refusals, 0) << "heard before the opener ended";
        now = c.endsAt;
        letGoAndWaitForTheEnd();
        EXPECT_EQ(refusals, c.lateRefusals);
    }
    // A refusal at once is the answer itself, and nothing is heard later.
    opener("exit 3");
    int refusals = 0;
    EXPECT_FALSE(platform::openExternally(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")), 300, [&refusals] { ++refusals; }));
    EXPECT_EQ(platform::openersRunning(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(refusals, 0);
    platform::setOpenerClock({});
}

} // namespace
