#pragma once
// Writes on a disk that fills part-way. A test program runs one of its own tests again in a
// process of its own, with the test's task in the environment; that test lowers the process's
// file-size limit before it writes, so that a write past the limit fails (as on a full disk,
// with SIGXFSZ ignored) where a test process could not take such a limit itself.
#include "common/testing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/resource.h>

namespace vpxtest {

// In the child: no file grows past `bytes` from here on, and a write past it fails instead of
// ending the process.
inline bool limitFileSize(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In the child: files grow as far as the system allows again.
inline bool liftFileSizeLimit()
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In the parent: runs the one test `filter` names in a child with `vars` added to its
// environment, expects it to pass, and gives what it wrote.
inline QString passInChild(const QString& filter, const QList<QPair<QString, QString>>& vars)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : vars)
        env.insert(name, value);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    const bool ended = child.waitForFinished(120000);
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_TRUE(ended) << out;
    EXPECT_EQ(child.exitCode(), 0) << out;
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test.")) && !out.contains(QStringLiteral("[  SKIPPED ]")))
        << out;
    return out;
}

} // namespace vpxtest
