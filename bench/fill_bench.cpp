// Time per fill of the crossword (20 to 200 words on the empty 25 x 20 grid), of a
// find-a-word grid and of a clueless grid, with the event-loop turns of a real run in place.
#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "model/fillview.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include <cstdint>
#include <vector>

namespace {

using namespace Globals;

// A fixed list of upper-case words of 3 to 12 letters with roughly English letter
// frequencies, so that words cross about as often as real ones do.
std::vector<QString> fixtureWords(int count)
{
    static const char kLetters[] = "EEEEEEEEEEEETTTTTTTTTAAAAAAAAOOOOOOOIIIIIIINNNNNNNSSSSSSHHHHHHRRRRRRDDDDLLLLUUUCCCMMMWWFFGGYYPPBVKJXQZ";
    const int pool = static_cast<int>(sizeof(kLetters) - 1);
    std::uint64_t s = 0x2545F4914F6CDD1DULL;
    auto next = [&s] {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    };
    std::vector<QString> out;
    for (int i = 0; i < count; ++i) {
        const int len = 3 + static_cast<int>(next() % 10);
        QString w;
        for (int k = 0; k < len; ++k)
            w += QChar::fromLatin1(kLetters[next() % pool]);
        out.push_back(w);
    }
    return out;
}

long heapInUse() { return static_cast<long>(mallinfo2().uordblks); }

void resetCrossword()
{
    MainWindow1::instance().newfw();
    startpos = 1;
}

void BM_BuildCrossword(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    resetCrossword();
    const std::vector<QString> ws = fixtureWords(n);
    wcnt = n;
    for (int i = 1; i <= n; ++i) {
        words(i) = ws[i - 1];
        clues(i) = QStringLiteral("clue %1").arg(i);
    }
    resetwords2(); // warm up: lists, captions and strings reach their working size
    const long heapBefore = heapInUse();
    for (auto _ : state)
        resetwords2();
    state.counters["placed"] = static_cast<double>(totalwords);
    state.counters["unused"] = static_cast<double>(ucnt);
    state.counters["heap_growth_bytes"] = static_cast<double>(heapInUse() - heapBefore);
}
BENCHMARK(BM_BuildCrossword)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same fills with no view told: the fill's own cost, without the window's refresh.
void BM_BuildCrosswordModel(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    resetCrossword();
    const std::vector<QString> ws = fixtureWords(n);
    wcnt = n;
    for (int i = 1; i <= n; ++i) {
        words(i) = ws[i - 1];
        clues(i) = QStringLiteral("clue %1").arg(i);
    }
    FillView* window = setFillView(nullptr);
    resetwords2();
    for (auto _ : state)
        resetwords2();
    setFillView(window);
    state.counters["placed"] = static_cast<double>(totalwords);
}
BENCHMARK(BM_BuildCrosswordModel)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_Regenerate(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    resetCrossword();
    const std::vector<QString> ws = fixtureWords(n);
    wcnt = n;
    for (int i = 1; i <= n; ++i)
        words(i) = ws[i - 1];
    resetwords();
    for (auto _ : state)
        resetwords();
    state.counters["placed"] = static_cast<double>(totalwords);
}
BENCHMARK(BM_Regenerate)->Arg(200)->Unit(benchmark::kMicrosecond);

void setSecondWords(int n)
{
    const std::vector<QString> ws = fixtureWords(n);
    fwcnt = n;
    for (int i = 1; i <= n; ++i) {
        fwords(i) = ws[i - 1];
        fclues(i) = QString();
    }
}

// A find-a-word fill of n words on a square grid in all 8 directions.
void BM_FindAWord(benchmark::State& state)
{
    resetCrossword();
    setSecondWords(static_cast<int>(state.range(0)));
    fxzone = state.range(1);
    fyzone = state.range(1);
    direction = 2;
    worksheet = 5;
    platform::random().seed(7);
    SetFwords();
    const long heapBefore = heapInUse();
    for (auto _ : state)
        SetFwords();
    state.counters["placed"] = static_cast<double>(ftotalwords);
    state.counters["heap_growth_bytes"] = static_cast<double>(heapInUse() - heapBefore);
}
BENCHMARK(BM_FindAWord)->Args({20, 15})->Args({10, 10})->Args({30, 15})->Args({30, 20})->Unit(benchmark::kMicrosecond);

void BM_Clueless(benchmark::State& state)
{
    resetCrossword();
    setSecondWords(static_cast<int>(state.range(0)));
    oldxzone = 25;
    oldyzone = 20;
    platform::random().seed(7);
    Integer placed = 0;
    for (auto _ : state) {
        xzone = yzone = fxzone = fyzone = 15;
        SetCWords();
        placed = ftotalwords;
    }
    state.counters["placed"] = static_cast<double>(placed);
}
BENCHMARK(BM_Clueless)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A fill on an empty grid asks nothing; should it ever ask, it must not block a run.
    platform::Dialogs::enableScripting([](const platform::DialogRequest&, const QString&) {});
    MainWindow1::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
