#include "platform/orderlyend.h"

#include "platform/services.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// A signal handler wakes the event loop through this pair of connected sockets: it writes a
// byte into one end, the loop reads the other.
int SignalSockets[2] = {-1, -1};
bool Requested = false;
std::function<void()> EndNow;
std::function<void()> LastChance;

void OnSignal(int)
{
    // Only async-signal-safe calls here: the event loop does the work. Nobody reads while the
    // program starts or saves; once the socket is full, later signals add nothing (and must not
    // wait), since one byte already asks for the end.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(SignalSockets[1], &byte, 1);
    errno = saved;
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
    if (SignalSockets[0] < 0 &&
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, SignalSockets) == 0) {
        auto* notifier = new QSocketNotifier(SignalSockets[0], QSocketNotifier::Read,
                                             QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            // All the signals that came meanwhile ask for the same thing.
            char bytes[256];
            for (;;) {
                const auto got = ::read(SignalSockets[0], bytes, sizeof bytes);
                if (got <= 0 && !(got < 0 && errno == EINTR))
                    break;
            }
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

void EndForLostDisplay()
{
    static bool ending = false;
    if (!std::exchange(ending, true))
        AtExit();
    std::fflush(stderr);
    std::_Exit(0);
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
