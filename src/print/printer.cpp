/*
 * Both ways of starting a job meet in startPage, which wraps the platform's job in a Page sized
 * from the setup and begins the progress. From then on mFinished carries the state, which
 * isPrinting reads and EndPrinting sets. Most other calls pass straight to the platform's setup.
 */
#include "print/printer.h"

#include "print/page.h"
#include "text/app.h"

Printer::Printer(const QString& setup) : mPrinterSetup(setup) {}

Printer::~Printer() = default;

void Printer::PageSetup(QWidget*) { mPrinterSetup.pageSetup(); }

std::unique_ptr<Page> Printer::startPage(std::unique_ptr<platform::PrintJob> job)
{
    // Returning before mFinished and the progress are touched leaves isPrinting's answer unchanged
    // and no begin without an end.
    if (!job)
        return nullptr;
    const int height = mPrinterSetup.pageHeight();
    const int width = mPrinterSetup.pageWidth();
    auto page = std::make_unique<Page>(std::move(job), height, width, this);
    mFinished = false;
    platform::PrintProgress::begin(App::kCancel());
    return page;
}

std::unique_ptr<Page> Printer::StartPrinting() { return startPage(mPrinterSetup.start()); }

std::unique_ptr<Page> Printer::StartPrintingWithDialog(QWidget*) { return startPage(mPrinterSetup.startWithDialog()); }

bool Printer::ChooseWithDialog(QWidget*) { return mPrinterSetup.choose(); }

void Printer::RecordOnly() { mPrinterSetup.setRecordOnly(); }

void Printer::EndPrinting()
{
    mFinished = true;
    platform::PrintProgress::end();
}

QString Printer::SetupString() const { return mPrinterSetup.settings(); }

void Printer::SetupString(const QString& setup) { mPrinterSetup.applySettings(setup); }

bool Printer::isPrinting()
{
    // Not a plain query: a cancel ends the job here, so the same call already answers false.
    // Testing mFinished first keeps a finished job from being ended again.
    if (!mFinished && platform::PrintProgress::cancelRequested())
        EndPrinting();
    return !mFinished;
}

int Printer::HorizontalResolution() const { return mPrinterSetup.horizontalResolution(); }

int Printer::VerticalResolution() const { return mPrinterSetup.verticalResolution(); }

int Printer::LeftOffset() const { return PrinterSetupExtensions::LeftMargin(mPrinterSetup); }

int Printer::TopOffset() const { return PrinterSetupExtensions::TopMargin(mPrinterSetup); }

namespace PrinterSetupExtensions {
int LeftMargin(const platform::PrinterSetup&) { return 0; }
int TopMargin(const platform::PrinterSetup&) { return 0; }
} // namespace PrinterSetupExtensions
