#pragma once

#include "model/clockrecord.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <optional>

class PlaceIndex;

// A time as people paste it from a chat or a mail: a time of day ("3pm", "15:00", "noon", a
// range "3–5pm"), a date if any ("tomorrow", "Thu", "2027-03-10"), and where, anywhere in the
// text: a zone's abbreviation as people use it ("PST" in summer too), a zone's name
// ("Europe/Paris"), an offset ("+05:30", "UTC-3"), or a place the index knows ("Tokyo"). Text
// without a where is at the clock it was typed at.
struct PastedTime
{
    std::int64_t AtMs = 0;             // the instant, the start of a range
    std::optional<std::int64_t> EndMs; // a range's end
    QString Zone; // where it was read at: a zone, or empty for a fixed offset or the clock
    QString Said; // how it was read, for the user: "PST read as Pacific time (America/…)"
};

struct PastedRead
{
    std::optional<PastedTime> Time;
    // Nothing read: why ("cannot be read as a time", "no place called …"), or the zones an
    // abbreviation may mean ("IST": India, Ireland, Israel) for the user to choose among.
    QString Problem;
    QStringList Choices; // "Asia/Kolkata", … where the text's where is ambiguous
    QString Unknown;     // the words that name no place or zone known ("Tokio")
};

// Reads text pasted at a clock (its date and offset stand where the text names none), at
// nowMs (for "today" and "tomorrow"); places from index where it is given.
PastedRead ReadPastedTime(const QString& text, const ClockRecord& at, std::int64_t nowMs,
                          const QLocale& locale, const PlaceIndex* index = nullptr);

// This computer's own clock, for a time typed without a place where no clock was chosen: its
// zone, or its offset at nowMs where the zone is not one the database holds.
ClockRecord HereClock(std::int64_t nowMs);

// Where the time of day of a pasted text stands in it ("3pm" of "meet at 3pm PST"), and what
// it reads as: for Up and Down, which step that time and keep the rest of the text.
struct PastedTimeWords
{
    qsizetype Position = 0, Length = 0;
    QTime Start;
    std::optional<QTime> End; // of a span, "3–5pm"
};
std::optional<PastedTimeWords> FindPastedTime(const QString& text, const QLocale& locale);

// The zones a time-zone abbreviation stands for, as people use it: "PST" and "PDT" both
// Pacific time; "IST" India, Ireland and Israel. Empty for one it does not know.
QStringList ZonesOfAbbreviation(const QString& abbreviation);
