#include "platform/system.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocale>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {
long long g_beeps = 0;
int g_openersRunning = 0;

std::function<long long()>& openerClock()
{
    static std::function<long long()> clock;
    return clock;
}

long long openerNow()
{
    if (openerClock())
        return openerClock()();
    static QElapsedTimer steady = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return steady.elapsed();
}
} // namespace

void setOpenerClock(std::function<long long()> clock) { openerClock() = std::move(clock); }

int openersRunning() { return g_openersRunning; }

void beep()
{
    ++g_beeps;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

long long beepCount() { return g_beeps; }

QString localeIdentifier()
{
    const QString name = QLocale::system().name();
    if (name == QLatin1String("C") || name == QLatin1String("POSIX") || name.startsWith(QLatin1String("C."))
        || name.isEmpty())
        return QStringLiteral("en_US");
    return name;
}

bool openExternally(const QUrl& url, int waitMs, std::function<void()> lateRefusal)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // Qt's own hand-over starts xdg-open and forgets it, so a file that no program opens
    // would pass for opened: run it here and read its answer.
    auto* opener = new QProcess();
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    bool ended = false, opened = false;
    long long started = 0;
    {
        QEventLoop wait;
        // The loop is the connections' context: they end with it, before the flags go.
        QObject::connect(opener, &QProcess::finished, &wait, [&](int code, QProcess::ExitStatus status) {
            ended = true;
            opened = status == QProcess::NormalExit && code == 0;
            wait.quit();
        });
        QObject::connect(opener, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            ended = true;
            wait.quit();
        });
        QTimer::singleShot(waitMs, &wait, &QEventLoop::quit);
        started = openerNow();
        opener->start();
        if (!ended)
            wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!ended) {
        // A refusal that comes after the wait is still a refusal: it is said when it comes, as
        // long as it can be one; later, the failure is that of a viewer the user has closed.
        ++g_openersRunning;
        QObject::connect(opener, &QProcess::finished, opener,
                         [opener, started, lateRefusal = std::move(lateRefusal)](int code, QProcess::ExitStatus status) {
                             opener->deleteLater();
                             --g_openersRunning;
                             const bool failed = status != QProcess::NormalExit || code != 0;
                             if (failed && lateRefusal && openerNow() - started <= kLateRefusalMs)
                                 lateRefusal();
                         });
        return true;
    }
    opener->deleteLater();
    return opened;
#else
    (void)waitMs;
    (void)lateRefusal;
    return QDesktopServices::openUrl(url);
#endif
}

} // namespace platform
