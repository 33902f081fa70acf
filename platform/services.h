#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <ctime>

class DesktopBarService;

// The system clock as UTC, in milliseconds since 1970-01-01; and a clock for spans of time,
// in milliseconds from an unknown start, that setting the system's time does not move.
class SystemClock
{
public:
    virtual ~SystemClock() = default;
    virtual std::int64_t UtcMsecsSinceEpoch() const = 0;
    virtual std::int64_t MonotonicMsecs() const = 0;
};

// Whether the local time zone observes daylight saving time at a moment (milliseconds since
// 1970-01-01 UTC): now, or a time the bar shows ahead of or behind now; false when unknown.
class DaylightState
{
public:
    virtual ~DaylightState() = default;
    virtual bool IsDaylightAt(std::int64_t utcMs) const = 0;
};

// The locale values the program uses. Formats are in the program's own pattern language
// (see model/timetext.h), not in Qt's.
struct LocaleSettings
{
    std::array<QString, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<QString, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<QString, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<QString, 12> LongMonthNames{"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    QChar TimeSeparator = u':';
    QChar DateSeparator = u'/';
    QChar DecimalSeparator = u'.';
    QString ShortDateFormat = QStringLiteral("m/d/yyyy");
    QString LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
    QString LongTimeFormat = QStringLiteral("h:nn:ss ampm");
    QString ShortTimeFormat = QStringLiteral("h:nn ampm");
    QString TimeAMString = QStringLiteral("AM");
    QString TimePMString = QStringLiteral("PM");
    // Hours and minutes as the locale writes them in either clock, whatever its own: times told
    // outside the captions (tooltips, the planner, messages) follow the bar's clock. Empty in
    // the system's settings until wanted: see ClockTimePattern.
    QString Time24Format = QStringLiteral("h:nn");
    QString Time12Format = QStringLiteral("h:nn ampm");
};

class LocaleInfo
{
public:
    virtual ~LocaleInfo() = default;
    virtual const LocaleSettings& Settings() const = 0;
};

// The standard error report: shows the message, followed by a full stop, to the user.
class ErrorReport
{
public:
    virtual ~ErrorReport() = default;
    virtual void Show(const QString& message) = 0;
};

// Everything the program asks of the system, in one place so that tests can replace any of it.
struct PlatformServices
{
    SystemClock* Clock = nullptr;
    DaylightState* Daylight = nullptr;
    LocaleInfo* Locale = nullptr;
    ErrorReport* Errors = nullptr;
    DesktopBarService* DesktopBar = nullptr; // null: one that only places the window
};

// The services in force. Starts with the real clock, daylight state and locale, and errors on
// standard error; a desktop program installs its message box and its desktop bar (desktop/).
PlatformServices& Services();

// Replaces some services for the lifetime of the object; null members keep the current ones.
class ScopedServices
{
public:
    explicit ScopedServices(const PlatformServices& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    PlatformServices FSaved;
};

// Real implementations, exposed for the few places that need them directly.
SystemClock& RealSystemClock();
DaylightState& RealDaylightState();
LocaleInfo& SystemLocaleInfo();
// "klemora: <message>." on standard error: where no desktop is, or nobody may be there to
// answer a box.
ErrorReport& StandardErrorReport();

// Whether the local zone is ahead of its standard time at a moment (summer time, told by its
// offsets, not its flag), TZ honoured; false when unknown.
bool IsDaylightAt(std::time_t moment);
