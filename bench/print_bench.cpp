// Time per print of a crossword into a PDF file, through the whole print run (grid, clue
// lists, word list, solution sheet): a 20-word puzzle built by the fill, and 200 placed words
// whose clues need several sheets.
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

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

void BM_PrintCrossword(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    if (n == 20)
        twentyWords();
    else
        twoHundredClues();
    printOptions();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("puzzle.pdf"));
    printTo(pdf); // warm up: fonts are loaded and caches reach their working size
    for (auto _ : state)
        timedPrint(pdf);
    state.counters["words"] = static_cast<double>(totalwords);
}
BENCHMARK(BM_PrintCrossword)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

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
