/*
 * Enables the Select All menu item when the field holds text, and selects that text on command.
 */
#include "dialogs/selectallfield.h"

#include "files/documentwindow.h"

void SelectAllField::Event_EnableMenuItems()
{
    if (!DocumentWindow::exists())
        return;
    DocumentWindow::instance().enableMenuItem(QStringLiteral("EditSelectAll"), !text().isEmpty());
}

bool SelectAllField::_EditSelectAll_Action()
{
    setSelection(0, text().length());
    return false;
}
