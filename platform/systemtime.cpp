#include "services.h"

#include <chrono>
#include <ctime>

namespace {

class RealClock final : public SystemClock
{
public:
    std::int64_t UtcMsecsSinceEpoch() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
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
    std::tm local{};
    return localtime_r(&moment, &local) && local.tm_isdst > 0;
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
