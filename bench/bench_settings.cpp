// Saving and loading the stored clocks with 1 to 10000 clocks, on real files. The save is the
// one the bar makes when it ends; the start-up is the bar's, from creation to the shown bar.
#include "application.h"
#include "fakes.h"
#include "main.h"
#include "reglink.h"
#include "storedsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Borrowed from main, which sets it before the benchmarks run and whose local directory object
// removes the files on return; nothing here may delete it.
QTemporaryDir* Config = nullptr;

// Uses the same folder and program names that BM_SaveClocks gives its store, under the directory
// main puts in XDG_CONFIG_HOME.
QString ConfFile()
{
    return Config->path() + QStringLiteral("/dorvani software/klemora.conf");
}

void StoreClocks(int count)
{
    // QFile creates no missing folders, so without this the first open in a fresh temporary
    // directory would fail.
    QDir().mkpath(QFileInfo(ConfFile()).absolutePath());
    QFile file(ConfFile());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray text = "[General]\ncount=" + QByteArray::number(count) + "\ntime_format=0\n";
    // Sections are numbered from 1, and the offsets repeat every 24 clocks: 1 gives -10.5, 11
    // gives 0.5, 23 gives 12.5 and 24 gives -11.5.
    for (int i = 1; i <= count; ++i)
        text += "[button" + QByteArray::number(i) + "]\ncaption=City " + QByteArray::number(i) +
                "\noffset=" + QByteArray::number(i % 24 - 11) + ".5\nusedst=1\n";
    file.write(text);
}

// The round goes into each caption ("City 3/1", then "City 3/2"), so successive saves never carry
// the same captions.
std::vector<StoredClock> Clocks(int count, int round)
{
    std::vector<StoredClock> clocks;
    for (int i = 1; i <= count; ++i)
        clocks.push_back(StoredClock{QStringLiteral("City %1/%2").arg(i).arg(round),
                                     static_cast<float>(i % 24 - 11) + 0.5f,
                                     i % 2 == 0,
                                     {}});
    return clocks;
}

void BM_SaveClocks(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // Each run of this function begins without a file; its later iterations save over what the
    // earlier ones wrote.
    QFile::remove(ConfFile());
    TRegLink store(nullptr);
    store.ProgramName = QStringLiteral("klemora");
    store.CompanyName = QStringLiteral("dorvani software");
    int round = 0;
    for (auto _ : state) {
        // Building up to 10000 records stays outside the measured time.
        state.PauseTiming();
        const std::vector<StoredClock> clocks = Clocks(count, ++round);
        state.ResumeTiming();
        WriteClocks(store, clocks, ClockLoad{});
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_SaveClocks)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_StartUp(benchmark::State& state)
{
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    const int count = static_cast<int>(state.range(0));
    StoreClocks(count);
    for (auto _ : state) {
        auto* form = new TMainForm;
        // Handles the events already queued by the form's creation, so their cost counts as
        // start-up.
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete form; // saves the clocks: not part of start-up
        // Puts back the same input, since the form's save has just written to the file.
        StoreClocks(count);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_StartUp)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    Config = &config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TApplication app(argc, argv);
    app.Title = QStringLiteral("Klemora");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
