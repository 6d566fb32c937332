#pragma once
// Reading the preferences file "VPX6Prefs": 50 lines, one value each (print colours, print
// flags, headings, layout numbers, fonts, footer, player password, search time, print
// language). A line that is missing, is not what its place expects or lies outside the
// values the preferences window offers gives that setting's default.
#include <QString>
#include <QStringList>

class QIODevice;

namespace MainWindowPrefs {

// Puts the settings of the file's lines in force (at most the first 50 are read).
void applyLines(const QStringList& lines);
// Puts the defaults of a run without a preferences file in force.
void applyDefaults();
// Reads up to 50 lines of a preferences file.
QStringList readLines(QIODevice& in);

// The player password as the preferences file stores it, and back. A stored value without
// the storage mark is taken as the password itself.
QString protectPassword(const QString& password);
QString unprotectPassword(const QString& stored);

// The leading decimal number of a line, its fraction dropped toward zero; false when the
// line does not start with a number.
bool leadingNumber(const QString& line, qint64& value);

} // namespace MainWindowPrefs
