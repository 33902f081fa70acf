#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// A place on the earth, in decimal degrees: north and east positive.
struct GeoPoint
{
    double Latitude = 0;
    double Longitude = 0;
    bool operator==(const GeoPoint&) const = default;
};

// The system's time-zone database (IANA names such as "Australia/Sydney", from tzdata; $TZDIR
// where set), and this computer's own zone. Times are milliseconds since 1970-01-01 UTC,
// offsets seconds east of UTC.
class TimeZones
{
public:
    virtual ~TimeZones() = default;

    // The zones offered to choose from: the database's main names, sorted.
    virtual QStringList Ids() const = 0;
    // Whether the database holds a zone of this name: a main name, an older or other name of
    // one ("Europe/Kiev", "US/Eastern", "Etc/GMT+5"), in any case the file system finds.
    virtual bool IsKnown(const QString& id) const = 0;

    struct Offset
    {
        int Seconds = 0;
        // The offset holds from the instant asked until this one (the zone's next transition),
        // or for ever.
        std::int64_t UntilMs = std::numeric_limits<std::int64_t>::max();
        QString Abbreviation;  // "EST", "CEST", "+0530"; may be empty
        bool Daylight = false; // ahead of the zone's standard time, as the offsets tell
    };
    // For a known zone.
    virtual Offset OffsetAt(const QString& id, std::int64_t utcMs) const = 0;

    struct Change
    {
        std::int64_t AtMs = 0;
        int Before = 0, After = 0;
    };
    // The zone's next change of offset after an instant; none where it keeps its offset.
    virtual std::optional<Change> NextChange(const QString& id, std::int64_t utcMs) const = 0;

    // This computer's own offset from UTC at an instant (TZ honoured).
    virtual int LocalOffsetAt(std::int64_t utcMs) const = 0;

    // Changes whenever the database changed under the running program (a tzdata update):
    // whatever was taken from it before is to be taken afresh.
    virtual unsigned Generation() const { return 0; }

    // The database's table of zones by country (zone.tab): each zone with the country it is
    // in, its main place, and what part of the country it covers where there are several. The
    // reference holds until the event loop next runs: a tzdata update is noticed there.
    struct TableEntry
    {
        QString Country; // ISO 3166 code: "AU"
        QString Id;      // "Australia/Sydney"
        GeoPoint Place;
        QString Comment; // "New South Wales (most areas)"; empty for a country's only zone
    };
    virtual const std::vector<TableEntry>& Table() const
    {
        static const std::vector<TableEntry> none;
        return none;
    }

    // The main place of a known zone (an older name counts as the zone it names now).
    virtual std::optional<GeoPoint> MainPlace(const QString& id) const
    {
        (void)id;
        return std::nullopt;
    }
    // The country of a known zone, as the table has it ("SA" for "Asia/Riyadh"); empty for a
    // zone of no country ("UTC", "Etc/GMT+5").
    virtual QString CountryOf(const QString& id) const
    {
        (void)id;
        return {};
    }

    // The older or other names the database keeps for a zone of Ids() ("Asia/Calcutta" for
    // "Asia/Kolkata", "US/Eastern" for "America/New_York"), from its list of links.
    virtual QStringList OtherNames(const QString& id) const
    {
        (void)id;
        return {};
    }

    // The main name of a known zone, as the database spells it: the zone an older or other name
    // stands for ("America/New_York" for "us/eastern"), a main name as it is. Empty for an
    // unknown one.
    virtual QString MainName(const QString& id) const { return IsKnown(id) ? id : QString(); }
};

TimeZones& SystemTimeZones();

// The database the clocks and the dialogs read: the system's, or another a test installs for the
// lifetime of a ScopedTimeZones.
TimeZones& ZonesInUse();
class ScopedTimeZones
{
public:
    explicit ScopedTimeZones(TimeZones& zones);
    ~ScopedTimeZones();
    ScopedTimeZones(const ScopedTimeZones&) = delete;
    ScopedTimeZones& operator=(const ScopedTimeZones&) = delete;

private:
    TimeZones* FSaved;
};

// The zone of a name in the database's "right/" or "posix/" folders ("right/Europe/London":
// "Europe/London"), which are no zones of their own: the right/ ones count leap seconds, which
// every change then misses by, and their data end where the list of leap seconds does. Empty
// for another name.
QString PrefixedZone(const QString& id);

// Whether a text can be a zone's name at all: parts of ASCII letters, digits, "_", "-" and "+"
// between slashes, none of them empty. Anything else (a path that leaves the database, a
// device) is never looked up.
bool IsZoneName(const QString& id);
