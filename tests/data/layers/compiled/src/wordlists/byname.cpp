// A document reaching a window's list by name through QtCore alone, to hide it and to empty it:
// refused, though it opens no widget's header.
#include <QMetaObject>
#include <QObject>
void emptyList(QObject* window)
{
    QObject* list = window->findChild<QObject*>("ListBox1");
    QMetaObject::invokeMethod(list, "clear");
}
