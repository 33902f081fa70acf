// The city list's header brings GLib's, which use names Qt's keywords would take: first.
#include <geonames/geonames.h>
#include <libintl.h>

#include "zones/places.h"

#include "platform/posix/childlook.h"
#include "platform/posix/wholefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtEndian>
#include <unicode/locid.h>
#include <unicode/tznames.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <type_traits>

// The messages of the places, in the user's language.
class PlaceTexts
{
    Q_DECLARE_TR_FUNCTIONS(PlaceTexts)
};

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
    // A city is a GLib variant of its fields: read directly, they give the ids its names are
    // translated by. The library's own getters translate through gettext, which follows only
    // LC_MESSAGES and ignores LANGUAGE in the C locales.
    decltype(&g_variant_get_type_string) TypeString = nullptr;
    decltype(&g_variant_get_child_value) Child = nullptr;
    decltype(&g_variant_get_string) String = nullptr;
    decltype(&g_variant_unref) Unref = nullptr;

    // A damaged library (a truncated or garbled file) ends the process that reads it (a bus
    // error, an assertion): it is read whole in a child first, and trusted only when the child
    // came through. The child is started once; better from the GUI thread before the index's
    // thread begins (Prepare), so that no other thread of ours holds a lock the child needs.
    static int StartCheck()
    {
        static const int child = StartLookInChild([] {
            void* library = ::dlopen("libgeonames.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return 2;
            const auto count = reinterpret_cast<decltype(&geonames_get_n_cities)>(
                ::dlsym(library, "geonames_get_n_cities"));
            const auto city = reinterpret_cast<decltype(&geonames_get_city)>(
                ::dlsym(library, "geonames_get_city"));
            const auto name = reinterpret_cast<decltype(&geonames_city_get_name)>(
                ::dlsym(library, "geonames_city_get_name"));
            const auto zone = reinterpret_cast<decltype(&geonames_city_get_timezone)>(
                ::dlsym(library, "geonames_city_get_timezone"));
            if (!count || !city || !name || !zone)
                return 2;
            for (int i = 0, n = count(); i < n; ++i)
                if (GeonamesCity* c = city(i); c && (!name(c) || !zone(c)))
                    return 3;
            return 0;
        });
        return child;
    }

    // Null where the library is not installed, or cannot be read (problem then says why): the
    // places are then countries and zones.
    // stop: the program is ending (the look in the child is not waited for).
    static const Geonames* Load(QString* problem = nullptr, const std::atomic<bool>* stop = nullptr)
    {
        static QString damaged;
        static const std::optional<Geonames> loaded = [stop]() -> std::optional<Geonames> {
            const std::optional<int> read = WaitForLook(StartCheck(), 30000, stop);
            if (read != 0) {
                if (read != 2 && !(stop && *stop))
                    damaged =
                        PlaceTexts::tr("The city list (libgeonames.so.0) cannot be read: it is "
                                       "damaged. Cities are not found until it is installed "
                                       "again (Debian's package libgeonames0); countries and "
                                       "time zones are.");
                return std::nullopt;
            }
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
            if (!all)
                return std::nullopt;
            find(api.TypeString, "g_variant_get_type_string");
            find(api.Child, "g_variant_get_child_value");
            find(api.String, "g_variant_get_string");
            find(api.Unref, "g_variant_unref");
            if (!all)
                api.TypeString = nullptr; // names as the getters give them
            return api;
        }();
        if (problem)
            *problem = damaged;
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

// A city of the list with its names in English, and the ids the city list's translations go by:
// its GeoNames number, its country's code and its region's ("DE.02").
struct City
{
    QString Name, State, Country, Code, Zone;
    QByteArray Id, StateId;
    GeoPoint Point;
    std::uint64_t Population = 0;
};

std::vector<City> ReadCities(Strings& strings, QString& problem, const std::atomic<bool>* stop)
{
    std::vector<City> cities;
    const Geonames* api = Geonames::Load(&problem, stop);
    if (!api)
        return cities;
    const int count = api->CityCount();
    cities.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GeonamesCity* city = api->City(i);
        if (!city)
            continue;
        City read{FromUtf8(api->Name(city)),
                  strings(FromUtf8(api->State(city))),
                  strings(FromUtf8(api->Country(city))),
                  strings(FromUtf8(api->CountryCode(city))),
                  strings(FromUtf8(api->Zone(city))),
                  {},
                  {},
                  GeoPoint{api->Latitude(city), api->Longitude(city)},
                  api->Population(city)};
        // (id, name, region code, region, country code, country, zone, people, latitude,
        // longitude), untranslated.
        if (api->TypeString && qstrcmp(api->TypeString(city), "(sssssssudd)") == 0) {
            const auto field = [&](gsize n) {
                GVariant* child = api->Child(city, n);
                const QByteArray text(api->String(child, nullptr));
                api->Unref(child);
                return text;
            };
            read.Id = field(0);
            read.Name = QString::fromUtf8(field(1));
            read.StateId = field(4) + '.' + field(2);
            read.State = strings(QString::fromUtf8(field(3)));
            read.Country = strings(QString::fromUtf8(field(5)));
        }
        cities.push_back(std::move(read));
        api->Free(city);
    }
    return cities;
}

// The city list's translations into one language (its gettext catalogue, read directly): names
// by GeoNames number, countries by code, regions by "DE.02".
class CityNames
{
public:
    // language: "de_AT": the names of "de", with those "de_AT" has (only what differs) over
    // them.
    explicit CityNames(const QString& language)
    {
        const QString base = language.section(u'_', 0, 0);
        for (const QString& code :
             base == language ? QStringList{language} : QStringList{language, base}) {
            Catalogue catalogue;
            bool exists = false;
            QString error;
            if (!code.isEmpty() &&
                ReadWholeFile(Path(code), catalogue.Content, exists, error, 16 * 1024 * 1024) &&
                exists && catalogue.Open())
                FCatalogues.push_back(std::move(catalogue));
        }
    }
    static QString Path(const QString& code)
    {
        static const QString folder = [] {
            const char* bound = bindtextdomain("geonames", nullptr);
            return bound ? QString::fromLocal8Bit(bound) : QStringLiteral("/usr/share/locale");
        }();
        return folder + u'/' + code + QStringLiteral("/LC_MESSAGES/geonames.mo");
    }
    QString Of(const QByteArray& id, const QString& otherwise) const
    {
        for (const Catalogue& catalogue : FCatalogues)
            if (const std::optional<QByteArrayView> found = catalogue.Find(id))
                return QString::fromUtf8(*found);
        return otherwise;
    }

private:
    // A compiled gettext catalogue: a header, then two tables of (length, offset) pairs, the
    // original strings' and their translations', in the byte order its magic number shows. The
    // originals are in byte order: a name is found by halving, without a table of its own.
    struct Catalogue
    {
        QByteArray Content;
        bool Swap = false;
        quint32 Count = 0, Originals = 0, Translations = 0;

        std::optional<quint32> Word(qsizetype at) const
        {
            if (at < 0 || at + 4 > Content.size())
                return std::nullopt;
            quint32 value = 0;
            std::memcpy(&value, Content.constData() + at, 4);
            return Swap ? qbswap(value) : value;
        }
        std::optional<QByteArrayView> Text(quint32 table, quint32 n) const
        {
            const auto length = Word(qsizetype(table) + 8 * qsizetype(n));
            const auto offset = Word(qsizetype(table) + 8 * qsizetype(n) + 4);
            if (!length || !offset || qsizetype(*offset) + qsizetype(*length) > Content.size())
                return std::nullopt;
            return QByteArrayView(Content.constData() + *offset, *length);
        }
        // Whether it is a catalogue whose every entry can be read, its originals in order.
        bool Open()
        {
            const std::optional<quint32> magic = Word(0);
            if (!magic || (*magic != 0x950412de && *magic != 0xde120495))
                return false;
            Swap = *magic == 0xde120495;
            const auto count = Word(8), originals = Word(12), translations = Word(16);
            if (!count || !originals || !translations)
                return false;
            Count = *count;
            Originals = *originals;
            Translations = *translations;
            std::optional<QByteArrayView> previous;
            for (quint32 n = 0; n < Count; ++n) {
                const auto original = Text(Originals, n);
                if (!original || !Text(Translations, n) || (previous && !(*previous < *original)))
                    return false;
                previous = original;
            }
            return true;
        }
        std::optional<QByteArrayView> Find(QByteArrayView id) const
        {
            quint32 low = 0, high = Count;
            while (low < high) {
                const quint32 middle = low + (high - low) / 2;
                const QByteArrayView original = *Text(Originals, middle);
                if (original == id) {
                    const QByteArrayView translation = *Text(Translations, middle);
                    return translation.isEmpty() ? std::nullopt
                                                 : std::optional<QByteArrayView>(translation);
                }
                if (original < id)
                    low = middle + 1;
                else
                    high = middle;
            }
            return std::nullopt;
        }
    };
    std::vector<Catalogue> FCatalogues; // the more particular first
};

// The city names of each city in the languages of its own country, where they differ from the
// English one ("München", "Wien", "Genève", "Praha"): found in every interface language. The
// languages of a country are those ICU has a locale of for it ("CH": de, fr, it, rm, …).
std::vector<QStringList> NativeNames(const std::vector<City>& cities)
{
    QHash<QString, QStringList> languages; // by country
    int32_t count = 0;
    const icu::Locale* all = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        const QString country = QString::fromLatin1(all[i].getCountry());
        const QString language = QString::fromLatin1(all[i].getLanguage());
        if (country.size() == 2 && !language.isEmpty() && language != u"en" &&
            !languages[country].contains(language))
            languages[country] << language;
    }
    // Each language's names read once, for every country that speaks it: Austria's from "de"
    // with "de_AT" over them.
    QHash<QString, QSet<QString>> countriesOf; // by catalogue
    QSet<QString> seen;
    for (const City& city : cities) {
        if (seen.contains(city.Code))
            continue;
        seen.insert(city.Code);
        for (const QString& language : languages.value(city.Code)) {
            for (const QString& code : {language + u'_' + city.Code, language})
                if (QFileInfo::exists(CityNames::Path(code))) {
                    countriesOf[code].insert(city.Code);
                    break;
                }
        }
    }
    QHash<QString, std::vector<std::size_t>> citiesOf; // by country
    for (std::size_t c = 0; c < cities.size(); ++c)
        citiesOf[cities[c].Code].push_back(c);
    std::vector<QStringList> native(cities.size());
    for (auto it = countriesOf.cbegin(); it != countriesOf.cend(); ++it) {
        const CityNames names(it.key());
        for (const QString& country : it.value())
            for (const std::size_t c : citiesOf.value(country)) {
                const QString name = names.Of(cities[c].Id, QString());
                if (!name.isEmpty() && name != cities[c].Name && !native[c].contains(name))
                    native[c] << name;
            }
    }
    return native;
}

