// A page reaching the windows through the application: refused.
#include <QApplication>
int puzzlesWindows() { return int(QApplication::topLevelWidgets().size()); }
