#pragma once

#include "holidays/holidays.h"

#include <QHash>
#include <QList>
#include <algorithm>

// A holiday book for tests, installed for the lifetime of the object: regions by code, a usual
// region for each country, whatever this program was built with.
class FakeHolidayBook final : public HolidayBook
{
public:
    QHash<QString, QString> Usual;           // by country ("GB": "gb")
    QHash<QString, QList<Holiday>> Holidays; // by region
    QList<HolidayRegion> Regions;            // with their country as the code's first letters
    bool Present = true;                     // false: as built without a holiday library

    bool Available() const override { return Present; }
    QString UsualRegion(const QString& country, const QString&) const override
    {
        return Usual.value(country);
    }
    QList<HolidayRegion> RegionsOf(const QString& country) const override
    {
        QList<HolidayRegion> of;
        for (const HolidayRegion& region : Regions)
            if (region.Code.startsWith(country.toLower()))
                of << region;
        return of;
    }
    QString RegionName(const QString& code) const override
    {
        for (const HolidayRegion& region : Regions)
            if (region.Code == code)
                return region.Name;
        return {};
    }
    QList<Holiday> Between(const QString& code, QDate from, QDate to) const override
    {
        QList<Holiday> found;
        for (const Holiday& holiday : Holidays.value(code))
            if (holiday.Date >= from && holiday.Date <= to)
                found << holiday;
        std::stable_sort(found.begin(), found.end(), [](const Holiday& a, const Holiday& b) {
            return a.Date != b.Date ? a.Date < b.Date : a.DayOff > b.DayOff;
        });
        return found;
    }
    unsigned Generation() const override { return FGeneration; }

    // Christmas in Great Britain, 2026: Boxing Day on a Saturday, its substitute on Monday 28.
    static FakeHolidayBook BritishChristmas()
    {
        FakeHolidayBook book;
        book.Usual.insert(QStringLiteral("GB"), QStringLiteral("gb"));
        book.Regions << HolidayRegion{QStringLiteral("gb"), QStringLiteral("United Kingdom")};
        book.Holidays[QStringLiteral("gb")] = {
            {QDate(2026, 12, 24), QStringLiteral("Christmas Eve"), false},
            {QDate(2026, 12, 25), QStringLiteral("Christmas Day"), true},
            {QDate(2026, 12, 26), QStringLiteral("Boxing Day"), true},
            {QDate(2026, 12, 28), QStringLiteral("Boxing Day Bank Holiday"), true}};
        return book;
    }

private:
    static inline unsigned Count = 0;
    unsigned FGeneration = ++Count;
};
