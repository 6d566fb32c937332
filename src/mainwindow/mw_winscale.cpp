#include "mainwindow/mw_geometry.h"

#include <algorithm>

namespace MainWindowGeometry {

Scale displayScale(const MainWindowFiles::StoredBounds& stored, const QSize& minSize, const QSize& maxSize,
                   qint64 refWidth, qint64 refHeight)
{
    if (refWidth <= 0 || refHeight <= 0)
        return {};
    // The size the window takes from the file, as it then reports it.
    const int w = std::clamp(stored.width, minSize.width(), std::max(minSize.width(), maxSize.width()));
    const int h = std::clamp(stored.height, minSize.height(), std::max(minSize.height(), maxSize.height()));
    return {static_cast<double>(w) / static_cast<double>(refWidth), static_cast<double>(h) / static_cast<double>(refHeight)};
}

} // namespace MainWindowGeometry
