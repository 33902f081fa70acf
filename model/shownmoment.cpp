#include "shownmoment.h"

#include "services.h"

#include <algorithm>

std::int64_t ShownMoment::CurrentMinute()
{
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    return now - ((now % MinuteMs) + MinuteMs) % MinuteMs;
}

std::int64_t ShownMoment::At() const
{
    return Services().Clock->UtcMsecsSinceEpoch() + FShiftMs;
}

void ShownMoment::SetShift(std::int64_t shiftMs)
{
    const std::int64_t minutes = shiftMs >= 0 ? (shiftMs + MinuteMs / 2) / MinuteMs
                                              : -((-shiftMs + MinuteMs / 2) / MinuteMs);
    FShiftMs = std::clamp(minutes * MinuteMs, -MostShiftMs, MostShiftMs);
    Touched();
}

bool ShownMoment::Show(std::int64_t utcMs)
{
    if (utcMs < Earliest() || utcMs > Latest())
        return false;
    SetShift(utcMs - CurrentMinute());
    return true;
}

std::int64_t ShownMoment::Earliest() const
{
    return CurrentMinute() - MostShiftMs;
}

std::int64_t ShownMoment::Latest() const
{
    return CurrentMinute() + MostShiftMs + (MinuteMs - 1);
}

void ShownMoment::PointerOver(bool over)
{
    FPointerOver = over;
    if (!over)
        Touched();
}

bool ShownMoment::ReturnDue() const
{
    return FShiftMs != 0 && !FPointerOver &&
           Services().Clock->MonotonicMsecs() - FQuietSinceMs >= ReturnAfterMs;
}

void ShownMoment::Touched()
{
    FQuietSinceMs = Services().Clock->MonotonicMsecs();
}
