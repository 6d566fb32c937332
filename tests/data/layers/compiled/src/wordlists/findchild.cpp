// A document filling a window's list by its class: refused, beyond the QWidget it may parent a
// dialog on.
#include <QListWidget>
#include <QWidget>
void fillList(QWidget* window) { window->findChild<QListWidget*>("ListBox1")->addItem("word"); }
