// The platform laying out a window's children: allowed.
#include <QObject>
int platformChildren(const QObject* area) { return int(area->findChildren<QObject*>().size()); }
