#pragma once
// The word-list and dictionary files of the letters tests: a text written as UTF-8 into a
// folder of the test.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace letterstest {

// Writes `text` as UTF-8 to the file `name` in `dir`; answers its path, or the empty text
// when the file could not be written.
inline QString writeText(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0)
        return QString();
    return path;
}

} // namespace letterstest
