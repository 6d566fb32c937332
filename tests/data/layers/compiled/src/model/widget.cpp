// The model holding a window's label: refused, as any of Qt's widgets below the documents.
#include <QLabel>
int modelLabels() { return QLabel().text().size(); }
