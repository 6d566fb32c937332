#pragma once
// The printer of one report: holds the printer setup, starts the job (with or without the
// print dialog, or on what the dialog chose before) and hands out its Page, and tells whether
// the job is still running. It asks the platform whether the user wants to cancel each time it
// is asked whether it prints.
#include "platform/printer.h"

#include <QString>

#include <memory>

class Page;
class QWidget;

class Printer {
public:
    // The platform's default printer; a non-empty `setup` (read from SetupString) is applied.
    explicit Printer(const QString& setup = QString());
    ~Printer();

    // The page-setup dialog; the answer is not used.
    void PageSetup(QWidget* parent);
    // A page of a job with the current settings and no dialog (a printer that does not open
    // prints nothing of it: PuzzlePages::PrintGPage tells so).
    std::unique_ptr<Page> StartPrinting();
    // The print dialog, shown without an owner (parent is not passed on); none when cancelled.
    std::unique_ptr<Page> StartPrintingWithDialog(QWidget* parent);
    // The print dialog alone, shown as StartPrintingWithDialog shows it: what the user chose is
    // kept for StartPrinting; false when cancelled. The window asks this before a printout, so
    // the printout itself asks nothing.
    bool ChooseWithDialog(QWidget* parent);
    // Its jobs record their sheets and print them nowhere (a program with no window to ask).
    void RecordOnly();
    void EndPrinting();

    QString SetupString() const;
    void SetupString(const QString& setup);
    // False once the job has ended, or at once when the user has asked to cancel (which ends it).
    bool isPrinting();
    int HorizontalResolution() const;
    int VerticalResolution() const;
    int LeftOffset() const;
    int TopOffset() const;

private:
    std::unique_ptr<Page> startPage(std::unique_ptr<platform::PrintJob> job);
    platform::PrinterSetup mPrinterSetup;
    bool mFinished = true;
};

// The offsets of the printable area that the page geometry subtracts: always 0, so margins
// are measured from the sheet's edges.
namespace PrinterSetupExtensions {
int LeftMargin(const platform::PrinterSetup& setup);
int TopMargin(const platform::PrinterSetup& setup);
} // namespace PrinterSetupExtensions
