/*
 * Turns a time and date typed at one clock into a moment in UTC milliseconds, starting from the
 * clock's reading of the moment the bar shows. The fields are plain text, read anew at each arrow
 * key and at OK, so nothing parsed is kept between keys. A clock's reading travels as if it were
 * UTC: adding ClockOffsetAt to a moment gives it, and MomentOfClockTime leads back. Text that is
 * no plain time is tried as a pasted one, whose own day and place then count instead of the date
 * field.
 */
#include "dialogs/timeat.h"

#include "desktop/application.h"
#include "dialogs/fields.h"
#include "model/datetime.h"
#include "model/pastedtime.h"
#include "model/shownmoment.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "model/typedtime.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeZone>
#include <algorithm>

namespace {

// Given a moment plus a clock's offset, the date and time of the result are that clock's reading,
// and the computer's own zone has no part in it.
QDateTime AsUtc(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

} // namespace

// The clock and the shown moment are held by reference and read until the dialog ends, so both
// must outlive it.
TTimeAtForm::TTimeAtForm(QWidget* owner, const TTimeButton& clock, const ShownMoment& shown,
                         int timeFormat)
    : TForm(owner, ToolWindow, 209, 143), FClock(clock), FShown(shown), FTimeFormat(timeFormat)
{
    setObjectName(QStringLiteral("TimeAtForm"));
    setWindowTitle(tr("Show Time At", "the title of a dialog that shows the bar at the time and "
                                      "date typed for one clock"));
    PlaceLabel = Place(
        new QLabel(tr("At %1:", "At New York:").arg(QuotedInMessage(clock.Caption, 30)), this),
        "PlaceLabel", 8, 6, 193, 15);
    // Left to itself a label guesses whether its text is rich, and a caption holding markup would
    // be rendered instead of shown as it is.
    PlaceLabel->setTextFormat(Qt::PlainText);
    TimeLabel = Place(new QLabel(tr("&Time:"), this), "TimeLabel", 8, 27, 40, 15);
    TimeEdit = Place(TimeDateField(this), "TimeEdit", 52, 24, 149, 21);
    DateLabel = Place(new QLabel(tr("&Date:"), this), "DateLabel", 8, 53, 40, 15);
    DateEdit = Place(TimeDateField(this), "DateEdit", 52, 50, 149, 21);
    TimeLabel->setBuddy(TimeEdit);
    DateLabel->setBuddy(DateEdit);
    OkButton = Place(new QPushButton(tr("OK"), this), "OkButton", 48, 82, 75, 25);
    CancelButton = Place(new QPushButton(tr("Cancel"), this), "CancelButton", 128, 82, 75, 25);
    RemindButton =
        Place(new QPushButton(tr("&Remind Me..."), this), "RemindButton", 48, 112, 155, 25);
    OkButton->setDefault(true);
    // A push button in a dialog would otherwise take Return over from OK while it has the focus.
    RemindButton->setAutoDefault(false);
    connect(OkButton, &QPushButton::clicked, this, &TTimeAtForm::OkButtonClick);
    // The flag is set first, so that whatever done() sets off already sees it. After a refusal the
    // dialog stays and the flag is taken back, or a later plain OK would ask for a reminder too.
    connect(RemindButton, &QPushButton::clicked, this, [this] {
        FRemind = true;
        OkButtonClick();
        if (result() != mrOk)
            FRemind = false;
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
    TimeEdit->installEventFilter(this);
    DateEdit->installEventFilter(this);
    ArrangeForLanguage();

    // In the clock's own time, in the locale's forms.
    const QLocale locale;
    const std::int64_t at = shown.At();
    try {
        // The offset is in seconds, the moment in milliseconds; 1000LL keeps the product in 64
        // bits. The offset is the one in force at that very moment, so summer time is counted.
        const QDateTime local = AsUtc(at + ClockOffsetAt(clock, at) * 1000LL);
        FShownDate = local.date();
        // TimeText takes minutes since midnight: 21:45 is 21 * 60 + 45 = 1305. Seconds are
        // dropped.
        TimeEdit->setText(TimeText(local.time().hour() * 60 + local.time().minute(), timeFormat));
        DateEdit->setText(DateText(FShownDate));
    } catch (const Exception&) {
        // A clock without a time of day: it can say nothing either.
        OkButton->setEnabled(false);
        RemindButton->setEnabled(false);
    }
}

void TTimeAtForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // Typed over as a whole, however much of it is selected.
    TimeEdit->setFocus(Qt::TabFocusReason);
    TimeEdit->selectAll();
}

bool TTimeAtForm::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down step a quarter of an hour, or a day, as the wheel over the bar does.
    if (event->type() != QEvent::KeyPress || (watched != TimeEdit && watched != DateEdit))
        return TForm::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go on to the field itself.
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int step = key == Qt::Key_Up ? 1 : -1;
    const QLocale locale;
    if (watched == TimeEdit)
        StepTime(step);
    else if (const auto date = ReadTypedDate(DateEdit->text(), locale, FShownDate))
        DateEdit->setText(DateText(date->addDays(step)));
    // The key is used up even when the text could not be read and nothing moved.
    return true;
}

void TTimeAtForm::StepTime(int quarters)
{
    // The moment moves a quarter of an hour, as a notch of the wheel moves the bar, from the
    // quarter the time typed is in: across midnight with the date, across a change of the
    // clock's offset as the clock reads it then.
    const QLocale locale;
    const std::optional<QTime> time = ReadTypedTime(TimeEdit->text(), locale);
    if (!time) {
        StepPastedTime(quarters);
        return;
    }
    // A date that cannot be read counts as the date first shown, and is replaced below by the date
    // stepped to.
    const std::optional<QDate> typedDate = ReadTypedDate(DateEdit->text(), locale, FShownDate);
    const QDate date = typedDate.value_or(FShownDate);
    constexpr std::int64_t QuarterMs = 15 * 60000;
    const std::int64_t local = QDateTime(date, *time, QTimeZone::utc()).toMSecsSinceEpoch();
    // How far the time is into its quarter. % takes the sign of its left side, so before 1970 the
    // plain remainder would be negative: one minute before it gives -60000, which the addition
    // turns into 840000, 14 minutes into the quarter.
    const std::int64_t into = ((local % QuarterMs) + QuarterMs) % QuarterMs;
    try {
        std::int64_t at = MomentOfClockTime(FClock, local).UtcMs - into;
        // Taking off the part quarter was already the step down for a time between quarters: 9:07
        // goes down to 9:00 and up to 9:15, while 9:00 goes down to 8:45.
        if (into == 0 || quarters > 0)
            at += quarters * QuarterMs;
        // The offset is asked for again at the new moment, since the step may have crossed a
        // change of it.
        const QDateTime stepped = AsUtc(at + ClockOffsetAt(FClock, at) * 1000LL);
        TimeEdit->setText(
            TimeText(stepped.time().hour() * 60 + stepped.time().minute(), FTimeFormat));
        TimeEdit->selectAll();
        // Within the same day the date field keeps the words typed in it, such as a weekday.
        if (stepped.date() != date || !typedDate)
            DateEdit->setText(DateText(stepped.date()));
    } catch (const Exception&) {
        // A clock without a time of day: nothing to step.
    }
}

void TTimeAtForm::StepPastedTime(int quarters)
{
    // A time pasted with its day and place ("3pm PST tomorrow"): its time of day moves, within
    // its day, and the rest of the text stays as it was.
    const QString text = TimeEdit->text();
    const std::optional<PastedTimeWords> found = FindPastedTime(text, QLocale());
    if (!found)
        return;
    constexpr int Day = 24 * 60;
    const int start = found->Start.hour() * 60 + found->Start.minute();
    const int into = start % 15;
    int stepped = start - into;
    if (into == 0 || quarters > 0)
        stepped += quarters * 15;
    // In minutes of the day: from 23:50 a step up would give 1440, past the last quarter at 1425
    // (23:45), so the text is left alone.
    if (stepped < 0 || stepped > Day - 15)
        return; // another day: the text's own day word stays true
    QString words = TimeText(stepped, FTimeFormat);
    if (found->End) {
        const int end = found->End->hour() * 60 + found->End->minute();
        // The end moves by as much as the start, so the span keeps its length: 15:07 to 17:00
        // stepped up becomes 15:15 to 17:08. Adding Day before the remainder keeps an end just
        // after midnight from going negative when stepped down.
        words += QChar(0x2013) + TimeText((end + stepped - start + Day) % Day, FTimeFormat);
    }
    TimeEdit->setText(text.left(found->Position) + words +
                      text.mid(found->Position + found->Length));
    TimeEdit->setSelection(int(found->Position), int(words.size()));
}

QString TTimeAtForm::ClockText(std::int64_t utcMs) const
{
    const LocaleSettings& settings = Services().Locale->Settings();
    const double at = DateTimeFromUnixMsecs(utcMs + ClockOffsetAt(FClock, utcMs) * 1000LL);
    return Isolated(FormatDateTime(settings.ShortDateFormat, at, settings) + u' ' +
                    FormatDateTime(ClockTimePattern(FTimeFormat, settings), at, settings));
}

// The message comes first: focus and selection are set once it is closed, so the next key typed
// replaces the refused text. The dialog is not ended here, so callers return straight after.
void TTimeAtForm::Refuse(QLineEdit* field, const QString& message)
{
    ShowMessage(this, QMessageBox::Information, windowTitle(), message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void TTimeAtForm::OkButtonClick()
{
    const QLocale locale;
    const LocaleSettings& settings = Services().Locale->Settings();
    // The plain reading is tried first; only text that fails it is looked at as a pasted time.
    const std::optional<QTime> time = ReadTypedTime(TimeEdit->text(), locale);
    if (!time) {
        // A time as pasted ("3pm PST tomorrow"): its own day and place stand over the fields'.
        const PastedRead pasted = ReadPastedTimeNow(TimeEdit->text(), FClock.Record());
        if (pasted.Time) {
            // Both limits are themselves allowed.
            if (pasted.Time->AtMs < FShown.Earliest() || pasted.Time->AtMs > FShown.Latest()) {
                Refuse(TimeEdit,
                       tr("The bar shows times up to a year before or after now: at "
                          "%1, from %2 to %3. Choose a time in between.")
                           .arg(QuotedInMessage(FClock.Caption), ClockText(FShown.Earliest()),
                                ClockText(FShown.Latest())));
                return;
            }
            // The moment is complete as read, so the date field is neither read nor checked on
            // this path.
            FMoment = pasted.Time->AtMs;
            FSaid = pasted.Time->Said;
            FEnd = pasted.Time->EndMs;
            done(mrOk);
            return;
        }
        if (!pasted.Choices.isEmpty()) {
            Refuse(TimeEdit, tr("%1 may mean more than one zone: %2. Type the zone or a city "
                                "instead.")
                                 .arg(QuotedInMessage(TimeEdit->text()),
                                      LeftToRight(pasted.Choices.join(QStringLiteral(", ")))));
            return;
        }
        Refuse(TimeEdit, tr("Klemora cannot read \"%1\" as a time of day. Type it as %2, or as "
                            "9, 0930, 21:45 or 9:30 pm.")
                             .arg(QuotedInMessage(TimeEdit->text()),
                                  Isolated(TimeText(21 * 60 + 45, FTimeFormat))));
        return;
    }
    const std::optional<QDate> date = ReadTypedDate(DateEdit->text(), locale, FShownDate);
    if (!date) {
        Refuse(DateEdit,
               tr("Klemora cannot read \"%1\" as a date. Type it as %2, or the day of "
                  "the month alone.")
                   .arg(QuotedInMessage(DateEdit->text()), Isolated(DateText(FShownDate))));
        return;
    }
    // UTC has no clock changes, so each time typed can be held as it stands, even one the clock
    // itself skips; MomentOfClockTime deals with that.
    const QDateTime local(*date, *time, QTimeZone::utc());
    try {
        const ClockMoment moment = MomentOfClockTime(FClock, local.toMSecsSinceEpoch());
        // The bar shows a year either way: a time beyond is told, not moved to the nearest.
        if (moment.UtcMs < FShown.Earliest() || moment.UtcMs > FShown.Latest()) {
            Refuse(DateEdit, tr("The bar shows times up to a year before or after now: at %1, "
                                "from %2 to %3. Choose a time in between.")
                                 .arg(QuotedInMessage(FClock.Caption), ClockText(FShown.Earliest()),
                                      ClockText(FShown.Latest())));
            return;
        }
        FMoment = moment.UtcMs;
        // With clocks set forward from 2:00 to 3:00, a typed 2:30 never happened, and the message
        // names 3:00 as the time shown.
        if (moment.Skipped) {
            // Said before the dialog goes: the bar shows another time than the one typed.
            const double shown =
                DateTimeFromUnixMsecs(FMoment + ClockOffsetAt(FClock, FMoment) * 1000LL);
            // No offset is added here: local already holds the clock's reading as typed.
            const double typed = DateTimeFromUnixMsecs(local.toMSecsSinceEpoch());
            const QString pattern = ClockTimePattern(FTimeFormat, settings);
            ShowMessage(
                this, QMessageBox::Information, windowTitle(),
                tr("%1 did not happen at %2 on %3: the clocks were set forward. The bar shows "
                   "%4, the first time after it.")
                    .arg(Isolated(FormatDateTime(pattern, typed, settings)),
                         QuotedInMessage(FClock.Caption),
                         Isolated(FormatDateTime(settings.LongDateFormat, typed, settings)),
                         Isolated(FormatDateTime(pattern, shown, settings))));
        }
        done(mrOk);
    } catch (const Exception& error) {
        // done() was not reached, so the dialog stays open with the fields as typed.
        ShowException(error);
    }
}
