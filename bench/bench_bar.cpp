// The cost of the work the bar repeats: one tick's caption refresh for 1, 10 and 100 clocks,
// one time text, and start-up (creation to the shown bar) with stored clocks. Offscreen.
#include "application.h"
#include "datetime.h"
#include "fakes.h"
#include "main.h"
#include "timetext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

class MainFormTest // the bar's test access, used here to drive a tick
{
public:
    static void Tick(TMainForm& form) { form.UpdateCaptions(); }
};

namespace {

QTemporaryDir* Config = nullptr;

void StoreClocks(int count, const QByteArray& label = "City ", bool zones = false)
{
    static const char* const zoneNames[] = {
        "America/New_York", "Europe/London",    "Europe/Berlin",       "Asia/Kolkata",
        "Asia/Tokyo",       "Australia/Sydney", "America/Los_Angeles", "America/Sao_Paulo",
        "Africa/Cairo",     "Asia/Kathmandu"};
    const QString path = Config->path() + QStringLiteral("/dorvani software/klemora.conf");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray text = "[General]\ncount=" + QByteArray::number(count) + "\ntime_format=0\n";
    for (int i = 1; i <= count; ++i)
        text += "[button" + QByteArray::number(i) + "]\ncaption=" + label + QByteArray::number(i) +
                "\noffset=" + QByteArray::number(i % 24 - 11) + ".5\nusedst=1\n" +
                (zones ? "zone=" + QByteArray(zoneNames[i % 10]) + "\n" : QByteArray());
    file.write(text);
}

void BM_UpdateCaptions(benchmark::State& state)
{
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    StoreClocks(static_cast<int>(state.range(0)));
    TMainForm form;
    for (auto _ : state) {
        platform.Clock.Now += 1000; // every caption changes, as with seconds shown
        MainFormTest::Tick(form);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpdateCaptions)->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

// A whole tick as the bar sees it: every caption changes, and the changed buttons repaint.
// Labels in Latin (0) or Hebrew (1) script.
void BM_Tick(benchmark::State& state)
{
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    StoreClocks(static_cast<int>(state.range(1)), state.range(0) ? "תל אביב " : "City ");
    TMainForm form;
    form.Timer1->stop(); // the ticks here are the loop's own
    // Two minutes of ticks first, so that every digit is drawn once at each of its places.
    for (int warm = 0; warm < 120; ++warm) {
        platform.Clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        platform.Clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
    state.SetComplexityN(state.range(1));
}
BENCHMARK(BM_Tick)->ArgsProduct({{0, 1}, {1, 10, 100}})->ArgNames({"hebrew", "clocks"});

// The same with ten clocks that follow time zones, against ten with fixed offsets.
void BM_TickZones(benchmark::State& state)
{
    FakePlatform platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    StoreClocks(10, "City ", state.range(0) != 0);
    TMainForm form;
    form.Timer1->stop();
    for (int warm = 0; warm < 120; ++warm) {
        platform.Clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        platform.Clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TickZones)->Arg(0)->Arg(1)->ArgName("zones");

void BM_FormatTime(benchmark::State& state)
{
    const LocaleSettings locale;
    const QString pattern = DisplayPattern(2, true);
    double t = EncodeDate(2026, 12, 16) + EncodeTime(14, 3, 22, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDateTime(pattern, t, locale));
        t += 1.0 / 86400;
    }
}
BENCHMARK(BM_FormatTime);

void BM_StartUp(benchmark::State& state)
{
    StoreClocks(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* form = new TMainForm;
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete form; // saves the clocks: not part of start-up
        StoreClocks(static_cast<int>(state.range(0)));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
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
