// Time per print of a crossword into a PDF file, through the whole print run (grid, clue
// lists, word list, solution sheet): a 20-word puzzle built by the fill, and 200 placed words
// whose clues need several sheets. Beside each print its floor: a bare printer job that draws
// the very strings, lines and rectangles the print sent to the printer (same fonts, sizes and
// places), with every line of a wrapped text already broken, so it lays out nothing itself.
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Globals;

// The print dialog's defaults with the lists and the solution asked for.
void printOptions()
{
    worksheet = 1;
    solution = 0;
    solutiontype = 0;
    printborder = true;
    printfooter = true;
    PrintDate = false;
    printpuzzcolour = false;
    printclues = true;
    printwordlist = true;
    printsolution = true;
    footer = QStringLiteral("Page *PageNumber*");
    cluecolumns = 2;
    wordlisttype = 1;
    answerlength = true;
    cluefont = QStringLiteral("Arial");
    cluesize = 12;
    titlefont = QStringLiteral("Arial");
    titlesize = 20;
    headingtype = 0;
    Puzzletitle = QStringLiteral("Crossword Puzzle");
    instructions = QStringLiteral("Solve the clues and write the answers in the grid.");
    acrosstitle = QStringLiteral("Across");
    downtitle = QStringLiteral("Down");
    PrintLanguage = QStringLiteral("Default");
    newbmp = 0;
    blackouts = 1;
}

// A teacher's 20-word list, built into a crossword by the fill.
void twentyWords()
{
    static const char* const kEntries[][2] = {
        {"PLANET", "A body that circles a star"},        {"COMET", "An icy body with a glowing tail"},
        {"ORBIT", "The path around a star"},              {"GALAXY", "A system of millions of stars"},
        {"METEOR", "A shooting star"},                    {"NEBULA", "A cloud of gas and dust in space"},
        {"ECLIPSE", "When one body hides another"},       {"GRAVITY", "The pull between masses"},
        {"ROCKET", "It carries a craft into space"},      {"SATURN", "The planet with the widest rings"},
        {"MARS", "The red planet"},                       {"VENUS", "The hottest planet"},
        {"MOON", "Earth's natural satellite"},            {"STAR", "A ball of burning gas"},
        {"SOLAR", "Of the sun"},                          {"CRATER", "A hollow made by an impact"},
        {"TELESCOPE", "It makes far things look near"},   {"ASTEROID", "A small rocky body"},
        {"COSMOS", "The universe as a whole"},            {"ALIEN", "A being from another world"},
    };
    MainWindow1::instance().newfw();
    wcnt = 0;
    for (const auto& e : kEntries) {
        ++wcnt;
        words(wcnt) = QString::fromLatin1(e[0]);
        clues(wcnt) = QString::fromLatin1(e[1]);
    }
    startpos = 1;
    platform::random().seed(20);
    resetwords2();
}

// 200 placed words on the 25 x 20 grid, each starting in a cell of its own, Across and Down
// in turn, every clue a line and a half in a clue column.
void twoHundredClues()
{
    MainWindow1::instance().newfw();
    xzone = 25;
    yzone = 20;
    totalwords = 0;
    for (Integer k = 1; k <= 200; ++k) {
        const Integer x = 1 + (k - 1) % 25;
        const Integer y = 1 + (k - 1) / 25;
        list(k) = QStringLiteral("WORD%1").arg(k);
        letter(x, y) = QStringLiteral("W");
        listx(k) = x;
        listy(k) = y;
        listd(k) = k % 2 == 0 ? 1 : 2;
        clist(k) = QStringLiteral("Clue %1, long enough that it wraps onto a second line of its column").arg(k);
        totalwords = k;
    }
}

void printTo(const QString& pdf)
{
    platform::Dialogs::script(platform::DialogAnswer::print(pdf));
    MainWindow1::instance().PrintGPage();
}

// The print the loop times, apart from the warm-up so that instruction counts can leave
// that out (bench/count-instructions.sh counts inside this function only).
__attribute__((noinline)) void timedPrint(const QString& pdf) { printTo(pdf); }

void setUp(int n)
{
    if (n == 20)
        twentyWords();
    else
        twoHundredClues();
    printOptions();
}

// Where a case's PDF is written: a temporary folder, or with VPX_BENCH_PDF_DIR set that folder,
// so that the printed words can be compared between two builds (pdftotext -bbox-layout).
QString pdfPath(const QTemporaryDir& dir, const QString& name)
{
    const QString keep = qEnvironmentVariable("VPX_BENCH_PDF_DIR");
    return (keep.isEmpty() ? dir.path() : keep) + QLatin1Char('/') + name + QStringLiteral(".pdf");
}

