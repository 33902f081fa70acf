#include "invitations/invitation.h"

#include "zones/timezones.h"

#include <QDateTime>
#include <QTimeZone>
#include <libical/ical.h>
#include <memory>

namespace {

constexpr std::int64_t DayMs = 24 * 3600 * 1000LL;
// How far around the meeting the zone's changes are written: a reader that moves the meeting
// by a few months still finds the rules that hold then.
constexpr std::int64_t RulesAroundMs = 366 * DayMs;

// A time of day and date as a clock at an offset reads it, without a zone of its own.
icaltimetype LocalTime(std::int64_t utcMs, int offsetSeconds)
{
    const QDateTime local =
        QDateTime::fromMSecsSinceEpoch(utcMs + offsetSeconds * 1000LL, QTimeZone::utc());
    icaltimetype time = icaltime_null_time();
    time.year = local.date().year();
    time.month = local.date().month();
    time.day = local.date().day();
    time.hour = local.time().hour();
    time.minute = local.time().minute();
    time.second = local.time().second();
    return time;
}

icaltimetype UtcTime(std::int64_t utcMs)
{
    icaltimetype time = LocalTime(utcMs, 0);
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// One observance of the zone: from an onset (the local time before it, as RFC 5545 has it), an
// offset with its abbreviation.
icalcomponent* Observance(std::int64_t atMs, int before, const TimeZones::Offset& after)
{
    icalcomponent* observance =
        after.Daylight ? icalcomponent_new_xdaylight() : icalcomponent_new_xstandard();
    icalcomponent_add_property(observance, icalproperty_new_dtstart(LocalTime(atMs, before)));
    icalcomponent_add_property(observance, icalproperty_new_tzoffsetfrom(before));
    icalcomponent_add_property(observance, icalproperty_new_tzoffsetto(after.Seconds));
    if (!after.Abbreviation.isEmpty())
        icalcomponent_add_property(
            observance, icalproperty_new_tzname(after.Abbreviation.toUtf8().constData()));
    return observance;
}

// The zone's rules around the meeting: the offset that holds a year before it, then each change
// until a year after it.
icalcomponent* RulesOf(const QString& zone, std::int64_t startMs, std::int64_t endMs)
{
    const TimeZones& zones = ZonesInUse();
    icalcomponent* rules = icalcomponent_new_vtimezone();
    icalcomponent_add_property(rules, icalproperty_new_tzid(zone.toUtf8().constData()));
    const std::int64_t from = startMs - RulesAroundMs, to = endMs + RulesAroundMs;
    const TimeZones::Offset first = zones.OffsetAt(zone, from);
    icalcomponent_add_component(rules, Observance(from, first.Seconds, first));
    for (auto change = zones.NextChange(zone, from); change && change->AtMs <= to;
         change = zones.NextChange(zone, change->AtMs))
        icalcomponent_add_component(
            rules, Observance(change->AtMs, change->Before, zones.OffsetAt(zone, change->AtMs)));
    return rules;
}

icalproperty* WithZone(icalproperty* property, const QString& zone)
{
    icalproperty_add_parameter(property, icalparameter_new_tzid(zone.toUtf8().constData()));
    return property;
}

} // namespace

QByteArray InvitationText(const Invitation& invitation)
{
    const std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(
        icalcomponent_new_vcalendar(), &icalcomponent_free);
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//dorvani software//Klemora//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));

    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(invitation.Uid.toUtf8().constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(UtcTime(invitation.StampMs)));
    const QString& zone = invitation.Zone;
    if (zone.isEmpty()) {
        icalcomponent_add_property(event, icalproperty_new_dtstart(UtcTime(invitation.StartMs)));
        icalcomponent_add_property(event, icalproperty_new_dtend(UtcTime(invitation.EndMs)));
    } else {
        const TimeZones& zones = ZonesInUse();
        icalcomponent_add_component(calendar.get(),
                                    RulesOf(zone, invitation.StartMs, invitation.EndMs));
        // A time the zone reads twice (its clocks set back over it) is the first of the two to
        // the standard, and the second to libical and Python's readers: such a time is told
        // in UTC, which all read alike.
        const auto at = [&](std::int64_t ms, icalproperty* (*make)(icaltimetype)) {
            const int offset = zones.OffsetAt(zone, ms).Seconds;
            const std::int64_t local = ms + offset * 1000LL;
            for (const std::int64_t near : {ms - 3 * 3600000LL, ms + 3 * 3600000LL}) {
                const int other = zones.OffsetAt(zone, near).Seconds;
                if (other != offset &&
                    zones.OffsetAt(zone, local - other * 1000LL).Seconds == other)
                    return make(UtcTime(ms));
            }
            return WithZone(make(LocalTime(ms, offset)), zone);
        };
        icalcomponent_add_property(event, at(invitation.StartMs, icalproperty_new_dtstart));
        icalcomponent_add_property(event, at(invitation.EndMs, icalproperty_new_dtend));
    }
    icalcomponent_add_property(event,
                               icalproperty_new_summary(invitation.Title.toUtf8().constData()));
    if (!invitation.Description.isEmpty())
        icalcomponent_add_property(
            event, icalproperty_new_description(invitation.Description.toUtf8().constData()));
    icalcomponent_add_component(calendar.get(), event);

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray content(text);
    icalmemory_free_buffer(text);
    return content;
}
