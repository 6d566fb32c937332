/*
 * Turns one table row into a placed, named and captioned button or label, owned by the parent
 * through Qt's parent-child rule.
 */
#include "dictionary/sourcecontrols.h"
#include "platform/controls.h"

#include <QLabel>
#include <QPushButton>

namespace SourceControls {

QWidget* build(const Row& row, QWidget* parent)
{
    // Captions are asked for with an empty language; a row without a caption function gets empty
    // text.
    const QString text = row.caption ? row.caption(QString()) : QString();
    QWidget* w = nullptr;
    if (row.kind == Kind::Button) {
        auto* b = new QPushButton(text, parent);
        b->setAutoDefault(false);
        w = b;
    } else {
        auto* l = new QLabel(text, parent);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAutoFillBackground(true);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        w = l;
    }
    w->setObjectName(QLatin1String(row.name));
    w->setGeometry(row.left, row.top, row.width, row.height);
    if (row.systemFont) {
        // Starts from the application's default font; the row's bold flag is not used on this
        // path.
        QFont f;
        f.setPixelSize(row.fontSize);
        w->setFont(f);
    } else {
        w->setFont(platform::arial(row.fontSize, row.bold));
    }
    return w;
}

} // namespace SourceControls
