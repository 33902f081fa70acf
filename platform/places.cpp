// The city list's header brings GLib's, which use names Qt's keywords would take: first.
#include <geonames/geonames.h>
#include <libintl.h>

#include "places.h"

#include "services.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <dlfcn.h>
#include <type_traits>

namespace {

// The city list's library, loaded the first time the places are read: linked to the program, it
// and the GLib libraries it brings would cost every start of the bar time and memory.
struct Geonames
{
    decltype(&geonames_get_n_cities) CityCount = nullptr;
    decltype(&geonames_get_city) City = nullptr;
    decltype(&geonames_city_free) Free = nullptr;
    decltype(&geonames_city_get_name) Name = nullptr;
    decltype(&geonames_city_get_state) State = nullptr;
    decltype(&geonames_city_get_country) Country = nullptr;
    decltype(&geonames_city_get_country_code) CountryCode = nullptr;
    decltype(&geonames_city_get_timezone) Zone = nullptr;
    decltype(&geonames_city_get_latitude) Latitude = nullptr;
    decltype(&geonames_city_get_longitude) Longitude = nullptr;
    decltype(&geonames_city_get_population) Population = nullptr;

    // Null where the library is not installed: the places are then countries and zones.
    static const Geonames* Load()
    {
        static const std::optional<Geonames> loaded = []() -> std::optional<Geonames> {
            void* library = ::dlopen("libgeonames.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return std::nullopt;
            Geonames api;
            bool all = true;
            const auto find = [&](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                    ::dlsym(library, name));
                all = all && function;
            };
            find(api.CityCount, "geonames_get_n_cities");
            find(api.City, "geonames_get_city");
            find(api.Free, "geonames_city_free");
            find(api.Name, "geonames_city_get_name");
            find(api.State, "geonames_city_get_state");
            find(api.Country, "geonames_city_get_country");
            find(api.CountryCode, "geonames_city_get_country_code");
            find(api.Zone, "geonames_city_get_timezone");
            find(api.Latitude, "geonames_city_get_latitude");
            find(api.Longitude, "geonames_city_get_longitude");
            find(api.Population, "geonames_city_get_population");
            return all ? std::optional<Geonames>(api) : std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

QString FromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// Strings many entries share ("California", "America/Los_Angeles") are kept once.
class Strings
{
public:
    QString operator()(const QString& text)
    {
        const auto it = FKnown.constFind(text);
        if (it != FKnown.cend())
            return *it;
        FKnown.insert(text, text);
        return text;
    }

private:
    QHash<QString, QString> FKnown;
};

struct City
{
    QString Name, State, Country, Code, Zone;
    GeoPoint Point;
    std::uint64_t Population = 0;
};

// Every city of the list, with its names as gettext gives them now.
std::vector<City> ReadCities(Strings& strings)
{
    std::vector<City> cities;
    const Geonames* api = Geonames::Load();
    if (!api)
        return cities;
    const int count = api->CityCount();
    cities.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = api->City(i);
        if (!city)
            continue;
        cities.push_back(
            City{FromUtf8(api->Name(city)), strings(FromUtf8(api->State(city))),
                 strings(FromUtf8(api->Country(city))), strings(FromUtf8(api->CountryCode(city))),
                 strings(FromUtf8(api->Zone(city))),
                 GeoPoint{api->Latitude(city), api->Longitude(city)}, api->Population(city)});
        api->Free(city);
    }
    return cities;
}

// The same list with the names it was made with (English): the translations set aside for a
// moment by pointing gettext at a folder without them.
std::vector<City> ReadCitiesInEnglish(Strings& strings)
{
    const char* bound = bindtextdomain("geonames", nullptr);
    const QByteArray saved = bound ? QByteArray(bound) : QByteArray();
    bindtextdomain("geonames", "/nonexistent");
    std::vector<City> cities = ReadCities(strings);
    bindtextdomain("geonames", saved.isEmpty() ? nullptr : saved.constData());
    return cities;
}

bool IsEnglish(const QLocale& language)
{
    const QStringList ui = language.uiLanguages();
    return language.language() == QLocale::C || language.language() == QLocale::English ||
           (!ui.isEmpty() && ui.front().startsWith(QLatin1String("en")));
}

// A zone's long names and the abbreviations people use for it, in English and in the user's
// language ("Pacific Standard Time", "Nordamerikanische Westküsten-Normalzeit", "MEZ"). Only
// those count: "PST" is the Pacific's, the Philippines' only in their files. Found once a run:
// they never change, and finding them is much of the cost of an index.
struct ZoneNames
{
    QString Long[2]; // of standard time and summer time, in the user's language where it has one
    QStringList All; // every name
};

const ZoneNames& NamesOf(const QString& id, const QLocale& language)
{
    static QHash<QString, ZoneNames> known; // by language and zone
    const QString key = language.name() + u' ' + id;
    const auto it = known.constFind(key);
    if (it != known.cend())
        return *it;
    const QLocale inEnglish(QLocale::English, QLocale::UnitedStates);
    const QList<QLocale> locales =
        IsEnglish(language) ? QList<QLocale>{inEnglish} : QList<QLocale>{language, inEnglish};
    const QTimeZone zone(id.toUtf8());
    ZoneNames names;
    for (const QLocale& locale : locales) {
        for (const auto type : {QTimeZone::StandardTime, QTimeZone::DaylightTime}) {
            for (const auto form : {QTimeZone::LongName, QTimeZone::ShortName}) {
                const QString name = zone.displayName(type, form, locale);
                // Zones without names of their own are named by their offset.
                if (name.isEmpty() || name.startsWith(QLatin1String("GMT")) ||
                    name.startsWith(QLatin1String("UTC")) || names.All.contains(name))
                    continue;
                names.All << name;
                QString& longName = names.Long[type == QTimeZone::DaylightTime ? 1 : 0];
                if (longName.isEmpty() && form == QTimeZone::LongName)
                    longName = name;
            }
        }
    }
    return *known.insert(key, names);
}

QString Joined(const QStringList& parts)
{
    QStringList unique;
    for (const QString& part : parts)
        if (!part.isEmpty() && !unique.contains(part))
            unique << part;
    return unique.join(u' ');
}

} // namespace

QString SearchKey(const QString& text)
{
    // Most names are plain ASCII: no accents to drop, nothing to decompose.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString key = text;
        for (QChar& c : key)
            c = c == u'_' ? QChar(u' ') : c.toLower();
        return key.simplified();
    }
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // the accents of "München" and "São Paulo"
        key += c == u'_' ? QChar(u' ') : c;
    }
    // Full case folding, as far as Qt's simple one falls short: "Straße" is "strasse".
    return key.toCaseFolded().replace(QChar(0xdf), QLatin1String("ss")).simplified();
}

