#pragma once
// Whether a control shows its letters whole, read off a grab of it: the ink of a row (or a
// field's line) against the ink of the same text drawn freely, with no row or frame around
// it, in the same font and on the same background. Text is taken to be dark on a light
// background (the light appearance).
#include <QFont>
#include <QAbstractItemView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vpxtest {

struct InkSpan {
    int top = -1; // first and last pixel row with ink, in the image's pixels; -1: no ink
    int bottom = -1;
    int left = -1; // first and last pixel column with ink
    int right = -1;
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

inline bool isInk(QRgb pixel, QRgb background, int contrast)
{
    // Ink is what is much darker than the background it stands on (anti-aliased edges
    // included alike on both sides of a comparison, as both use the same background).
    return qGray(background) - qGray(pixel) > contrast;
}

// The ink in `area` (image pixels) of `image`, against `background`.
inline InkSpan inkIn(const QImage& image, QRect area, QRgb background, int contrast = 80)
{
    InkSpan s;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y), background, contrast)) {
                if (s.top < 0)
                    s.top = y;
                s.bottom = y;
                s.left = s.left < 0 ? x : std::min(s.left, x);
                s.right = std::max(s.right, x);
            }
    return s;
}

// `text` drawn in `font` at `ratio` device pixels per unit, with nothing to cut it.
inline InkSpan freeInk(const QString& text, const QFont& font, qreal ratio, QRgb background, int contrast = 80)
{
    QImage image(QSize(1400, 400) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(50, 200), text);
    p.end();
    return inkIn(image, image.rect(), background, contrast);
}

// Whether `shown` (read in `area` of the grab) holds the ink of `whole`. At one device pixel
// per unit the two match row for row. On a screen of two, text laid at half a pixel may
// rasterise a pixel taller or shorter: a pixel more is nothing lost, and a pixel less is no
// cut so long as the ink stays clear of the area's edges, which a cut always reaches.
inline bool holdsInk(const InkSpan& shown, const InkSpan& whole, const QRect& area, qreal ratio)
{
    if (shown.height() == whole.height())
        return true;
    if (ratio <= 1 || std::abs(shown.height() - whole.height()) > 1)
        return false;
    // A pixel more than drawn freely is nothing lost; a pixel less is, at an edge.
    const bool atEdge = shown.top <= area.top() || shown.bottom >= area.bottom();
    return shown.height() > whole.height() || !atEdge;
}

// Each row of `list` shown whole: at least as tall as its font's line, each cell with all
// the ink its text has when drawn freely. `what` names the list in failures.
inline void expectRowsWhole(QAbstractItemView* list, const char* what)
{
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    list->viewport()->update();
    const QImage grab = list->viewport()->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    const QFontMetrics fm(list->font());
    const QAbstractItemModel* rows = list->model();
    ASSERT_GT(rows->rowCount(), 0) << what;
    for (int r = 0; r < rows->rowCount(); ++r) {
        const QRect row = list->visualRect(rows->index(r, 0));
        if (row.bottom() >= list->viewport()->height())
            break; // scrolled out of sight
        EXPECT_GE(row.height(), fm.height()) << what << " row " << r << " "
                                              << rows->index(r, 0).data().toString().toStdString();
        for (int c = 0; c < rows->columnCount(); ++c) {
            const QString text = rows->index(r, c).data().toString();
            if (text.isEmpty())
                continue;
            const QRect cell = list->visualRect(rows->index(r, c));
            const QRect px(std::lround(cell.left() * ratio), std::lround(cell.top() * ratio),
                           std::lround(cell.width() * ratio), std::lround(cell.height() * ratio));
            // The row's own background, at the cell's right end where no text reaches.
            const QRgb back = grab.pixel(std::min(px.right(), grab.width() - 1) - 2, px.center().y());
            const InkSpan shown = inkIn(grab, px, back);
            const InkSpan whole = freeInk(text, list->font(), ratio, back);
            EXPECT_TRUE(holdsInk(shown, whole, px, ratio))
                << what << " row " << r << " column " << c << " \"" << text.toStdString() << "\" at "
                << QFontInfo(list->font()).pixelSize() << " px in " << QFontInfo(list->font()).family().toStdString()
                << ": " << shown.height() << " pixel rows of ink shown (" << shown.top - px.top() << " from the top), "
                << whole.height() << " drawn freely; row " << row.height() << " high, line " << fm.height();
        }
    }
}

// A one-line field shows `text` whole: all the ink the free text has, inside the field.
inline void expectFieldWhole(QLineEdit* field, const QString& text, const char* what)
{
    field->setText(text);
    field->clearFocus(); // no text cursor in the grab
    field->setCursorPosition(0);
    const QImage grab = field->grab().toImage();
    const qreal ratio = grab.devicePixelRatio();
    // The field's own background, beside its frame at the right end, where no text reaches
    // (the text is short against the field).
    const QRgb back = grab.pixel(grab.width() - std::lround(4 * ratio), grab.height() / 2);
    // Inside the frame line, and only what is darker than the frame's grey.
    const int in = std::lround(1 * ratio);
    const int contrast = 120;
    const InkSpan shown = inkIn(grab, grab.rect().adjusted(in, in, -in, -in), back, contrast);
    const InkSpan whole = freeInk(text, field->font(), ratio, back, contrast);
    EXPECT_TRUE(holdsInk(shown, whole, grab.rect().adjusted(in, in, -in, -in), ratio))
        << what << " \"" << text.toStdString() << "\" at " << QFontInfo(field->font()).pixelSize() << " px in a field "
        << field->height() << " high: " << shown.height() << " pixel rows of ink shown, " << whole.height()
        << " drawn freely";
}

} // namespace vpxtest
