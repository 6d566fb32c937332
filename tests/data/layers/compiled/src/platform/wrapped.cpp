// The platform wrapping Qt's widgets: allowed.
#include <QListWidget>
int rowsOf(const QListWidget& list) { return list.count(); }
