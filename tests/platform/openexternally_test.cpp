// The hand-over of a file to the system's opener: its exit status is the answer, a missing
// opener is a refusal, an opener that runs on does not hold the program up, and a refusal it
// gives after the wait is still heard.
#include "common/testing.h"

#include "platform/system.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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
// file: the answer comes at the end of the wait, not when the opener ends.
TEST_F(OpenExternally, AnOpenerThatRunsOnCountsAsOpened)
{
    opener("sleep 3");
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(platform::openExternally(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")), 300));
    EXPECT_LT(clock.elapsed(), 2500);
}

// The system's opener that tries one browser after another and gives up after the wait: the
// hand-over has counted it as opened, and the refusal is heard when it comes, from the event
// loop (the program goes on meanwhile). One that ends well after the wait is not a refusal, and
// neither is one that was a refusal at once (its answer was the return value).
TEST_F(OpenExternally, ARefusalAfterTheWaitIsHeardWhenItComes)
{
    struct Case {
        const char* body;
        bool returned;
        int lateRefusals;
    };
    const Case cases[] = {
        {"sleep 1; exit 3", true, 1},
        {"sleep 1; kill -9 $$", true, 1},
        {"sleep 1; exit 0", true, 0},
        {"exit 3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        opener(c.body);
        int refusals = 0;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(platform::openExternally(QUrl::fromLocalFile(QStringLiteral("/tmp/x.pdf")), 300, [&refusals] { ++refusals; }),
                  c.returned);
        EXPECT_LT(clock.elapsed(), 900) << "the hand-over waited for the opener to end";
        EXPECT_EQ(refusals, 0) << "heard before the opener ended";
        // Well past the opener's end (a second after it started).
        while (clock.elapsed() < 1700)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(refusals, c.lateRefusals);
    }
}

} // namespace
