// The print support module: the one place the program calls Qt's print support library (the
// printer, the print dialog, the page-setup dialog). Loaded by platform/printer.cpp when the
// first printer setup is made.
#include "platform/printsupport/printsupportentry.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

namespace {

// Wraps one QPrinter behind the program's own interface, so callers need none of the print support
// library's types. Both dialogs work on that same printer, so what the user confirms is read back
// through the getters. The exported function below creates the object, and its caller owns it.
class ModulePrinter final : public PrintSupportEntry::Printer {
public:
    // Points into this object, so a painter begun on it must end before the object is destroyed.
    QPagedPaintDevice* device() override { return &printer_; }

    void setFullPage(bool whole) override { printer_.setFullPage(whole); }
    void setResolution(int dotsPerInch) override { printer_.setResolution(dotsPerInch); }

    QString printerName() const override { return printer_.printerName(); }
    void setPrinterName(const QString& name) override { printer_.setPrinterName(name); }
    void setPdfOutput() override { printer_.setOutputFormat(QPrinter::PdfFormat); }
    QString outputFileName() const override { return printer_.outputFileName(); }
    void setOutputFileName(const QString& fileName) override { printer_.setOutputFileName(fileName); }

    int copyCount() const override { return printer_.copyCount(); }
    void setCopyCount(int copies) override { printer_.setCopyCount(copies); }
    bool colour() const override { return printer_.colorMode() == QPrinter::Color; }
    void setColour(bool colour) override { printer_.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale); }

    // Only an explicit range counts: a selection or current-page choice reads as false, like all
    // pages, and PrintJob then starts at page 1 with no upper limit.
    bool pageRange() const override { return printer_.printRange() == QPrinter::PageRange; }
    void setPageRange(bool range) override { printer_.setPrintRange(range ? QPrinter::PageRange : QPrinter::AllPages); }
    int fromPage() const override { return printer_.fromPage(); }
    int toPage() const override { return printer_.toPage(); }
    void setFromTo(int from, int to) override { printer_.setFromTo(from, to); }

    bool pageSetupDialog() override
    {
        QPageSetupDialog dialog(&printer_, nullptr);
        return dialog.exec() == QDialog::Accepted;
    }

    bool printDialog() override
    {
        // No owner window: the dialog stands on its own, as the printing routines expect.
        QPrintDialog dialog(&printer_, nullptr);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

} // namespace

extern "C" __attribute__((visibility("default"))) PrintSupportEntry::Printer* vpx_printsupport_printer(int version)
{
    // The program casts the looked-up address to this type unchecked, so a changed signature has
    // to stop the build here.
    static_assert(std::is_same_v<decltype(&vpx_printsupport_printer), PrintSupportEntry::Make>);
    // Checked before any object exists: a caller with another version could call through a
    // different virtual table. makePrinter() turns the null into an exception.
    if (version != PrintSupportEntry::kVersion)
        return nullptr;
    return new ModulePrinter;
}
