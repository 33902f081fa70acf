#pragma once

#include "platform/biditext.h"
#include "platform/localeinfo.h"
#include "platform/services.h"
#include "tests/support/fakeholidays.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <limits>

// A clock the test sets by hand. Spans of time pass as the system's time moves, unless the
// test sets the time (StepTime).
class FakeClock final : public SystemClock
{
public:
    std::int64_t Now = 0;
    std::int64_t Stepped = 0; // what setting the time moved the system's time by
    std::int64_t UtcMsecsSinceEpoch() const override { return Now; }
    std::int64_t MonotonicMsecs() const override { return Now - Stepped; }
    void StepTime(std::int64_t ms)
    {
        Now += ms;
        Stepped += ms;
    }
    void Set(int y, int m, int d, int h, int n, int s, int ms = 0)
    {
        Now = QDateTime(QDate(y, m, d), QTime(h, n, s, ms), QTimeZone::utc()).toMSecsSinceEpoch();
    }
};

class FakeDaylight final : public DaylightState
{
public:
    bool Daylight = false;
    // From this moment on (milliseconds since 1970 UTC), the opposite of Daylight; for
    // moments shown ahead of now.
    std::int64_t ChangesAt = std::numeric_limits<std::int64_t>::max();
    mutable int Asked = 0;
    bool IsDaylightAt(std::int64_t utcMs) const override
    {
        ++Asked;
        return utcMs >= ChangesAt ? !Daylight : Daylight;
    }
};

// The messages as the user reads them (Shown), and as they were given, with the marks that keep
// names and paths in order (Raw).
class RecordingErrorReport final : public ErrorReport
{
public:
    QStringList Shown, Raw;
    void Show(const QString& message) override
    {
        Raw << message;
        Shown << WithoutIsolates(message);
    }
};

// The system's services faked (clock, daylight saving, locale, errors, and a book of holidays
// that holds none until a test fills it), installed for the lifetime of the object;
// tests/support/fakedesktopbar.h adds the desktop's.
struct FakePlatform
{
    FakeClock Clock;
    FakeDaylight Daylight;
    FixedLocaleInfo Locale;
    RecordingErrorReport Errors;
    FakeHolidayBook Holidays;
    ScopedServices Installed{PlatformServices{&Clock, &Daylight, &Locale, &Errors}};
    ScopedHolidays HolidaysInstalled{Holidays};
};
