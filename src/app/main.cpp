#include "app/startupprobe.h"
#include "files/filetypes.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_documents.h"
#include "model/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    // High-resolution displays are handled by Qt 6 itself; the window follows the system's
    // light or dark palette at every paint.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vorpalix"));
    QApplication::setOrganizationName(QStringLiteral("Vorpalix"));
    QApplication::setQuitOnLastWindowClosed(false);
    FileTypes::_Initialize();
    Globals::CheckVersion();
    const StartupProbe::OnePainterThread painterThreads;
    MainWindow1& w = MainWindow1::instance();
    w.show();
    painterThreads.liftWhenShown(&w);
    StartupProbe::quitWhenIdle(&w);
    // Documents named on the command line (the desktop entry passes them) are handed over
    // once the event loop runs, one after the other, as the system would hand them over.
    const QStringList args = QApplication::arguments().mid(1);
    QTimer::singleShot(0, &w, [args] {
        for (const QString& a : args) {
            if (a.startsWith(QLatin1Char('-')))
                continue;
            App::Event_OpenDocument(QFileInfo(a).absoluteFilePath());
        }
    });
    return app.exec();
}