void BM_PrintCrossword(benchmark::State& state)
{
    setUp(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString pdf = pdfPath(dir, QStringLiteral("crossword-%1").arg(state.range(0)));
    printTo(pdf); // warm up: fonts are loaded and caches reach their working size
    for (auto _ : state)
        timedPrint(pdf);
    state.counters["words"] = static_cast<double>(totalwords);
    state.counters["sheets"] = static_cast<double>(platform::PrintJob::recordedSheets().size());
}
BENCHMARK(BM_PrintCrossword)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// ---- the floor ----

// One drawing call of the bare job, everything it needs worked out beforehand.
struct FloorItem {
    enum Kind { Text, Line, Rect, FillRect, Oval, FillOval, RoundRect, FillRoundRect, Figure, Picture };
    Kind kind = Text;
    QFont font;
    QColor color;
    double pen = 1;
    QPointF at;
    QString text;
    QRectF rect;
    double arcW = 0, arcH = 0;
    QPolygonF polygon;
    QColor fill;
    QImage image;
    QRectF source;
};
using FloorSheet = std::vector<FloorItem>;

QFont floorFont(const platform::GraphicsOp& op)
{
    QFont font(platform::Graphics::mapFamily(op.font));
    font.setPointSizeF(op.size > 0 ? op.size : 12);
    font.setBold(op.bold);
    font.setItalic(op.italic);
    font.setUnderline(op.underline);
    return font;
}

// The lines a wrapped text shows, each with its baseline, as the printed sheet placed them.
void brokenLines(const platform::GraphicsOp& op, const QFont& font, const QPaintDevice* device, FloorSheet& out)
{
    QString text = op.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar& c : text)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    const QFontMetricsF fm(font, device);
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    double top = -fm.leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0.0, op.wrap));
        top = std::ceil(top + fm.leading());
        FloorItem item;
        item.kind = FloorItem::Text;
        item.font = font;
        item.color = op.color;
        item.at = QPointF(op.x, op.y - fm.ascent() + top + line.ascent());
        item.text = text.mid(line.textStart(), line.textLength());
        while (!item.text.isEmpty() && (item.text.back().isSpace() || item.text.back() == QChar::LineSeparator))
            item.text.chop(1);
        if (!item.text.isEmpty())
            out.push_back(item);
        top += line.ascent() + line.descent();
    }
    layout.endLayout();
}

std::vector<FloorSheet> floorSheets(const std::vector<std::vector<platform::GraphicsOp>>& sheets)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(72 / 0.0254));
    device.setDotsPerMeterY(qRound(72 / 0.0254));
    std::vector<FloorSheet> out;
    for (const auto& sheet : sheets) {
        FloorSheet items;
        for (const auto& op : sheet) {
            FloorItem item;
            item.color = op.color;
            item.pen = std::max(op.penWidth, op.penHeight);
            const double pw = item.pen;
            const QRectF inset(op.x + pw / 2, op.y + pw / 2, std::max(0.0, op.w - pw), std::max(0.0, op.h - pw));
            switch (op.kind) {
            case platform::GraphicsOp::Text: {
                const QFont font = floorFont(op);
                if (op.wrap > 0 && !op.condense) {
                    brokenLines(op, font, &device, items);
                    continue;
                }
                item.font = font;
                item.at = QPointF(op.x, op.y);
                item.text = op.text;
                if (op.condense)
                    item.text = QFontMetricsF(font, &device).elidedText(QString(op.text).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')), Qt::ElideRight, op.wrap);
                break;
            }
            case platform::GraphicsOp::Line:
                item.kind = FloorItem::Line;
                item.rect = QRectF(QPointF(op.x, op.y), QPointF(op.w, op.h));
                break;
            case platform::GraphicsOp::Rect: item.kind = FloorItem::Rect; item.rect = inset; break;
            case platform::GraphicsOp::FillRect: item.kind = FloorItem::FillRect; item.rect = QRectF(op.x, op.y, op.w, op.h); break;
            case platform::GraphicsOp::Clear:
                item.kind = FloorItem::FillRect;
                item.color = Qt::white;
                item.rect = QRectF(op.x, op.y, op.w, op.h);
                break;
            case platform::GraphicsOp::Oval: item.kind = FloorItem::Oval; item.rect = QRectF(op.x, op.y, op.w, op.h); break;
            case platform::GraphicsOp::FillOval: item.kind = FloorItem::FillOval; item.rect = QRectF(op.x, op.y, op.w, op.h); break;
            case platform::GraphicsOp::RoundRect:
            case platform::GraphicsOp::FillRoundRect:
                item.kind = op.kind == platform::GraphicsOp::RoundRect ? FloorItem::RoundRect : FloorItem::FillRoundRect;
                item.rect = op.kind == platform::GraphicsOp::RoundRect ? inset : QRectF(op.x, op.y, op.w, op.h);
                item.arcW = op.arcW / 2;
                item.arcH = op.arcH / 2;
                break;
            case platform::GraphicsOp::Figure:
                item.kind = FloorItem::Figure;
                for (const QPointF& p : op.points)
                    item.polygon << p + QPointF(op.x, op.y);
                item.fill = op.fillColor;
                item.fill.setAlphaF(item.fill.alphaF() * std::clamp(op.fillOpacity / 100.0, 0.0, 1.0));
                item.pen = op.borderWidth;
                break;
            case platform::GraphicsOp::Picture:
                item.kind = FloorItem::Picture;
                item.image = op.image;
                item.rect = QRectF(op.x, op.y, op.w, op.h);
                item.source = QRectF(op.sx, op.sy, op.sw, op.sh);
                break;
            }
            items.push_back(item);
        }
        out.push_back(std::move(items));
    }
    return out;
}

