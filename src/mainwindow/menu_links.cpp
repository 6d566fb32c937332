#include "mainwindow/menu_links.h"

namespace MenuLinks {

QStringList& calls()
{
    static QStringList list;
    return list;
}

// None of these windows is part of the program yet: the call is noted and nothing is shown.
void open(const QString& what) { calls().push_back(what); }

} // namespace MenuLinks
