#pragma once
// The localised-text lookup: a constant's key, its default text and a language code give
// the text to show. No translations ship, so every lookup answers the default text; this is
// the one place a translation table would be consulted.
#include <QString>

namespace platform {

QString localizedText(const QString& key, const QString& defaultText, const QString& language);

} // namespace platform