bool IsEnglish(const QLocale& language)
{
    const QStringList ui = language.uiLanguages();
    return language.language() == QLocale::C || language.language() == QLocale::English ||
           (!ui.isEmpty() && ui.front().startsWith(QLatin1String("en")));
}

// A zone's long names and the abbreviations people use for it, in English and in the user's
// language ("Pacific Standard Time", "Nordamerikanische Westküsten-Normalzeit", "OEZ"), as ICU
// has them from CLDR. Only those count: "PST" is the Pacific's, the Philippines' only in their
// zone files. Found once a run: they hardly ever change, and finding them is much of the cost
// of an index.
struct ZoneNames
{
    QString Long[2]; // of standard time and summer time, in the user's language where it has one
    QStringList All; // every name
};

const ZoneNames& NamesOf(const QString& id, const QLocale& language, std::int64_t nowMs)
{
    static QHash<QString, ZoneNames> known; // by language and zone
    static std::mutex guard;                // indexes may be built on two threads at once
    const std::lock_guard lock(guard);
    const QString key = language.name() + u' ' + id;
    const auto it = known.constFind(key);
    if (it != known.cend())
        return *it;
    QList<QByteArray> locales{"en_US"};
    if (!IsEnglish(language))
        locales.prepend(language.name().toLatin1());
    const icu::UnicodeString zone(reinterpret_cast<const UChar*>(id.utf16()),
                                  static_cast<int32_t>(id.size()));
    ZoneNames names;
    for (const QByteArray& locale : std::as_const(locales)) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::TimeZoneNames> icuNames(
            icu::TimeZoneNames::createInstance(icu::Locale(locale.constData()), status));
        if (U_FAILURE(status) || !icuNames)
            continue;
        for (const auto type : {UTZNM_LONG_STANDARD, UTZNM_SHORT_STANDARD, UTZNM_LONG_DAYLIGHT,
                                UTZNM_SHORT_DAYLIGHT}) {
            icu::UnicodeString found;
            icuNames->getDisplayName(zone, type, static_cast<UDate>(nowMs), found);
            const QString name(reinterpret_cast<const QChar*>(found.getBuffer()), found.length());
            if (found.isBogus() || name.isEmpty() || names.All.contains(name))
                continue;
            names.All << name;
            const bool daylight = type == UTZNM_LONG_DAYLIGHT || type == UTZNM_SHORT_DAYLIGHT;
            QString& longName = names.Long[daylight ? 1 : 0];
            if (longName.isEmpty() && (type == UTZNM_LONG_STANDARD || type == UTZNM_LONG_DAYLIGHT))
                longName = name;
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

bool Stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// What each country is called, and how many people each zone holds, from the cities.
class CountryTable
{
public:
    struct Names
    {
        QString Own, English; // the city list's, in the user's language and in English
    };

    CountryTable(const std::vector<City>& cities, const CityNames& own, const QLocale& language)
        : FLanguage(language), FInterface(language.name().toLatin1().constData())
    {
        for (const City& city : cities) {
            FZonePeople[city.Zone] += city.Population;
            if (!FNames.contains(city.Code))
                FNames.insert(city.Code,
                              Names{own.Of(city.Code.toLatin1(), QString()), city.Country});
        }
    }

    Names NamesOf(const QString& code) const { return FNames.value(code); }
    std::uint64_t PeopleIn(const QString& zone) const { return FZonePeople.value(zone); }

    // The country's name in the user's language: the city list's; where it has none, CLDR's
    // (through ICU); in English, the short names people use ("United States", not "United
    // States of America").
    QString NameOf(const QString& code) const
    {
        const Names names = NamesOf(code);
        if (!names.Own.isEmpty() && names.Own != names.English)
            return names.Own;
        if (!IsEnglish(FLanguage)) {
            icu::UnicodeString found;
            icu::Locale("", code.toLatin1().constData()).getDisplayCountry(FInterface, found);
            const QString name(reinterpret_cast<const QChar*>(found.getBuffer()), found.length());
            if (!name.isEmpty() && name != code)
                return name;
        }
        const QLocale::Territory territory = QLocale::codeToTerritory(code);
        return territory != QLocale::AnyTerritory ? QLocale::territoryToString(territory)
                                                  : names.English;
    }

private:
    QLocale FLanguage;
    icu::Locale FInterface;
    QHash<QString, std::uint64_t> FZonePeople;
    QHash<QString, Names> FNames;
};

} // namespace

struct PlaceIndex::Data
{
    struct Entry
    {
        QString Key;        // every name it is found by, as search keys, a space between
        QStringList Exact;  // its whole names as search keys: a search for one is an exact match
        std::uint64_t Rank; // how many people live there
        int Item;           // in Places
        QStringList Abbreviations; // a zone's own, as search keys: a match next to exact ones
    };
    std::vector<PlaceEntry> Places;
    std::vector<Entry> Entries;
    QString Problem; // of the city list

    void Add(PlaceEntry place, const QStringList& names, const QStringList& exact,
             std::uint64_t rank, const QStringList& abbreviations = {})
    {
        const auto keys = [](const QStringList& texts) {
            QStringList found;
            for (const QString& text : texts)
                if (const QString key = SearchKey(text); !key.isEmpty() && !found.contains(key))
                    found << key;
            return found;
        };
        Entries.push_back(Entry{SearchKey(Joined(names)), keys(exact), rank,
                                static_cast<int>(Places.size()), keys(abbreviations)});
        Places.push_back(std::move(place));
    }

    // False where a stop was asked for meanwhile.
    bool AddCities(const std::vector<City>& cities, const CityNames& own,
                   const CountryTable& countries, Strings& strings, const std::atomic<bool>* stop);
    void AddCountries(const TimeZones& zones, const CountryTable& countries, Strings& strings);
    bool AddZones(const TimeZones& zones, std::int64_t nowMs, const QLocale& language,
                  const CountryTable& countries, Strings& strings, const std::atomic<bool>* stop);
};

PlaceIndex::PlaceIndex(const TimeZones& zones, std::int64_t nowMs, const QLocale& language,
                       const std::atomic<bool>* stop)
    : FData(std::make_unique<Data>())
{
    Strings strings;
    const std::vector<City> cities = ReadCities(strings, FData->Problem, stop);
    if (Stopped(stop))
        return;
    // The names in the user's language, where the city list has them; in English otherwise.
    const CityNames own(IsEnglish(language) ? QString() : language.name());
    const CountryTable countries(cities, own, language);
    FData->Places.reserve(cities.size() + 1000);
    FData->Entries.reserve(cities.size() + 1000);
    if (!FData->AddCities(cities, own, countries, strings, stop))
        return;
    FData->AddCountries(zones, countries, strings);
    FData->AddZones(zones, nowMs, language, countries, strings, stop);
}

bool PlaceIndex::Data::AddCities(const std::vector<City>& cities, const CityNames& own,
                                 const CountryTable& countries, Strings& strings,
                                 const std::atomic<bool>* stop)
{
    const std::vector<QStringList> native = NativeNames(cities);
    for (std::size_t c = 0; c < cities.size(); ++c) {
        if (c % 512 == 0 && Stopped(stop))
            return false;
        const City& city = cities[c];
        const QString name = own.Of(city.Id, city.Name);
        const QString state = strings(own.Of(city.StateId, city.State));
        const QString country = countries.NameOf(city.Code);
        QString where =
            state.isEmpty() || state == name ? country : state + QStringLiteral(", ") + country;
        Add(PlaceEntry{PlaceKind::City, name,
                       name + QStringLiteral(", ") + where + QStringLiteral(" \u2014 ") + city.Zone,
                       city.Zone, city.Point},
            QStringList{name, city.Name, state, city.State, countries.NamesOf(city.Code).Own,
                        city.Country, country} +
                native[c],
            QStringList{name, city.Name} + native[c], city.Population);
    }
    return true;
}

void PlaceIndex::Data::AddCountries(const TimeZones& zones, const CountryTable& countries,
                                    Strings& strings)
{
    // One entry for each of their zones, the zone most people live in first.
    std::vector<TimeZones::TableEntry> table = zones.Table();
    std::stable_sort(table.begin(), table.end(), [&](const auto& a, const auto& b) {
        return a.Country != b.Country ? a.Country < b.Country
                                      : countries.PeopleIn(a.Id) > countries.PeopleIn(b.Id);
    });
    for (const TimeZones::TableEntry& zone : table) {
        const QString name = countries.NameOf(zone.Country);
        if (name.isEmpty())
            continue;
        const CountryTable::Names names = countries.NamesOf(zone.Country);
        const QString english = QLocale::territoryToString(QLocale::codeToTerritory(zone.Country));
        QString text = name + QStringLiteral(" \u2014 ") + zone.Id;
        if (!zone.Comment.isEmpty())
            text += QStringLiteral(": ") + zone.Comment;
        const QStringList known{name, names.Own, names.English, english};
        Add(PlaceEntry{PlaceKind::Country, name, text, strings(zone.Id), std::nullopt}, known,
            known, countries.PeopleIn(zone.Id));
    }
}

bool PlaceIndex::Data::AddZones(const TimeZones& zones, std::int64_t nowMs, const QLocale& language,
                                const CountryTable& countries, Strings& strings,
                                const std::atomic<bool>* stop)
{
    // By their names, their abbreviation now ("PST", "IST"), and their long names and the
    // abbreviations people use for them.
    for (const QString& id : zones.Ids()) {
        if (Stopped(stop))
            return false;
        const TimeZones::Offset now = zones.OffsetAt(id, nowMs);
        const QString& abbreviation = now.Abbreviation;
        const ZoneNames& names = NamesOf(id, language, nowMs);
        // Named as it is now: "British Summer Time (BST)" in summer.
        const QString& longName = names.Long[now.Daylight && !names.Long[1].isEmpty() ? 1 : 0];
        QString text = id;
        if (!longName.isEmpty())
            text += QStringLiteral(" \u2014 ") + longName;
        if (!abbreviation.isEmpty() && abbreviation.front().isLetter())
            text += QStringLiteral(" (") + abbreviation + u')';
        // Its older names ("Asia/Calcutta") are found whole as its name is; the abbreviations of
        // its file, now's and the other half of the year's ("IST" is Ireland's summer), after
        // the ones people use for it ("PST" is the Pacific's before the Philippines') but before
        // places that merely begin with their letters.
        const QStringList exact = QStringList{id} + names.All + zones.OtherNames(id);
        QStringList abbreviations;
        const std::optional<TimeZones::Change> change = zones.NextChange(id, nowMs);
        for (const QString& a :
             {abbreviation, change ? zones.OffsetAt(id, change->AtMs).Abbreviation : QString()})
            if (!a.isEmpty() && a.front().isLetter() && !abbreviations.contains(a))
                abbreviations << a;
        Add(PlaceEntry{PlaceKind::Zone, id, text, strings(id), std::nullopt}, exact + abbreviations,
            exact, countries.PeopleIn(id), abbreviations);
    }
    return true;
}

PlaceIndex::~PlaceIndex() = default;

QString PlaceIndex::CityListProblem() const
{
    return FData->Problem;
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
        Abbreviation, // of a zone's file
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
        return entry.Exact.contains(query)           ? Exact
               : entry.Abbreviations.contains(query) ? Abbreviation
                                                     : found;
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

namespace {

// What an index needs of the zones, taken on the thread that owns them: their names, the table
// of zones by country, and each zone's offset and abbreviation now.
class FrozenZones final : public TimeZones
{
public:
    FrozenZones(const TimeZones& zones, std::int64_t nowMs)
        : FIds(zones.Ids()), FTable(zones.Table())
    {
        for (const QString& id : std::as_const(FIds)) {
            Zone zone;
            zone.Now = zones.OffsetAt(id, nowMs);
            zone.Next = zones.NextChange(id, nowMs);
            if (zone.Next)
                zone.Later = zones.OffsetAt(id, zone.Next->AtMs);
            zone.OtherNames = zones.OtherNames(id);
            FZones.insert(id, zone);
            ValidUntilMs = std::min(ValidUntilMs, zone.Now.UntilMs);
        }
    }
    QStringList Ids() const override { return FIds; }
    bool IsKnown(const QString& id) const override { return FZones.contains(id); }
    // Now's offset, and the one after the next change.
    Offset OffsetAt(const QString& id, std::int64_t utcMs) const override
    {
        const Zone zone = FZones.value(id);
        return zone.Next && utcMs >= zone.Next->AtMs ? zone.Later : zone.Now;
    }
    std::optional<Change> NextChange(const QString& id, std::int64_t) const override
    {
        return FZones.value(id).Next;
    }
    int LocalOffsetAt(std::int64_t) const override { return 0; }
    const std::vector<TableEntry>& Table() const override { return FTable; }
    QStringList OtherNames(const QString& id) const override { return FZones.value(id).OtherNames; }

    std::int64_t ValidUntilMs = std::numeric_limits<std::int64_t>::max();

private:
    struct Zone
    {
        Offset Now, Later;
        std::optional<Change> Next;
        QStringList OtherNames;
    };
    QStringList FIds;
    std::vector<TableEntry> FTable;
    QHash<QString, Zone> FZones;
};

} // namespace

PlaceIndexKeeper& PlaceIndexKeeper::Instance()
{
    static PlaceIndexKeeper keeper;
    // A build reads translations and libraries the application's end takes down: the
    // application ends it early and waits for it first.
    static const bool waits = [] {
        qAddPostRoutine([] { keeper.Stop(); });
        return true;
    }();
    (void)waits;
    return keeper;
}

PlaceIndexKeeper::~PlaceIndexKeeper()
{
    for (auto& [number, build] : FBuilds)
        build.join();
}

void PlaceIndexKeeper::Prepare(const TimeZones& zones, std::int64_t nowMs, const QLocale& language)
{
    if (FBuilt && FBuilt->Language == language.name() && FBuilt->Generation == zones.Generation() &&
        nowMs < FBuilt->ValidUntilMs)
        return;
    // The city list's check starts here, on this thread, before the build's own.
    Geonames::StartCheck();
    auto frozen = std::make_shared<const FrozenZones>(zones, nowMs);
    FBuilt = Wanted{language.name(), zones.Generation(), frozen->ValidUntilMs};
    const unsigned build = ++FLatest;
    FBuilds.emplace_back(
        build, std::thread([this, frozen, nowMs, language, build] {
            auto index = std::make_shared<const PlaceIndex>(*frozen, nowMs, language, &FStopping);
            // Handed over on the keeper's thread; a build that a later one
            // overtook is dropped.
            QMetaObject::invokeMethod(
                this,
                [this, index, build] {
                    const auto ended =
                        std::find_if(FBuilds.begin(), FBuilds.end(),
                                     [&](const auto& b) { return b.first == build; });
                    if (ended != FBuilds.end()) {
                        ended->second.join(); // at its last step
                        FBuilds.erase(ended);
                    }
                    if (build != FLatest)
                        return;
                    FIndex = index;
                    emit Ready();
                },
                Qt::QueuedConnection);
        }));
}

void PlaceIndexKeeper::Stop()
{
    FStopping = true;
    for (auto& [number, build] : FBuilds)
        build.join();
    FBuilds.clear();
}

void PlaceIndexKeeper::Wait()
{
    for (auto& [number, build] : FBuilds)
        build.join();
    FBuilds.clear();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
