#pragma once
// The dictionary text writer: the entries of Globals::tempwc as a dictionary text file, one
// line per usable entry, the word in upper case, ":" and the definition in title case.
#include <QString>
#include <QStringList>

namespace DictTextWriter {

// The line an entry gives, or nothing (false) when the entry is passed over.
bool LineFor(const QString& entry, QString& line);
// Every line the entries give, in order.
QStringList LinesFor(const QStringList& entries);
// Asks for the file and writes Globals::tempwc into it; a failure shows "File Saving Error".
void SaveDict();

} // namespace DictTextWriter
