#include "timeat.h"

#include "application.h"
#include "datetime.h"
#include "errors.h"
#include "localeinfo.h"
#include "services.h"
#include "timebutton.h"
#include "timetext.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimeZone>

namespace {

QDateTime AsUtc(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

// Hours and minutes are what is set: seconds, where a locale's short format has them, go, with
// the separator before them.
QString WithoutSeconds(QString format)
{
    const qsizetype at = format.indexOf(u's');
    if (at < 0)
        return format;
    qsizetype end = at;
    while (end < format.size() && format[end] == u's')
        ++end;
    const qsizetype start = at > 0 && !format[at - 1].isLetter() ? at - 1 : at;
    return format.remove(start, end - start);
}

} // namespace

TTimeAtForm::TTimeAtForm(QWidget* owner, const TTimeButton& clock, std::int64_t shownMs)
    : TForm(owner, ToolWindow, 209, 113), FClock(clock)
{
    setObjectName(QStringLiteral("TimeAtForm"));
    setWindowTitle(tr("Show Time At"));
    Label1 = Place(
        new QLabel(tr("Time at %1:", "Time at New York:").arg(QuotedInMessage(clock.Caption, 30)),
                   this),
        "Label1", 8, 8, 193, 15);
    Label1->setTextFormat(Qt::PlainText);
    // In the clock's own time, in the locale's formats.
    const QLocale locale;
    TimeEdit = Place(new QTimeEdit(this), "TimeEdit", 8, 28, 121, 21);
    TimeEdit->setDisplayFormat(WithoutSeconds(QtTimeFormat(locale, QLocale::ShortFormat)));
    DateEdit = Place(new QDateEdit(this), "DateEdit", 8, 54, 121, 21);
    DateEdit->setDisplayFormat(locale.dateFormat(QLocale::ShortFormat));
    Button1 = Place(new QPushButton(tr("OK"), this), "Button1", 48, 82, 75, 25);
    Button2 = Place(new QPushButton(tr("Cancel"), this), "Button2", 128, 82, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TTimeAtForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Label1->setBuddy(TimeEdit);
    ArrangeForLanguage();

    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    try {
        const QDateTime shown = AsUtc(shownMs + ClockOffsetAt(clock, shownMs) * 1000LL);
        const QDate today = AsUtc(now + ClockOffsetAt(clock, now) * 1000LL).date();
        // As far as the bar can be turned: a week either way.
        DateEdit->setDateRange(today.addDays(-7), today.addDays(7));
        DateEdit->setDate(shown.date());
        TimeEdit->setTime(QTime(shown.time().hour(), shown.time().minute()));
    } catch (const Exception&) {
        // A clock without a time of day: it can say nothing either.
        Button1->setEnabled(false);
    }
}

void TTimeAtForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    TimeEdit->setFocus(Qt::TabFocusReason);
    TimeEdit->setSelectedSection(QDateTimeEdit::HourSection);
}

void TTimeAtForm::Button1Click()
{
    const QDateTime local(DateEdit->date(), TimeEdit->time(), QTimeZone::utc());
    try {
        const ClockMoment moment = MomentOfClockTime(FClock, local.toMSecsSinceEpoch());
        FMoment = moment.UtcMs;
        if (moment.Skipped) {
            // Said before the dialog goes: the bar shows another time than the one typed.
            const LocaleSettings& settings = Services().Locale->Settings();
            const double shown =
                DateTimeFromUnixMsecs(FMoment + ClockOffsetAt(FClock, FMoment) * 1000LL);
            const double typed = DateTimeFromUnixMsecs(local.toMSecsSinceEpoch());
            QMessageBox box(QMessageBox::Information, windowTitle(),
                            tr("%1 did not happen at %2 on %3: the clocks were set "
                               "forward. The bar shows %4, the first time after it.")
                                .arg(FormatDateTime(settings.ShortTimeFormat, typed, settings),
                                     QuotedInMessage(FClock.Caption),
                                     FormatDateTime(settings.LongDateFormat, typed, settings),
                                     FormatDateTime(settings.ShortTimeFormat, shown, settings)),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
        done(mrOk);
    } catch (const Exception& error) {
        ShowException(error);
    }
}
