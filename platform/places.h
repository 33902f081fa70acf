#pragma once

#include "timezones.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What a clock can be found by: the cities of the system's city list (libgeonames: about 24,000
// of them, with names in the user's language where it has them), the countries, and the zones
// of the time-zone database by name, abbreviation and long name.
enum class PlaceKind
{
    City,
    Country,
    Zone
};

struct PlaceEntry
{
    PlaceKind Kind = PlaceKind::Zone;
    QString Name; // "San Francisco", "Australia", "America/Los_Angeles"
    QString Text; // as listed: "San Francisco, California, United States — America/Los_Angeles"
    QString Zone; // what the clock follows once it is picked
    std::optional<GeoPoint> Point; // cities only
};

// Text as searches compare it: case folded, accents dropped, "_" as a space, spaces simplified.
QString SearchKey(const QString& text);

// An index of every place, read once; a search then looks only at it (the city list's own
// query reads the whole list again each time).
class PlaceIndex
{
public:
    // Reads the city list, the countries and the zones now: names in the language the
    // environment asks for (the city list follows it through gettext), long zone names in
    // language's, abbreviations as they are at nowMs.
    PlaceIndex(const TimeZones& zones, std::int64_t nowMs, const QLocale& language);
    ~PlaceIndex();

    // The places whose names hold every word typed (any part, any case, accents optional),
    // best first: exact matches; then those where every word begins a word of their names
    // ("lord h": Lord Howe), and then the others ("lord" in Qyzylorda), each of these cities
    // by population, then countries, then zones; at most `most` of them.
    QList<PlaceEntry> Find(const QString& typed, int most) const;

    int CityCount() const;

private:
    struct Data;
    std::unique_ptr<Data> FData;
};

// Why the city list could not be read, once a search has tried it; empty where it could (or is
// not installed).
QString CityListProblem();

// The index the clock editor uses: read when an editor first asks for it, shared by the editors
// open at once, and let go when the last one has closed.
std::shared_ptr<const PlaceIndex> SharedPlaceIndex();
