// A document that declares the application's list of widgets itself, with no widget header:
// refused, by the call it leaves to the linker.
#include <QList>
class QWidget;
class QApplication {
public:
    static QList<QWidget*> allWidgets();
};
int countWidgets() { return int(QApplication::allWidgets().size()); }
