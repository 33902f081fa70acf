#pragma once

#include "zones/searchkey.h"
#include "zones/timezones.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// What a clock can be found by: the cities of the system's city list (libgeonames: about 24,000
// of them, by their names in the user's language, in English and in their own country's
// languages where it has them), the countries, and the zones of the time-zone database by name,
// abbreviation and long name.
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

// An index of every place, read once; a search then looks only at it (the city list's own
// query reads the whole list again each time).
class PlaceIndex
{
public:
    // Reads the city list, the countries and the zones now: names in language (where the city
    // list has them), abbreviations and long zone names as they are at nowMs. Takes a while
    // (half a second): see PlaceIndexKeeper. Once stop is set, it ends early, with an index
    // that is not to be used.
    PlaceIndex(const TimeZones& zones, std::int64_t nowMs, const QLocale& language,
               const std::atomic<bool>* stop = nullptr);
    ~PlaceIndex();

    // The places whose names hold every word typed (any part, any case, accents optional),
    // best first: exact matches; then those where every word begins a word of their names
    // ("lord h": Lord Howe), and then the others ("lord" in Qyzylorda), each of these cities
    // by population, then countries, then zones; at most `most` of them.
    QList<PlaceEntry> Find(const QString& typed, int most) const;

    // Why the city list could not be read; empty where it could (or is not installed).
    QString CityListProblem() const;

private:
    struct Data;
    std::unique_ptr<Data> FData;
};

// The index the clock editors search, kept while the program runs. It is built on a thread of
// its own, so that an editor answers every key at once, and built anew when an editor opens after
// the language, the zone database or any zone's abbreviation has changed.
class PlaceIndexKeeper : public QObject
{
    Q_OBJECT
public:
    static PlaceIndexKeeper& Instance();
    ~PlaceIndexKeeper() override;

    // Starts a build unless the index kept (or the one being built) is right for these; returns
    // at once. What it needs of the zones is taken now, on the caller's thread.
    void Prepare(const TimeZones& zones, std::int64_t nowMs, const QLocale& language);
    // The index built last; null until the first build has ended.
    std::shared_ptr<const PlaceIndex> Index() const { return FIndex; }
    // Waits for a build under way (tests, benchmarks).
    void Wait();
    // Ends a build under way early and waits for it: the program is ending.
    void Stop();

signals:
    void Ready(); // a build has ended: Index() is the new one

private:
    struct Wanted
    {
        QString Language;
        unsigned Generation = 0;
        std::int64_t ValidUntilMs = 0; // the first change of any zone's offset or abbreviation
    };
    std::shared_ptr<const PlaceIndex> FIndex;
    std::optional<Wanted> FBuilt; // what FIndex, or the latest build under way, was made for
    unsigned FLatest = 0;         // the latest build's number
    std::vector<std::pair<unsigned, std::thread>> FBuilds; // by number
    std::atomic<bool> FStopping{false};
};
