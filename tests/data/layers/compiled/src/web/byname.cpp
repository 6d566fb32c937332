// A window reaching its own control by name: allowed.
#include <QMetaObject>
#include <QObject>
void clearOwnList(QObject* window)
{
    QMetaObject::invokeMethod(window->findChild<QObject*>("ListBox1"), "clear");
}
