#pragma once
// What the print support module (printsupport.cpp, built as a module library of its own beside
// the program) and the platform layer that loads it agree on: one C entry point, looked up by
// name, that makes a printer. The module carries Qt's print support library, so that only a run
// that prints maps it; a start never does. The platform layer draws on the printer as the paged
// paint device of Qt's Gui library (its paper, orientation, layout and new page are that
// device's own) and asks the module for the rest, below.
#include <QString>

class QPagedPaintDevice;

namespace PrintSupportEntry {

// The name of the entry point in the module.
inline constexpr char kName[] = "vpx_printsupport_printer";

// Raised whenever the printer's operations below change, in number, order or meaning: a module
// left over from another build is refused instead of being called through a table it lays out
// differently.
inline constexpr int kVersion = 1;

// A printer at high resolution on the system's default printer and settings.
class Printer {
public:
    virtual ~Printer() = default;

    // The printer as a paint device: what a painter begins on, its page size, orientation and
    // layout, and its next page.
    virtual QPagedPaintDevice* device() = 0;

    virtual void setFullPage(bool whole) = 0;
    virtual void setResolution(int dotsPerInch) = 0;

    virtual QString printerName() const = 0;
    virtual void setPrinterName(const QString& name) = 0;
    // Prints into a PDF file from now on (its name is the output file name).
    virtual void setPdfOutput() = 0;
    virtual QString outputFileName() const = 0;
    virtual void setOutputFileName(const QString& fileName) = 0;

    virtual int copyCount() const = 0;
    virtual void setCopyCount(int copies) = 0;
    // In colour, or else in grey.
    virtual bool colour() const = 0;
    virtual void setColour(bool colour) = 0;

    // Whether the pages fromPage() to toPage() were asked for, rather than every page.
    virtual bool pageRange() const = 0;
    virtual void setPageRange(bool range) = 0;
    virtual int fromPage() const = 0;
    virtual int toPage() const = 0;
    virtual void setFromTo(int from, int to) = 0;

    // The page-setup dialog and the print dialog (application modal, offering a page range and
    // printing to a file), each without an owner window; true when the user confirmed, and the
    // choices are then the printer's.
    virtual bool pageSetupDialog() = 0;
    virtual bool printDialog() = 0;
};

// Makes a printer for a caller that speaks `version` of this contract; null for any other
// version. The caller owns it.
using Make = Printer* (*)(int version);

} // namespace PrintSupportEntry
