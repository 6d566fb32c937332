/*
 * Rewrites puzzle text one UTF-16 unit at a time for use inside a script literal, and leaves file
 * names to Qt's percent encoder for use in links.
 */
#include "web/scripttext.h"

#include <QUrl>

namespace WebPages {

QString scriptString(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\'': out += QStringLiteral("\\'"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case 0x2028: out += QStringLiteral("\\u2028"); break;
        case 0x2029: out += QStringLiteral("\\u2029"); break;
        case '<': out += QStringLiteral("\\x3C"); break;
        default:
            // CR and LF have their own cases above, so TAB is the one code below 0x20 that passes
            // here.
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F)
                break;
            out += c;
        }
    }
    return out;
}

QString urlEncoded(const QString& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArrayLiteral("/")));
}

} // namespace WebPages
