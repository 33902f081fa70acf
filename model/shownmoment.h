#pragma once

#include <QObject>
#include <cstdint>

// The moment the bar shows: now, or as far ahead of now or behind it as the user turned it (the
// wheel, a week at most either way) or chose it (Show Time At, the calendar, the planner, a
// year and a day at most). The shift is whole minutes from
// the current minute, so that each clock reads the minute asked for and keeps ticking from
// there. Left alone a minute (the pointer away from the bar, no window holding it), the bar
// comes back to now; the minute is counted on a clock that no setting of the system's time
// moves. Times are milliseconds since 1970-01-01 UTC, read from the clock services.
//
// Everything that moves the bar in time goes through here, and whoever shows the moment
// (the bar's captions, the menu button, the planner's column) listens to Changed.
class ShownMoment : public QObject
{
    Q_OBJECT
public:
    static constexpr std::int64_t MinuteMs = 60000;
    static constexpr std::int64_t StepMs = 15 * MinuteMs; // a notch of the wheel
    static constexpr std::int64_t DayMs = 24 * 60 * MinuteMs;
    static constexpr std::int64_t MostShiftMs = 366 * DayMs; // either way
    static constexpr std::int64_t MostTurnMs = 7 * DayMs;    // by the wheel
    static constexpr std::int64_t ReturnAfterMs = MinuteMs;  // left alone this long

    // How far the bar shows from now; 0: now.
    std::int64_t ShiftMs() const { return FShiftMs; }
    bool IsNow() const { return FShiftMs == 0; }
    // The instant the bar shows.
    std::int64_t At() const;

    // Shifts the bar this far from now, in whole minutes (rounded to the nearest), within
    // MostShiftMs either way.
    void SetShift(std::int64_t shiftMs);
    // Shows an instant; false (and nothing changes) when it lies beyond MostShiftMs from the
    // current minute.
    bool Show(std::int64_t utcMs);
    // Shows an instant, or the nearest one the bar can show.
    void ShowNearest(std::int64_t utcMs) { SetShift(utcMs - CurrentMinute()); }
    // The earliest and latest instants the bar can show.
    std::int64_t Earliest() const;
    std::int64_t Latest() const;

    // A turn of the wheel, in its eighths of a degree (120 a notch; a touchpad's small steps add
    // up to whole notches): a notch up is a step later, up to MostTurnMs from now; from a moment
    // chosen beyond that, it turns back towards now only.
    void Turn(int angle);

    // The pointer is on the bar, or has left it: while it rests there, the bar stays where it
    // was turned; the minute counts from its leaving.
    void PointerOver(bool over);
    // A window that chooses the moment (the planner) holds it while it is open: the bar does
    // not go back to now on its own meanwhile; the minute counts from the last release.
    void Hold();
    void Release();
    // Whether the bar has been left alone long enough to come back to now.
    bool ReturnDue() const;

signals:
    // The moment shown moved to another minute, or back to now.
    void Changed();

private:
    static std::int64_t CurrentMinute();
    void Touched();

    std::int64_t FShiftMs = 0;
    std::int64_t FQuietSinceMs = 0; // on the monotonic clock
    bool FPointerOver = false;
    int FHolders = 0;
    int FTurnRest = 0; // of a notch
};
