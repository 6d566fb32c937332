#pragma once
// What the start-up floors share with the program's main window: its first size for a new user.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <algorithm>

// Nine tenths of the screen's free width and eight tenths of its height, no smaller than the
// main window's central area of 800 x 611.
inline QSize firstWindowSize()
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    return QSize(std::max(800, static_cast<int>(free.width() * 0.9)), std::max(611, static_cast<int>(free.height() * 0.8)));
}
