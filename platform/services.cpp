/*
 * Keeps one table of service pointers for the whole process, built on first use, which
 * ScopedServices overwrites in part.
 */
#include "platform/services.h"

PlatformServices& Services()
{
    static PlatformServices services{&RealSystemClock(), &RealDaylightState(), &SystemLocaleInfo(),
                                     &StandardErrorReport()};
    return services;
}

ScopedServices::ScopedServices(const PlatformServices& replacement) : FSaved(Services())
{
    PlatformServices& s = Services();
    if (replacement.Clock)
        s.Clock = replacement.Clock;
    if (replacement.Daylight)
        s.Daylight = replacement.Daylight;
    if (replacement.Locale)
        s.Locale = replacement.Locale;
    if (replacement.Errors)
        s.Errors = replacement.Errors;
    if (replacement.DesktopBar)
        s.DesktopBar = replacement.DesktopBar;
}

ScopedServices::~ScopedServices()
{
    // The whole table is put back, so nested replacements must end in reverse order.
    Services() = FSaved;
}
