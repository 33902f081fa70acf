#include "model/clockface.h"

#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/services.h"

#include <QCoreApplication>

void ComputeFace(ClockFace& face, const TTimeButton& clock, const QString& shownLabel,
                 std::int64_t atMs, const FaceStyle& style)
{
    face.AtMs = atMs;
    face.Style = style;
    face.Failure = nullptr;
    face.Description.reset();
    face.CopyLine.reset();
    const LocaleSettings& locale = Services().Locale->Settings();
    try {
        // Each clock reads the instant for itself; its zone's offset is kept between ticks.
        const double t = TimeAt(clock, atMs);
        const QString time =
            FormatDateTime(DisplayPattern(style.TimeFormat, style.ShowDayName), t, locale);
        face.LocalMs = atMs + ClockOffsetAt(clock, atMs) * 1000LL;
        face.AtWork = AtWorkLocal(clock, *face.LocalMs);
        face.Shaded = style.Shade && !face.AtWork;
        face.Caption = CaptionOfShownLabel(shownLabel, time, style.RightToLeft);
    } catch (const std::exception&) {
        // Still a clock on the bar, by its label; its description says why it has no time.
        face.Failure = std::current_exception();
        face.LocalMs.reset();
        face.AtWork = face.Shaded = false;
        face.Caption = CaptionOfShownLabel(
            shownLabel,
            QCoreApplication::translate("TMainForm", "no time",
                                        "a clock's caption: the clock cannot show a time"),
            style.RightToLeft);
    }
}
