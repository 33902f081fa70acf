/*
 * Keeps the moment shown as a distance from now, so that it ticks on with the clock. Wheel turns
 * and chosen instants end in SetShift, which rounds, limits and announces it; that call, the
 * pointer leaving and the last Release restart the quiet time ReturnDue measures.
 */
#include "model/shownmoment.h"

#include "platform/services.h"

#include <algorithm>
#include <utility>

std::int64_t ShownMoment::CurrentMinute()
{
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    // The second remainder makes this round down before 1970 too: -1 ms gives -60000, not 0.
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
    const std::int64_t shift = std::clamp(minutes * MinuteMs, -MostShiftMs, MostShiftMs);
    Touched();
    if (shift == 0)
        FTurnRest = 0;
    if (std::exchange(FShiftMs, shift) != shift)
        emit Changed();
}

void ShownMoment::Turn(int angle)
{
    FTurnRest += angle;
    // Division drops towards zero, so the rest keeps its sign: -100, then -40, is one notch down
    // with -20 left.
    const int notches = FTurnRest / 120;
    FTurnRest -= notches * 120;
    if (notches == 0)
        return;
    const std::int64_t turned = FShiftMs + notches * StepMs;
    // From 30 days ahead, a notch up stays there and a notch down goes back 15 minutes.
    SetShift(notches > 0 ? std::min(turned, std::max(FShiftMs, MostTurnMs))
                         : std::max(turned, std::min(FShiftMs, -MostTurnMs)));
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

void ShownMoment::Hold()
{
    ++FHolders;
}

void ShownMoment::Release()
{
    // A Release without a Hold is ignored, so the count stays at zero or above.
    if (FHolders > 0 && --FHolders == 0)
        Touched();
}

bool ShownMoment::ReturnDue() const
{
    return FShiftMs != 0 && !FPointerOver && FHolders == 0 &&
           Services().Clock->MonotonicMsecs() - FQuietSinceMs >= ReturnAfterMs;
}

void ShownMoment::Touched()
{
    FQuietSinceMs = Services().Clock->MonotonicMsecs();
}
