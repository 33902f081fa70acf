#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Public holidays, from KDE's holiday library (KHolidays) where this program was built with it
// (Debian 13); without it there are none. A region is one of the library's holiday files,
// named by its code ("gb-eaw_en-gb", "de-by_de"): a country, or a part of one, in one language.

// A holiday on one date (a holiday of several days is one a day), named in its file's language.
// Days off are public holidays; the others (observances, seasons, name days) are told, and
// work goes on.
struct Holiday
{
    QDate Date;
    QString Name;
    bool DayOff = false;
    bool operator==(const Holiday&) const = default;
};

struct HolidayRegion
{
    QString Code;
    QString Name; // "Germany, Bavaria", with its language where its country has several
};

class HolidayBook
{
public:
    virtual ~HolidayBook() = default;

    // Whether there are holidays at all: this program was built with the holiday library.
    virtual bool Available() const = 0;
    // The region a country (ISO 3166, "GB") uses unless another is chosen: the library's
    // default there, in the language (ISO 639, "de") where the library has the country's
    // holidays in it, else in the country's own. Empty where the library has none.
    virtual QString UsualRegion(const QString& country, const QString& language) const = 0;
    // The country's regions, by name.
    virtual QList<HolidayRegion> RegionsOf(const QString& country) const = 0;
    // Whether a code names a region of the library, and its name (empty for none).
    virtual QString RegionName(const QString& code) const = 0;
    // A region's holidays from one date to another, both included, in date order; on a date
    // its days off first.
    virtual QList<Holiday> Between(const QString& code, QDate from, QDate to) const = 0;
    // Changes whenever what the book answers may have changed (another book installed).
    virtual unsigned Generation() const { return 0; }
};

// The holiday library's book, or an empty one where this program was built without it.
HolidayBook& SystemHolidays();

// The book the clocks and the dialogs read: the system's, or another a test installs for the
// lifetime of a ScopedHolidays.
HolidayBook& HolidaysInUse();
class ScopedHolidays
{
public:
    explicit ScopedHolidays(HolidayBook& book);
    ~ScopedHolidays();
    ScopedHolidays(const ScopedHolidays&) = delete;
    ScopedHolidays& operator=(const ScopedHolidays&) = delete;

private:
    HolidayBook* FSaved;
};
