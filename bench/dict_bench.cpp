// Loading the English dictionary and searching it with the patterns the window offers.
#include "dictdata/adictionary.h"
#include "dictdata/dictlanguages.h"
#include "model/globals.h"
#include "platform/errors.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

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
BENCHMARK_CAPTURE(BM_Search, short_end, "{1,4}P")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Search, ly_ending, "..LY{1,}")->Unit(benchmark::kMillisecond);

// ---- the same searches beside grep ----

const char* const kPatterns[] = {".*", "{4}", "A{3}", "C.T", "ST{2,}..{1,4}", "{1,4}P", "..LY{1,}"};

// The translated expression as an extended regular expression over a list of letters-only
// words, one a line: a letter class for "\pL", and the end of the line for the ending rule.
QByteArray AsExtended(const QString& pattern)
{
    QString e = DictPattern::Translate(pattern);
    e.replace(QStringLiteral("(?=$|\\PL)\\b"), QStringLiteral("$"));
    e.replace(QStringLiteral("\\pL"), QStringLiteral("[[:alpha:]]"));
    return e.toUtf8();
}

long ResidentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

template <typename F>
double BestMs(int runs, F f)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Prints load time, resident bytes per entry, and each search beside `grep -cE` (C locale)
// with the same expression on the same words, started from here in the same run.
void GrepTable()
{
    if (!QFileInfo::exists(EnglishPath())) {
        std::printf("the English dictionary is not built\n");
        return;
    }
    Globals::myDictionary.reset();
    const long before = ResidentBytes();
    QElapsedTimer t;
    t.start();
    LoadEnglish();
    const double loadMs = t.nsecsElapsed() / 1e6;
    // The lines read from the database are the loader's, not the store's.
    Globals::tempwc.redim(-1);
    const long grown = ResidentBytes() - before;
    ADictionary& d = *Globals::myDictionary;
    const int n = d.Count();
    std::printf("open + load: %.1f ms, %d entries, %.0f bytes per entry resident\n", loadMs, n,
                n > 0 ? static_cast<double>(grown) / n : 0.0);
    // The definitions of a largest hand-over (199 words), spread over the table: each is read
    // from the database as it is asked for.
    if (n > 0) {
        long long chars = 0;
        QElapsedTimer clock;
        clock.start();
        for (int k = 0; k < 199; ++k)
            chars += d.GetDefinition(d.KeyAt(static_cast<int>(static_cast<long long>(k) * n / 199))).size();
        std::printf("199 definitions: %.2f ms (%lld characters)\n", clock.nsecsElapsed() / 1e6, chars);
    }

    QTemporaryFile words;
    if (!words.open())
        return;
    for (int i = 0; i < n; ++i) {
        words.write(d.KeyAt(i).toUtf8());
        words.write("\n");
    }
    words.flush();
    std::printf("%-16s %8s %8s %10s %10s %7s\n", "pattern", "found", "grep", "search ms", "grep ms", "ratio");
    for (const char* pattern : kPatterns) {
        platform::GrowArray<QString> results;
        const QString p = QString::fromUtf8(pattern);
        const double ours = BestMs(7, [&] { d.FindInDictionary(p, results); });
        QByteArray counted;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        const double grep = BestMs(7, [&] {
            QProcess g;
            g.setProcessEnvironment(env);
            g.start(QStringLiteral("grep"), {QStringLiteral("-cE"), QString::fromUtf8(AsExtended(p)), words.fileName()});
            g.waitForFinished();
            counted = g.readAllStandardOutput().trimmed();
        });
        std::printf("%-16s %8lld %8s %10.2f %10.2f %7.2f\n", pattern, results.count(), counted.constData(), ours, grep,
                    ours / grep);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Globals::PrintLanguage = QStringLiteral("Default");
    // First, in a fresh process, so that the resident figure is the load's own.
    GrepTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
