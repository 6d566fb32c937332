#include "dictionary/sourcepictures.h"

#include "dictionary/dictlanguages.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {

QPixmap load(const QString& name)
{
    const bool dense = qApp && qApp->devicePixelRatio() > 1.0;
    const QString twice = DictLanguages::resourcePath(name + QStringLiteral("@2x.png"));
    if (dense && QFileInfo::exists(twice)) {
        QPixmap p(twice);
        p.setDevicePixelRatio(2.0);
        return p;
    }
    return QPixmap(DictLanguages::resourcePath(name + QStringLiteral(".png")));
}

// Kept once read; an empty result is tried again next time (the file may come later).
QPixmap cached(QPixmap& slot, const char* name)
{
    if (slot.isNull())
        slot = load(QLatin1String(name));
    return slot;
}

} // namespace

namespace SourcePictures {

QPixmap auto60()
{
    static QPixmap picture;
    return cached(picture, "auto60");
}

QPixmap hat60()
{
    static QPixmap picture;
    return cached(picture, "hat60");
}

} // namespace SourcePictures