struct PlaceIndex::Data
{
    struct Entry
    {
        QString Key;        // every name it is found by, as search keys, a space between
        QStringList Exact;  // its whole names as search keys: a search for one is an exact match
        std::uint64_t Rank; // how many people live there
        int Item;           // in Places
    };
    std::vector<PlaceEntry> Places;
    std::vector<Entry> Entries;
    int Cities = 0;

    void Add(PlaceEntry place, const QStringList& names, const QStringList& exact,
             std::uint64_t rank)
    {
        QStringList exactKeys;
        for (const QString& name : exact)
            if (const QString key = SearchKey(name); !key.isEmpty() && !exactKeys.contains(key))
                exactKeys << key;
        Entries.push_back(
            Entry{SearchKey(Joined(names)), exactKeys, rank, static_cast<int>(Places.size())});
        Places.push_back(std::move(place));
    }
};

PlaceIndex::PlaceIndex(const TimeZones& zones, std::int64_t nowMs, const QLocale& language)
    : FData(std::make_unique<Data>())
{
    Strings strings;
    const std::vector<City> cities = ReadCities(strings);
    const std::vector<City> english =
        IsEnglish(language) ? std::vector<City>() : ReadCitiesInEnglish(strings);
    const bool translated = english.size() == cities.size();

    // What each zone and country is called and how many people they hold, from the cities.
    QHash<QString, std::uint64_t> zonePeople;
    struct CountryNames
    {
        QString Own, English;
    };
    QHash<QString, CountryNames> countries;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        zonePeople[city.Zone] += city.Population;
        if (!countries.contains(city.Code))
            countries.insert(
                city.Code, CountryNames{city.Country, translated ? english[i].Country : QString()});
    }
    // The short English names people use ("United States", not "United States of America"),
    // where the list has no name of the user's language for the country.
    const auto countryName = [&](const QString& code) {
        const CountryNames names = countries.value(code);
        const bool own = !names.Own.isEmpty() && translated && names.Own != names.English;
        if (own)
            return names.Own;
        const QLocale::Territory territory = QLocale::codeToTerritory(code);
        return territory != QLocale::AnyTerritory ? QLocale::territoryToString(territory)
                                                  : names.Own;
    };

    Data& data = *FData;
    data.Places.reserve(cities.size() + 1000);
    data.Entries.reserve(cities.size() + 1000);
    for (std::size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        const City* en = translated ? &english[i] : nullptr;
        const QString country = countryName(city.Code);
        QString where = city.State.isEmpty() || city.State == city.Name
                            ? country
                            : city.State + QStringLiteral(", ") + country;
        const QString text =
            city.Name + QStringLiteral(", ") + where + QStringLiteral(" \u2014 ") + city.Zone;
        data.Add(PlaceEntry{PlaceKind::City, city.Name, text, city.Zone, city.Point},
                 {city.Name, en ? en->Name : QString(), city.State, en ? en->State : QString(),
                  city.Country, en ? en->Country : QString(), country},
                 {city.Name, en ? en->Name : QString()}, city.Population);
    }
    data.Cities = static_cast<int>(data.Places.size());

    // Countries: one entry for each of their zones, the zone most people live in first.
    std::vector<TimeZones::TableEntry> table = zones.Table();
    std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) {
        return a.Country != b.Country ? a.Country < b.Country
                                      : zonePeople.value(a.Id) > zonePeople.value(b.Id);
    });
    for (const TimeZones::TableEntry& zone : table) {
        const QString name = countryName(zone.Country);
        if (name.isEmpty())
            continue;
        const CountryNames names = countries.value(zone.Country);
        const QString english = QLocale::territoryToString(QLocale::codeToTerritory(zone.Country));
        QString text = name + QStringLiteral(" \u2014 ") + zone.Id;
        if (!zone.Comment.isEmpty())
            text += QStringLiteral(": ") + zone.Comment;
        const QStringList known{name, names.Own, names.English, english};
        data.Add(PlaceEntry{PlaceKind::Country, name, text, strings(zone.Id), std::nullopt}, known,
                 known, zonePeople.value(zone.Id));
    }

    // Zones: by their names, their abbreviation now ("PST", "IST"), and their long names and
    // the abbreviations people use for them.
    for (const QString& id : zones.Ids()) {
        const TimeZones::Offset now = zones.OffsetAt(id, nowMs);
        const QString& abbreviation = now.Abbreviation;
        const ZoneNames& names = NamesOf(id, language);
        // Named as it is now: "British Summer Time (BST)" in summer.
        const QString& longName = names.Long[now.Daylight && !names.Long[1].isEmpty() ? 1 : 0];
        QString text = id;
        if (!longName.isEmpty())
            text += QStringLiteral(" \u2014 ") + longName;
        if (!abbreviation.isEmpty() && abbreviation.front().isLetter())
            text += QStringLiteral(" (") + abbreviation + u')';
        const QStringList exact = QStringList{id} + names.All;
        data.Add(PlaceEntry{PlaceKind::Zone, id, text, strings(id), std::nullopt},
                 exact + QStringList{abbreviation}, exact, zonePeople.value(id));
    }
}