// A PDF printer at 72 dots per inch on the whole sheet, as the program's printer is set up
// once and kept.
std::unique_ptr<QPrinter> floorPrinter(const QString& pdf, int width, int height)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setFullPage(true);
    printer->setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
    printer->setResolution(72);
    return printer;
}

// One job on the printer: the sheets drawn and the file written.
__attribute__((noinline)) void floorJob(const std::vector<FloorSheet>& sheets, QPrinter& printer)
{
    QPainter p(&printer);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    bool first = true;
    for (const FloorSheet& sheet : sheets) {
        if (!first)
            printer.newPage();
        first = false;
        for (const FloorItem& item : sheet) {
            QPen pen(item.color);
            pen.setWidthF(item.pen);
            switch (item.kind) {
            case FloorItem::Text:
                p.setFont(item.font);
                p.setPen(item.color);
                p.drawText(item.at, item.text);
                break;
            case FloorItem::Line: p.setPen(pen); p.drawLine(item.rect.topLeft(), item.rect.bottomRight()); break;
            case FloorItem::Rect: p.setPen(pen); p.setBrush(Qt::NoBrush); p.drawRect(item.rect); break;
            case FloorItem::FillRect: p.fillRect(item.rect, item.color); break;
            case FloorItem::Oval: p.setPen(pen); p.setBrush(Qt::NoBrush); p.drawEllipse(item.rect); break;
            case FloorItem::FillOval: p.setPen(Qt::NoPen); p.setBrush(item.color); p.drawEllipse(item.rect); break;
            case FloorItem::RoundRect:
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRoundedRect(item.rect, item.arcW, item.arcH, Qt::AbsoluteSize);
                break;
            case FloorItem::FillRoundRect:
                p.setPen(Qt::NoPen);
                p.setBrush(item.color);
                p.drawRoundedRect(item.rect, item.arcW, item.arcH, Qt::AbsoluteSize);
                break;
            case FloorItem::Figure:
                p.setPen(item.pen > 0 ? pen : QPen(Qt::NoPen));
                p.setBrush(item.fill);
                p.drawPolygon(item.polygon);
                break;
            case FloorItem::Picture: p.drawImage(item.rect, item.image, item.source); break;
            }
        }
    }
}

// The job the loop times, apart from the warm-up (as timedPrint).
__attribute__((noinline)) void timedFloor(const std::vector<FloorSheet>& sheets, QPrinter& printer)
{
    floorJob(sheets, printer);
}

// The floor of BM_PrintCrossword: what its print sent to the printer, drawn by a bare job.
void BM_PrintCrosswordFloor(benchmark::State& state)
{
    setUp(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString pdf = pdfPath(dir, QStringLiteral("floor-%1").arg(state.range(0)));
    printTo(pdf);
    const auto& recorded = platform::PrintJob::recordedSheets();
    const std::vector<FloorSheet> sheets = floorSheets(recorded);
    // The sheet's size as the program's job had it (the print dialog's Letter).
    const auto printer = floorPrinter(pdf, 612, 792);
    floorJob(sheets, *printer); // warm up as the print does
    for (auto _ : state)
        timedFloor(sheets, *printer);
    state.counters["sheets"] = static_cast<double>(sheets.size());
}
BENCHMARK(BM_PrintCrosswordFloor)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the print dialog is asked, and it is answered by the script.
    platform::Dialogs::enableScripting([](const platform::DialogRequest&, const QString&) {});
    MainWindow1::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
