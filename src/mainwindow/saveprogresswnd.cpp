/*
 * Shows a small window after a save and removes it again. At most one notice is current, held in a
 * file-level pointer that instance() fills on demand. The timer, a click, a key press and closing
 * the window all end in finish(), which drops the pointer and leaves the deletion to the event
 * loop.
 */
#include "mainwindow/saveprogresswnd.h"

#include "gallery/apppictures.h"
#include "mainwindow/mainwindow1.h"
#include "platform/controls.h"
#include "text/app.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace {
// The current notice, or null. An ended notice is dropped from here before it is deleted.
SaveprogressWnd* g_notice = nullptr;

} // namespace

SaveprogressWnd& SaveprogressWnd::instance()
{
    if (!g_notice)
        g_notice = new SaveprogressWnd();
    return *g_notice;
}

bool SaveprogressWnd::exists() { return g_notice != nullptr; }

// There is no parent to delete the notice, so finish() has to arrange it.
SaveprogressWnd::SaveprogressWnd() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SaveprogressWnd"));
    setWindowTitle(QString());
    setFixedSize(310, 82);

    ImageWell1 = new QLabel(this);
    ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
    ImageWell1->setGeometry(20, 18, 48, 46);
    ImageWell1->setAlignment(Qt::AlignCenter);
    platform::setImage(ImageWell1, AppPictures::SaveIcon(), QSize(48, 46));

    StaticText1 = new QLabel(App::kSaveOK(), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(80, 27, 210, 20);
    StaticText1->setAlignment(Qt::AlignCenter);

    // Runs from the moment the notice exists: a second show does not restart it.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    Timer1->start();
}

SaveprogressWnd::~SaveprogressWnd()
{
    // Deletion is deferred, so a newer notice may already be current; the old one must not clear
    // its pointer.
    if (g_notice == this)
        g_notice = nullptr;
}

void SaveprogressWnd::ShowNotice()
{
    SaveprogressWnd& w = instance();
    w.show();
    w.raise();
}

void SaveprogressWnd::HideNotice()
{
    if (g_notice)
        g_notice->hide();
}

// Closing ends the notice: the next show creates a fresh one with a full second.
void SaveprogressWnd::finish()
{
    // Cleared at once, so that an instance() call before the deferred deletion creates a new
    // notice instead of reviving this one.
    if (g_notice == this)
        g_notice = nullptr;
    // Keeps a timeout from ending the notice a second time.
    Timer1->stop();
    hide();
    // The callers are event handlers of this same object, so it cannot be deleted on the spot.
    deleteLater();
}

void SaveprogressWnd::closeEvent(QCloseEvent* e)
{
    e->accept();
    finish();
}

void SaveprogressWnd::Timer1_Action()
{
    finish();
    // The main window comes to the front again (a hidden one stays hidden).
    if (MainWindow1::exists() && MainWindow1::instance().isVisible()) {
        MainWindow1& main = MainWindow1::instance();
        main.raise();
        main.activateWindow();
    }
}

void SaveprogressWnd::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    finish();
}

// Every key ends the notice, Escape included, because QDialog's own key handling is not called.
void SaveprogressWnd::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    finish();
}

void MainWindow1::showsaved()
{
    Timer2->stop();
    // exists() is asked first, because instance() would otherwise create a notice merely to close
    // it.
    if (SaveprogressWnd::exists())
        SaveprogressWnd::instance().close();
    setFocus();
}
