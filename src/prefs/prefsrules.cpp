/*
 * Translates between what the preferences window shows and what the settings hold: language rows
 * and codes, size rows and numbers, search words and times. The functions keep no state, and a
 * failed lookup is answered with -1, 0, an empty text or the caller's own value.
 */
#include "prefs/prefsrules.h"

#include "prefs/prefsreader.h"

#include <QComboBox>
#include <QWidget>

#include <cmath>

namespace PrefsRules {

namespace {
struct Language {
    const char* row;
    const char* code; // nullptr: offered but not available
};
// A row's place in this table is the index languageRow returns, so the order must match the
// popup's. Chinese keeps its place without a code, which leaves Turkish at 7.
const Language kLanguages[] = {
    {"English", "Default"}, {"French", "fr"},  {"Italian", "it"},    {"German", "de"},
    {"Spanish", "es"},      {"Dutch", "nl"},   {"Chinese", nullptr}, {"Turkish", "tr"},
    {"Portuguese", "pt"},   {"Swedish", "sv"}, {"Polish", "pl"},
};
} // namespace

int languageRow(const QString& code)
{
    if (code.isEmpty())
        return -1;
    for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i)
        if (kLanguages[i].code && code.compare(QLatin1String(kLanguages[i].code), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString languageCode(const QString& rowText)
{
    for (const Language& l : kLanguages)
        if (rowText == QLatin1String(l.row))
            return l.code ? QString::fromLatin1(l.code) : QString();
    return QString();
}

qint64 rowNumber(const QString& text)
{
    qint64 v = 0;
    return MainWindowPrefs::leadingNumber(text, v) ? v : 0;
}

int rowOfNumber(const QComboBox* popup, qint64 value)
{
    const QString wanted = QString::number(value);
    // The whole text must match: 12 finds "12" but not "12 pt", although rowNumber reads 12 from
    // both.
    for (int i = 0; i < popup->count(); ++i)
        if (popup->itemText(i) == wanted)
            return i;
    return -1;
}

qint64 searchTimeOf(const QString& word, qint64 current)
{
    if (word.compare(QLatin1String("Quick"), Qt::CaseInsensitive) == 0)
        return 2;
    if (word.compare(QLatin1String("Medium"), Qt::CaseInsensitive) == 0)
        return 20;
    if (word.compare(QLatin1String("Long"), Qt::CaseInsensitive) == 0)
        return 100;
    return current;
}

void setTextColour(QWidget* label, const QColor& c)
{
    // Changing a copy of the label's palette keeps its other colour roles.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, c);
    label->setPalette(p);
}

QColor textColour(const QWidget* label) { return label->palette().color(QPalette::WindowText); }

} // namespace PrefsRules
