#pragma once
// Documents the system hands to the program (opened with it, or named on its command line):
// after the save prompt where there are unsaved changes, each goes to the reader that fits
// its name's ending.
#include <QString>

namespace App {

// Opens one document handed over by the system.
void Event_OpenDocument(const QString& file);

} // namespace App
