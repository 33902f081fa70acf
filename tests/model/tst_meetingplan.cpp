/*
 * Checks how a clock's day is cut into hour columns and where the working hours of several clocks
 * overlap. Each _data slot fills a table, and QTest runs the slot of the same name once per row.
 * Clock turns a zone name into a clock, PlanDayOf turns a clock and a date into a range of
 * instants, and ClockHours and BestSpans then work on that range. Instants are UTC milliseconds
 * throughout; LocalText turns them into a clock's own time only for comparing.
 */
#include "model/meetingplan.h"
#include "model/timebutton.h"
#include "tests/support/fakes.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <memory>

class MeetingPlanTest : public QObject
{
    Q_OBJECT
private slots:
    void hoursOfTheDay_data();
    void hoursOfTheDay();
    void hoursAcrossTheColumns_data();
    void hoursAcrossTheColumns();
    void overlaps_data();
    void overlaps();

private:
    // Lives as long as the test object, so one fake platform serves all the rows.
    FakePlatform Platform;
};

namespace {

// The caption is what follows the last slash, so "America/New_York" gives "New_York". The caller
// owns the clock.
std::unique_ptr<TTimeButton> Clock(const QString& zone)
{
    auto clock = std::make_unique<TTimeButton>();
    clock->Caption = zone.section(u'/', -1);
    clock->Zone = zone;
    return clock;
}

// A clock's time at an instant, "HH:mm".
QString LocalText(const TTimeButton& clock, std::int64_t utcMs)
{
    // The offset is in seconds. Adding it and formatting the sum as UTC gives the clock's own
    // digits whatever the machine's zone: 14:00 UTC with -18000 s reads "09:00".
    return QDateTime::fromMSecsSinceEpoch(utcMs + ClockOffsetAt(clock, utcMs) * 1000LL,
                                          QTimeZone::utc())
        .toString(QStringLiteral("HH:mm"));
}

} // namespace

void MeetingPlanTest::hoursOfTheDay_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("columns");
    QTest::newRow("an ordinary day") << "Europe/London" << QDate(2026, 12, 16) << 24;
    QTest::newRow("clocks forward") << "Europe/London" << QDate(2027, 3, 28) << 23;
    QTest::newRow("clocks back") << "Europe/London" << QDate(2027, 10, 31) << 25;
    QTest::newRow("forward, the south") << "Australia/Sydney" << QDate(2026, 10, 4) << 23;
    // At 1:00 the clock goes back to 0:00, so two instants read midnight. The 25 columns come out
    // only if the day starts at the first of them.
    QTest::newRow("back to midnight, twice") << "Atlantic/Azores" << QDate(2026, 10, 25) << 25;
}

void MeetingPlanTest::hoursOfTheDay()
{
    // A day of the first clock, midnight to midnight: every column one hour, the clock's own
    // hours each once (twice the repeated one), numbered in order.
    QFETCH(QString, zone);
    QFETCH(QDate, date);
    QFETCH(int, columns);
    const auto clock = Clock(zone);
    // Checked first because the rows of 23 and 25 hours need offsets that change with the zone.
    QVERIFY(FollowsZone(*clock));
    const PlanDay day = PlanDayOf(*clock, date);
    QCOMPARE(day.Columns(), columns);
    QCOMPARE(LocalText(*clock, day.StartMs), QStringLiteral("00:00"));
    // The end is exclusive: it already carries the next day's date.
    QCOMPARE(ClockDate(*clock, day.EndMs), date.addDays(1));
    const std::vector<ClockHour> hours = ClockHours(*clock, day.StartMs, day.EndMs);
    // The size must match before the loop, which indexes up to columns - 1; a failed QCOMPARE
    // leaves the function here.
    QCOMPARE(int(hours.size()), columns);
    for (int c = 0; c < columns; ++c) {
        QCOMPARE(hours[std::size_t(c)].StartMs, day.ColumnStart(c));
        QCOMPARE(hours[std::size_t(c)].EndMs - hours[std::size_t(c)].StartMs, PlanDay::HourMs);
        // One millisecond past the start, so the instant lies inside the column and not on its
        // edge.
        QCOMPARE(day.ColumnAt(day.ColumnStart(c) + 1), c);
    }
    QCOMPARE(hours.front().Hour(), 0);
    QCOMPARE(hours.back().Hour(), 23);
    QCOMPARE(hours.front().Date(), date);
}

void MeetingPlanTest::hoursAcrossTheColumns_data()
{
    // Beside London's day: where each of the clock's hours begins within a column.
    QTest::addColumn<QString>("zone");
    // London's day here starts at 00:00 UTC. Kathmandu, 5:45 ahead, then reads 5:45, so 15 minutes
    // are left of its hour and the next to begin is 6.
    QTest::addColumn<int>("firstMinutes"); // of the hour the day begins in
    QTest::addColumn<int>("hourAfter");    // the clock's hour that begins in the first column
    QTest::newRow("Kolkata, half an hour") << "Asia/Kolkata" << 30 << 6;
    QTest::newRow("Adelaide, half an hour (summer)") << "Australia/Adelaide" << 30 << 11;
    QTest::newRow("Kathmandu, three quarters") << "Asia/Kathmandu" << 15 << 6;
    QTest::newRow("Chatham, three quarters (summer)") << "Pacific/Chatham" << 15 << 14;
    QTest::newRow("Tokyo, whole hours") << "Asia/Tokyo" << 60 << 10;
}

