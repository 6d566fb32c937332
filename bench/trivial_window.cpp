// The floor of the start-up count: a bare main window with a menu bar and a label, shown at
// the main window's first size and ended as the program is (bench/count-startup.sh).
#include "app/startuphooks.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// The main window's first size for a new user: nine tenths of the screen's free width and
// eight tenths of its height, no smaller than its central area's 800 x 611.
QSize firstWindowSize()
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    return QSize(std::max(800, static_cast<int>(free.width() * 0.9)), std::max(611, static_cast<int>(free.height() * 0.8)));
}

} // namespace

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
