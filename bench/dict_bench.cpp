// Loading the English dictionary and searching it with the patterns the window offers.
#include "dictionary/adictionary.h"
#include "dictionary/dictlanguages.h"
#include "model/globals.h"
#include "platform/errors.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>

namespace {

QString EnglishPath() { return DictLanguages::resourcePath(QStringLiteral("Dictionary_English_Crypto.sqlite")); }

bool LoadEnglish()
{
    DictLanguages::SQLRead(EnglishPath());
    Globals::myDictionary = std::make_shared<ADictionary>(EnglishPath());
    return Globals::myDictionary->Count() > 0;
}

void BM_LoadEnglish(benchmark::State& state)
{
    if (!QFileInfo::exists(EnglishPath())) {
        state.SkipWithError("the English dictionary is not built");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadEnglish());
    state.counters["entries"] = static_cast<double>(Globals::myDictionary->Count());
}
BENCHMARK(BM_LoadEnglish)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Search(benchmark::State& state, const char* pattern)
{
    if (!QFileInfo::exists(EnglishPath())) {
        state.SkipWithError("the English dictionary is not built");
        return;
    }
    if (!Globals::myDictionary || Globals::myDictionary->Count() == 0)
        LoadEnglish();
    platform::GrowArray<QString> results;
    for (auto _ : state)
        benchmark::DoNotOptimize(Globals::myDictionary->FindInDictionary(QString::fromUtf8(pattern), results));
    state.counters["matches"] = static_cast<double>(results.count());
}
BENCHMARK_CAPTURE(BM_Search, all, ".*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, four, "{4}")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, a_three, "A{3}")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, c_dot_t, "C.T")->Unit(benchmark::kMillisecond);
// "?" is not a pattern character: the search refuses it before testing any word.
void BM_RefusedPattern(benchmark::State& state)
{
    if (!Globals::myDictionary || Globals::myDictionary->Count() == 0) {
        if (!QFileInfo::exists(EnglishPath())) {
            state.SkipWithError("the English dictionary is not built");
            return;
        }
        LoadEnglish();
    }
    platform::GrowArray<QString> results;
    long long refused = 0;
    for (auto _ : state) {
        try {
            Globals::myDictionary->FindInDictionary(QStringLiteral("C?T"), results);
        } catch (const platform::RegExException&) {
            ++refused;
        }
    }
    state.counters["refused"] = static_cast<double>(refused);
}
BENCHMARK(BM_RefusedPattern)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, long_pattern, "ST{2,}..{1,4}")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Globals::PrintLanguage = QStringLiteral("Default");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
