/*
 * Supplies the grid view's watermark and reports a missing picture through a message box, using a
 * flag that lasts between calls until forget() resets it.
 */
#include "mainwindow/mw_resources.h"

#include "gallery/apppictures.h"
#include "model/messages.h"
#include "text/app.h"

namespace MainWindowResources {

namespace {
bool& reported()
{
    static bool once = false;
    return once;
}
} // namespace

QString& folder() { return AppPictures::folder(); }

platform::PicturePtr watermark()
{
    if (platform::PicturePtr p = AppPictures::Hat1024())
        return p;
    if (!reported()) {
        // Set before the message opens, so a repaint while the box is up cannot open a second one.
        reported() = true;
        Globals::MessageOk(App::kErrorAlert(),
                           QStringLiteral("The picture \"%1\" is missing from the program's resources folder.")
                               .arg(QStringLiteral("Hat1024.png")),
                           QString());
    }
    return nullptr;
}

void forget()
{
    reported() = false;
    AppPictures::forgetAll();
}

} // namespace MainWindowResources
