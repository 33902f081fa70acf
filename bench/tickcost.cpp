// Runs whole ticks of ten clocks showing seconds (every caption changes, the changed buttons
// repaint), offscreen, for callgrind to count: the instructions a tick costs are those of
// RunTicks divided by the ticks. With "zones", the clocks follow time zones.
//   valgrind --tool=callgrind --toggle-collect='*RunTicks*' build-rel/bench/tickcost 600 [zones]
#include "bar/main.h"
#include "desktop/application.h"
#include "tests/support/fakedesktopbar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <cstring>

class MainFormTest // the bar's test access, used here to drive a tick
{
public:
    static void Tick(TMainForm& form) { form.UpdateCaptions(); }
};

namespace {

void __attribute__((noinline)) RunTicks(TMainForm& form, FakeClock& clock, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 600;
    const bool zones = argc > 2 && std::strcmp(argv[2], "zones") == 0;
    static const char* const zoneNames[] = {
        "America/New_York", "Europe/London",    "Europe/Berlin",       "Asia/Kolkata",
        "Asia/Tokyo",       "Australia/Sydney", "America/Los_Angeles", "America/Sao_Paulo",
        "Africa/Cairo",     "Asia/Kathmandu"};
    const QString path = config.path() + QStringLiteral("/dorvani software/klemora.conf");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray text = "[General]\ncount=10\ntime_format=0\n";
    for (int i = 1; i <= 10; ++i)
        text += "[button" + QByteArray::number(i) + "]\ncaption=City " + QByteArray::number(i) +
                "\noffset=" + QByteArray::number(i - 5) + "\n" +
                (zones ? "zone=" + QByteArray(zoneNames[i % 10]) + "\n" : QByteArray());
    file.write(text);
    file.close();
    TApplication app(argc, argv);
    FakeDesktop platform;
    platform.Clock.Set(2026, 12, 16, 14, 3, 22);
    TMainForm form;
    form.Timer1->stop(); // the ticks here are the loop's own
    // Two minutes first, so that every digit is drawn once at each of its places.
    for (int warm = 0; warm < 120; ++warm) {
        platform.Clock.Now += 1000;
        MainFormTest::Tick(form);
        QCoreApplication::processEvents();
    }
    RunTicks(form, platform.Clock, ticks);
    return 0;
}
