/*
 * Paints a picture looked up by name over the whole canvas and then lends the same painter to
 * onPaint, so that the caller's drawing lies on top. Clicks go to onMouseDown in whole canvas
 * pixels.
 */
#include "dialogs/wordeditors_picture.h"

#include "gallery/apppictures.h"
#include "platform/graphics.h"

#include <QMouseEvent>
#include <QPainter>

EditorPictureCanvas::EditorPictureCanvas(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

bool EditorPictureCanvas::hasPicture() { return AppPictures::byName(picture_) != nullptr; }

void EditorPictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (const platform::PicturePtr pic = AppPictures::byName(picture_)) {
        platform::Graphics g(&p, width(), height());
        g.DrawPicture(*pic, 0, 0, width(), height());
    }
    if (onPaint)
        onPaint(p);
}

void EditorPictureCanvas::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown)
        onMouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    // Accepted with or without a handler, so the click does not travel on to the parent.
    e->accept();
}
