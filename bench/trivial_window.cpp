// The floor of the start-up count: a bare main window with a menu bar and a label, shown at
// the main window's first size and ended as the program is (bench/count-startup.sh).
#include "app/startupprobe.h"
#include "floorwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Quit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Copy"));
    auto* label = new QLabel(QStringLiteral("Vorpalix"), &window);
    label->setMinimumSize(800, 611);
    window.setCentralWidget(label);
    window.resize(firstWindowSize());
    window.show();
    StartupProbe::quitWhenIdle(&window);
    return app.exec();
}
