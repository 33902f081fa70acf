// The cost of the work the bar repeats: one tick's caption refresh for 1, 10 and 100 clocks,
// one time text, start-up (creation to the shown bar) with stored clocks, the save at the end,
// the clock editor's place search and the planner's day. Offscreen, on real files.
#include "bar/main.h"
#include "desktop/application.h"
#include "model/datetime.h"
#include "model/meetingplan.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "settings/reglink.h"
#include "settings/storedsettings.h"
#include "tests/support/fakedesktopbar.h"
#include "zones/places.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>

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
    FakeDesktop platform;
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

// Whole ticks as the bar sees them: every caption changes, and the changed buttons repaint.
void RunTicks(benchmark::State& state, FakeClock& clock)
{
    TMainForm form;
    form.Timer1->stop(); // the ticks here are the loop's own
    // Two minutes of ticks first, so that every digit is drawn once at each of its places.
    for (int warm = 0; warm < 120; ++warm) {
        clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
    for (auto _ : state) {
        clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
}

// Labels in Latin (0) or Hebrew (1) script.
void BM_Tick(benchmark::State& state)
{
    FakeDesktop platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    StoreClocks(static_cast<int>(state.range(1)), state.range(0) ? "תל אביב " : "City ");
    RunTicks(state, platform.Clock);
    state.SetComplexityN(state.range(1));
}
BENCHMARK(BM_Tick)->ArgsProduct({{0, 1}, {1, 10, 100}})->ArgNames({"hebrew", "clocks"});

// Ten clocks that follow time zones (1), against ten with fixed offsets (0).
void BM_TickZones(benchmark::State& state)
{
    FakeDesktop platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    StoreClocks(10, "City ", state.range(0) != 0);
    RunTicks(state, platform.Clock);
}
BENCHMARK(BM_TickZones)->Arg(0)->Arg(1)->ArgName("zones");

// The planner's day for ten zone clocks: the day, each clock's hours, the stretches when the
// fewest are outside their working hours (what opening the planner, or another day, computes).
void BM_PlanDay(benchmark::State& state)
{
    FakeDesktop platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    static const char* const zones[] = {
        "America/New_York", "Europe/London",    "Europe/Berlin",       "Asia/Kolkata",
        "Asia/Tokyo",       "Australia/Sydney", "America/Los_Angeles", "America/Sao_Paulo",
        "Africa/Cairo",     "Asia/Kathmandu"};
    std::vector<std::unique_ptr<TTimeButton>> owned;
    std::vector<const TTimeButton*> clocks;
    for (const char* zone : zones) {
        owned.push_back(std::make_unique<TTimeButton>());
        owned.back()->Zone = QString::fromLatin1(zone);
        clocks.push_back(owned.back().get());
    }
    QDate date(2026, 12, 16);
    for (auto _ : state) {
        const PlanDay day = PlanDayOf(*clocks.front(), date);
        for (const TTimeButton* clock : clocks)
            benchmark::DoNotOptimize(ClockHours(*clock, day.StartMs, day.EndMs));
        benchmark::DoNotOptimize(BestSpans(clocks, day.StartMs, day.EndMs));
        date = date.addDays(1); // another day each time, as Next Day does
    }
}
BENCHMARK(BM_PlanDay)->Unit(benchmark::kMillisecond);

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

// Beyond 1000 stored clocks the bar loads the first 1000, says so, and keeps the rest.
void BM_StartUp(benchmark::State& state)
{
    FakeDesktop platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    const int count = static_cast<int>(state.range(0));
    StoreClocks(count);
    for (auto _ : state) {
        auto* form = new TMainForm;
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete form; // saves the clocks: not part of start-up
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

// The save at the end: every clock changed since the last one.
void BM_SaveClocks(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TRegLink store(nullptr);
    store.ProgramName = QStringLiteral("klemora");
    store.CompanyName = QStringLiteral("dorvani software");
    QFile::remove(store.FileName());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ClockRecord> clocks;
        ++round;
        for (int i = 1; i <= count; ++i) {
            ClockRecord& clock = clocks.emplace_back();
            clock.Caption = QStringLiteral("City %1/%2").arg(i).arg(round);
            clock.Offset = static_cast<float>(i % 24 - 11) + 0.5f;
            clock.UseDst = i % 2 == 0;
        }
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

// The place index, read the first time a clock editor searches: in English, and in German
// (the city list read twice, for its names in both).
void BM_PlaceIndex(benchmark::State& state)
{
    const QLocale language = state.range(0) ? QLocale(QLocale::German) : QLocale(QLocale::English);
    qputenv("LANGUAGE", state.range(0) ? "de" : "en");
    for (auto _ : state)
        PlaceIndex index(SystemTimeZones(), 1797429802000, language);
    qunsetenv("LANGUAGE");
}
BENCHMARK(BM_PlaceIndex)->Arg(0)->Arg(1)->ArgName("german")->Unit(benchmark::kMillisecond);

// What opening a clock editor costs the GUI thread for the places: the zones' names, table and
// offsets taken for the index's build, the database read afresh each time (TZDIR named another
// way), then the build started on its own thread. The build is waited for outside the timing.
void BM_PrepareIndex(benchmark::State& state)
{
    PlaceIndexKeeper& keeper = PlaceIndexKeeper::Instance();
    int round = 0;
    for (auto _ : state) {
        qputenv("TZDIR", ++round % 2 ? "/usr/share/zoneinfo" : "/usr/share/zoneinfo/");
        SystemTimeZones().IsKnown(QStringLiteral("UTC")); // notices the other name
        keeper.Prepare(SystemTimeZones(), 1797429802000, QLocale(QLocale::English));
        state.PauseTiming();
        keeper.Wait();
        state.ResumeTiming();
    }
    qunsetenv("TZDIR");
}
BENCHMARK(BM_PrepareIndex)->Unit(benchmark::kMillisecond)->Iterations(6);

// The memory an index holds while the program runs (the resident size it adds, in MB).
void BM_IndexMemory(benchmark::State& state)
{
    const auto residentKb = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').front().toDouble();
        return 0.0;
    };
    double added = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        const double before = residentKb();
        auto index = std::make_unique<PlaceIndex>(SystemTimeZones(), 1797429802000,
                                                  QLocale(QLocale::English));
        ::malloc_trim(0);
        added = (residentKb() - before) / 1024;
        benchmark::DoNotOptimize(index.get());
    }
    state.counters["index_MB"] = added;
}
BENCHMARK(BM_IndexMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// One keystroke's search, for what has been typed so far of "san francisco": 1 to 10 letters.
void BM_FindPlace(benchmark::State& state)
{
    static const PlaceIndex index(SystemTimeZones(), 1797429802000, QLocale(QLocale::English));
    const QString typed = QStringLiteral("san francisco").left(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(index.Find(typed, 100));
}
BENCHMARK(BM_FindPlace)->DenseRange(1, 10)->ArgName("letters")->Unit(benchmark::kMillisecond);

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
