#pragma once
// The windows and commands of other parts of the program that the menu and toolbar commands
// open by name (the auto-create window, the print dialogs, the size dialog, the clue entry
// and shape windows, the preferences, the gallery, the About window, the clipboard picture
// window and the list imports and exports). Until one is there, its call only notes itself.
#include <QString>
#include <QStringList>

namespace MenuLinks {

// Opens (or runs) `what`, written "Window.operation" ("AutoWnd.show", "PrintWnd.ShowModal").
void open(const QString& what);

// Every call made so far (tests read and clear it).
QStringList& calls();

} // namespace MenuLinks
