// The print dialog, reached through the dialog seam so that tests answer it.
#include "platform/dialogs.h"

#include <QPageSize>
#include <algorithm>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

bool Dialogs::print(QPrinter& printer, bool& recordOnly)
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
            printer.setPageSize(QPageSize(id));
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(a->path);
        recordOnly = a->path.isEmpty();
        if (a->fromPage > 0 || a->toPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(std::max(1, a->fromPage), std::max(a->fromPage, a->toPage));
        } else {
            printer.setPrintRange(QPrinter::AllPages);
        }
        return true;
    }
    // No owner window: the dialog stands on its own, as the printing routines expect.
    QPrintDialog dialog(&printer, nullptr);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
