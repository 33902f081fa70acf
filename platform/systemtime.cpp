#include "platform/services.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <utility>

namespace {

class RealClock final : public SystemClock
{
public:
    std::int64_t UtcMsecsSinceEpoch() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
    std::int64_t MonotonicMsecs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

class RealDaylight final : public DaylightState
{
public:
    bool IsDaylightAt(std::int64_t utcMs) const override
    {
        return ::IsDaylightAt(static_cast<std::time_t>(utcMs / 1000));
    }
};

} // namespace

bool IsDaylightAt(std::time_t moment)
{
    // tzset() re-reads TZ (POSIX rule strings included) and the zone file on every call.
    tzset();
    const auto at = [](std::time_t t) -> std::optional<std::pair<long, bool>> {
        std::tm local{};
        if (!localtime_r(&t, &local))
            return std::nullopt;
        return std::pair<long, bool>{local.tm_gmtoff, local.tm_isdst > 0};
    };
    const auto now = at(moment);
    if (!now)
        return false;
    // Summer time is the offset ahead of the standard one, whatever the zone flags: Europe/Dublin
    // flags its winter (negative summer time). The other kind of time is looked for in the
    // months either side.
    for (int month = 1; month <= 6; ++month) {
        for (const int side : {-1, 1}) {
            const auto other = at(moment + side * month * std::time_t(30 * 86400));
            if (other && other->second != now->second)
                return now->second ? now->first > other->first : other->first < now->first;
        }
    }
    return now->second; // the same all year: as flagged
}

SystemClock& RealSystemClock()
{
    static RealClock clock;
    return clock;
}

DaylightState& RealDaylightState()
{
    static RealDaylight daylight;
    return daylight;
}
