#include "platform/cursor.h"

#include <QApplication>
#include <QGuiApplication>

namespace platform {

namespace {
CursorShape g_shape = CursorShape::Arrow;
}

void setCursor(CursorShape shape)
{
    if (shape == g_shape)
        return;
    g_shape = shape;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // One override at most: the arrow removes it, so nesting cannot leave a wait pointer behind.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (shape == CursorShape::Wait)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorShape currentCursor() { return g_shape; }

} // namespace platform
