/*
 * Finds which region's public holidays a clock keeps and answers questions about them by date. The
 * day queries first ask HolidayRegionOf for the region, where empty means no holidays, and then
 * look the date up in one YearCache that all clocks share. The usual region is remembered on the
 * clock itself, since it is asked for on each tick. Both caches watch the holiday book's address
 * and generation, so a replaced or reloaded book is noticed at the next call. HolidaysOfClocks
 * merges the lists of several clocks into one.
 */
#include "model/holidaysat.h"

#include "model/timebutton.h"
#include "platform/translations.h"
#include "zones/timezones.h"

#include <QHash>
#include <QLocale>
#include <algorithm>

namespace {

// Each region's holidays by year, by day, read from the book once: a tick asks for today's.
class YearCache
{
public:
    // The reference points into FYears or at the static empty list. A change of book clears
    // FYears, so a caller copies the list or is done with it before that can happen.
    const QList<Holiday>& On(const QString& region, QDate date)
    {
        static const QList<Holiday> none;
        HolidayBook& book = HolidaysInUse();
        if (&book != FBook || book.Generation() != FGeneration) {
            FYears.clear();
            FBook = &book;
            FGeneration = book.Generation();
        }
        const QString key = region + u'/' + QString::number(date.year());
        auto year = FYears.find(key);
        // The first ask for a region and year reads the whole year. A year without holidays is
        // kept too, as an empty hash, so it is not read again.
        if (year == FYears.end()) {
            QHash<qint64, QList<Holiday>> days;
            for (const Holiday& holiday :
                 book.Between(region, QDate(date.year(), 1, 1), QDate(date.year(), 12, 31)))
                days[holiday.Date.toJulianDay()] << holiday;
            year = FYears.insert(key, days);
        }
        const auto day = year->constFind(date.toJulianDay());
        return day != year->cend() ? *day : none;
    }

private:
    HolidayBook* FBook = nullptr;
    unsigned FGeneration = 0;
    QHash<QString, QHash<qint64, QList<Holiday>>> FYears;
};

YearCache& Years()
{
    static YearCache cache;
    return cache;
}

} // namespace

QString HolidayCountryOf(const TTimeButton& clock)
{
    const TimeZones& zones = ZonesInUse();
    if (FollowsZone(clock))
        if (const QString country = zones.CountryOf(clock.Zone); !country.isEmpty())
            return country;
    const QLocale::Territory here = QLocale::system().territory();
    return here == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(here);
}

QString UsualHolidayRegionOf(const TTimeButton& clock)
{
    const QString country = HolidayCountryOf(clock);
    if (country.isEmpty())
        return {};
    // The library is asked with the bare language: "pt_BR" gives "pt".
    return HolidaysInUse().UsualRegion(country, InterfaceLanguage().section(u'_', 0, 0));
}

QString HolidayRegionOf(const TTimeButton& clock)
{
    // Tested before the chosen region is returned, or "none" would pass for the name of a region.
    if (clock.Holidays == ClockRecord::NoHolidays || !HolidaysInUse().Available())
        return {};
    if (!clock.Holidays.isEmpty())
        return clock.Holidays;
    // Asked on every tick: looked up again only when what it depends on changed.
    const unsigned generation = ZonesInUse().Generation() + HolidaysInUse().Generation();
    const QString language = InterfaceLanguage();
    // Written through a const clock: the field is a mutable cache and no part of the clock's
    // settings. The book's address serves only to tell one book from another and is not followed.
    auto& kept = clock.CachedHolidays;
    const void* book = &HolidaysInUse();
    if (!kept || kept->Zone != clock.Zone || kept->Book != book || kept->Generation != generation ||
        kept->Language != language)
        kept = TTimeButton::UsualHolidays{clock.Zone, book, generation, language,
                                          UsualHolidayRegionOf(clock)};
    return kept->Region;
}

QList<Holiday> HolidaysOn(const TTimeButton& clock, QDate date)
{
    const QString region = HolidayRegionOf(clock);
    return region.isEmpty() ? QList<Holiday>() : Years().On(region, date);
}

QList<Holiday> HolidaysBetween(const TTimeButton& clock, QDate from, QDate to)
{
    QList<Holiday> found;
    const QString region = HolidayRegionOf(clock);
    // An invalid date stays invalid under addDays and sorts before valid ones, so the loop below
    // would never end with an invalid from. With from after to the result is simply empty.
    if (region.isEmpty() || !from.isValid() || !to.isValid())
        return found;
    // Day by day from the years kept: the library reads a region's file anew for every ask.
    for (QDate date = from; date <= to; date = date.addDays(1))
        found << Years().On(region, date);
    return found;
}

QString DayOffOn(const TTimeButton& clock, QDate date)
{
    const QString region = HolidayRegionOf(clock);
    if (region.isEmpty())
        return {};
    for (const Holiday& holiday : Years().On(region, date))
        if (holiday.DayOff)
            return holiday.Name;
    return {};
}

DaysOff DaysOffOf(const TTimeButton& clock)
{
    if (HolidayRegionOf(clock).isEmpty())
        return {};
    // The function holds a reference to the clock, so it must not outlive it. It looks the region
    // up again at each call, so a region changed meanwhile counts at once.
    return [&clock](std::int64_t day) { return !DayOffOn(clock, DateOfDay(day)).isEmpty(); };
}

std::vector<SharedHoliday> HolidaysOfClocks(const std::vector<const TTimeButton*>& clocks,
                                            QDate from, QDate to)
{
    std::vector<SharedHoliday> found;
    for (const TTimeButton* clock : clocks)
        for (const Holiday& holiday : HolidaysBetween(*clock, from, to)) {
            // Where a holiday is already in the list, the DayOff of the first clock that brought
            // it stands.
            const auto same = std::find_if(found.begin(), found.end(), [&](const auto& kept) {
                return kept.Date == holiday.Date && kept.Name == holiday.Name;
            });
            if (same == found.end())
                found.push_back({holiday.Date, holiday.Name, holiday.DayOff, {clock}});
            else if (std::find(same->Clocks.begin(), same->Clocks.end(), clock) ==
                     same->Clocks.end())
                same->Clocks.push_back(clock);
        }
    // Stable, so holidays equal in date and DayOff stay in the order the clocks brought them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.Date != b.Date ? a.Date < b.Date : a.DayOff > b.DayOff;
    });
    return found;
}
