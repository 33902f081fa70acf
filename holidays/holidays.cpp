/*
 * Installs a holiday book for a scope and then restores the previous one, so nested scopes must
 * end in reverse order.
 */
#include "holidays/holidays.h"

#include <utility>

namespace {

HolidayBook* Installed = nullptr;

} // namespace

HolidayBook& HolidaysInUse()
{
    return Installed ? *Installed : SystemHolidays();
}

ScopedHolidays::ScopedHolidays(HolidayBook& book) : FSaved(std::exchange(Installed, &book)) {}

ScopedHolidays::~ScopedHolidays()
{
    Installed = FSaved;
}
