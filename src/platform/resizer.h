#pragma once
// Keeps a window's controls in proportion to the window. A window is registered once: its
// area's size and, for every control on it, the bounds and font size it has at that moment.
// After the window has been resized, ResizeWindow moves and resizes every registered control
// by the ratio of the area's current size to the registered one (left and width by the width
// ratio, top and height by the height ratio) and, when asked, sets its font size to the
// registered size times the smaller ratio.
//
// The area is the widget whose size is the window's content size (a main window's central
// widget). Controls are its named descendants. A control whose place a layout or a tab
// panel's page stack manages (a list on a tab page) keeps the place its container gives it
// and takes only the text size.
#include <QList>
#include <QRect>

class QWidget;

namespace platform {

struct ResizerEntry {
    QWidget* control = nullptr;
    QRect bounds;         // in its parent's coordinates
    double fontSize = 0;  // points, or pixels when the font was given in pixels
    bool pixelFont = false;
    bool placedByContainer = false; // its bounds are left to its container
};

class Resizer {
public:
    // Registers `area` and its controls; returns the handle to pass back. Registering the
    // same area again replaces its record.
    static int InitWin(QWidget* area);
    // Rescales the controls of registration `id` to `area`'s current size. Failures (an
    // unknown handle, a control that has gone) are reported in a message of the kit's own
    // and the call returns normally. The controls in `fontsSetByCaller` are moved and
    // resized like the others but keep their font: the caller gives them their text size
    // right after, and a size set only to be replaced would still build a font.
    static void ResizeWindow(int id, QWidget* area, bool scaleFonts,
                             const QList<const QWidget*>& fontsSetByCaller = {});

    // What a registration holds (tests read it); empty for an unknown handle.
    static QList<ResizerEntry> entries(int id);
    static QSize registeredSize(int id);
};

} // namespace platform
