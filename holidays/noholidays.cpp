#include "holidays/holidays.h"

namespace {

// Built without the holiday library (Debian 12 has no Qt 6 build of it): no holidays.
class NoBook final : public HolidayBook
{
public:
    bool Available() const override { return false; }
    QString UsualRegion(const QString&, const QString&) const override { return {}; }
    QList<HolidayRegion> RegionsOf(const QString&) const override { return {}; }
    QString RegionName(const QString&) const override { return {}; }
    QList<Holiday> Between(const QString&, QDate, QDate) const override { return {}; }
};

} // namespace

HolidayBook& SystemHolidays()
{
    static NoBook book;
    return book;
}
