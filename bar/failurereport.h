#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <exception>
#include <optional>

class TTimeButton;

// Failures told to the user: a clock that cannot be shown fails on every tick, and a command
// that adds or edits it fails the same way, so each failure is told once, and not again until
// something it depends on changed; a failing tick shows one box at a time.
class FailureReport
{
public:
    // Something a failure may depend on changed (a clock, an option).
    void Changed() { ++FChangeCount; }
    // Tells a failure, unless it was told already and nothing changed since.
    void Report(const std::exception& error);
    // A tick that worked, and one that failed: while a tick's box is open, the next ticks'
    // failures wait.
    void TickWorked() { FReported.reset(); }
    void TickFailed(const std::exception& error);

private:
    struct Failure
    {
        unsigned ChangeCount;
        QString Message;
        bool operator==(const Failure&) const = default;
    };
    unsigned FChangeCount = 0;
    std::optional<Failure> FReported;
    bool FTickBoxOpen = false;
};

// The error a clock's time raised, to tell: a time that cannot be encoded says which clock (its
// number on the bar) and what to do.
std::exception_ptr ExplainedClockFailure(const TTimeButton& entry, int number, std::int64_t shownMs,
                                         const std::exception_ptr& failure);
