#pragma once
// The program's own pictures (tool icons, dialog icons, logo, badge, grid watermark, the
// gallery's button icon and previews). Each is a set of PNG files in the resources folder,
// "name.png" and "name@2x.png" (and "name@3x.png" for the badge), read the first time its
// accessor is called and then handed out as the same object for the rest of the run. A
// picture that does not load comes back as nil and is not kept: the next call reads again.
// The accessors show no message.
#include "platform/graphics.h"

#include <QString>
#include <QStringList>

namespace AppPictures {

#define VPX_PICTURE(name, files) platform::PicturePtr name();
#include "gallery/apppictures.inc"
#undef VPX_PICTURE

// The accessor of that name called (nil for a name not in the list).
platform::PicturePtr byName(const QString& name);

// The gallery's preview of puzzle type `type` (2 to 13), its dark twin when `dark`; nil for
// another type.
platform::PicturePtr preview(long long type, bool dark);

// Every picture's name, in the order of the list above, and the file names it asks for.
QStringList names();
QStringList fileNames(const QString& name);

// The resources folder, ending in a slash: beside the program unless set otherwise (tests).
QString& folder();

// Test seams: the file lists handed to the reader so far, one entry per read; and emptying
// every slot, as at start-up.
QList<QStringList>& reads();
void forgetAll();

} // namespace AppPictures
