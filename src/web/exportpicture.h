#pragma once
// The saved-picture export behind MainWindow1::ExportAsPicture, with the folder it looks in.
#include <QString>

namespace WebPages {

// Looks up "IconView" in `folder`, hands the picture to the picture-export dialog and says
// whether it was saved ("Your picture was saved." / "... was not saved.").
void exportPictureFrom(const QString& folder);

} // namespace WebPages
