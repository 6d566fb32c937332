#pragma once
// What the script-driven web pages share: their fixed texts (style sheets, scripts, page
// frames) kept as resource files under ":/web/" and written line by line with the puzzle's
// parts filled in, the save dialog they start in, and the one way a page reaches its file.
#include <QHash>
#include <QString>
#include <QStringList>

namespace WebPages {

// The lines of the resource text ":/web/<name>". A line that is exactly "{{Key}}" becomes
// the lines of fills[Key] (none when the list is empty); "{{Key}}" inside a longer line
// becomes those lines joined by line feeds. Filled-in text is never searched again, so a
// puzzle text that itself holds "{{...}}" stays as it is. A key with no fill is an error
// in the resource and stays visible. An unknown resource gives no lines.
QStringList resourceLines(const QString& name, const QHash<QString, QStringList>& fills = {});

// The folder a page's save dialog starts in: the remembered folder, else Documents.
QString startFolder();
// The filter of the page save dialogs.
QString htmlFilter();

// Writes the page through writeLines; a failure shows "File Saving Error" with the reason
// and leaves the old file (or none). True when the page was written.
bool savePage(const QString& path, const QStringList& lines);

} // namespace WebPages
