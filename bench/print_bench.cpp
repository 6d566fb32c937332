// Time per print into a PDF file, through the whole print run: a crossword (grid, clue lists,
// word list, solution sheet) of 20 words built by the fill and of 200 placed words whose clues
// need several sheets, and the word puzzles printed from a 100-word list with their answer
// keys (word scramble, find-a-word, word match, word definitions). Beside each print its
// floor: a bare printer job that draws the very strings, lines and rectangles the print sent
// to the printer (same fonts, sizes and places), with every line of a wrapped text already
// broken, so it lays out nothing itself.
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

// The puzzle types printed from the second word list, by their worksheet number.
enum PuzzleType { FindAWord = 5, WordMatch = 11, Definitions = 13, WordScramble = 15 };

// A teacher's 100-word list of nature and science words, 3 to 10 letters, each with a clue
// of a school glossary (a few run onto a second line in a clue column).
const char* const kHundred[][2] = {
    {"ACORN", "The nut of an oak tree"},
    {"ALGAE", "Simple plants that grow in water and have no roots"},
    {"AMBER", "Fossil tree resin, often holding trapped insects"},
    {"ANVIL", "The flat top of a tall thunder cloud"},
    {"ARCTIC", "The cold region around the North Pole"},
    {"ATOM", "The smallest part of an element"},
    {"AURORA", "Coloured lights in the night sky near the poles"},
    {"BADGER", "A striped animal that digs a home called a sett"},
    {"BASALT", "Dark rock made from cooled lava"},
    {"BEACON", "A fire or light used as a signal"},
    {"BEETLE", "An insect with hard wing cases"},
    {"BIOME", "A large area with its own climate, plants and animals"},
    {"BOULDER", "A very large rock"},
    {"BREEZE", "A gentle wind"},
    {"CACTUS", "A desert plant that stores water in its stem"},
    {"CANYON", "A deep valley cut by a river"},
    {"CARBON", "The element found in every living thing"},
    {"CAVERN", "A large cave"},
    {"CELL", "The smallest unit of life"},
    {"CLIMATE", "The usual weather of a place over many years"},
    {"COMPASS", "It shows which way is north"},
    {"CORAL", "Tiny sea animals that build reefs"},
    {"CRATER", "A bowl-shaped hole made by an impact or a volcano"},
    {"CRYSTAL", "A solid with flat faces in a regular pattern"},
    {"CURRENT", "A flow of water or of electricity"},
    {"DELTA", "Land formed where a river drops its mud at the sea"},
    {"DESERT", "A place that gets very little rain"},
    {"DEW", "Drops of water that form on grass at night"},
    {"DOLPHIN", "A clever sea mammal that breathes through a blowhole"},
    {"DROUGHT", "A long time without rain"},
    {"DUNE", "A hill of sand piled up by the wind"},
    {"EAGLE", "A large bird of prey with keen eyesight"},
    {"ECHO", "A sound that bounces back"},
    {"ECLIPSE", "When the moon hides the sun, or the earth shades the moon"},
    {"ENERGY", "What is needed to do work or make things move"},
    {"EROSION", "The wearing away of rock and soil by wind and water"},
    {"FERN", "A plant with feathery leaves that grows from spores"},
    {"FOSSIL", "The remains of a living thing kept in rock"},
    {"FROST", "Ice crystals that form on cold surfaces"},
    {"FUNGUS", "A living thing such as a mushroom or a mould"},
    {"GALAXY", "A huge group of stars, gas and dust"},
    {"GEYSER", "A hot spring that shoots water into the air"},
    {"GLACIER", "A slow river of ice"},
    {"GRANITE", "A hard speckled rock used for buildings"},
    {"GRAVITY", "The force that pulls things towards the earth"},
    {"HABITAT", "The natural home of a plant or animal"},
    {"HARBOUR", "A sheltered place where ships can stay"},
    {"HAWK", "A bird of prey smaller than an eagle"},
    {"HERON", "A tall wading bird with long legs"},
    {"HORIZON", "The line where the land or sea seems to meet the sky"},
    {"ICEBERG", "A floating mountain of ice, most of it under water"},
    {"INSECT", "A small animal with six legs and three body parts"},
    {"ISLAND", "Land with water all around it"},
    {"JUNGLE", "A thick tropical forest"},
    {"KELP", "A large brown seaweed"},
    {"LAGOON", "A shallow lake of sea water cut off by a reef or sandbar"},
    {"LARVA", "The young form of an insect, such as a caterpillar"},
    {"LAVA", "Melted rock that flows out of a volcano"},
    {"LICHEN", "A crusty growth on rocks and trees"},
    {"MAGNET", "It pulls iron towards it"},
    {"MAMMAL", "An animal that feeds its young on milk"},
    {"MARSH", "Low wet land with reeds and grasses"},
    {"METEOR", "A streak of light made by a rock burning in the air"},
    {"MINERAL", "A natural solid found in rocks"},
    {"MOLECULE", "Two or more atoms joined together"},
    {"MONSOON", "A wind that brings a season of heavy rain"},
    {"NECTAR", "The sweet liquid that bees collect from flowers"},
    {"NEST", "A home that a bird builds for its eggs"},
    {"NOCTURNAL", "Active at night and asleep by day"},
    {"OASIS", "A place in a desert where water is found"},
    {"OCEAN", "A very large body of salt water"},
    {"ORBIT", "The path of one body around another in space"},
    {"OTTER", "A river animal with webbed feet and thick fur"},
    {"OXYGEN", "The gas we need to breathe"},
    {"PEBBLE", "A small smooth stone"},
    {"PENGUIN", "A bird that swims but cannot fly"},
    {"PLANET", "A large body that travels around a star"},
    {"POLLEN", "The fine yellow dust made by flowers"},
    {"PRAIRIE", "A wide grassy plain"},
    {"PREDATOR", "An animal that hunts other animals for food"},
    {"QUARTZ", "A hard mineral often found as clear crystals"},
    {"RAINBOW", "An arc of colours seen when sunlight shines through rain"},
    {"REEF", "A ridge of rock or coral near the surface of the sea"},
    {"RIVER", "A large stream of water flowing to the sea"},
    {"ROOT", "The part of a plant that grows under the ground"},
    {"SAPLING", "A young tree"},
    {"SEASON", "Spring, summer, autumn or winter"},
    {"SEED", "The part of a plant from which a new plant grows"},
    {"SHADOW", "A dark shape made when something blocks the light"},
    {"SPIDER", "An animal with eight legs that spins webs"},
    {"SPRING", "The season when plants begin to grow again"},
    {"SQUALL", "A sudden strong wind that brings rain or snow"},
    {"STAMEN", "The part of a flower that makes pollen"},
    {"SUMMIT", "The highest point of a mountain"},
    {"THUNDER", "The loud noise that follows lightning"},
    {"TIDE", "The rise and fall of the sea twice a day"},
    {"TORNADO", "A spinning column of air that reaches down from a storm"},
    {"TUNDRA", "A cold treeless plain where the ground stays frozen"},
    {"VOLCANO", "A mountain that can throw out lava, ash and gas"},
    {"WALRUS", "A large sea mammal with long tusks"},
};

