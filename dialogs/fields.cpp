/*
 * Turns minutes and dates into the short texts that dialogs show, makes the field they are typed
 * in, and reads pasted times. The formatting follows the locale services for times and Qt's
 * default locale for dates. A pasted time is read against one reading of the current time and a
 * place index that is built on demand.
 */
#include "dialogs/fields.h"

#include "model/datetime.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/services.h"
#include "zones/places.h"
#include "zones/timezones.h"

#include <QCoreApplication>
#include <QLineEdit>

QString TimeText(int minutes, int timeFormat)
{
    const LocaleSettings& locale = Services().Locale->Settings();
    // 1440 would split into hour 24, which is no time of day, so the end of the day is put
    // together by hand; 545 goes on below as 9 and 5.
    if (minutes >= 24 * 60)
        return QStringLiteral("24") + locale.TimeSeparator + QStringLiteral("00");
    return FormatDateTime(ClockTimePattern(timeFormat, locale),
                          EncodeTime(minutes / 60, minutes % 60, 0, 0), locale);
}

QString DateText(QDate date)
{
    QString text = QLocale().toString(date, QLocale::ShortFormat);
    for (QChar& c : text)
        if (c.isDigit() && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
    return text;
}

QLineEdit* TimeDateField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setMaxLength(64);
    return field;
}

QString HolidaysMissingText()
{
    return QCoreApplication::translate("Fields",
                                       "Public holidays need the holiday library of Debian 13 "
                                       "(the package libkf6holidays6).");
}

QString ShortLabel(const QString& caption)
{
    return QuotedInMessage(ShownLabel(caption), 40);
}

PastedRead ReadPastedTimeNow(const QString& text, const ClockRecord& clock)
{
    PlaceIndexKeeper& keeper = PlaceIndexKeeper::Instance();
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    std::shared_ptr<const PlaceIndex> places = keeper.Index();
    PastedRead read = ReadPastedTime(text, clock, now, QLocale(), places.get());
    // Only a name left unknown while no index existed is worth a second reading. It reuses the
    // same now, so both readings share one moment.
    if (!read.Time && !read.Unknown.isEmpty() && !places) {
        keeper.Prepare(ZonesInUse(), now, QLocale());
        keeper.Wait();
        places = keeper.Index();
        read = ReadPastedTime(text, clock, now, QLocale(), places.get());
    }
    return read;
}
