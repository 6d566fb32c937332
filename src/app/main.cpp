#include "mainwindow/mainwindow1.h"
#include "model/messages.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorpalix"));
    QApplication::setOrganizationName(QStringLiteral("Vorpalix"));
    QApplication::setQuitOnLastWindowClosed(false);
    Globals::CheckVersion();
    MainWindow1& w = MainWindow1::instance();
    w.show();
    return app.exec();
}
