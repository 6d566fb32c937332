/*
 * Expands the one list in apptexts.inc twice, into accessor functions and into a table, so both
 * hold the same keys and default texts; lookup finds a text by its key at run time.
 */
#include "text/app.h"

#include "platform/textlookup.h"

#include <QHash>

namespace App {

#define VPX_TEXT(name, text)                                                                      \
    QString name(const QString& lang)                                                             \
    {                                                                                             \
        return platform::localizedText(QStringLiteral("App." #name), QString::fromUtf8(text), lang); \
    }
#include "text/apptexts.inc"
#undef VPX_TEXT

const std::vector<TextEntry>& table()
{
    static const std::vector<TextEntry> entries = {
#define VPX_TEXT(name, text) {"App." #name, text},
#include "text/apptexts.inc"
#undef VPX_TEXT
    };
    return entries;
}

QString lookup(const QString& key, const QString& lang)
{
    // Built from table() on the first call and kept; if a key occurred twice, the later text would
    // replace the earlier.
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> h;
        for (const auto& e : table())
            h.insert(QString::fromLatin1(e.key), QString::fromUtf8(e.text));
        return h;
    }();
    auto it = byKey.constFind(key);
    // An unknown key ends here, before the platform is asked.
    if (it == byKey.constEnd())
        return QString();
    return platform::localizedText(key, it.value(), lang);
}

} // namespace App
