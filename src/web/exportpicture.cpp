// Saves the picture file "IconView" again wherever the user chooses. The bare name is
// looked up in the program's resources folder only.
#include "model/messages.h"
#include "platform/clipboardimage.h"
#include "platform/graphics.h"
#include "text/app.h"
#include "web/exportpicture.h"
#include "web/webcommands.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace WebPages {

void exportPictureFrom(const QString& folder)
{
    const QFileInfo file(folder + QStringLiteral("/IconView"));
    if (!file.isFile()) {
        Globals::MessageOk(App::kErrorAlert(), App::kErrorAlert15());
        return;
    }
    const platform::PicturePtr pic = platform::Picture::Open(file.absoluteFilePath());
    const bool saved = pic && platform::exportPicture(pic->image(), QStringLiteral("IconView.png"));
    Globals::MessageOk(App::kErrorAlert(), saved ? App::kErrorAlert14() : App::kErrorAlert15());
}

void exportAsPicture() { exportPictureFrom(QCoreApplication::applicationDirPath() + QStringLiteral("/resources")); }

} // namespace WebPages
