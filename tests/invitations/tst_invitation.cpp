/*
 * Takes one meeting per row through the whole path: the clock's zone is turned into its main name,
 * InvitationText makes the iCalendar text, and two readers turn that text back into instants.
 * libical works in this process and applies the VTIMEZONE carried in the text; Python runs as a
 * separate process on a saved copy and prints its findings on one line. Both must arrive at the
 * start and end in UTC that the row began with, and at the same title.
 */
#include "invitations/invitation.h"
#include "zones/timezones.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <libical/ical.h>
#include <memory>

// Invitations read back by libical and by Python's icalendar: the meeting at the instant it was
// made for, in the zone's main name, whatever name the clock keeps, with the zone's own rules.
class InvitationTest : public QObject
{
    Q_OBJECT
private slots:
    void readBack_data();
    void readBack();
};

namespace {

// The text has to end in Z: without it Qt would read the time in this computer's own zone.
std::int64_t Utc(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate).toMSecsSinceEpoch();
}

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

} // namespace

void InvitationTest::readBack_data()
{
    QTest::addColumn<QString>("zone");  // as a clock keeps it; empty: a fixed offset
    QTest::addColumn<QString>("tzid");  // as the file names it
    QTest::addColumn<QString>("start"); // UTC
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("startInUtc"); // a time the zone reads twice
    // Summer time began on March 14, so New York is 4 hours behind UTC and 13:00Z is 9:00 there;
    // the winter rule would be an hour out.
    QTest::newRow("New York, the day after summer time begins")
        << "America/New_York" << "America/New_York" << "2027-03-15T13:00:00Z" << 30 << false;
    // On November 1, 1:30 comes twice in New York: at 05:30Z, still 4 hours behind, and at 06:30Z,
    // by then 5 hours behind. A local time could not tell the two apart, so these starts are
    // expected in UTC.
    QTest::newRow("New York's first 1:30 on its autumn change, by an older name")
        << "us/eastern" << "America/New_York" << "2026-11-01T05:30:00Z" << 90 << true;
    QTest::newRow("New York's second 1:30") << "America/New_York" << "America/New_York"
                                            << "2026-11-01T06:30:00Z" << 30 << true;
    QTest::newRow("Kolkata, half an hour off the hour, by an older name")
        << "Asia/Calcutta" << "Asia/Kolkata" << "2026-12-21T09:00:00Z" << 30 << false;
    QTest::newRow("Kathmandu, three quarters") << "Asia/Kathmandu" << "Asia/Kathmandu"
                                               << "2026-12-21T03:15:00Z" << 45 << false;
    // The start is 1:00 at UTC+11, which occurs once, so it keeps its zone. The end, 15:00Z, is
    // the very moment the clocks go back from 2:00 to 1:30, so it falls on a reading that occurs
    // twice and must still come back as the right instant.
    QTest::newRow("Lord Howe, whose summer is half an hour")
        << "Australia/Lord_Howe" << "Australia/Lord_Howe" << "2027-04-03T14:00:00Z" << 60 << false;
    QTest::newRow("a fixed offset: UTC") << "" << "" << "2026-12-21T16:00:00Z" << 30 << true;
}

