/*
 * Checks how typed text is read as a time or a date in a given locale, and that text which cannot
 * be taken is refused. Tables pair each text with the expected value written out, an empty one
 * standing for a refusal, so one comparison serves both outcomes. A further test goes the other
 * way: it writes times and dates in each locale's own forms and reads them back. Dates are read
 * against a given day, 16 December 2026, which settles what the text leaves out.
 */
#include "model/typedtime.h"

#include "model/datetime.h"
#include "model/timetext.h"
#include "platform/localeinfo.h"

#include <QTest>

// Times and dates as people type them, in the languages Klemora speaks.
class TypedTimeTest : public QObject
{
    Q_OBJECT
private slots:
    void times_data();
    void times();
    void localeFormsReadBack_data();
    void localeFormsReadBack();
    void dates_data();
    void dates();
};

namespace {

const char* const Locales[] = {"C",     "en_US", "en_GB", "de_DE", "fr_FR", "es_ES", "pt_BR",
                               "ru_RU", "ja_JP", "zh_CN", "ko_KR", "ar_EG", "he_IL"};

} // namespace

void TypedTimeTest::times_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // "hh:mm", or empty where it is refused
    // These texts must read the same in the five locales of the loop below. Without a separator
    // the last two of three or four digits are minutes: 900 is 9:00 and 2145 is 21:45, while 12345
    // is too long. After a separator the minutes need two digits, so 9:5 is refused. Seconds are
    // taken as 00 and refused as 30. With am or pm the hour runs from 1 to 12: 12am is 00:00, 12
    // pm is 12:00, and 0am and 13pm are refused.
    const struct
    {
        const char* Typed;
        const char* Read;
    } typed[] = {
        {"9", "09:00"},
        {"9:00", "09:00"},
        {"09:00", "09:00"},
        {"0900", "09:00"},
        {"900", "09:00"},
        {"9.00", "09:00"},
        {"21:45", "21:45"},
        {"2145", "21:45"},
        {"9am", "09:00"},
        {"9 PM", "21:00"},
        {"9:30 p.m.", "21:30"},
        {"12am", "00:00"},
        {"12 pm", "12:00"},
        {" 7:05 ", "07:05"},
        {"0", "00:00"},
        {"9h30", "09:30"},
        {"9:00:00", "09:00"},
        {"\uff19\uff1a\uff13\uff10", "09:30"}, // full-width
        {"\u0669:\u0663\u0660", "09:30"},      // Arabic-Indic digits
        {"24", ""},
        {"2400", ""},
        {"24:00", ""},
        {"25:00", ""},
        {"9:5", ""},
        {"9:60", ""},
        {"13pm", ""},
        {"0am", ""},
        {"9:00:30", ""},
        {"12345", ""},
        {"", ""},
        {"nine", ""},
        {"9 xm", ""},
        {"9::00", "09:00"},
        {"-9", ""},
    };
    // Every text runs once for each locale, as its own row, named like "de_DE 9am". The texts are
    // decoded as UTF-8, because some hold full-width or Arabic-Indic digits that Latin-1 would
    // break up.
    for (const char* locale : {"C", "de_DE", "ko_KR", "ar_EG", "he_IL"})
        for (const auto& t : typed)
            QTest::addRow("%s %s", locale, t.Typed)
                << QString::fromLatin1(locale) << QString::fromUtf8(t.Typed)
                << QString::fromLatin1(t.Read);
    // Each language's own words for the afternoon, before or after the time.
    QTest::newRow("ko afternoon first") << "ko_KR"
                                        << "\uc624\ud6c4 9:30"
                                        << "21:30";
    // A Unicode escape takes exactly four hexadecimal digits, so the 9 right after the word is the
    // hour and not part of the escape.
    QTest::newRow("zh afternoon first") << "zh_CN"
                                        << "\u4e0b\u53489:30"
                                        << "21:30";
    QTest::newRow("ja afternoon first") << "ja_JP"
                                        << "\u5348\u5f8c9:30"
                                        << "21:30";
    // Japanese counts the 12-hour clock's hours from 0; only there, in its own words.
    QTest::newRow("ja morning, hour 0") << "ja_JP"
                                        << "\u5348\u524d0:15"
                                        << "00:15";
    // The afternoon word adds 12 to the hour: 0:15 becomes 12:15, and with the morning word above
    // it stays 00:15.
    QTest::newRow("ja afternoon, hour 0") << "ja_JP"
                                          << "\u5348\u5f8c0:15"
                                          << "12:15";
    QTest::newRow("ja 0am") << "ja_JP"
                            << "0am"
                            << "";
    // Arabic's own separator between hours and minutes.
    QTest::newRow("ar decimal separator") << "ar_EG"
                                          << "\u0669\u066b\u0663\u0660"
                                          << "09:30";
}

void TypedTimeTest::times()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    const std::optional<QTime> time = ReadTypedTime(typed, QLocale(locale));
    // A refusal holds no value and is compared as the table's empty text. HH writes two digits on
    // the 24-hour clock, so 9 PM is compared as 21:00.
    QCOMPARE(time ? time->toString(QStringLiteral("HH:mm")) : QString(), read);
}

