/*
 * Builds two dialogs: one that sets or edits a single reminder at a given clock, and one that
 * lists the stored reminders and lets them be edited or deleted. The first works on its own copy
 * of the reminder and changes it only after the typed time and date have been read and found to
 * lie ahead. The second reaches storage through the functions in its book, opens the first dialog
 * to edit, and rereads the book after each write or removal. Times typed are the clock's local
 * ones and are compared with the present as UTC milliseconds.
 */
#include "dialogs/reminder.h"

#include "desktop/application.h"
#include "dialogs/fields.h"
#include "model/meetingplan.h"
#include "model/pastedtime.h"
#include "model/timebutton.h"
#include "model/typedtime.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/services.h"
#include "reminders/remindertext.h"

#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A layout-built dialog keeps the size its contents need.
void Lay(TForm* form, QLayout* layout)
{
    // Earlier size limits are lifted first. SetFixedSize then holds the dialog at its layout's
    // size hint, so a change in a child's minimum width resizes the whole dialog.
    form->setMinimumSize(0, 0);
    form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The clock must be in FValue before Build runs, because Build takes the caption and the clock's
// current date from it, and the fields can be filled only once Build has made them.
TReminderForm::TReminderForm(QWidget* owner, const ClockRecord& clock, std::int64_t atMs,
                             int timeFormat)
    : TForm(owner, ToolWindow, 260, 150)
{
    FValue.Clock = clock;
    // Only what a reminder needs of the clock goes with it.
    FValue.Clock.Place.reset();
    FValue.Clock.PlaceAsStored.reset();
    FValue.Clock.WorkAsStored.reset();
    Build(timeFormat);
    try {
        // The offset is in seconds, so it is multiplied by 1000 and added to the UTC instant, and
        // the sum is read as if it were UTC to get the clock's own wall time. With atMs at 12:00
        // UTC and an offset of 3600, local is 13:00 and TimeText gets 780 minutes.
        const TTimeButton at(FValue.Clock);
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(
            atMs + ClockOffsetAt(at, atMs) * 1000LL, QTimeZone::utc());
        TimeEdit->setText(TimeText(local.time().hour() * 60 + local.time().minute(), timeFormat));
        DateEdit->setText(DateText(FToday));
    } catch (const Exception&) {
        OkButton->setEnabled(false); // a clock without a time of day has no moment to remind at
    }
}

// The whole reminder is copied, so what the dialog has no field for goes back to the caller as it
// came, and Cancel leaves the caller's reminder alone.
TReminderForm::TReminderForm(QWidget* owner, const Reminder& editing, int timeFormat)
    : TForm(owner, ToolWindow, 260, 150), FValue(editing)
{
    Build(timeFormat);
    TimeEdit->setText(TimeText(editing.Time.hour() * 60 + editing.Time.minute(), timeFormat));
    DateEdit->setText(DateText(editing.Date));
    TextEdit->setText(editing.Text);
    RepeatCombo->setCurrentIndex(static_cast<int>(editing.Every));
}

void TReminderForm::Build(int timeFormat)
{
    FTimeFormat = timeFormat;
    setObjectName(QStringLiteral("ReminderForm"));
    setWindowTitle(tr("Remind Me"));
    // Today is the clock's date, which can differ from this computer's; the computer's date stands
    // in when the clock cannot give one. It is worked out once here, and OkButtonClick measures
    // typed dates against it.
    try {
        FToday = ClockDate(TTimeButton(FValue.Clock), Services().Clock->UtcMsecsSinceEpoch());
    } catch (const Exception&) {
        FToday = QDate::currentDate();
    }
    PlaceLabel = new QLabel(
        tr("At %1:", "At New York:").arg(QuotedInMessage(FValue.Clock.Caption, 30)), this);
    PlaceLabel->setObjectName(QStringLiteral("PlaceLabel"));
    // A caption that happens to look like markup is shown letter for letter; by default a label
    // would detect it and render it as rich text.
    PlaceLabel->setTextFormat(Qt::PlainText);
    TimeEdit = TimeDateField(this);
    TimeEdit->setObjectName(QStringLiteral("TimeEdit"));
    DateEdit = TimeDateField(this);
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    TextEdit = new QLineEdit(this);
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    TextEdit->setMaxLength(500);
    RepeatCombo = new QComboBox(this);
    RepeatCombo->setObjectName(QStringLiteral("RepeatCombo"));
    // The order must match the values of Reminder::Repeat, since the combo's index is cast to that
    // type and back without a lookup.
    for (const auto every : {Reminder::Repeat::Once, Reminder::Repeat::Daily,
                             Reminder::Repeat::WorkDays, Reminder::Repeat::Weekly})
        RepeatCombo->addItem(RepeatText(every));
    OkButton = Button(tr("&Set"), "OkButton", this);
    OkButton->setDefault(true);
    CancelButton = Button(tr("Cancel"), "CancelButton", this);

    auto* fields = new QFormLayout;
    const auto row = [&](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, this);
        // The letter marked with & in a label moves the focus only through its buddy.
        label->setBuddy(field);
        fields->addRow(label, field);
    };
    row(tr("&Time:"), TimeEdit);
    row(tr("&Date:"), DateEdit);
    row(tr("Te&xt:"), TextEdit);
    row(tr("&Repeat:"), RepeatCombo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PlaceLabel);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    Lay(this, layout);
    connect(OkButton, &QPushButton::clicked, this, &TReminderForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// The time is selected on each showing, so typing replaces it at once.
void TReminderForm::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    TimeEdit->setFocus(Qt::TabFocusReason);
    TimeEdit->selectAll();
}

// Tells why a field was refused and returns to it with its text selected. The dialog stays open,
// and callers must return straight after.
void TReminderForm::Refuse(QLineEdit* field, const QString& message)
{
    ShowMessage(this, QMessageBox::Information, windowTitle(), message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

// Reads the time, then the date, then checks that the moment is ahead. FValue is written only when
// all three succeed, so a refused entry leaves it as it was.
void TReminderForm::OkButtonClick()
{
    const QLocale locale;
    std::optional<QTime> time = ReadTypedTime(TimeEdit->text(), locale);
    std::optional<QDate> pastedDate;
    if (!time) {
        // A time as pasted with its place ("3pm PST"): at this reminder's clock, that moment.
        const PastedRead pasted = ReadPastedTimeNow(TimeEdit->text(), FValue.Clock);
        if (pasted.Time) {
            // The pasted instant is turned into this clock's wall time, and its date is taken too
            // because the day may differ. "3pm PST" is 23:00 UTC; at a clock nine hours ahead that
            // is 08:00 on the next day. If the clock throws, time stays empty and the entry is
            // refused below.
            try {
                TTimeButton clock(FValue.Clock);
                const QDateTime local = QDateTime::fromMSecsSinceEpoch(
                    pasted.Time->AtMs + ClockOffsetAt(clock, pasted.Time->AtMs) * 1000LL,
                    QTimeZone::utc());
                time = local.time();
                pastedDate = local.date();
            } catch (const Exception&) {
            }
        }
    }
    if (!time) {
        Refuse(TimeEdit, tr("Klemora cannot read \"%1\" as a time of day. Type it as %2, or as "
                            "9, 0930, 21:45 or 9:30 pm.")
                             .arg(QuotedInMessage(TimeEdit->text()),
                                  Isolated(TimeText(21 * 60 + 45, FTimeFormat))));
        return;
    }
    // A date that came with a pasted time wins, and DateEdit is then not read at all.
    std::optional<QDate> date =
        pastedDate ? pastedDate : ReadTypedDate(DateEdit->text(), locale, FToday);
    if (!date) {
        Refuse(DateEdit, tr("Klemora cannot read \"%1\" as a date. Type it as %2, or the day of "
                            "the month alone.")
                             .arg(QuotedInMessage(DateEdit->text()), Isolated(DateText(FToday))));
        return;
    }
    try {
        const TTimeButton clock(FValue.Clock);
        const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
        // Wall time on a given day as a UTC instant: 9:30 is 570 minutes, or 34,200,000 ms past
        // that day's midnight. Seconds are left out, as they are in the time stored below, so the
        // moment checked is the one kept.
        const auto moment = [&](QDate day) {
            return MomentOfClockTime(clock, MidnightMs(day) +
                                                (time->hour() * 60 + time->minute()) * 60000LL)
                .UtcMs;
        };
        // A time already past today is tomorrow's; a day before today is refused.
        if (*date == FToday && moment(*date) <= now)
            date = date->addDays(1);
        // This runs after the move to tomorrow. At 14:00, "9:00" with today's date has already
        // become tomorrow's and passes, while yesterday's date is refused, for repeating reminders
        // as well.
        if (*date < FToday || moment(*date) <= now) {
            Refuse(DateEdit,
                   tr("%1 at %2 has passed. Choose a day from today on.")
                       .arg(Isolated(DateText(*date)), QuotedInMessage(FValue.Clock.Caption)));
            return;
        }
    } catch (const Exception& error) {
        // The dialog stays open with its fields as typed, since done is not reached.
        ShowException(error);
        return;
    }
    FValue.Date = *date;
    FValue.Time = QTime(time->hour(), time->minute());
    FValue.Text = TextEdit->text();
    FValue.Every = static_cast<Reminder::Repeat>(RepeatCombo->currentIndex());
    done(mrOk);
}

TRemindersForm::TRemindersForm(QWidget* owner, Book book, int timeFormat)
    : TForm(owner, ToolWindow, 520, 240), FBook(std::move(book)), FTimeFormat(timeFormat)
{
    setObjectName(QStringLiteral("RemindersForm"));
    setWindowTitle(tr("Reminders"));
    ReminderList = new QTreeWidget(this);
    ReminderList->setObjectName(QStringLiteral("ReminderList"));
    ReminderList->setAccessibleName(tr("Reminders"));
    ReminderList->setRootIsDecorated(false);
    ReminderList->setUniformRowHeights(true);
    ReminderList->setHeaderLabels({tr("Text"), tr("At its clock"), tr("Next, here"), tr("Repeat")});
    ReminderList->setMinimumHeight(160);
    // The filter sees the list's key presses before the list does, which is how Delete is caught.
    ReminderList->installEventFilter(this);
    EmptyLabel =
        new QLabel(tr("No reminders yet. Set one with Remind Me... in a clock's menu."), this);
    EmptyLabel->setObjectName(QStringLiteral("EmptyLabel"));
    EditButton = Button(tr("&Edit..."), "EditButton", this);
    DeleteButton = Button(tr("&Delete"), "DeleteButton", this);
    CloseButton = Button(tr("C&lose"), "CloseButton", this);
    // Return in the list edits the reminder chosen, once: no button takes it as well.
    for (QPushButton* button : {EditButton, DeleteButton, CloseButton})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(EditButton);
    buttons->addWidget(DeleteButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ReminderList);
    layout->addWidget(EmptyLabel);
    layout->addLayout(buttons);
    Lay(this, layout);
    connect(EditButton, &QPushButton::clicked, this, &TRemindersForm::EditButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TRemindersForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
    // Activation hands over an item and a column, which the slot ignores; it asks Current for the
    // row instead.
    connect(ReminderList, &QTreeWidget::itemActivated, this, &TRemindersForm::EditButtonClick);
    // Refresh touches the list, the label and the buttons, so it has to come after all of them
    // exist.
    Refresh();
    ReminderList->setFocus();
}

// Rereads the book and rebuilds the rows, keeping the selection at the same position. The row is
// noted first because clear() loses it.
void TRemindersForm::Refresh()
{
    const int row = ReminderList->currentIndex().row();
    // Item n of the list stands for FShown[n]; Current depends on the two staying in the same
    // order.
    FShown = FBook.Reminders();
    ReminderList->clear();
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    for (const StoredReminder& stored : FShown) {
        const Reminder& reminder = stored.Value;
        // "Done" stands when no further moment is found, and "No time" when working one out
        // throws, so one bad clock does not stop the rest of the list.
        QString next = tr("Done");
        try {
            // The search starts from now, or from DoneMs when that is later.
            if (const std::optional<std::int64_t> due =
                    NextDue(reminder, std::max(now, reminder.DoneMs.value_or(now))))
                next = HereText(*due, FTimeFormat, now);
        } catch (const Exception&) {
            next = tr("No time");
        }
        auto* item =
            new QTreeWidgetItem(ReminderList, {reminder.Text, AtClockText(reminder, FTimeFormat),
                                               next, RepeatText(reminder.Every)});
        // A screen reader reads the row as one.
        item->setData(0, Qt::AccessibleTextRole,
                      QStringList{reminder.Text, AtClockText(reminder, FTimeFormat), next,
                                  RepeatText(reminder.Every)}
                          .join(QStringLiteral(", ")));
    }
    // Every column whole, as far as the screen allows.
    int width = 2 * ReminderList->frameWidth() + 24;
    // Columns adding up to 640 with a frame of 1 give 2 + 24 + 640 = 666. That is capped at nine
    // tenths of the screen's available width, and the floor of 500 is applied last.
    for (int c = 0; c < ReminderList->columnCount(); ++c) {
        ReminderList->resizeColumnToContents(c);
        width += ReminderList->columnWidth(c);
    }
    if (const QScreen* screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    ReminderList->setMinimumWidth(std::max(500, width));
    const bool any = !FShown.empty();
    EmptyLabel->setVisible(!any);
    EditButton->setEnabled(any);
    DeleteButton->setEnabled(any);
    // With three rows and the last one deleted, row 2 is clamped to 1; on the first filling, row
    // -1 becomes 0. An empty list must be kept out, as the clamp's upper bound would fall below
    // its lower one.
    if (any)
        ReminderList->setCurrentItem(
            ReminderList->topLevelItem(std::clamp(row, 0, ReminderList->topLevelItemCount() - 1)));
}

// Null when no row is current. The pointer leads into FShown and is good only until the next
// Refresh.
const StoredReminder* TRemindersForm::Current() const
{
    const int row = ReminderList->currentIndex().row();
    return row >= 0 && row < static_cast<int>(FShown.size()) ? &FShown[std::size_t(row)] : nullptr;
}

bool TRemindersForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ReminderList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // The key gets here even while DeleteButton is disabled; with an empty list, the null
        // check in DeleteButtonClick ends it.
        DeleteButtonClick();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TRemindersForm::EditButtonClick()
{
    const StoredReminder* stored = Current();
    if (!stored)
        return;
    // A copy, because the pointer would dangle if the list were refreshed while the dialog is
    // open.
    const StoredReminder editing = *stored;
    TReminderForm form(this, editing.Value, FTimeFormat);
    if (form.ShowModal() != mrOk)
        return;
    try {
        // The reminder is written back under its own number, not its row. After a failure the list
        // is still reread, so it shows what the book holds.
        FBook.Write(editing.Number, form.Value());
    } catch (const Exception& error) {
        ShowException(error);
    }
    Refresh();
}

void TRemindersForm::DeleteButtonClick()
{
    const StoredReminder* stored = Current();
    if (!stored)
        return;
    const StoredReminder deleting = *stored;
    // A reminder with blank text is named in the question by its time at its clock.
    const QString name = deleting.Value.Text.trimmed().isEmpty()
                             ? AtClockText(deleting.Value, FTimeFormat)
                             : QuotedInMessage(deleting.Value.Text);
    if (ShowMessage(this, QMessageBox::Question, windowTitle(),
                    tr("Delete the reminder %1?").arg(name), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Yes) != QMessageBox::Yes)
        return;
    try {
        FBook.Remove(deleting.Number);
    } catch (const Exception& error) {
        ShowException(error);
    }
    Refresh();
}
