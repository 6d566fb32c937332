/*
 * Builds the paths of two settings files and converts the window file between four text lines and
 * a StoredBounds. The reader and writer take a device the caller has opened, and must agree on the
 * line order.
 */
#include "prefs/prefsfolder.h"

#include <QDir>
#include <QIODevice>
#include <QStandardPaths>
#include <QTextStream>

namespace MainWindowFiles {

QString folder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir;
}

QString windowFile() { return folder() + QStringLiteral("/VPX6Win"); }
QString prefsFile() { return folder() + QStringLiteral("/VPX6Prefs"); }

std::optional<StoredBounds> readWindowFile(QIODevice& in)
{
    QTextStream ts(&in);
    ts.setEncoding(QStringConverter::Utf8);
    int v[4];
    for (int& value : v) {
        if (ts.atEnd())
            return std::nullopt;
        bool ok = false;
        value = ts.readLine().trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return StoredBounds{v[0], v[1], v[2], v[3]};
}

bool writeWindowFile(QIODevice& out, const StoredBounds& b)
{
    QTextStream ts(&out);
    ts.setEncoding(QStringConverter::Utf8);
    ts << b.width << '\n' << b.height << '\n' << b.top << '\n' << b.left << '\n';
    // QTextStream buffers its output, so the text has to reach the device before status() can
    // report a failed write.
    ts.flush();
    return ts.status() == QTextStream::Ok;
}

} // namespace MainWindowFiles
