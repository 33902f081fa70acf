/*
 * Feeds pasted phrases to ReadPastedTime and compares the instant, the range's end and the message
 * with a table in UTC. QTest calls initTestCase once before the rows, and the place index built
 * there is shared by them. For each row, read sets the fake clock to the row's now, then reads the
 * text in the row's locale beside a London clock. A phrase that names no zone is therefore London
 * time, which equals UTC in the winter rows.
 */
#include "model/pastedtime.h"
#include "tests/support/fakes.h"
#include "zones/places.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <memory>

// Times as people paste them, and the instants they mean.
class PastedTimeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void read_data();
    void read();

private:
    FakePlatform Platform;
    // Null until initTestCase has run. Declared after Platform, so it is destroyed before it.
    std::unique_ptr<PlaceIndex> Index;
};

void PastedTimeTest::initTestCase()
{
    // Set before the index is built, which takes this instant. The index is not rebuilt, so the
    // summer rows use one made for January.
    Platform.Clock.Set(2027, 1, 4, 12, 0, 0);
    Index =
        std::make_unique<PlaceIndex>(ZonesInUse(), Platform.Clock.Now, QLocale(QLocale::English));
}

void PastedTimeTest::read_data()
{
    QTest::addColumn<QString>("now"); // UTC
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("at");   // UTC; empty: not read
    QTest::addColumn<QString>("end");  // a range's end, UTC
    QTest::addColumn<QString>("told"); // in what it says: how it read it, or why not
    const QString winter = QStringLiteral("2027-01-04T12:00:00Z"); // a Monday
    const QString summer = QStringLiteral("2027-07-05T12:00:00Z");
    QTest::newRow("PST in winter") << winter << "en_US" << "3pm PST" << "2027-01-04T23:00:00Z"
                                   << "" << "America/Los_Angeles";
    // The abbreviation picks the zone, not a fixed offset: 15:00 at Pacific summer time, 7 hours
    // behind, is 22:00 UTC, where a literal PST would give 23:00. The message has to mention the
    // switch.
    QTest::newRow("PST in summer: Pacific time, on PDT then")
        << summer << "en_US" << "3pm PST" << "2027-07-05T22:00:00Z" << "" << "PDT then";
    QTest::newRow("PDT in winter") << winter << "en_US" << "3pm PDT" << "2027-01-04T23:00:00Z"
                                   << "" << "PST then";
    QTest::newRow("CET") << winter << "en_US" << "15:00 CET" << "2027-01-04T14:00:00Z" << ""
                         << "Europe/Paris";
    QTest::newRow("a zone's name") << summer << "en_US" << "14:00 Europe/Paris"
                                   << "2027-07-05T12:00:00Z" << "" << "";
    // It is already 21:00 in Tokyo, yet 10am stays on the same day there, 01:00 UTC, and does not
    // roll on to tomorrow.
    QTest::newRow("a city") << winter << "en_US" << "10am Tokyo" << "2027-01-04T01:00:00Z" << ""
                            << "Asia/Tokyo";
    QTest::newRow("tomorrow at a place") << winter << "en_US" << "9:00 tomorrow London"
                                         << "2027-01-05T09:00:00Z" << "" << "";
    // Now is 1:00 on 5 January in Auckland, 13 hours ahead, so tomorrow is the 6th, and 23:30
    // there is 10:30 UTC.
    QTest::newRow("tomorrow across midnight: Auckland's, a day on already")
        << winter << "en_US" << "tomorrow 23:30 Auckland" << "2027-01-06T10:30:00Z" << "" << "";
    QTest::newRow("noon at the clock") << winter << "en_US" << "noon" << "2027-01-04T12:00:00Z"
                                       << "" << "";
    QTest::newRow("a weekday, a city of two words")
        << winter << "en_US" << "Thu 17:00 New York" << "2027-01-07T22:00:00Z" << "" << "";
    // The pm after the 5 counts for the 3 as well: 15:00 and 17:00 Pacific, the end falling on the
    // next day in UTC.
    QTest::newRow("a range") << winter << "en_US" << "3–5pm PT" << "2027-01-04T23:00:00Z"
                             << "2027-01-05T01:00:00Z" << "";
    QTest::newRow("an ISO date and an offset")
        << winter << "en_US" << "2027-03-10 09:30 +05:30" << "2027-03-10T04:00:00Z" << "" << "";
    // One word it does not know refuses the whole text, and the message names that word. The next
    // row differs in having only words that may be passed over.
    QTest::newRow("in a sentence") << winter << "en_US" << "let's meet at 3pm PST, ok"
                                   << "" << "" << "ok";
    QTest::newRow("in a sentence of fillers") << winter << "en_US" << "let's meet at 3pm (PST)"
                                              << "2027-01-04T23:00:00Z" << "" << "";
    // An abbreviation with several meanings is refused and not guessed; read also checks that
    // three choices are offered.
    QTest::newRow("IST: India, Ireland or Israel") << winter << "en_US" << "9:30 IST" << ""
                                                   << "" << "IST";
    QTest::newRow("CST: US Central, China or Cuba") << winter << "en_US" << "4pm CST" << "" << ""
                                                    << "CST";
    // A near miss is not corrected to Tokyo; the message repeats the word as typed.
    QTest::newRow("no such place") << winter << "en_US" << "3pm Tokio" << "" << "" << "Tokio";
    QTest::newRow("no time") << winter << "en_US" << "Tokyo" << "" << "" << "";
    QTest::newRow("Japanese afternoon") << winter << "ja_JP" << "午後3:00 JST"
                                        << "2027-01-04T06:00:00Z" << "" << "";
    QTest::newRow("Arabic digits") << winter << "ar_EG" << "١٥:٣٠ EST" << "2027-01-04T20:30:00Z"
                                   << "" << "";
    QTest::newRow("German, at the clock") << winter << "de_DE" << "15.30" << "2027-01-04T15:30:00Z"
                                          << "" << "";
    // Each interface language's afternoon as its locale writes it, and in twelve hours with
    // its own word for the afternoon, with a zone after it.
    for (const char* name : {"ar", "de", "es", "fr", "he", "ja", "ko", "pt_BR", "ru", "zh_CN"}) {
        const QLocale there{QLatin1String(name)};
        // 15:30 in Central European winter time, hence 14:30 UTC for all the languages.
        const QTime time(15, 30);
        // Its word for the afternoon where the language puts it (before the time in Korean).
        const QString own = there.timeFormat(QLocale::ShortFormat).trimmed();
        // A format beginning with the AM/PM letter puts the word first, so "AP h:mm" is written;
        // one such as "HH:mm" gets the word after the time.
        const bool before = own.startsWith(u'A') || own.startsWith(u'a');
        for (const QString& written : {there.toString(time, QLocale::ShortFormat),
                                       there.toString(time, before ? "AP h:mm" : "h:mm AP")})
            QTest::addRow("%s, %s", name, qPrintable(written))
                << winter << QString::fromLatin1(name) << written + QStringLiteral(" CET")
                << "2027-01-04T14:30:00Z"
                << "" << "";
    }
}

