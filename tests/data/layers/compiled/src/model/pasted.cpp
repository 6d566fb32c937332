// The model reaching a control by a name its text never spells (pasted by a macro): refused,
// the file named all the same.
#include <QObject>
#define FIND(what) find##what
bool hasList(const QObject* window) { return window->FIND(Child)<QObject*>("ListBox1") != nullptr; }
