#include "mainwindow/mw_resources.h"

#include "model/messages.h"
#include "text/app.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace MainWindowResources {

namespace {
QSet<QString>& reported()
{
    static QSet<QString> names;
    return names;
}

// Pictures found, by the first of their names: each is read once per run.
QHash<QString, platform::PicturePtr>& loaded()
{
    static QHash<QString, platform::PicturePtr> pictures;
    return pictures;
}
} // namespace

QString& folder()
{
    static QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/");
    return dir;
}

platform::PicturePtr picture(const QStringList& names)
{
    const QString first = names.value(0);
    if (platform::PicturePtr known = loaded().value(first))
        return known;
    for (const QString& name : names)
        if (platform::PicturePtr p = platform::Picture::Open(folder() + name)) {
            loaded().insert(first, p);
            return p;
        }
    if (!reported().contains(first)) {
        reported().insert(first);
        Globals::MessageOk(App::kErrorAlert(),
                           QStringLiteral("The picture \"%1\" is missing from the program's resources folder.")
                               .arg(first));
    }
    return nullptr;
}

void forget()
{
    reported().clear();
    loaded().clear();
}

} // namespace MainWindowResources
