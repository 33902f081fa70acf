#include "orderlyend.h"

#include "services.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPipe[2] = {-1, -1};
bool Requested = false;
std::function<void()> EndNow;
std::function<void()> LastChance;

void OnSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here: the event loop does the work.
    [[maybe_unused]] const auto written = ::write(SignalPipe[1], &byte, 1);
}

void AtExit()
{
    if (!LastChance)
        return;
    Services().Errors = &StandardErrorReport();
    auto handler = std::move(LastChance);
    LastChance = nullptr;
    handler();
}

} // namespace

void InstallOrderlyEnd(std::function<void()> endNow)
{
    EndNow = std::move(endNow);
    if (SignalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) == 0) {
        auto* notifier =
            new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char byte;
            [[maybe_unused]] const auto got = ::read(SignalPipe[0], &byte, 1);
            Requested = true;
            if (EndNow)
                EndNow();
        });
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signal, &action, nullptr);
    }
}

void SetLastChance(std::function<void()> lastChance)
{
    LastChance = std::move(lastChance);
    // Exit handlers and the destructors of static objects run in the reverse order of their
    // registration: registered now, this one runs before those of everything made so far.
    std::atexit(AtExit);
}

bool EndRequested()
{
    return Requested;
}

void OrderlyEndDone()
{
    EndNow = nullptr;
    LastChance = nullptr;
}
