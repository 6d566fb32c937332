#pragma once
// The script the Chinese dictionary search draws its words in: a class reads one of them, never
// a mix. Simplified characters by default, traditional ones where the system's locale is that
// of Taiwan, Hong Kong or Macao.
#include <QString>

namespace ChineseScript {

enum class Script { Simplified, Traditional };

// The script of a locale identifier ("zh_TW", "zh_Hant_HK", "zh-MO" ...).
Script forLocale(const QString& localeId);
// The script of the system's locale, or of the locale set with setLocale.
Script current();
// Stands in for the system's locale (the tests use it); an empty text goes back to the system's.
void setLocale(const QString& localeId);
// The line the dictionary search shows with its Chinese row, naming `script`.
QString searchCaption(Script script);

} // namespace ChineseScript
