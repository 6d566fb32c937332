#pragma once
// The printed pages' inks: black type and rules, the white of the paper, and the grey of the
// code-crackers' shading.
#include <QColor>

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGrey(100, 100, 100);
