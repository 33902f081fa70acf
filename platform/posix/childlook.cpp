#include "platform/posix/childlook.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

std::optional<int> LookInChild(const std::function<int()>& look, int waitMs,
                               const std::atomic<bool>* stop)
{
    return WaitForLook(StartLookInChild(look), waitMs, stop);
}

int StartLookInChild(const std::function<int()>& look)
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Killed with its parent, whatever ends that: a look stuck in the child (a lock another
        // thread of the parent held at the fork) is never left behind.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        // The look answers by its status alone: what libraries print there is not the user's.
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            if (quiet > STDERR_FILENO)
                ::close(quiet);
        }
        // Nor does it hold the parent's connections: the display would see the bar alive.
        ::close_range(STDERR_FILENO + 1, ~0U, 0);
        ::_exit(look()); // nothing of the parent's is flushed or destroyed twice
    }
    return child;
}

std::optional<int> WaitForLook(int child, int waitMs, const std::atomic<bool>* stop)
{
    if (child <= 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        if (ended < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline ||
            (stop && stop->load(std::memory_order_relaxed))) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
