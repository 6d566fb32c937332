#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/savefile.h"
#include "platform/sharedlibrary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProgressDialog>
#include <QTemporaryFile>

#include <climits>
#include <utility>

namespace platform {

namespace {
std::vector<std::vector<GraphicsOp>>& lastSheets()
{
    static std::vector<std::vector<GraphicsOp>> sheets;
    return sheets;
}

QString& lastFailure()
{
    static QString failure;
    return failure;
}

// Whether the PDF at `path` was written to its end. The PDF writer opens the file itself and
// does not say when a write fails (a full disk, a pulled stick): it goes on counting the bytes
// it meant to write. Its last lines point at the cross-reference table by that count, so a
// file that holds them, with the table where they point, lost none of its bytes. Two short
// reads, whatever the file's size.
bool pdfWrittenWhole(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 size = f.size();
    constexpr qint64 kTail = 64;
    if (size < kTail || !f.seek(size - kTail))
        return false;
    const QByteArray tail = f.read(kTail).trimmed();
    if (!tail.endsWith("%%EOF"))
        return false;
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    bool number = false;
    const qint64 xref = tail.mid(at + 9, tail.size() - 5 - at - 9).trimmed().toLongLong(&number);
    if (!number || xref <= 0 || xref >= size || !f.seek(xref))
        return false;
    return f.read(4) == "xref";
}

// Copies the file `from` to `to` (a device or a pipe) with every write checked.
bool copyChecked(const QString& from, const QString& to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
    }
    out.close();
    return out.error() == QFileDevice::NoError;
}

} // namespace

// ---- PrintSupportModule ----

const PrintSupportModule& PrintSupportModule::program()
{
    // Never destroyed: the print support library loads plugins and keeps state of its own to
    // the process's end.
    static const PrintSupportModule* const module = new PrintSupportModule(besideProgram(kFileName));
    return *module;
}

// ---- PrinterSetup ----

namespace {
std::unique_ptr<PrintSupportEntry::Printer> makePrinter(const PrintSupportModule& module)
{
    if (!module.make())
        throw RuntimeException(QStringLiteral("The print support module %1 could not be loaded: %2")
                                   .arg(module.fileName(), module.failure()));
    std::unique_ptr<PrintSupportEntry::Printer> printer(module.make()(PrintSupportEntry::kVersion));
    if (!printer)
        throw RuntimeException(
            QStringLiteral("The print support module %1 belongs to another build of the program").arg(module.fileName()));
    return printer;
}
} // namespace

PrinterSetup::PrinterSetup(const QString& settings) : PrinterSetup(settings, PrintSupportModule::program()) {}

PrinterSetup::PrinterSetup(const QString& settings, const PrintSupportModule& module) : printer_(makePrinter(module))
{
    fixUnits();
    if (!settings.isEmpty())
        applySettings(settings);
}

PrinterSetup::~PrinterSetup() = default;

void PrinterSetup::fixUnits()
{
    // The printing routines work in points on the whole sheet: no margins of the printer's
    // own, 72 dots per inch. The print dialog may pick another output format, which resets
    // the resolution, so this runs again after it.
    printer_->setFullPage(true);
    printer_->setResolution(72);
}

QString PrinterSetup::settings() const
{
    QStringList lines;
    lines << QStringLiteral("printer=") + printer_->printerName();
    lines << QStringLiteral("file=") + printer_->outputFileName();
    lines << QStringLiteral("paper=") + printer_->device()->pageLayout().pageSize().key();
    lines << QStringLiteral("orientation=")
            + QString::number(printer_->device()->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0);
    lines << QStringLiteral("copies=") + QString::number(printer_->copyCount());
    lines << QStringLiteral("colour=") + QString::number(printer_->colour() ? 1 : 0);
    return lines.join(QLatin1Char('\n'));
}

void PrinterSetup::applySettings(const QString& settings)
{
    for (const QString& line : settings.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("printer") && !value.isEmpty()) {
            printer_->setPrinterName(value);
        } else if (key == QLatin1String("file")) {
            if (!value.isEmpty()) {
                printer_->setPdfOutput();
                printer_->setOutputFileName(value);
            }
        } else if (key == QLatin1String("paper")) {
            for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
                const QPageSize size(static_cast<QPageSize::PageSizeId>(id));
                if (size.key() == value) {
                    printer_->device()->setPageSize(size);
                    break;
                }
            }
        } else if (key == QLatin1String("orientation")) {
            printer_->device()->setPageOrientation(value == QLatin1String("1") ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
        } else if (key == QLatin1String("copies")) {
            const int n = value.toInt();
            if (n >= 1 && n <= 999)
                printer_->setCopyCount(n);
        } else if (key == QLatin1String("colour")) {
            printer_->setColour(value == QLatin1String("1"));
        }
    }
    fixUnits();
}

int PrinterSetup::pageWidth() const { return printer_->device()->pageLayout().fullRectPoints().width(); }

int PrinterSetup::pageHeight() const { return printer_->device()->pageLayout().fullRectPoints().height(); }

bool PrinterSetup::pageSetup()
{
    const bool ok = printer_->pageSetupDialog();
    fixUnits();
    return ok;
}

bool PrinterSetup::choose()
{
    bool recordOnly = false;
    lastSheets().clear();
    lastFailure().clear();
    if (!Dialogs::print(*printer_, recordOnly))
        return false;
    recordOnly_ = recordOnly;
    fixUnits();
    return true;
}

