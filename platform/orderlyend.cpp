#include "orderlyend.h"

#include "services.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPipe[2] = {-1, -1};
std::function<void()> EndNow;
std::function<void()> LastChance;

void OnSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here: the event loop does the work.
    [[maybe_unused]] const auto written = ::write(SignalPipe[1], &byte, 1);
}

// When nothing can be shown any more, errors go to standard error.
class StderrReport final : public ErrorReport
{
public:
    void Show(const QString& message) override
    {
        QTextStream(stderr) << "klemora: " << message << ".\n";
    }
};

void AtExit()
{
    if (!LastChance)
        return;
    static StderrReport report;
    Services().Errors = &report;
    auto handler = std::move(LastChance);
    LastChance = nullptr;
    handler();
}

} // namespace

void InstallOrderlyEnd(std::function<void()> endNow, std::function<void()> lastChance)
{
    EndNow = std::move(endNow);
    LastChance = std::move(lastChance);
    if (SignalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) == 0) {
        auto* notifier =
            new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char byte;
            [[maybe_unused]] const auto got = ::read(SignalPipe[0], &byte, 1);
            if (EndNow)
                EndNow();
        });
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
        std::atexit(AtExit);
    }
}

void OrderlyEndDone()
{
    EndNow = nullptr;
    LastChance = nullptr;
}
