/*
 * Looks a text up in one process-wide table, nested by language and then by key, and returns the
 * caller's default when either level has no match.
 */
#include "platform/textlookup.h"

namespace platform {

namespace {
QHash<QString, QHash<QString, QString>>& translations()
{
    static QHash<QString, QHash<QString, QString>> table;
    return table;
}
} // namespace

QString localizedText(const QString& key, const QString& defaultText, const QString& language)
{
    const auto lang = translations().constFind(language);
    if (lang != translations().constEnd()) {
        const auto text = lang->constFind(key);
        if (text != lang->constEnd())
            return *text;
    }
    return defaultText;
}

void setTranslations(const QHash<QString, QHash<QString, QString>>& byLanguage)
{
    // Replaces the whole table, so languages installed earlier do not carry over.
    translations() = byLanguage;
}

} // namespace platform
