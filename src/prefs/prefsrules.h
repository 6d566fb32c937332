#pragma once
// The preferences window's rules that need no window: the print-language rows, the number
// read from a size popup's row, and small helpers shared by the window's parts.
#include <QColor>
#include <QString>

class QComboBox;
class QWidget;

namespace PrefsRules {

// The language popup's row for a stored print-language code, compared without regard to
// case; -1 for a code the popup does not offer (the empty text included).
int languageRow(const QString& code);
// The code that choosing `rowText` stores; empty text for "Chinese" (not available) and for
// a text that is no row.
QString languageCode(const QString& rowText);

// The whole part of the number a row's text starts with (0 for none).
qint64 rowNumber(const QString& text);
// The first row whose text is `value` written in decimal, -1 for none.
int rowOfNumber(const QComboBox* popup, qint64 value);

// The search time a search-time word stands for (case ignored); `current` for other words.
qint64 searchTimeOf(const QString& word, qint64 current);

// Sets the colour a label's text is drawn in.
void setTextColour(QWidget* label, const QColor& c);
QColor textColour(const QWidget* label);

} // namespace PrefsRules
