#pragma once
// Where the main window opens, from the window file the preferences keep beside the
// preferences file (prefs/prefsfolder.h).
#include "prefs/prefsfolder.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

namespace MainWindowGeometry {

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Bounds&) const = default;
};

// The bounds the window opens with. `available` is the main display's available area;
// the window's own size limits apply to every size it is given. Stored bounds are kept
// unless left + width passes the available width, top + height passes the available
// height, or left is negative; otherwise (and without a file, or with a value no window
// can have) 90% x 80% of the available area, centred across and near the top.
Bounds startBounds(const QRect& available, const std::optional<MainWindowFiles::StoredBounds>& stored,
                   const QSize& minSize, const QSize& maxSize);

// The display scale of restored bounds: the restored size (within the window's own size
// limits) over the scaling reference `refWidth` x `refHeight`; 1 and 1 without a reference.
struct Scale {
    double x = 1, y = 1;
};
Scale displayScale(const MainWindowFiles::StoredBounds& stored, const QSize& minSize, const QSize& maxSize,
                   qint64 refWidth, qint64 refHeight);

// Hands `window`, then `content`, the resize events their first show would hand them, now,
// while the window is still hidden: the window lays itself out at the size it has been given,
// and whatever follows the content's size (the controls scaled to it, the grid drawn in it)
// is at its shown size before anything is drawn. Nothing for a window already shown, or
// for widgets whose size has not changed. True when an event was handed over.
bool settleBeforeShow(QWidget& window, QWidget& content);
// True while settleBeforeShow hands its events over.
bool settling();
// True once after the main window has been given its opening bounds, hidden: its first
// render settles the window first (settleBeforeShow), so the grid is drawn once, at the size
// it is shown at, rather than at the laid-out size and again after the rescale.
bool takeSettleBeforeFirstRender();

} // namespace MainWindowGeometry

namespace Globals {
// Writes the main window's width, height, top and left to the window file. True when written.
bool SaveWin();
} // namespace Globals
