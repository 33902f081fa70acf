/*
 * Asks NextDue for the first time a reminder falls due after a given instant and compares it with
 * a table in UTC. For each row nextDue builds a fresh reminder from the zone, date, time and
 * repeat, so nothing carries over between rows. Several rows put the given instant exactly on a
 * due time, which fixes the search as strictly later.
 */
#include "model/reminder.h"
#include "tests/support/fakeholidays.h"
#include "tests/support/fakes.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

// When a reminder at a clock's time is next due: on its days, at its time there, through the
// clock's changes of offset, its public holidays off.
class ReminderTest : public QObject
{
    Q_OBJECT
private slots:
    void nextDue_data();
    void nextDue();

private:
    FakePlatform Platform;
};

// Lets the enum be a table column, which is stored in a QVariant. The macro has to stand outside
// any namespace and before the type is first used so.
Q_DECLARE_METATYPE(Reminder::Repeat)

namespace {

std::int64_t Utc(const QString& text)
{
    // The table's strings end in Z; without it Qt would read them in the machine's own zone.
    return QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch();
}

} // namespace

void ReminderTest::nextDue_data()
{
    using Repeat = Reminder::Repeat;
    QTest::addColumn<QString>("zone"); // empty: five and a half hours ahead of UTC, fixed
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<Repeat>("every");
    QTest::addColumn<QString>("after"); // UTC
    QTest::addColumn<QString>("due");   // UTC; empty: never
    const QString york = QStringLiteral("America/New_York");
    QTest::newRow("once, ahead") << york << QDate(2027, 1, 4) << QTime(9, 0) << Repeat::Once
                                 << "2027-01-04T13:00:00Z" << "2027-01-04T14:00:00Z";
    // 9:00 in New York is 14:00 UTC, the very instant asked from, so the single occasion counts as
    // gone.
    QTest::newRow("once, passed: never again")
        << york << QDate(2027, 1, 4) << QTime(9, 0) << Repeat::Once << "2027-01-04T14:00:00Z"
        << "";
    QTest::newRow("daily: the next day, not the same one twice")
        << york << QDate(2027, 1, 4) << QTime(9, 0) << Repeat::Daily << "2027-01-04T14:00:00Z"
        << "2027-01-05T14:00:00Z";
    QTest::newRow("daily, not before its first day")
        << york << QDate(2027, 1, 4) << QTime(9, 0) << Repeat::Daily << "2026-12-20T00:00:00Z"
        << "2027-01-04T14:00:00Z";
    // 7 January 2027 is a Thursday. Riyadh's weekend is Friday and Saturday, so the next is Sunday
    // the 10th.
    QTest::newRow("working days in Riyadh: Thursday, then Sunday")
        << "Asia/Riyadh" << QDate(2027, 1, 7) << QTime(9, 0) << Repeat::WorkDays
        << "2027-01-07T06:00:00Z" << "2027-01-10T06:00:00Z";
    QTest::newRow("working days in Berlin: Friday, then Monday")
        << "Europe/Berlin" << QDate(2027, 1, 8) << QTime(9, 0) << Repeat::WorkDays
        << "2027-01-08T08:00:00Z" << "2027-01-11T08:00:00Z";
    // Friday the 25th is Christmas, the 26th and 27th are a weekend, and Monday the 28th is the
    // substitute day, which leaves Tuesday the 29th.
    QTest::newRow("working days in London over Christmas and Boxing Day's substitute")
        << "Europe/London" << QDate(2026, 12, 24) << QTime(9, 0) << Repeat::WorkDays
        << "2026-12-24T09:00:00Z" << "2026-12-29T09:00:00Z";
    // A week is seven days on that clock, not 168 hours: these two are 167 hours apart, and the
    // pair over the autumn change 169.
    QTest::newRow("weekly over New York's spring change: 9:00 there, an hour earlier here")
        << york << QDate(2027, 3, 8) << QTime(9, 0) << Repeat::Weekly << "2027-03-08T14:00:00Z"
        << "2027-03-15T13:00:00Z";
    QTest::newRow("weekly over New York's autumn change")
        << york << QDate(2026, 10, 26) << QTime(9, 0) << Repeat::Weekly << "2026-10-26T13:00:00Z"
        << "2026-11-02T14:00:00Z";
    QTest::newRow("weekly over London's spring change")
        << "Europe/London" << QDate(2027, 3, 23) << QTime(9, 0) << Repeat::Weekly
        << "2027-03-23T09:00:00Z" << "2027-03-30T08:00:00Z";
    // 2:30 does not exist that night. The answer is the moment the gap ends, 3:00 summer time or
    // 01:00 UTC, not 3:30.
    QTest::newRow("2:30 in Berlin on the spring change: the first time after, 3:00")
        << "Europe/Berlin" << QDate(2027, 3, 28) << QTime(2, 30) << Repeat::Once
        << "2027-03-27T00:00:00Z" << "2027-03-28T01:00:00Z";
    // 1:30 comes at 05:30 UTC and again at 06:30; only the first counts, as the next row confirms.
    QTest::newRow("1:30 in New York on the autumn change: the first of the two")
        << york << QDate(2026, 11, 1) << QTime(1, 30) << Repeat::Once << "2026-10-31T00:00:00Z"
        << "2026-11-01T05:30:00Z";
    QTest::newRow("after the first 1:30, none the second time")
        << york << QDate(2026, 11, 1) << QTime(1, 30) << Repeat::Once << "2026-11-01T05:30:00Z"
        << "";
    QTest::newRow("a fixed offset") << "" << QDate(2027, 1, 4) << QTime(9, 0) << Repeat::Daily
                                    << "2027-01-04T04:00:00Z" << "2027-01-05T03:30:00Z";
}

void ReminderTest::nextDue()
{
    QFETCH(QString, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(Reminder::Repeat, every);
    QFETCH(QString, after);
    QFETCH(QString, due);
    Platform.Holidays = FakeHolidayBook::BritishChristmas();
    Reminder reminder;
    reminder.Clock.Caption = QStringLiteral("There");
    reminder.Clock.Zone = zone;
    // Set on the rows with a zone too, where the zone must win: New York's 9:00 is expected at
    // 14:00 UTC, not at 03:30.
    reminder.Clock.Offset = 5.5f;
    reminder.Date = date;
    reminder.Time = time;
    reminder.Every = every;
    const std::optional<std::int64_t> found = NextDue(reminder, Utc(after));
    // Compares as text, so a failure shows readable times, or "never" where there is none.
    const auto told = [](std::optional<std::int64_t> ms) {
        return ms ? QDateTime::fromMSecsSinceEpoch(*ms, QTimeZone::utc()).toString(Qt::ISODate)
                  : QStringLiteral("never");
    };
    QCOMPARE(told(found), told(due.isEmpty() ? std::nullopt : std::optional(Utc(due))));
}

QTEST_GUILESS_MAIN(ReminderTest)
#include "tst_reminder.moc"
