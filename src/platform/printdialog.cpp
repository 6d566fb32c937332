// The print dialog, reached through the dialog seam so that tests answer it.
#include "platform/dialogs.h"
#include "platform/printsupport/printsupportentry.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <algorithm>

namespace platform {

// Fills the printer with the user's choices and returns false on cancel. A scripted answer is
// applied here and may ask for recording only; otherwise the printer's own dialog writes its
// choices into the printer, and recordOnly stays false.
bool Dialogs::print(PrintSupportEntry::Printer& printer, bool& recordOnly)
{
    recordOnly = false;
    DialogRequest req;
    req.kind = QStringLiteral("print");
    req.buttons = {{QStringLiteral("Print"), ButtonRole::Action}, {QStringLiteral("Cancel"), ButtonRole::Cancel}};
    if (scripting()) {
        auto a = take(req);
        if (!a || resolveButton(req, *a) != 0)
            return false;
        if (!a->paper.isEmpty()) {
            const QPageSize::PageSizeId id = a->paper.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0
                ? QPageSize::A4
                : QPageSize::Letter;
            printer.device()->setPageSize(QPageSize(id));
        }
        printer.setPdfOutput();
        printer.setOutputFileName(a->path);
        recordOnly = a->path.isEmpty();
        if (a->fromPage > 0 || a->toPage > 0) {
            printer.setPageRange(true);
            // Either end may be missing: 0 to 5 becomes 1 to 5, and 3 to 0 becomes 3 to 3, so the
            // range never starts below 1 or runs backwards.
            printer.setFromTo(std::max(1, a->fromPage), std::max(a->fromPage, a->toPage));
        } else {
            printer.setPageRange(false);
        }
        return true;
    }
    return printer.printDialog();
}

} // namespace platform