void InvitationTest::readBack()
{
    QFETCH(QString, zone);
    QFETCH(QString, tzid);
    QFETCH(QString, start);
    QFETCH(int, minutes);
    QFETCH(bool, startInUtc);
    Invitation invitation;
    // The comma and semicolon have to be escaped in iCalendar text, as does the line break in the
    // description; the quotation marks and Hebrew letters take several bytes each in UTF-8. All
    // must come back unchanged.
    invitation.Title = QStringLiteral("Stand-up, «weekly»; \u05E9\u05DC\u05D5\u05DD");
    invitation.Description = QStringLiteral("London: Mon 21 Dec 4:00 PM GMT\nDelhi: Mon 21 Dec "
                                            "9:30 PM IST");
    invitation.StartMs = Utc(start);
    invitation.EndMs = invitation.StartMs + minutes * 60000LL;
    invitation.Zone = zone.isEmpty() ? QString() : ZonesInUse().MainName(zone);
    QCOMPARE(invitation.Zone, tzid);
    invitation.Uid = QStringLiteral("test-1@klemora");
    invitation.StampMs = Utc(QStringLiteral("2026-12-19T12:00:00Z"));
    const QByteArray text = InvitationText(invitation);
    QVERIFY2(text.contains("\r\nBEGIN:VEVENT\r\n"), text.constData());

    // libical: the event's times through the file's own rules.
    Component calendar(icalparser_parse_string(text.constData()), &icalcomponent_free);
    QVERIFY(calendar);
    // libical notes parse errors inside the component it returns, so a non-null calendar alone
    // does not prove that the text was well formed.
    QCOMPARE(icalcomponent_count_errors(calendar.get()), 0);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    QVERIFY(event);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(event)), invitation.Title);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_description(event)), invitation.Description);
    QCOMPARE(QString::fromUtf8(icalcomponent_get_uid(event)), invitation.Uid);
    // Null for a fixed offset, which has no rules to load. The 1 makes libical free the structure
    // itself as well as its contents.
    const std::unique_ptr<icaltimezone, void (*)(icaltimezone*)> rules(
        tzid.isEmpty() ? nullptr : icaltimezone_new(),
        [](icaltimezone* zone) { icaltimezone_free(zone, 1); });
    if (rules) {
        icalcomponent* vtimezone =
            icalcomponent_get_first_component(calendar.get(), ICAL_VTIMEZONE_COMPONENT);
        QVERIFY(vtimezone);
        // The zone takes ownership of the component it is given, while the calendar still owns the
        // original; without the clone it would be freed twice.
        QVERIFY(icaltimezone_set_component(rules.get(), icalcomponent_new_clone(vtimezone)));
        QCOMPARE(QString::fromUtf8(icaltimezone_get_tzid(rules.get())), tzid);
    }
    icalproperty* dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    // A start in UTC must carry no TZID. libical then returns null, which becomes an empty
    // QString.
    QCOMPARE(QString::fromUtf8(icalproperty_get_parameter_as_string(dtstart, "TZID")),
             startInUtc ? QString() : tzid);
    QCOMPARE(icaltime_is_utc(icalcomponent_get_dtstart(event)), startInUtc);
    // A parsed time holds only its fields, so the zone is chosen for each time separately: start
    // and end need not be written in the same form.
    const auto instant = [&](icaltimetype time) {
        icaltimezone* zone = icaltime_is_utc(time) ? icaltimezone_get_utc_timezone() : rules.get();
        return std::int64_t(icaltime_as_timet_with_zone(time, zone)) * 1000;
    };
    QCOMPARE(instant(icalcomponent_get_dtstart(event)), invitation.StartMs);
    QCOMPARE(instant(icalcomponent_get_dtend(event)), invitation.EndMs);

    // Python's icalendar, through the zone it knows by that name and through the file's rules.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("meeting.ics")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    // Closing flushes QFile's buffer, so that Python reads the complete text.
    file.close();
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(KLEMORA_TEST_SOURCE_DIR "/invitations/read_ics.py"), file.fileName()});
    QVERIFY(python.waitForFinished(60000));
    const QString out = QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    QVERIFY2(python.exitCode() == 0, qPrintable(out + python.readAllStandardError()));
    const QStringList fields = out.split(u' ');
    QVERIFY2(fields.size() >= 6, qPrintable(out));
    const QString startSeconds = QString::number(invitation.StartMs / 1000);
    const QString endSeconds = QString::number(invitation.EndMs / 1000);
    // Start and end are each expected twice, once through the zone Python knows by name and once
    // through the file's rules; the fifth field is the zone's name.
    QCOMPARE(fields.mid(0, 5), (QStringList{startSeconds, startSeconds, endSeconds, endSeconds,
                                            startInUtc ? QStringLiteral("UTC") : tzid}));
    // The title has spaces of its own, so it was split along with the line: its three words are
    // fields 5 to 7, joined again here.
    QCOMPARE(fields.mid(5).join(u' '), invitation.Title);
}

QTEST_GUILESS_MAIN(InvitationTest)
#include "tst_invitation.moc"
