/*
 * Checks when a clock counts as at work: its zone, its own or the usual hours and the public
 * holidays decide a state for one instant. The tests write an instant as the date and time the
 * clock itself shows; When turns that into UTC milliseconds, which the state, description, face
 * and copy-line calls take. The tables cover single states and stored forms, and further tests
 * look at the texts a person gets. Holidays and a changed default locale last for one test run, so
 * the slots do not lean on each other.
 */
#include "model/clockinfo.h"
#include "model/timebutton.h"
#include "model/workinghours.h"
#include "tests/support/fakes.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>

class WorkingHoursTest : public QObject
{
    Q_OBJECT
private slots:
    void workingWeek_data();
    void workingWeek();
    void fixedOffsetFollowsThisComputersLocale_data();
    void fixedOffsetFollowsThisComputersLocale();
    void ownHoursOverTheUsual();
    void storedForms_data();
    void storedForms();
    void toldInTheDescription();
    void holidaysAreNoWorkingDays_data();
    void holidaysAreNoWorkingDays();
    void holidayToldAndShaded();

private:
    FakePlatform Platform;
};

namespace {

// The instant a clock reads a date and time ("2026-12-13 10:00").
std::int64_t When(const TTimeButton& clock, const QString& local)
{
    QDateTime at = QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd HH:mm"));
    // This keeps the date and time as read and only calls them UTC, so the number carries the
    // clock's own reading; without it the test machine's zone would shift it. MomentOfClockTime
    // then finds the real instant: 10:00 in Riyadh, three hours ahead, is 07:00 UTC.
    at.setTimeZone(QTimeZone::utc());
    return MomentOfClockTime(clock, at.toMSecsSinceEpoch()).UtcMs;
}

} // namespace

void WorkingHoursTest::workingWeek_data()
{
    // December 2026: Sunday the 13th to Saturday the 19th.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("state"); // WorkState::Kind
    // Its meaning goes with the state: at work it is the minute of the day when work ends, 17 * 60
    // or 1020; shortly before work it is the minutes left, 40 at 08:20 for a start at 09:00;
    // otherwise 0.
    QTest::addColumn<int>("minutes");
    // The start counts as work and the end does not: 09:00 and 16:59 are at work and 17:00 is off.
    // The week is the zone's own, so the same Friday the 18th is free in Riyadh and worked in
    // Dubai.
    const struct
    {
        const char *Zone, *Local;
        WorkState::Kind State;
        int Minutes;
    } cases[] = {
        // Sunday to Thursday.
        {"Asia/Riyadh", "2026-12-13 10:00", WorkState::AtWork, 17 * 60},
        {"Asia/Riyadh", "2026-12-17 16:59", WorkState::AtWork, 17 * 60},
        {"Asia/Riyadh", "2026-12-17 17:00", WorkState::OffWork, 0},
        {"Asia/Riyadh", "2026-12-18 10:00", WorkState::DayOff, 0},
        {"Asia/Riyadh", "2026-12-19 10:00", WorkState::DayOff, 0},
        {"Africa/Cairo", "2026-12-13 09:00", WorkState::AtWork, 17 * 60},
        {"Africa/Cairo", "2026-12-14 08:20", WorkState::StartsSoon, 40},
        {"Africa/Cairo", "2026-12-18 12:00", WorkState::DayOff, 0},
        {"Asia/Jerusalem", "2026-12-13 12:00", WorkState::AtWork, 17 * 60},
        {"Asia/Jerusalem", "2026-12-18 12:00", WorkState::DayOff, 0},
        {"Asia/Jerusalem", "2026-12-19 12:00", WorkState::DayOff, 0},
        // Monday to Friday.
        {"Asia/Dubai", "2026-12-18 12:00", WorkState::AtWork, 17 * 60},
        {"Asia/Dubai", "2026-12-13 12:00", WorkState::DayOff, 0},
        {"America/New_York", "2026-12-14 16:59", WorkState::AtWork, 17 * 60},
        {"America/New_York", "2026-12-14 17:00", WorkState::OffWork, 0},
        {"America/New_York", "2026-12-14 03:00", WorkState::Night, 0},
        {"America/New_York", "2026-12-13 12:00", WorkState::DayOff, 0},
        {"Europe/Berlin", "2026-12-18 16:00", WorkState::AtWork, 17 * 60},
        {"Europe/Berlin", "2026-12-19 11:00", WorkState::DayOff, 0},
        // 45 minutes off the hour, the edges in its own time.
        {"Asia/Kathmandu", "2026-12-16 08:59", WorkState::StartsSoon, 1},
        {"Asia/Kathmandu", "2026-12-16 09:00", WorkState::AtWork, 17 * 60},
        {"Asia/Kathmandu", "2026-12-16 23:00", WorkState::Night, 0},
        {"Asia/Kathmandu", "2026-12-19 12:00", WorkState::DayOff, 0},
    };
    for (const auto& c : cases)
        QTest::addRow("%s %s", c.Zone, c.Local)
            << QString::fromLatin1(c.Zone) << QString::fromLatin1(c.Local) << int(c.State)
            << c.Minutes;
}

