#include "platform/system.h"

#include <QApplication>
#include <QLocale>

namespace platform {

namespace {
long long g_beeps = 0;
}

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

} // namespace platform
