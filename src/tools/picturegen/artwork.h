#pragma once
// The program's own artwork, drawn with QPainter: each picture is a drawing in its own
// units (its size at scale factor 1), so one drawing gives every resolution.
#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace Artwork {

struct Drawing {
    QString name;
    QSize size;           // at scale factor 1
    int scales;           // 2 (1x and 2x) or 3 (also 3x)
    std::function<void(QPainter&)> draw; // paints in 0..size units on a transparent picture
};

// The icons, logo, badge and dialog pictures.
std::vector<Drawing> icons();
// The previews of the puzzle types whose pages are drawn here (5 to 13), light; the dark
// twins are made from them by darkPreview.
std::vector<Drawing> previews();

// The paper of a preview page and its ink, light and dark.
QImage darkPreview(const QImage& light);

} // namespace Artwork