void WorkingHoursTest::workingWeek()
{
    QFETCH(QString, zone);
    QFETCH(QString, local);
    QFETCH(int, state);
    QFETCH(int, minutes);
    TTimeButton clock;
    clock.Zone = zone;
    QVERIFY(FollowsZone(clock));
    const std::int64_t at = When(clock, local);
    const WorkState got = WorkStateOf(clock, at);
    QCOMPARE(int(got.What), state);
    QCOMPARE(got.Minutes, minutes);
    QCOMPARE(AtWork(clock, at), state == WorkState::AtWork);
}

void WorkingHoursTest::fixedOffsetFollowsThisComputersLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("sunday");
    QTest::addColumn<bool>("friday");
    QTest::newRow("Israel") << "he_IL" << true << false;
    QTest::newRow("Germany") << "de_DE" << false << true;
}

void WorkingHoursTest::fixedOffsetFollowsThisComputersLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, sunday);
    QFETCH(bool, friday);
    QLocale::setDefault(QLocale(locale));
    // The default locale belongs to the whole process, and QCOMPARE returns from the slot when it
    // fails, so a guard puts C back on every way out.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    TTimeButton clock;
    // With an offset and no zone there is no country to take the week from, so the default
    // locale's week applies.
    clock.Offset = 2;
    QCOMPARE(AtWork(clock, When(clock, QStringLiteral("2026-12-13 10:00"))), sunday);
    QCOMPARE(AtWork(clock, When(clock, QStringLiteral("2026-12-18 10:00"))), friday);
}

void WorkingHoursTest::ownHoursOverTheUsual()
{
    // A night shift over midnight, Monday to Friday evenings.
    TTimeButton clock;
    clock.Zone = QStringLiteral("Europe/London");
    // The end, 360, is below the start, 1320, so the shift runs over midnight. The days, Monday
    // first, are those on which it begins: Saturday at 05:59 still belongs to Friday's shift
    // though Saturday itself is false.
    clock.Work = WorkingHours{22 * 60, 6 * 60, {true, true, true, true, true, false, false}};
    QVERIFY(AtWork(clock, When(clock, QStringLiteral("2026-12-18 23:00"))));  // Friday night
    QVERIFY(AtWork(clock, When(clock, QStringLiteral("2026-12-19 05:59"))));  // its morning
    QVERIFY(!AtWork(clock, When(clock, QStringLiteral("2026-12-19 23:00")))); // Saturday
    QVERIFY(!AtWork(clock, When(clock, QStringLiteral("2026-12-16 12:00"))));
    QCOMPARE(UsualHoursOf(clock), WorkingHours{});
}

void WorkingHoursTest::storedForms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes"); // -1: refused
    QTest::newRow("nine") << "09:00" << 540;
    QTest::newRow("no leading zero") << "9:30" << 570;
    // Here 24:00 is taken, as 24 * 60 or 1440, so that hours can end with the day; one minute more
    // is refused.
    QTest::newRow("the day's end") << "24:00" << 1440;
    QTest::newRow("past the day") << "24:01" << -1;
    QTest::newRow("sixty minutes") << "09:60" << -1;
    QTest::newRow("one digit of minutes") << "9:5" << -1;
    QTest::newRow("negative") << "-1:00" << -1;
    QTest::newRow("words") << "nine" << -1;
    QTest::newRow("empty") << "" << -1;
}

