// The hand-over of a file to the system's opener: its exit status is the answer, a missing
// opener is a refusal, and an opener that runs on does not hold the program up.
#include "common/testing.h"

#include "platform/system.h"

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

} // namespace
