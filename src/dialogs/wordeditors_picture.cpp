#include "dialogs/wordeditors_picture.h"

#include "dictionary/dictlanguages.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

EditorPictureCanvas::EditorPictureCanvas(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

bool EditorPictureCanvas::hasPicture()
{
    if (!loaded_) {
        loaded_ = true;
        for (const QString& suffix : {QStringLiteral("@2x.png"), QStringLiteral(".png")}) {
            const QString file = DictLanguages::resourcePath(picture_ + suffix);
            if (QFileInfo::exists(file) && pixmap_.load(file))
                break;
        }
    }
    return !pixmap_.isNull();
}

void EditorPictureCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (hasPicture()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pixmap_);
    }
    if (onPaint)
        onPaint(p);
}

void EditorPictureCanvas::mousePressEvent(QMouseEvent* e)
{
    if (onMouseDown)
        onMouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    e->accept();
}