void WorkingHoursTest::storedForms()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);
    const std::optional<int> read = ReadStoredMinutes(text);
    QCOMPARE(read.value_or(-1), minutes);
    // The number is compared and not the text, so 9:30 need not be written back without its
    // leading zero.
    if (read)
        QCOMPARE(ReadStoredMinutes(StoredMinutes(*read)), read);
    // Days: Monday 1; "0" none; anything else refused.
    QCOMPARE(ReadStoredDays(QStringLiteral("7,1")),
             (std::array<bool, 7>{true, false, false, false, false, false, true}));
    QCOMPARE(StoredDays(*ReadStoredDays(QStringLiteral("0"))), QStringLiteral("0"));
    // Empty text is refused and not read as no days, which has its own form, 0. The others hold a
    // day past 7, a gap between commas and a word.
    for (const char* bad : {"8", "1,,2", "", "mon"})
        QVERIFY2(!ReadStoredDays(QString::fromLatin1(bad)), bad);
}

void WorkingHoursTest::toldInTheDescription()
{
    // What the tooltip (and a screen reader) tells, in the English of the program's own texts.
    TTimeButton clock;
    clock.Caption = QStringLiteral("Cairo");
    clock.Zone = QStringLiteral("Africa/Cairo");
    const LocaleSettings& locale = Services().Locale->Settings();
    const auto told = [&](const char* local) {
        return ClockDescription(clock, locale, 3, When(clock, QString::fromLatin1(local)));
    };
    QVERIFY2(told("2026-12-14 08:20").contains(QStringLiteral("Starts work in 40 min")),
             qPrintable(told("2026-12-14 08:20")));
    // The expected words come from WorkText itself, so this checks that they get into the
    // description and leaves open how 17:00 is written.
    QVERIFY(told("2026-12-14 10:00")
                .contains(WorkText(WorkState{WorkState::AtWork, 17 * 60}, locale, 3)));
    QVERIFY(told("2026-12-18 10:00").contains(QStringLiteral("Weekend")));
    QVERIFY(told("2026-12-14 23:00").contains(QStringLiteral("Night")));
}

void WorkingHoursTest::holidaysAreNoWorkingDays_data()
{
    // Christmas 2026 in London: Friday 25, Boxing Day on Saturday 26, its substitute Monday 28.
    QTest::addColumn<QString>("hours"); // start-end, as stored; empty for the usual ones
    QTest::addColumn<QString>("local");
    QTest::addColumn<int>("state"); // WorkState::Kind
    QTest::addColumn<QString>("holiday");
    QTest::addColumn<QString>("back"); // at work again, at the clock
    // A holiday comes before both weekend and night: Saturday the 26th at 11:00 and Monday the
    // 28th at 23:30 are told as holidays. The way back skips each day without work: from Friday
    // the 25th over Saturday, Sunday and the Monday holiday to Tuesday the 29th, at the shift's
    // own start, 09:00 or 22:00.
    const struct
    {
        const char *Hours, *Local;
        WorkState::Kind State;
        const char *Holiday, *Back;
    } cases[] = {
        {"", "2026-12-24 10:00", WorkState::AtWork, "", ""}, // Christmas Eve is worked
        {"", "2026-12-25 11:00", WorkState::Holiday, "Christmas Day", "2026-12-29 09:00"},
        {"", "2026-12-26 11:00", WorkState::Holiday, "Boxing Day", "2026-12-29 09:00"},
        {"", "2026-12-27 11:00", WorkState::DayOff, "", ""}, // a Sunday, no holiday
        {"", "2026-12-28 08:30", WorkState::Holiday, "Boxing Day Bank Holiday", "2026-12-29 09:00"},
        {"", "2026-12-28 23:30", WorkState::Holiday, "Boxing Day Bank Holiday", "2026-12-29 09:00"},
        {"", "2026-12-29 08:20", WorkState::StartsSoon, "", ""},
        // A night shift belongs to the day it begins: the one of Christmas Eve is worked into
        // Christmas morning, the one of Christmas night is not.
        {"22:00-06:00", "2026-12-25 02:00", WorkState::AtWork, "", ""},
        {"22:00-06:00", "2026-12-25 23:00", WorkState::Holiday, "Christmas Day",
         "2026-12-29 22:00"},
    };
    for (const auto& c : cases)
        QTest::addRow("%s %s", c.Hours, c.Local)
            << QString::fromLatin1(c.Hours) << QString::fromLatin1(c.Local) << int(c.State)
            << QString::fromLatin1(c.Holiday) << QString::fromLatin1(c.Back);
}

