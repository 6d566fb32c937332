#pragma once
// The platform's printer: its setup (printer, paper, job settings) and one print job at a
// time. Every job runs at 72 dots per inch on the whole sheet, so one unit is one point and a
// Letter sheet is 612 by 792 units.
//
// The sheets are laid out on a recording Graphics (72 dpi, the size of the sheet) and sent
// to the job as recorded calls. Printer sheets cannot be taken back, so the page layer
// records each sheet and sends only those the user asked for (see print/page.h).
//
// The printer itself and its dialogs are in the print support module (platform/printsupport/,
// a library of its own beside the program), loaded when the first setup is made: a start of
// the program does not map Qt's print support library.
#include "platform/graphics.h"
#include "platform/printsupport/printsupportentry.h"
#include "platform/sharedlibrary.h"

#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTemporaryFile;

namespace platform {

class PrintJob;
class SaveFile;

// The print support module. One that is missing, or not the program's, is reported, never
// called.
class PrintSupportModule : public LibraryModule {
public:
    // The module's file name beside the program.
    static constexpr char kFileName[] = "libvpx_printsupport.so";

    explicit PrintSupportModule(const QString& fileName) : LibraryModule(fileName, PrintSupportEntry::kName) {}

    // The entry point, or null when the module could not be loaded or has none.
    PrintSupportEntry::Make make() const { return reinterpret_cast<PrintSupportEntry::Make>(entry()); }

    // The module beside the program, loaded on the first call and kept to the end of the run
    // (Qt's print support keeps its plugins and state to the process's end); one that failed is
    // not retried.
    static const PrintSupportModule& program();
};

class PrinterSetup {
public:
    // The default printer and settings; a non-empty settings string (read from settings())
    // is applied on top. The printer is made by the program's print support module; when that
    // cannot be loaded, or turns the program away, this throws a RuntimeException that names
    // the module and says why, and no printer is made.
    explicit PrinterSetup(const QString& settings = QString());
    // The same with the printer made by `module`, which outlives the setup.
    PrinterSetup(const QString& settings, const PrintSupportModule& module);
    ~PrinterSetup();
    PrinterSetup(const PrinterSetup&) = delete;
    PrinterSetup& operator=(const PrinterSetup&) = delete;

    // The setup as one string of "key=value" lines, and back.
    QString settings() const;
    void applySettings(const QString& settings);

    int horizontalResolution() const { return 72; }
    int verticalResolution() const { return 72; }
    // The whole sheet in dots, as the printer and paper now chosen give it.
    int pageWidth() const;
    int pageHeight() const;

    // The page-setup dialog, without an owner window; true when confirmed.
    bool pageSetup();
    // Shows the print dialog and keeps what the user chose there (printer, paper, pages, or
    // no file at all: the sheets only recorded) for the jobs that follow; false when the user
    // cancelled, which keeps the setup as it was.
    bool choose();
    // From now on a job records its sheets (PrintJob::recordedSheets) and prints them nowhere:
    // a program that prints with no one to ask keeps its sheets itself.
    void setRecordOnly() { recordOnly_ = true; }
    // Shows the print dialog; a job on the chosen printer, or none when the user cancelled.
    std::unique_ptr<PrintJob> startWithDialog();
    // A job with the current settings and no dialog. A printer or file that does not open
    // prints none of the sheets sent to it, and PrintJob::takeFailure() says why.
    std::unique_ptr<PrintJob> start();

private:
    void fixUnits();
    std::unique_ptr<PrintSupportEntry::Printer> printer_;
    bool recordOnly_ = false;
};

class PrintJob {
public:
    ~PrintJob(); // completes the job
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // The sheet's size in dots.
    int width() const { return width_; }
    int height() const { return height_; }
    // The pages the user asked for, counted from 1; without a range 1 to a very large number.
    int firstPage() const { return first_; }
    int lastPage() const { return last_; }

    // Prints one sheet: the calls are drawn on a new printer page.
    void emitSheet(const std::vector<GraphicsOp>& sheet);
    void emitSheet(std::vector<GraphicsOp>&& sheet);

    // Test seam: the sheets of the most recent job, as sent to the printer, in order (also for
    // a job that printed to no file); emptied when the next job is asked for.
    static const std::vector<std::vector<GraphicsOp>>& recordedSheets();
    // Why the most recent job did not print the sheets sent to it (its printer or file did not
    // open, or its file could not be written to its end), handed over once: empty when it
    // printed, or when this was asked since. A file's writes are known to have failed only once
    // the job is complete.
    static QString takeFailure();

private:
    friend class PrinterSetup;
    PrintJob(PrintSupportEntry::Printer* printer, bool recordOnly, int width, int height);
    void paintSheet(const std::vector<GraphicsOp>& sheet);
    // The job's end: the file checked as written, or copied to the device it goes to.
    void complete();
    void fail();

    // The file the user chose; empty for a printer.
    QString target_;
    // A device or pipe chosen as the file (nothing to read back from): the job is printed
    // into this file, then copied to it with every write checked.
    std::unique_ptr<QTemporaryFile> staged_;
    // A file chosen as the file: the job is printed beside it and takes its place when whole.
    // Not open when the file may not be replaced or nothing can be written beside it.
    std::unique_ptr<SaveFile> save_;

    PrintSupportEntry::Printer* printer_;
    bool recordOnly_;
    int width_, height_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> out_;
    int first_ = 1, last_ = 1;
    int emitted_ = 0;
    bool failed_ = false;
};

// Whether the user has asked to cancel the work in progress. While a job runs a small window
// with a Cancel button stands for it (application modal, so nothing else takes input).
class PrintProgress {
public:
    // `cancelCaption` is the caption of its button.
    static void begin(const QString& cancelCaption);
    static void end();
    static bool cancelRequested();
    // Test seam: the query answers true from its `n`-th call on (counted from 1) while a job
    // runs; 0 never.
    static void scriptCancelAt(int n);
};

} // namespace platform
