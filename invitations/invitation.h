#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// An invitation to one meeting, as an iCalendar file (RFC 5545) that a calendar program takes
// in: its times in a zone of the database, with that zone's rules written into the file (so
// that the meeting keeps its hour at that place whatever the reader's own database says of it),
// or in UTC. Times are milliseconds since 1970-01-01 UTC.
struct Invitation
{
    QString Title;
    QString Description;
    std::int64_t StartMs = 0, EndMs = 0;
    QString Zone;             // a zone's main name ("America/New_York"); empty: UTC
    QString Uid;              // unique to this meeting, for ever
    std::int64_t StampMs = 0; // when it was made
};

// The file's text; the zone must be one the database in use knows.
QByteArray InvitationText(const Invitation& invitation);
