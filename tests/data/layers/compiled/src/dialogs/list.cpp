// A window filling its own list: allowed.
#include <QListWidget>
void fillOwnList(QListWidget& list) { list.addItem("word"); }
