/*
 * Turns a resource text into page lines by filling its {{name}} slots, and holds the start folder,
 * file filter and saving step that the exporters share. A slot alone on its line is replaced by
 * the whole list of its fill, line for line; a slot inside a line gets the list joined with line
 * breaks.
 */
#include "web/pagetext.h"

#include "model/globals.h"
#include "model/messages.h"
#include "web/staticpage.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace WebPages {

QStringList resourceLines(const QString& name, const QHash<QString, QStringList>& fills)
{
    return resourceLines(name, fills, Letters::CaseRule::Common);
}

QStringList resourceLines(const QString& name, const QHash<QString, QStringList>& fills, Letters::CaseRule capitals)
{
    QFile file(QStringLiteral(":/web/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Turkish pairs i with dotted İ, which plain toUpperCase in the script would turn into I.
    if (capitals == Letters::CaseRule::Turkish)
        text.replace(QStringLiteral(".toUpperCase()"), QStringLiteral(".toLocaleUpperCase('tr')"));

    static const QRegularExpression key(QStringLiteral("\\{\\{([A-Za-z0-9]+)\\}\\}"));
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch whole = key.match(line);
        // An empty list here removes the line: {{FRAMESETNOTE}} with no note leaves no blank line
        // behind.
        if (whole.hasMatch() && whole.capturedLength() == line.size() && fills.contains(whole.captured(1))) {
            out << fills.value(whole.captured(1));
            continue;
        }
        QString filled;
        qsizetype from = 0;
        for (auto it = key.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            filled += line.mid(from, m.capturedStart() - from);
            const auto fill = fills.constFind(m.captured(1));
            // An unknown name stays in the page as written. Filled-in text is not searched again,
            // so a puzzle text holding {{ROWS}} comes out unchanged.
            filled += fill == fills.constEnd() ? m.captured() : fill->join(QLatin1Char('\n'));
            from = m.capturedEnd();
        }
        filled += line.mid(from);
        out << filled;
    }
    return out;
}

QString startFolder()
{
    return Globals::currentdir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : Globals::currentdir;
}

QString htmlFilter() { return QStringLiteral("text/html (*.htm *.html)"); }

bool savePage(const QString& path, const QStringList& lines)
{
    QString error;
    if (writeLines(path, lines, &error))
        return true;
    Globals::MessageOk(QStringLiteral("File Saving Error"), error);
    return false;
}

} // namespace WebPages
