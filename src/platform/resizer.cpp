/*
 * Records the geometry and font size of an area's named controls under a handle, and later
 * rescales them to the area's new size. InitWin must run while the area still has its reference
 * size, since that snapshot is the base of every later ResizeWindow call. Scaling starts from the
 * snapshot and not from the current geometry, so rounding does not build up over repeated resizes.
 */
#include "platform/resizer.h"

#include "platform/dialogs.h"

#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct Registration {
    QPointer<QWidget> area;
    QSize size;
    QList<ResizerEntry> entries;
    // Runs parallel to entries, index for index: an entry holds a bare pointer, and the guarded
    // one here turns null when the widget is destroyed.
    QList<QPointer<QWidget>> alive;
};

QHash<int, Registration>& registrations()
{
    static QHash<int, Registration> r;
    return r;
}

int& nextId()
{
    static int id = 0;
    return id;
}

// A control whose geometry its container decides (a layout or a page stack) is left to it.
bool placedByContainer(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return true;
    if (qobject_cast<const QStackedWidget*>(parent))
        return true;
    if (parent->layout() && parent->layout()->indexOf(const_cast<QWidget*>(w)) >= 0)
        return true;
    return false;
}

bool insideRegisteredControls(const QWidget* w, const QWidget* area)
{
    // Every widget on the way up to the area must itself be a registered kind of place:
    // the inner widgets of a compound control (a list's viewport) are the control's own.
    for (const QWidget* p = w->parentWidget(); p && p != area; p = p->parentWidget())
        if (p->objectName().isEmpty() || placedByContainer(p))
            return false;
    return true;
}

} // namespace

int Resizer::InitWin(QWidget* area)
{
    Registration reg;
    reg.area = area;
    reg.size = area->size();
    const auto all = area->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Unnamed widgets and Qt's own "qt_" helpers belong to some other control, and a child
        // window's geometry is not relative to the area.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow())
            continue;
        if (!insideRegisteredControls(w, area))
            continue;
        ResizerEntry e;
        e.control = w;
        e.placedByContainer = placedByContainer(w);
        e.bounds = w->geometry();
        const QFont f = w->font();
        // Qt reports a point size of -1 for a font set in pixels, so the unit is kept along with
        // the number.
        e.pixelFont = f.pointSizeF() <= 0;
        e.fontSize = e.pixelFont ? f.pixelSize() : f.pointSizeF();
        reg.entries << e;
        reg.alive << QPointer<QWidget>(w);
    }
    // Handles start at 1, so 0 never names a registration.
    const int id = ++nextId();
    registrations().insert(id, reg);
    return id;
}

void Resizer::ResizeWindow(int id, QWidget* area, bool scaleFonts, const QList<const QWidget*>& fontsSetByCaller)
{
    auto it = registrations().find(id);
    // The size test also keeps the ratios below from dividing by zero.
    if (it == registrations().end() || !area || it->size.width() <= 0 || it->size.height() <= 0) {
        Dialogs::alert(QStringLiteral("Resizer: window %1 is not registered.").arg(id));
        return;
    }
    const double rw = static_cast<double>(area->width()) / it->size.width();
    const double rh = static_cast<double>(area->height()) / it->size.height();
    // An area registered at 400x300 and now 800x450 gives ratios 2 and 1.5: a control at (10, 10)
    // moves to (20, 15), and a 12 point font becomes 18.
    const double rf = std::min(rw, rh);
    for (int i = 0; i < it->entries.size(); ++i) {
        if (!it->alive[i])
            continue;
        const ResizerEntry& e = it->entries[i];
        QWidget* w = e.control;
        if (!e.placedByContainer)
            w->setGeometry(static_cast<int>(std::lround(e.bounds.x() * rw)), static_cast<int>(std::lround(e.bounds.y() * rh)),
                           static_cast<int>(std::lround(e.bounds.width() * rw)),
                           static_cast<int>(std::lround(e.bounds.height() * rh)));
        if (scaleFonts && e.fontSize > 0 && !fontsSetByCaller.contains(w)) {
            QFont f = w->font();
            // Sizes are held at 1 or more, because Qt does not accept a font size of zero.
            if (e.pixelFont)
                f.setPixelSize(std::max(1, static_cast<int>(std::lround(e.fontSize * rf))));
            else
                f.setPointSizeF(std::max(1.0, e.fontSize * rf));
            w->setFont(f);
        }
    }
}

QList<ResizerEntry> Resizer::entries(int id)
{
    auto it = registrations().find(id);
    return it == registrations().end() ? QList<ResizerEntry>() : it->entries;
}

QSize Resizer::registeredSize(int id)
{
    auto it = registrations().find(id);
    return it == registrations().end() ? QSize() : it->size;
}

} // namespace platform
