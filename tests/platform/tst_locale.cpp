/*
 * Checks how Qt's locale data becomes the program's own settings, and how daylight time is told
 * for a moment under a given TZ. Three of the tests come in pairs: the _data slot fills a table,
 * and the slot of the same name runs once per row and fetches the columns by name. The daylight
 * test changes the environment of the whole process, so it puts TZ back after each row.
 */
#include "platform/localeinfo.h"
#include "platform/services.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>

class LocaleTest : public QObject
{
    Q_OBJECT
private slots:
    void patternFromQtFormat_data();
    void patternFromQtFormat();
    void timeSeparator_data();
    void timeSeparator();
    void localeValues();
    void daylightFromTz_data();
    void daylightFromTz();
};

void LocaleTest::patternFromQtFormat_data()
{
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("US date") << "M/d/yy"
                             << "m\"/\"d\"/\"yy";
    // Qt tells months from minutes by case, M against m. The pattern is all lower case, so months
    // become m and minutes become n, as the time rows show.
    QTest::newRow("German date") << "dd.MM.yy"
                                 << "dd\".\"mm\".\"yy";
    QTest::newRow("long year") << "yyyy-MM-dd"
                               << "yyyy\"-\"mm\"-\"dd";
    // The zone mark t goes together with the space before it, while the space before AP stays as
    // quoted text.
    QTest::newRow("US time") << "h:mm:ss AP t"
                             << "h\":\"nn\":\"ss\" \"ampm";
    QTest::newRow("Korean time") << "AP h:mm"
                                 << "ampm\" \"h\":\"nn";
    QTest::newRow("day period") << "Bh:mm:ss [t]"
                                << "ampmh\":\"nn\":\"ss";
    QTest::newRow("24h time") << "HH:mm:ss t"
                              << "hh\":\"nn\":\"ss";
    // Quoted text and the spaces around it end up in one quoted run.
    QTest::newRow("quoted text") << "d 'de' MMMM"
                                 << "d\" de \"mmmm";
    QTest::newRow("lower ap") << "h.mm ap"
                              << "h\".\"nn\" \"ampm";
}

void LocaleTest::patternFromQtFormat()
{
    QFETCH(QString, qt);
    QFETCH(QString, pattern);
    QCOMPARE(PatternFromQtFormat(qt), pattern);
}

void LocaleTest::timeSeparator_data()
{
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("separator");
    QTest::newRow("colon") << "HH:mm"
                           << ":";
    QTest::newRow("full stop") << "HH.mm"
                               << ".";
    // Between hours and minutes stands " h ", more than the one character a separator can be, so
    // the colon is used, as it is when nothing stands there.
    QTest::newRow("two characters") << "H 'h' mm"
                                    << ":";
    QTest::newRow("none") << "HHmm"
                          << ":";
}

void LocaleTest::timeSeparator()
{
    QFETCH(QString, qt);
    QFETCH(QString, separator);
    QCOMPARE(QString(TimeSeparatorFromQtFormat(qt)), separator);
}

void LocaleTest::localeValues()
{
    const LocaleSettings german = LocaleSettingsFrom(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(german.DecimalSeparator, QChar(u','));
    // Index 0 is Sunday, whereas QLocale counts from 1 for Monday to 7 for Sunday.
    QCOMPARE(german.ShortDayNames[0], QStringLiteral("So."));
    const LocaleSettings c = LocaleSettingsFrom(QLocale::c());
    QCOMPARE(c.DecimalSeparator, QChar(u'.'));
    QCOMPARE(c.TimeSeparator, QChar(u':'));
    QCOMPARE(c.ShortDayNames[6], QStringLiteral("Sat"));
}

void LocaleTest::daylightFromTz_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<bool>("daylight");
    const QDateTime winter(QDate(2026, 12, 16), QTime(12, 0), QTimeZone::utc());
    const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0), QTimeZone::utc());
    // In such a rule the sign counts westwards, so CET-1 is one hour ahead of UTC. M3.5.0 is the
    // last Sunday of March, at 02:00 local time when no hour is given.
    const QByteArray cet("CET-1CEST,M3.5.0,M10.5.0/3");
    QTest::newRow("UTC") << QByteArray("UTC0") << summer << false;
    QTest::newRow("rule string, winter") << cet << winter << false;
    QTest::newRow("rule string, summer") << cet << summer << true;
    // Last Sunday of March 2026 is the 29th, change at 01:00 UTC.
    QTest::newRow("rule string, before the change")
        << cet << QDateTime(QDate(2026, 3, 29), QTime(0, 59), QTimeZone::utc()) << false;
    QTest::newRow("rule string, after the change")
        << cet << QDateTime(QDate(2026, 3, 29), QTime(1, 0), QTimeZone::utc()) << true;
    // Daylight time runs from September to April here, across the new year, so December falls
    // inside it.
    QTest::newRow("southern summer") << QByteArray("NZST-12NZDT,M9.5.0,M4.1.0/3") << winter << true;
    // Ireland's standard time is its summer's; its zone flags the winter instead.
    QTest::newRow("Dublin in winter") << QByteArray("Europe/Dublin") << winter << false;
    QTest::newRow("Dublin in summer") << QByteArray("Europe/Dublin") << summer << true;
    // The rule makes GMT the daylight part, from October to March, so the C library's flag is set
    // in winter. The expected answers are the reverse: the flag alone can't be the result.
    QTest::newRow("Dublin's rule, winter")
        << QByteArray("IST-1GMT0,M10.5.0,M3.5.0/1") << winter << false;
    QTest::newRow("Dublin's rule, summer")
        << QByteArray("IST-1GMT0,M10.5.0,M3.5.0/1") << summer << true;
}

void LocaleTest::daylightFromTz()
{
    QFETCH(QByteArray, tz);
    QFETCH(QDateTime, moment);
    QFETCH(bool, daylight);
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", tz);
    const bool result = IsDaylightAt(static_cast<std::time_t>(moment.toSecsSinceEpoch()));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // TZ changed for the next row. A null array means TZ was not set, which differs from set but
    // empty.
    saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
    QCOMPARE(result, daylight);
}

QTEST_GUILESS_MAIN(LocaleTest)
#include "tst_locale.moc"