void WorkingHoursTest::holidaysAreNoWorkingDays()
{
    QFETCH(QString, hours);
    QFETCH(QString, local);
    QFETCH(int, state);
    QFETCH(QString, holiday);
    QFETCH(QString, back);
    // Declared before the object that installs it, the book is destroyed after it, so it is there
    // as long as it is installed.
    FakeHolidayBook book = FakeHolidayBook::BritishChristmas();
    const ScopedHolidays installed(book);
    TTimeButton clock;
    clock.Caption = QStringLiteral("London");
    clock.Zone = QStringLiteral("Europe/London");
    // The text splits at the hyphen, 22:00-06:00 into 22:00 and 06:00, and goes through the reader
    // of stored hours with Monday to Friday. An empty text leaves Work alone, so the usual hours
    // hold.
    if (!hours.isEmpty())
        clock.Work = ReadStoredWork(
            {hours.section(u'-', 0, 0), hours.section(u'-', 1, 1), QStringLiteral("1,2,3,4,5")});
    const std::int64_t at = When(clock, local);
    const WorkState told = WorkStateOf(clock, at);
    QCOMPARE(int(told.What), state);
    QCOMPARE(told.Name, holiday);
    QCOMPARE(AtWork(clock, at), state == WorkState::AtWork);
    if (back.isEmpty())
        return;
    QVERIFY(told.BackMs);
    // London keeps UTC in December, so BackMs read as UTC is also what the clock shows.
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(*told.BackMs, QTimeZone::utc())
                 .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             back);
}

void WorkingHoursTest::holidayToldAndShaded()
{
    // On the bar at 11:00 on Christmas Day: shaded, and told why and until when.
    FakeHolidayBook book = FakeHolidayBook::BritishChristmas();
    const ScopedHolidays installed(book);
    TTimeButton clock;
    clock.Caption = QStringLiteral("London");
    clock.Zone = QStringLiteral("Europe/London");
    const FaceStyle style{3};
    const ClockFace& face = clock.FaceAt(When(clock, QStringLiteral("2026-12-25 11:00")), style);
    QVERIFY(face.Shaded);
    const QString told = WithoutIsolates(
        clock.DescriptionAt(When(clock, QStringLiteral("2026-12-25 11:00")), style));
    // The line breaks at both ends and in the middle make this two whole lines in a row, the
    // reason before the return.
    QVERIFY2(told.contains(QStringLiteral("\nPublic holiday: Christmas Day\nBack at work Tuesday, "
                                          "December 29, 2026, 9:00 AM\n")),
             qPrintable(told));
    // A holiday that is no day off is told, and work goes on.
    const std::int64_t eve = When(clock, QStringLiteral("2026-12-24 11:00"));
    // Christmas Eve 2026 is a Thursday and a working day, so at 11:00 the face stays unshaded and
    // the day is only named in the description.
    QVERIFY(!clock.FaceAt(eve, style).Shaded);
    QVERIFY2(WithoutIsolates(clock.DescriptionAt(eve, style))
                 .contains(QStringLiteral("\nToday: Christmas Eve\n")),
             qPrintable(clock.DescriptionAt(eve, style)));
    // Copy Times says so too.
    QVERIFY2(clock.CopyLineAt(When(clock, QStringLiteral("2026-12-25 11:00")), style)
                 .endsWith(QStringLiteral("; public holiday: Christmas Day")),
             qPrintable(clock.CopyLineAt(When(clock, QStringLiteral("2026-12-25 11:00")), style)));
}

QTEST_GUILESS_MAIN(WorkingHoursTest)
#include "tst_workinghours.moc"