// The list as the type's print dialog leaves it: the words in the second list and as the
// input list, upper case, Arial, black and white, framed, with the answer key. The
// find-a-word grid is the largest the type allows, 25 x 20, in all 8 directions, filled
// once here as its dialog's OK does before it prints.
void hundredWords(int type)
{
    MainWindow1::instance().newfw();
    fwcnt = 0;
    for (const auto& e : kHundred) {
        ++fwcnt;
        fwords(fwcnt) = QString::fromLatin1(e[0]);
        fclues(fwcnt) = QString::fromLatin1(e[1]);
        flist(fwcnt) = fwords(fwcnt);
        anagram(fwcnt).clear();
    }
    ftotalwords = fwcnt;
    printOptions();
    worksheet = type;
    Pworksheet = type;
    wordlisttype = 1;
    lettercase = 1;
    flettercase = 1;
    puzzlefont = QStringLiteral("Arial");
    printjumblesolclue = false;
    hints = 1;  // the scramble gives each word's first letter away
    Lines = 2;  // the definitions' ruled lines, as their dialog sets them
    direction = 2;
    MainWindow1::instance().Instruct();
    if (type == FindAWord) {
        fxzone = 25;
        fyzone = 20;
        // The filler letters were drawn when the window was made: they are drawn again from
        // the seed, so that every run prints the same grid.
        platform::random().seed(36);
        MainWindow1::instance().fillletters();
        SetFwords();
    }
}