std::unique_ptr<PrintJob> PrinterSetup::startWithDialog() { return choose() ? start() : nullptr; }

std::unique_ptr<PrintJob> PrinterSetup::start()
{
    lastSheets().clear();
    lastFailure().clear();
    fixUnits();
    return std::unique_ptr<PrintJob>(new PrintJob(printer_.get(), recordOnly_, pageWidth(), pageHeight()));
}

// ---- PrintJob ----

PrintJob::PrintJob(PrintSupportEntry::Printer* printer, bool recordOnly, int width, int height)
    : printer_(printer), recordOnly_(recordOnly), width_(width), height_(height)
{
    if (printer_->pageRange() && printer_->fromPage() > 0) {
        first_ = printer_->fromPage();
        last_ = std::max(first_, printer_->toPage());
    } else {
        first_ = 1;
        last_ = INT_MAX;
    }
    // The range is honoured by the page layer, which sends only the sheets asked for; the
    // printer itself must then print everything it gets.
    printer_->setPageRange(false);
    printer_->setFromTo(0, 0);
    target_ = printer_->outputFileName();
    if (!recordOnly_ && !target_.isEmpty()) {
        const QFileInfo file(target_);
        if (file.exists() && !file.isFile()) {
            staged_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("vorpalix-print-XXXXXX.pdf")));
            if (staged_->open()) {
                staged_->close();
                printer_->setOutputFileName(staged_->fileName());
            } else {
                staged_.reset();
            }
        } else {
            // A file, new or old: the job is printed beside it and takes its name only when
            // whole, so a job that fails part-way (a full disk) leaves an old file as it was.
            save_ = std::make_unique<SaveFile>(target_);
            if (save_->open())
                printer_->setOutputFileName(save_->stagingPath());
            // Without a file beside it the job prints nothing and is told at its first sheet:
            // it would otherwise write over the old file in place, or over one not to be written.
        }
    }
}

PrintJob::~PrintJob()
{
    out_.reset();
    if (painter_ && painter_->isActive()) {
        painter_->end();
        complete();
    }
    if (staged_ || save_)
        printer_->setOutputFileName(target_);
}

void PrintJob::fail()
{
    failed_ = true;
    lastFailure() = target_.isEmpty() ? QStringLiteral("The printer %1 did not take the job.").arg(printer_->printerName())
                                      : QStringLiteral("The file %1 could not be written.").arg(target_);
}

void PrintJob::complete()
{
    if (target_.isEmpty() || failed_)
        return;
    bool written;
    if (staged_) {
        written = pdfWrittenWhole(staged_->fileName()) && copyChecked(staged_->fileName(), target_);
    } else if (save_) {
        written = pdfWrittenWhole(save_->stagingPath()) && save_->commit();
    } else {
        written = pdfWrittenWhole(target_);
    }
    if (!written)
        fail();
}

void PrintJob::emitSheet(const std::vector<GraphicsOp>& sheet) { emitSheet(std::vector<GraphicsOp>(sheet)); }

void PrintJob::emitSheet(std::vector<GraphicsOp>&& sheet)
{
    paintSheet(sheet);
    lastSheets().push_back(std::move(sheet));
}

void PrintJob::paintSheet(const std::vector<GraphicsOp>& sheet)
{
    if (recordOnly_ || failed_)
        return;
    if (!painter_) {
        if (save_ && save_->stagingPath().isEmpty()) {
            fail();
            return;
        }
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_->device())) {
            fail();
            return;
        }
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        out_ = std::make_unique<Graphics>(painter_.get(), width_, height_);
        out_->setRecording(false);
    } else {
        printer_->device()->newPage();
    }
    ++emitted_;
    out_->replay(sheet);
}

const std::vector<std::vector<GraphicsOp>>& PrintJob::recordedSheets() { return lastSheets(); }

QString PrintJob::takeFailure() { return std::exchange(lastFailure(), QString()); }

// ---- PrintProgress ----

namespace {
struct ProgressState {
    std::unique_ptr<QProgressDialog> dialog;
    bool running = false;
    int queries = 0;
    int cancelAt = 0;
    QElapsedTimer sinceEvents;
};
ProgressState& progress()
{
    static ProgressState s;
    return s;
}
} // namespace

void PrintProgress::begin(const QString& cancelCaption)
{
    auto& s = progress();
    s.running = true;
    s.queries = 0;
    if (Dialogs::scripting() || !QApplication::instance())
        return;
    s.dialog = std::make_unique<QProgressDialog>();
    s.dialog->setWindowModality(Qt::ApplicationModal);
    s.dialog->setCancelButtonText(cancelCaption);
    s.dialog->setRange(0, 0);
    s.dialog->setMinimumDuration(0);
    s.dialog->show();
    s.sinceEvents.start();
    QCoreApplication::processEvents();
}

void PrintProgress::end()
{
    auto& s = progress();
    s.running = false;
    s.dialog.reset();
    s.cancelAt = 0;
}

bool PrintProgress::cancelRequested()
{
    auto& s = progress();
    if (!s.running)
        return false;
    ++s.queries;
    if (s.cancelAt > 0 && s.queries >= s.cancelAt)
        return true;
    if (!s.dialog)
        return false;
    // The dialog is application modal: only its own Cancel button can take a click here.
    if (s.sinceEvents.elapsed() >= 16) {
        QCoreApplication::processEvents();
        s.sinceEvents.restart();
    }
    return s.dialog->wasCanceled();
}

void PrintProgress::scriptCancelAt(int n) { progress().cancelAt = n; }

} // namespace platform
