#pragma once
// Tests that need a real X server: the test program runs itself again under a private
// virtual display (xvfb-run -a), with a flag in its environment that lets the inner tests
// run, and passes when they do.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace vpxtest {

// Runs the one test `filter` names under X with `flag`=1; `xvfbArgs` go to xvfb-run.
inline void expectPassesUnderX(const QString& filter, const char* flag, const QStringList& xvfbArgs = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(flag), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("xvfb-run"), QStringList{QStringLiteral("-a")} + xvfbArgs
                                                + QStringList{QCoreApplication::applicationFilePath(),
                                                              QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

} // namespace vpxtest
