#pragma once

#include "model/workinghours.h"
#include "zones/timezones.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>

// What is kept of a clock between runs, whole: read and written as one by the settings
// (settings/storedsettings.cpp) and edited as one by the clock editor (dialogs/clock.cpp). A new
// stored field is added here, where it is read and written, and where it is edited.
struct ClockRecord
{
    QString Caption;     // the label, shown before the time
    float Offset = 0;    // hours ahead of UTC
    bool UseDst = false; // add an hour while the local machine observes daylight saving
    // The flag as stored where that is neither 0 nor 1 ("2", "yes"): written back as it stands
    // while it means UseDst.
    QString UseDstAsStored;
    // A time zone of the system's database ("Australia/Sydney"); empty for none. While it is
    // one the system knows, the clock shows that zone's time and Offset and UseDst are not used.
    QString Zone;
    // Where the clock is, when it was chosen as a city: its sunrise and sunset are told.
    std::optional<GeoPoint> Place;
    // A place stored that could not be read (a hand edit, NaN, a latitude alone), as it stands
    // ("latitude", "longitude"): written back unchanged for the user to mend, while the clock
    // keeps its zone and gets no other place; meanwhile no sunrise and sunset are told.
    std::optional<std::pair<QString, QString>> PlaceAsStored;
    // Working hours the user set; the default of its zone's country otherwise.
    std::optional<WorkingHours> Work;
    // The working hours as stored ("work_start", "work_end", "work_days"), readable or not:
    // written back as they stand while they read as Work (or cannot be read, and there is no
    // Work).
    std::optional<std::array<QString, 3>> WorkAsStored;
    // The public holidays it keeps, chosen where its working hours are set: a region of the
    // holiday library ("de-by_de"), or NoHolidays; empty for its place's usual ones. Stored
    // only where chosen, as it stands.
    QString Holidays;
    static inline const QString NoHolidays = QStringLiteral("none");

    bool operator==(const ClockRecord&) const = default;
};