// The print dialog answered with the PDF file, as the type's print dialog calls the print.
// Each print starts from the same seed, so that the scramble's anagrams and the word match's
// order are those of every other print of the case (and the kept PDF is the same whatever
// the iterations).
void printTo(const QString& pdf)
{
    platform::random().seed(36);
    platform::Dialogs::script(platform::DialogAnswer::print(pdf));
    // The print as a dialog's OK describes the state its controls left.
    MainWindow1::instance().PrintGPage(
        PrintRequest::describe(Globals::worksheet, PrintRequest::PrintOptions::current()));
}

// The print the loop times, apart from the warm-up so that instruction counts can leave
// that out (bench/count-instructions.sh counts inside this function only).
__attribute__((noinline)) void timedPrint(const QString& pdf) { printTo(pdf); }

// The crossword of 20 or 200 words.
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

// The program's print of the case set up, timed after one warm-up print.
void programPrints(benchmark::State& state, const QString& name)
{
    QTemporaryDir dir;
    const QString pdf = pdfPath(dir, name);
    printTo(pdf); // warm up: fonts are loaded and caches reach their working size
    for (auto _ : state)
        timedPrint(pdf);
    state.counters["sheets"] = static_cast<double>(platform::PrintJob::recordedSheets().size());
}

void BM_PrintCrossword(benchmark::State& state)
{
    setUp(static_cast<int>(state.range(0)));
    programPrints(state, QStringLiteral("crossword-%1").arg(state.range(0)));
    state.counters["words"] = static_cast<double>(totalwords);
}
BENCHMARK(BM_PrintCrossword)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

const char* puzzleName(int type)
{
    switch (type) {
    case FindAWord: return "findaword";
    case WordMatch: return "wordmatch";
    case Definitions: return "definitions";
    default: return "wordscramble";
    }
}

void BM_PrintPuzzle(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    hundredWords(type);
    programPrints(state, QString::fromLatin1(puzzleName(type)));
    state.counters["words"] = static_cast<double>(ftotalwords);
}
BENCHMARK(BM_PrintPuzzle)->Arg(WordScramble)->Arg(FindAWord)->Arg(WordMatch)->Arg(Definitions)->Unit(benchmark::kMillisecond);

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
                item.image = op.image();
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

// The floor of the case set up: what its print sent to the printer, drawn by a bare job.
void floorPrints(benchmark::State& state, const QString& name)
{
    QTemporaryDir dir;
    const QString pdf = pdfPath(dir, name);
    printTo(pdf);
    const std::vector<FloorSheet> sheets = floorSheets(platform::PrintJob::recordedSheets());
    // The sheet's size as the program's job had it (the print dialog's Letter).
    const auto printer = floorPrinter(pdf, 612, 792);
    floorJob(sheets, *printer); // warm up as the print does
    for (auto _ : state)
        timedFloor(sheets, *printer);
    state.counters["sheets"] = static_cast<double>(sheets.size());
}

void BM_PrintCrosswordFloor(benchmark::State& state)
{
    setUp(static_cast<int>(state.range(0)));
    floorPrints(state, QStringLiteral("floor-%1").arg(state.range(0)));
}
BENCHMARK(BM_PrintCrosswordFloor)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PrintPuzzleFloor(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    hundredWords(type);
    floorPrints(state, QStringLiteral("floor-%1").arg(QString::fromLatin1(puzzleName(type))));
}
BENCHMARK(BM_PrintPuzzleFloor)->Arg(WordScramble)->Arg(FindAWord)->Arg(WordMatch)->Arg(Definitions)->Unit(benchmark::kMillisecond);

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