void MeetingPlanTest::hoursAcrossTheColumns()
{
    QFETCH(QString, zone);
    QFETCH(int, firstMinutes);
    QFETCH(int, hourAfter);
    const auto london = Clock(QStringLiteral("Europe/London"));
    const auto clock = Clock(zone);
    const PlanDay day = PlanDayOf(*london, QDate(2026, 12, 16));
    const std::vector<ClockHour> hours = ClockHours(*clock, day.StartMs, day.EndMs);
    QCOMPARE(hours.front().StartMs, day.StartMs);
    QCOMPARE(hours.front().EndMs - hours.front().StartMs, firstMinutes * 60000LL);
    // Whole hours between, and the day's end cuts the last.
    const bool whole = firstMinutes == 60;
    // A clock off the whole hour has its first and last hours cut: Kathmandu gets 15 minutes, 23
    // whole hours and 45 minutes, 25 pieces in all.
    QCOMPARE(int(hours.size()), whole ? 24 : 25);
    for (std::size_t h = 1; h + 1 < hours.size(); ++h)
        QCOMPARE(hours[h].EndMs - hours[h].StartMs, PlanDay::HourMs);
    QCOMPARE(hours.back().EndMs, day.EndMs);
    // The first hour that begins on the hour. Tokyo's day starts at exactly 9:00, so that is the
    // front one, one less than the 10 in the table.
    const ClockHour& next = whole ? hours.front() : hours[1];
    QCOMPARE(next.Hour(), whole ? hourAfter - 1 : hourAfter);
    QCOMPARE(LocalText(*clock, next.StartMs).right(2), QStringLiteral("00"));
}

void MeetingPlanTest::overlaps_data()
{
    QTest::addColumn<QStringList>("zones"); // the first one's day is planned
    QTest::addColumn<int>("outside");       // at the fewest
    // Neighbouring stretches with the same count join even when a different clock sits out. With
    // London added, 6:00 to 9:00 lacks San Francisco and 9:00 to 14:00 lacks London, yet one span
    // is expected.
    QTest::addColumn<QStringList>("spans"); // in the first clock's time
    // Wednesday, 16 December 2026: 9:00 to 17:00, Monday to Friday everywhere here.
    QTest::newRow("San Francisco, New York")
        << QStringList{"America/Los_Angeles", "America/New_York"} << 0
        << QStringList{"09:00–14:00"};
    // San Francisco's nine is London's five: never all three.
    QTest::newRow("San Francisco, New York, London")
        << QStringList{"America/Los_Angeles", "America/New_York", "Europe/London"} << 1
        << QStringList{"06:00–14:00"};
    // Tokyo's working hours meet neither of the others', so the best is New York with London:
    // 14:00 to 17:00 UTC, 9:00 to 12:00 in New York.
    QTest::newRow("New York, London, Tokyo")
        << QStringList{"America/New_York", "Europe/London", "Asia/Tokyo"} << 1
        << QStringList{"09:00–12:00"};
    QTest::newRow("Sydney, Singapore")
        << QStringList{"Australia/Sydney", "Asia/Singapore"} << 0 << QStringList{"12:00–17:00"};
    // London's 9:00 is 14:45 in Kathmandu, so a span may begin inside a column.
    QTest::newRow("Kathmandu, London: quarters")
        << QStringList{"Asia/Kathmandu", "Europe/London"} << 0 << QStringList{"14:45–17:00"};
}

void MeetingPlanTest::overlaps()
{
    QFETCH(QStringList, zones);
    QFETCH(int, outside);
    QFETCH(QStringList, spans);
    std::vector<std::unique_ptr<TTimeButton>> owned;
    std::vector<const TTimeButton*> clocks;
    for (const QString& zone : zones) {
        // The raw pointers in clocks stay good while owned grows, since the vector moves the
        // unique_ptrs and not the clocks they point to.
        owned.push_back(Clock(zone));
        clocks.push_back(owned.back().get());
    }
    const PlanDay day = PlanDayOf(*clocks.front(), QDate(2026, 12, 16));
    const std::vector<PlanSpan> best = BestSpans(clocks, day.StartMs, day.EndMs);
    QStringList got;
    for (const PlanSpan& span : best) {
        QCOMPARE(span.Outside, outside);
        got << LocalText(*clocks.front(), span.StartMs) + u'–' +
                   LocalText(*clocks.front(), span.EndMs);
    }
    QCOMPARE(got, spans);
    // No clocks give no span, rather than a whole day with nobody outside.
    QVERIFY(BestSpans({}, day.StartMs, day.EndMs).empty());
}

QTEST_GUILESS_MAIN(MeetingPlanTest)
#include "tst_meetingplan.moc"
