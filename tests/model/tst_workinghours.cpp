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

private:
    FakePlatform Platform;
};

namespace {

// The instant a clock reads a date and time ("2026-12-13 10:00").
std::int64_t When(const TTimeButton& clock, const QString& local)
{
    QDateTime at = QDateTime::fromString(local, QStringLiteral("yyyy-MM-dd HH:mm"));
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
    QTest::addColumn<int>("minutes");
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
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    TTimeButton clock;
    clock.Offset = 2;
    QCOMPARE(AtWork(clock, When(clock, QStringLiteral("2026-12-13 10:00"))), sunday);
    QCOMPARE(AtWork(clock, When(clock, QStringLiteral("2026-12-18 10:00"))), friday);
}

void WorkingHoursTest::ownHoursOverTheUsual()
{
    // A night shift over midnight, Monday to Friday evenings.
    TTimeButton clock;
    clock.Zone = QStringLiteral("Europe/London");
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
    if (read)
        QCOMPARE(ReadStoredMinutes(StoredMinutes(*read)), read);
    // Days: Monday 1; "0" none; anything else refused.
    QCOMPARE(ReadStoredDays(QStringLiteral("7,1")),
             (std::array<bool, 7>{true, false, false, false, false, false, true}));
    QCOMPARE(StoredDays(*ReadStoredDays(QStringLiteral("0"))), QStringLiteral("0"));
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
    QVERIFY(told("2026-12-14 10:00")
                .contains(WorkText(WorkState{WorkState::AtWork, 17 * 60}, locale, 3)));
    QVERIFY(told("2026-12-18 10:00").contains(QStringLiteral("Weekend")));
    QVERIFY(told("2026-12-14 23:00").contains(QStringLiteral("Night")));
}

QTEST_GUILESS_MAIN(WorkingHoursTest)
#include "tst_workinghours.moc"
