#pragma once
// The two files kept in the system's preferences folder: the window file "VPX6Win" (the main
// window's width, height, top and left, one per line) and the preferences file "VPX6Prefs".
#include <QString>

#include <optional>

class QIODevice;

namespace MainWindowFiles {

// The per-user application settings folder (QStandardPaths::AppConfigLocation), created
// when missing. Both files live there.
QString folder();
QString windowFile();
QString prefsFile();

// The four values of a window file, in its order of lines.
struct StoredBounds {
    int width = 0, height = 0, top = 0, left = 0;
};
// Reads the first four lines; nothing when a line is missing or not a whole number.
std::optional<StoredBounds> readWindowFile(QIODevice& in);
// Writes width, height, top and left, one per line.
bool writeWindowFile(QIODevice& out, const StoredBounds& b);

} // namespace MainWindowFiles