void PastedTimeTest::read()
{
    QFETCH(QString, now);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, at);
    QFETCH(QString, end);
    QFETCH(QString, told);
    // Replaces the time left by the row before, so the rows do not depend on their order.
    Platform.Clock.Now = QDateTime::fromString(now, Qt::ISODate).toMSecsSinceEpoch();
    ClockRecord london;
    london.Caption = QStringLiteral("London");
    london.Zone = QStringLiteral("Europe/London");
    const PastedRead read =
        ReadPastedTime(text, london, Platform.Clock.Now, QLocale(locale), Index.get());
    // The quoted T and Z are copied as they stand, giving the same form as the table's strings.
    const auto utc = [](std::int64_t ms) {
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
            .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    };
    // A null QString equals an empty one, so a text that was not read matches an empty cell.
    QCOMPARE(read.Time ? utc(read.Time->AtMs) : QString(), at);
    // Checks the opposite too: a single time must not come back with an end.
    QCOMPARE(read.Time && read.Time->EndMs ? utc(*read.Time->EndMs) : QString(), end);
    const QString said = WithoutIsolates(read.Time ? read.Time->Said : read.Problem);
    // Any text contains the empty string, so an empty cell asks nothing of the message.
    QVERIFY2(said.contains(told), qPrintable(said));
    if (!read.Time)
        QVERIFY(!read.Problem.isEmpty());
    // Goes by the text and not by a column, so a new row with IST in it is held to three choices
    // too.
    if (text.contains(QStringLiteral("IST")))
        QCOMPARE(read.Choices.size(), 3);
}

QTEST_GUILESS_MAIN(PastedTimeTest)
#include "tst_pastedtime.moc"
