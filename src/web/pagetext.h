#pragma once
// What the script-driven web pages share: their fixed texts (style sheets, scripts, page
// frames) kept as resource files under ":/web/" and written line by line with the puzzle's
// parts filled in, the save dialog they start in, and the one way a page reaches its file.
#include "model/globals.h"
#include "text/letters.h"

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
// The same for a script that compares a typed letter with the answer's in capitals: under the
// Turkish rule each toUpperCase() of the resource's own text (never of a puzzle text filled
// in) is toLocaleUpperCase('tr'), so that a typed i is the answer's İ and a typed ı its I;
// under the common rule the lines are those above, byte for byte.
QStringList resourceLines(const QString& name, const QHash<QString, QStringList>& fills, Letters::CaseRule capitals);

// A number as the pages write it into their markup and scripts.
inline QString num(Globals::Integer n) { return QString::number(n); }
// A value between double quotes, as the pages write an attribute's value or a script's string
// (the callers escape the value first).
inline QString quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// The folder a page's save dialog starts in: the remembered folder, else Documents.
QString startFolder();
// The filter of the page save dialogs.
QString htmlFilter();

// Puts Globals::solution back when an export ends, on every path: the pages set it while
// they number the clues and draw the solution.
struct KeepSolution {
    Globals::Integer kept = Globals::solution;
    ~KeepSolution() { Globals::solution = kept; }
};

// Writes the page through writeLines; a failure shows "File Saving Error" with the reason
// and leaves the old file (or none). True when the page was written.
bool savePage(const QString& path, const QStringList& lines);

} // namespace WebPages
