#pragma once
// Reading back a written web page in the web tests.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace webtest {

// The page's lines (split at line feeds, without the empty text after the last one); its
// bytes in `raw` when given. Nothing when the file cannot be read.
inline QStringList readLines(const QString& path, QByteArray* raw = nullptr)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (raw)
        *raw = bytes;
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace webtest
