// A document walking a window's children: refused.
#include <QObject>
int countChildren(const QObject* window) { return int(window->findChildren<QObject*>().size()); }
