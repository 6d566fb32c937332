#pragma once
// The localised-text lookup: a constant's key, its default text and a language code give
// the text to show. No translations ship, so every lookup answers the default text; this is
// the one place a translation table would be consulted.
#include <QHash>
#include <QString>

namespace platform {

QString localizedText(const QString& key, const QString& defaultText, const QString& language);

// The translation table the lookup consults, keyed by language code and then by constant key.
// Empty unless a caller installs one (the tests do, to see which language a reader asks in).
void setTranslations(const QHash<QString, QHash<QString, QString>>& byLanguage);

} // namespace platform
