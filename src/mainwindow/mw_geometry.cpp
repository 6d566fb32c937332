#include "mainwindow/mw_geometry.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace MainWindowGeometry {

namespace {
bool g_settling = false;
bool g_settleDue = false;

int limit(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// No window is larger than this, and no desktop reaches this far: a stored value beyond it
// did not come from a window, and keeps every sum below far from overflowing.
constexpr int kCoordinateLimit = QWIDGETSIZE_MAX;

bool plausible(const MainWindowFiles::StoredBounds& s)
{
    for (const int v : {s.width, s.height, s.top, s.left})
        if (v < -kCoordinateLimit || v > kCoordinateLimit)
            return false;
    return true;
}
} // namespace

Bounds startBounds(const QRect& available, const std::optional<MainWindowFiles::StoredBounds>& stored,
                   const QSize& minSize, const QSize& maxSize)
{
    const int aw = available.width();
    const int ah = available.height();
    const int atop = available.top();
    if (stored && plausible(*stored)) {
        Bounds b;
        b.width = limit(stored->width, minSize.width(), maxSize.width());
        b.height = limit(stored->height, minSize.height(), maxSize.height());
        b.top = stored->top;
        b.left = stored->left;
        const bool rejected = b.left + b.width > aw || b.top + b.height > ah || b.left < 0;
        if (!rejected)
            return b;
    }
    Bounds b;
    b.width = limit(static_cast<int>(aw * 0.9), minSize.width(), maxSize.width());
    b.height = limit(static_cast<int>(ah * 0.8), minSize.height(), maxSize.height());
    b.left = static_cast<int>(std::floor(available.left() + (aw - b.width) * 0.5));
    b.top = static_cast<int>(std::floor(std::min(atop + (ah - b.height + atop) * 0.5, 2.0 * atop)));
    return b;
}

bool settleBeforeShow(QWidget& window, QWidget& content)
{
    if (window.isVisible() || g_settling)
        return false;
    g_settling = true;
    bool handed = false;
    // The window first: its layout gives the content its size.
    for (QWidget* w : {&window, &content}) {
        if (!w->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        // As the show hands it: once, from no size to the present one.
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent e(w->size(), QSize());
        QCoreApplication::sendEvent(w, &e);
        handed = true;
    }
    g_settling = false;
    return handed;
}

bool settling() { return g_settling; }

bool takeSettleBeforeFirstRender() { return std::exchange(g_settleDue, false); }

} // namespace MainWindowGeometry

void MainWindow1::initwindow()
{
    std::optional<MainWindowFiles::StoredBounds> stored;
    QFile f(MainWindowFiles::windowFile());
    if (f.exists() && f.open(QIODevice::ReadOnly | QIODevice::Text))
        stored = MainWindowFiles::readWindowFile(f);
    QRect available(0, 0, 1024, 768);
    const auto screens = QGuiApplication::screens();
    if (!screens.isEmpty())
        available = screens.first()->availableGeometry();
    // The window's own size limits (the laid-out content plus the menu bar and toolbar).
    if (layout())
        layout()->activate();
    const MainWindowGeometry::Bounds b =
        MainWindowGeometry::startBounds(available, stored, minimumSize(), maximumSize());
    if (stored) {
        // Taken from the restored size even when the bounds then fail the on-screen test.
        const auto scale = MainWindowGeometry::displayScale(*stored, minimumSize(), maximumSize(), Globals::oldx,
                                                            Globals::oldy);
        Globals::scalex = scale.x;
        Globals::scaley = scale.y;
    }
    resize(b.width, b.height);
    move(b.left, b.top);
    // The resize reaches the controls when the window is shown; the grid's first render
    // hands it over first (after the preferences, which the window's open reads next).
    MainWindowGeometry::g_settleDue = !isVisible();
}

namespace Globals {

bool SaveWin()
{
    MainWindow1& w = MainWindow1::instance();
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    MainWindowFiles::writeWindowFile(buffer, {w.width(), w.height(), w.y(), w.x()});
    QString error;
    const bool written = platform::SaveFile::writeAll(MainWindowFiles::windowFile(), text, error);
    // The old file stays as it was; the user hears why the new one is not there.
    if (!written)
        MessageOk(QStringLiteral("File Saving Error"), error);
    return written;
}

} // namespace Globals
