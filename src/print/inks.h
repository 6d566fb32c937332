#pragma once
// The printed pages' inks: black type and rules, the white of the paper, the grey of the
// code-crackers' shading and of the blocks, and the darker grey of the grids' shadows; and the
// colour a part of the page is drawn in.
#include "print/printrequest.h"

#include <QColor>

inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGrey(100, 100, 100);
inline const QColor kShadow(50, 50, 50);

// The colour under the print's colour printing, else black.
inline QColor inColour(const PrintRequest::PrintOptions& o, const QColor& c) { return o.colour ? c : kBlack; }