PlaceIndex::~PlaceIndex() = default;

int PlaceIndex::CityCount() const
{
    return FData->Cities;
}

QList<PlaceEntry> PlaceIndex::Find(const QString& typed, int most) const
{
    const QString query = SearchKey(typed);
    if (query.isEmpty() || most <= 0)
        return {};
    const QList<QStringView> words = QStringView(query).split(u' ', Qt::SkipEmptyParts);
    // Where each word is found: in the middle of a name's word ("lord" in "Qyzylorda") counts
    // for less than at a word's start ("lord" in "Lord Howe").
    enum Match
    {
        Exact,
        WordStarts,
        Inside,
        None
    };
    const auto match = [&](const Data::Entry& entry) {
        Match found = WordStarts;
        for (const QStringView word : words) {
            bool atStart = false, anywhere = false;
            for (qsizetype at = entry.Key.indexOf(word); at >= 0 && !atStart;
                 at = entry.Key.indexOf(word, at + 1)) {
                anywhere = true;
                atStart = at == 0 || !entry.Key[at - 1].isLetterOrNumber();
            }
            if (!anywhere)
                return None;
            if (!atStart)
                found = Inside;
        }
        return entry.Exact.contains(query) ? Exact : found;
    };
    struct Hit
    {
        Match How;
        int Kind;
        std::uint64_t Rank;
        int Entry;
    };
    std::vector<Hit> hits;
    const std::vector<Data::Entry>& entries = FData->Entries;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const Data::Entry& entry = entries[e];
        if (!entry.Key.contains(words.front()))
            continue; // most entries end here
        const Match how = match(entry);
        if (how != None)
            hits.push_back(Hit{how, static_cast<int>(FData->Places[entry.Item].Kind), entry.Rank,
                               static_cast<int>(e)});
    }
    const auto better = [](const Hit& a, const Hit& b) {
        if (a.How != b.How)
            return a.How < b.How;
        if (a.Kind != b.Kind)
            return a.Kind < b.Kind;
        if (a.Rank != b.Rank)
            return a.Rank > b.Rank;
        return a.Entry < b.Entry;
    };
    const auto end = hits.begin() + std::min<std::ptrdiff_t>(most, std::ssize(hits));
    std::partial_sort(hits.begin(), end, hits.end(), better);
    QList<PlaceEntry> found;
    for (auto it = hits.begin(); it != end; ++it)
        found << FData->Places[static_cast<std::size_t>(entries[it->Entry].Item)];
    return found;
}

std::shared_ptr<const PlaceIndex> SharedPlaceIndex()
{
    static std::weak_ptr<const PlaceIndex> shared;
    std::shared_ptr<const PlaceIndex> index = shared.lock();
    if (!index) {
        index = std::make_shared<const PlaceIndex>(
            *Services().Zones, Services().Clock->UtcMsecsSinceEpoch(), QLocale::system());
        shared = index;
    }
    return index;
}
