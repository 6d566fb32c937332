#pragma once
// Writing the preferences file "VPX6Prefs": the 50 lines that the preferences reader
// (prefs/prefsreader.h) reads back at the next start, one value per line in a fixed
// order, and the player password, which goes to the system's credential store instead.
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace PrefsFile {

// The 50 lines for the current settings of Globals. Line 48 is always empty; a text value
// has its line breaks replaced by a blank so that it cannot move the lines after it.
QStringList lines();
// Writes lines() as UTF-8, each ended by a line feed. False when the device failed.
bool write(QIODevice& out);

// Keeps `password` as the program's single entry in the credential store. An empty password
// is nothing to keep: an entry kept earlier is cleared, and nothing is said. When the system
// offers no store, a password stays in force for this run only and the user is told so,
// once per run. False when a password was not stored.
bool storePassword(const QString& password);
// The password the credential store holds; empty when it holds none or cannot be reached.
QString storedPassword();
// Footer printing has no line of its own in the file (its reader turns footers on for any
// footer text), so it is kept beside it, in "VPX6Settings" of the same folder, with the
// footer text it was written with: written with the file, read back after it. Nothing when
// it was never written, cannot be read, or belongs to another footer text (a file written
// by something else since).
QString settingsFile();
void storeFooterFlag(bool on, const QString& footerText);
std::optional<bool> storedFooterFlag(const QString& footerText);
// Forgets that the user was told the store is missing (tests).
void resetNotice();

} // namespace PrefsFile

namespace Globals {
// Writes the preferences file from the current settings through a save file: a failed
// write shows "File Saving Error" with the reason and keeps the file that was there. Then
// stores Playerpassword in the credential store. True when the file was written.
bool Saveprefs();
} // namespace Globals
