#pragma once
// The windows of other parts of the program that the menu and toolbar commands open by
// name and that the program does not have yet: the auto-create window, the print dialogs,
// the size dialog, the clue entry and shape windows, the preferences, the puzzle gallery,
// the clipboard picture window and the web page options. Until one is there, its call only
// notes itself.
#include <QString>
#include <QStringList>

namespace MenuLinks {

// Opens (or runs) `what`, written "Window.operation" ("AutoWnd.show", "PrintWnd.ShowModal").
void open(const QString& what);

// Every call made so far (tests read and clear it).
QStringList& calls();

} // namespace MenuLinks
