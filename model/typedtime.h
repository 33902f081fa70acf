#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

// Times and dates as people type them into a field, in any language. Digits of any script
// count ("٩:٣٠"), full-width forms too; case and spaces do not matter.

// A time of day, to the minute: "9", "9:00", "09:00", "0900", "9.00", "9h30", "21:45", "9am",
// "9 PM", "9:30 p.m.", and the locale's own forms ("오후 9:30", "下午9:30", "午前0:15" of the clock
// that counts 0 to 11, "21.45", "٩٫٣٠"). Seconds may be typed only as ":00". None for anything
// else: "24:00", "9:5", "25", "9 xm".
std::optional<QTime> ReadTypedTime(const QString& text, const QLocale& locale);

// The same as minutes after midnight, where "24:00" (or "24", "2400") is the day's end, 24 * 60:
// for the ends of working hours.
std::optional<int> ReadTypedDayMinutes(const QString& text, const QLocale& locale);

// A date: the locale's short or long form, an ISO date ("2026-12-17"), the day of the month
// alone ("17": the nearest such day to near), day and month in the locale's order ("17.12",
// "12/17"), a weekday's name ("Thu", "Thursday": the nearest such day to near, the later one of
// two as near). None for anything else.
std::optional<QDate> ReadTypedDate(const QString& text, const QLocale& locale, QDate near);
