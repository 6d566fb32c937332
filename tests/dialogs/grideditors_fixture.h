#pragma once
// What the tests of the grid's editors (size, manual placement, shape) share.
#include "dialogs/manualwnd.h"
#include "dialogs/setsizewnd.h"
#include "dialogs/shapewnd.h"
#include "model/globals.h"

#include <QCoreApplication>
#include <QStringList>

namespace vpxtest {

// Closes the grid's editors a test left open, and lets them go.
inline void closeGridEditors()
{
    if (SetSizeWnd::exists())
        SetSizeWnd::instance().reject();
    if (ManualWnd::exists())
        ManualWnd::instance().reject();
    if (ShapeWnd::exists())
        ShapeWnd::instance().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The word list 1..n from `list`, without clues.
inline void useWordList(const QStringList& list)
{
    for (int i = 0; i < list.size(); ++i)
        Globals::words(i + 1) = list[i];
    Globals::wcnt = list.size();
}

} // namespace vpxtest
