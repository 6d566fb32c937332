#pragma once
// Pictures the program loads by name from its resources folder. One that is not there is
// drawn as nothing, and the user hears of it once per run, not at every repaint.
#include "platform/graphics.h"

#include <QString>
#include <QStringList>

namespace MainWindowResources {

// The resources folder, ending in a slash (tests point it elsewhere).
QString& folder();
// The first of `names` that opens as a picture, read once and kept. When none does: a null
// pointer (tried again at the next call), and, the first time in the run, a notice naming
// the first name.
platform::PicturePtr picture(const QStringList& names);
// Forgets the pictures kept and the missing ones reported (tests).
void forget();

} // namespace MainWindowResources
