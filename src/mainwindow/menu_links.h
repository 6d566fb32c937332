#pragma once
// The windows of other parts of the program that the menu and toolbar commands open by
// name and that the program does not have yet: the print dialogs of the find-a-word, circle,
// jumble and other puzzle types, the interactive and exercise web pages, and the puzzle
// gallery. Until one is there, its call only notes itself.
#include <QString>
#include <QStringList>

namespace MenuLinks {

// Opens (or runs) `what`, written "Window.operation" ("AutoWnd.show", "PrintWnd.ShowModal").
void open(const QString& what);

// Every call made so far (tests read and clear it).
QStringList& calls();

} // namespace MenuLinks
