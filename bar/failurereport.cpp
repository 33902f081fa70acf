#include "bar/failurereport.h"

#include "desktop/application.h"
#include "model/datetime.h"
#include "model/timebutton.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "settings/numbertext.h"

#include <QScopeGuard>

void FailureReport::Report(const std::exception& error)
{
    const Failure failure{FChangeCount, ErrorMessage(error)};
    if (FReported == failure)
        return; // told already, and nothing it depends on has changed since
    FReported = failure;
    ShowException(error);
}

void FailureReport::TickFailed(const std::exception& error)
{
    // Every tick would fail again: one box at a time, so the clock's menu stays reachable.
    if (FTickBoxOpen)
        return;
    FTickBoxOpen = true;
    const auto closed = qScopeGuard([this] { FTickBoxOpen = false; });
    Report(error);
}

std::exception_ptr ExplainedClockFailure(const TTimeButton& entry, int number, std::int64_t shownMs,
                                         const std::exception_ptr& failure)
{
    // The error's own words first; then, plainly, which clock and what to do.
    try {
        std::rethrow_exception(failure);
    } catch (const EConvertError& error) {
        try {
            DateTimeFromUnixMsecs(shownMs);
        } catch (const EConvertError&) {
            return std::make_exception_ptr(EConvertError(
                QCoreApplication::translate(
                    "TMainForm", "%1: the moment to show falls outside the years 1 to 9999. Set "
                                 "this computer's clock right")
                    .arg(error.Message())));
        }
        return std::make_exception_ptr(EConvertError(
            QCoreApplication::translate(
                "TMainForm", "%1: clock %2 (\"%3\") is %4 hours from UTC, more than a time of day "
                             "can hold. Edit the clock and give an offset between −24 and 24 "
                             "hours")
                .arg(error.Message(), QString::number(number), QuotedInMessage(entry.Caption),
                     LeftToRight(FloatToStr(AdjustedOffset(entry, shownMs))))));
    } catch (...) {
        return std::current_exception();
    }
}
