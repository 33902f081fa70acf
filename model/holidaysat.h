#pragma once

#include "holidays/holidays.h"
#include "model/workinghours.h"

#include <QDate>
#include <QList>
#include <QString>
#include <vector>

class TTimeButton;

// The public holidays at a clock (see holidays/holidays.h), on its own dates.

// The region whose holidays a clock keeps: the one chosen for it, else its place's usual one
// (its zone's country's; this computer's country's for a clock that follows no zone, or a zone
// of no country), in the interface language where the library has it. Empty for none.
QString HolidayRegionOf(const TTimeButton& clock);
// The usual one alone: what a clock keeps that has chosen none of its own.
QString UsualHolidayRegionOf(const TTimeButton& clock);
// The country the clock's usual region is of (ISO 3166, "GB"); empty for none.
QString HolidayCountryOf(const TTimeButton& clock);

// The clock's holidays on one of its dates, and from one date to another (both included).
QList<Holiday> HolidaysOn(const TTimeButton& clock, QDate date);
QList<Holiday> HolidaysBetween(const TTimeButton& clock, QDate from, QDate to);
// The public holiday its people take off on a date; empty for none.
QString DayOffOn(const TTimeButton& clock, QDate date);
// Its days off, for the working hours (empty where there are no holidays).
DaysOff DaysOffOf(const TTimeButton& clock);

// The holidays of several clocks from one date to another, by date, days off before the rest;
// one the clocks keep alike (the same name on the same date) once, with each of them in their
// order.
struct SharedHoliday
{
    QDate Date;
    QString Name;
    bool DayOff = false;
    std::vector<const TTimeButton*> Clocks;
};
std::vector<SharedHoliday> HolidaysOfClocks(const std::vector<const TTimeButton*>& clocks,
                                            QDate from, QDate to);
