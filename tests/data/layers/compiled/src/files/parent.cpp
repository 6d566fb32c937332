// A document parenting a dialog on the window it is given: allowed.
#include <QWidget>
bool hasParent(QWidget* window) { return window->parentWidget() != nullptr; }
