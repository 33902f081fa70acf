#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <optional>

// How the bar shows its clocks: the time format (0 to 3; others the locale's), the day's name,
// clocks outside their working hours shaded, the interface's direction.
struct FaceStyle
{
    int TimeFormat = 0;
    bool ShowDayName = false;
    bool Shade = true;
    bool RightToLeft = false;
    bool operator==(const FaceStyle&) const = default;
};

// What a clock shows at an instant: its caption, its time, whether its people are at work, and
// why it has no time where it has none. Computed once for each second shown and each change of
// the clock (TTimeButton::FaceAt) and taken as it is by the clock's button, its tooltip, Copy
// Times and the planner.
struct ClockFace
{
    std::int64_t AtMs = 0; // the instant it was computed for, milliseconds since 1970-01-01 UTC
    FaceStyle Style;
    QString Caption; // "label : time" as the button reads it; "label : no time" without one
    // The clock's date and time as milliseconds since 1970-01-01 in its own reckoning; none
    // where its offset or the instant gives no time of day.
    std::optional<std::int64_t> LocalMs;
    bool AtWork = false;
    bool Shaded = false;        // outside its working hours, with shading on
    std::exception_ptr Failure; // why it has no time
    // What hovering tells, and the clock's line of Copy Times: made from the clock when first
    // asked (TTimeButton::DescriptionAt, CopyLineAt), then kept with the face.
    mutable std::optional<QString> Description, CopyLine;
};

class TTimeButton;

// What a clock shows at an instant in a style, computed afresh into face: TTimeButton::FaceAt
// keeps it. Its label as ShownLabel gives it, made once for the clock.
void ComputeFace(ClockFace& face, const TTimeButton& clock, const QString& shownLabel,
                 std::int64_t atMs, const FaceStyle& style);
