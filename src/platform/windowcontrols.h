#pragma once
// Controls and helpers the windows share beyond the plain ones of controls.h: text sizes in
// the units of the window layouts, the rounded frame of the puzzle areas, and the record of
// one dropped item.
#include <QColor>
#include <QString>
#include <QWidget>

class QMimeData;

namespace platform {

// Text sizes are given in pixels of the laid-out window (a 24 pixel field takes text of
// size 17); the fonts hold them as the equivalent fractional point size.
void SetTextSize(QWidget* w, double size);
double TextSize(const QWidget* w);

// The rounded frame around a puzzle area: a 2 pixel border and a fill.
class RoundRectangle : public QWidget {
public:
    explicit RoundRectangle(QWidget* parent = nullptr);
    QColor FillColor = QColor(255, 255, 255);
    QColor BorderColor = QColor(0, 0, 0);
    int BorderWidth = 2;
    int CornerWidth = 16;
    int CornerHeight = 16;

protected:
    void paintEvent(QPaintEvent*) override;
};

// One dropped item as the drop handlers look at it: its first file, if any, and its text.
struct DropItem {
    QString file;  // local path of the first file; empty when the item carries none
    QString text;
    bool hasFile() const { return !file.isEmpty(); }
};

DropItem DropItemFromMime(const QMimeData* mime);

} // namespace platform