void TypedTimeTest::localeFormsReadBack_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : Locales)
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TypedTimeTest::localeFormsReadBack()
{
    // What the locale writes, the field reads: every minute of the day in the short form, and
    // the dates of a year in the short and long forms.
    QFETCH(QString, locale);
    const QLocale l(locale);
    // The times the fields show too, in either clock (see ClockTimePattern).
    const LocaleSettings settings = LocaleSettingsFrom(l);
    // Steps of 7 minutes give 206 times, from 00:00 to 23:55. As 7 and 60 share no factor, each
    // minute from 0 to 59 still comes up, in one hour or another.
    for (int minutes = 0; minutes < 24 * 60; minutes += 7) {
        const QTime time(minutes / 60, minutes % 60);
        // Three spellings of one time: Qt's short form, then the patterns for formats 1 and 3,
        // which stand for the 24-hour and the 12-hour clock.
        for (const QString& text :
             {l.toString(time, QLocale::ShortFormat),
              FormatDateTime(ClockTimePattern(1, settings),
                             EncodeTime(time.hour(), time.minute(), 0, 0), settings),
              FormatDateTime(ClockTimePattern(3, settings),
                             EncodeTime(time.hour(), time.minute(), 0, 0), settings)}) {
            const std::optional<QTime> read = ReadTypedTime(text, l);
            QVERIFY2(read && *read == time, qPrintable(text));
        }
    }
    const QDate near(2026, 12, 16);
    // These are 31 dates, from 16 November 2026 to 12 October 2027, so they lie on both sides of
    // near and of the new year.
    for (int days = -30; days <= 300; days += 11) {
        const QDate date = near.addDays(days);
        for (const auto form : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QString text = l.toString(date, form);
            const std::optional<QDate> read = ReadTypedDate(text, l, near);
            QVERIFY2(read && *read == date, qPrintable(text));
        }
    }
}

void TypedTimeTest::dates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // ISO, or empty where it is refused
    // Typed on Wednesday, 16 December 2026.
    QTest::newRow("a day") << "de_DE"
                           << "17"
                           << "2026-12-17";
    // 2 December is 14 days back and 2 January 17 ahead, so the day in the past wins.
    QTest::newRow("a day: the nearest") << "de_DE"
                                        << "2"
                                        << "2026-12-02";
    QTest::newRow("a day of this month, nearer") << "de_DE"
                                                 << "3"
                                                 << "2026-12-03";
    QTest::newRow("the month's last") << "en_US"
                                      << "31"
                                      << "2026-12-31";
    QTest::newRow("day and month, German order") << "de_DE"
                                                 << "17.12."
                                                 << "2026-12-17";
    QTest::newRow("month and day, US order") << "en_US"
                                             << "12/17"
                                             << "2026-12-17";
    QTest::newRow("day and month, British order") << "en_GB"
                                                  << "17/12"
                                                  << "2026-12-17";
    // French order makes this 2 January. That day in 2026 lies 348 days back and in 2027 17 days
    // ahead, so the later year is taken.
    QTest::newRow("across the new year") << "fr_FR"
                                         << "2/1"
                                         << "2027-01-02";
    QTest::newRow("ISO") << "en_US"
                         << "2026-12-23"
                         << "2026-12-23";
    QTest::newRow("a full date, two-digit year") << "de_DE"
                                                 << "23.12.26"
                                                 << "2026-12-23";
    QTest::newRow("a weekday") << "en_US"
                               << "Thu"
                               << "2026-12-17";
    // Case does not matter, and the nearest Monday is meant: the 14th is 2 days back, the 21st 5
    // days ahead.
    QTest::newRow("a weekday in full") << "en_US"
                                       << "monday"
                                       << "2026-12-14";
    QTest::newRow("a weekday in German") << "de_DE"
                                         << "Freitag"
                                         << "2026-12-18";
    QTest::newRow("day and month's name") << "en_US"
                                          << "17 Dec"
                                          << "2026-12-17";
    // A month's name settles which number is the day, so the order need not be the locale's.
    QTest::newRow("month's name first") << "en_GB"
                                        << "December 17"
                                        << "2026-12-17";
    QTest::newRow("in Japanese") << "ja_JP"
                                 << "12\u670817\u65e5"
                                 << "2026-12-17";
    QTest::newRow("Arabic-Indic digits") << "ar_EG"
                                         << "\u0661\u0667"
                                         << "2026-12-17";
    // 17 December 2026 is a Thursday. The two parts contradict each other, so the whole text is
    // refused, not one part dropped.
    QTest::newRow("a weekday that is not the date's") << "en_US"
                                                      << "Fri 17 Dec"
                                                      << "";
    QTest::newRow("no such day") << "de_DE"
                                 << "32"
                                 << "";
    QTest::newRow("no such month") << "de_DE"
                                   << "17.13."
                                   << "";
    // A day the month does not have is refused and not carried over into March.
    QTest::newRow("February 30") << "de_DE"
                                 << "30.2.2027"
                                 << "";
    QTest::newRow("words") << "en_US"
                           << "someday"
                           << "";
    QTest::newRow("nothing") << "en_US"
                             << ""
                             << "";
}

void TypedTimeTest::dates()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    // The day to read against is passed in, so the results do not depend on the day the test runs.
    const std::optional<QDate> date = ReadTypedDate(typed, QLocale(locale), QDate(2026, 12, 16));
    QCOMPARE(date ? date->toString(Qt::ISODate) : QString(), read);
}

QTEST_GUILESS_MAIN(TypedTimeTest)
#include "tst_typedtime.moc"
