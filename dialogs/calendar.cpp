/*
 * Shows a month for one clock, with its holidays and those of the other clocks, and moves the
 * shared shown moment as days are picked. The constructor fills the view before connecting
 * signals, so opening it moves nothing. From then on a page change leads to MarkMonth, which
 * colours cells and rebuilds the list, and a selection leads to DayChosen, which describes the day
 * and shifts FShown. The moment is held from construction to destruction, and closing with
 * anything but mrOk puts the shift back to its value at opening.
 */
#include "dialogs/calendar.h"

#include "dialogs/fields.h"
#include "model/datetime.h"
#include "model/holidaysat.h"
#include "model/meetingplan.h"
#include "model/shownmoment.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

// A date in one of the locale's forms, with the digits of the captions.
QString DateIn(const QString& pattern, QDate date)
{
    return FormatDateTime(pattern, DateTimeFromUnixMsecs(MidnightMs(date)),
                          Services().Locale->Settings());
}

// The month view, its clock's today framed: the widget knows only this computer's.
class ClockCalendar final : public QCalendarWidget
{
public:
    using QCalendarWidget::QCalendarWidget;
    // Set by the form right after construction; while it is invalid no real cell is framed.
    QDate Today;

protected:
    // The base class paints first, since it would otherwise cover the frame.
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override
    {
        QCalendarWidget::paintCell(painter, rect, date);
        if (date != Today)
            return;
        painter->save();
        painter->setPen(QPen(palette().color(QPalette::Text), 2));
        painter->setBrush(Qt::NoBrush);
        // Half of the 2-pixel pen falls on either side of the line, so an inset of 1.5 keeps the
        // stroke between 0.5 and 2.5 pixels inside the cell.
        painter->drawRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
};

} // namespace

// FShiftAtOpen is read here, before any day can be chosen, so that done() can undo whatever the
// calendar changed.
TCalendarForm::TCalendarForm(QWidget* owner, const TTimeButton& clock,
                             std::vector<const TTimeButton*> clocks, ShownMoment& shown)
    : TForm(owner, ToolWindow, 320, 400), FClock(clock), FClocks(std::move(clocks)), FShown(shown),
      FShiftAtOpen(shown.ShiftMs())
{
    setObjectName(QStringLiteral("CalendarForm"));
    // The label isolated only where it needs it: window managers show the marks as boxes.
    const QString label = ShownLabel(clock.Caption);
    setWindowTitle(tr("Calendar: %1", "the title of a clock's calendar: its label")
                       .arg(label.size() <= 40 ? label : QuotedInMessage(label, 40)));
    // Paired with Release in the destructor, so each way of closing the form ends the hold.
    FShown.Hold();

    QDate shownDate, first, last;
    // ClockDate may throw for a clock without a time of day. FHasTime is set last, once the four
    // conversions have succeeded; DayChosen relies on it before it computes with the clock's time.
    try {
        FToday = ClockDate(clock, Services().Clock->UtcMsecsSinceEpoch());
        shownDate = ClockDate(clock, shown.At());
        first = ClockDate(clock, shown.Earliest());
        last = ClockDate(clock, shown.Latest());
        FHasTime = true;
    } catch (const Exception&) {
        // A clock without a time of day has no dates of its own: the bar stays where it is.
        FToday =
            QDateTime::fromMSecsSinceEpoch(Services().Clock->UtcMsecsSinceEpoch(), QTimeZone::utc())
                .date();
        shownDate = FToday;
    }

    auto* calendar = new ClockCalendar(this);
    calendar->Today = FToday;
    Calendar = calendar;
    Calendar->setObjectName(QStringLiteral("Calendar"));
    Calendar->setGridVisible(true);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendar->setFirstDayOfWeek(QLocale().firstDayOfWeek());
    // Limits the choice to the days the shown moment can reach. After an exception the dates are
    // invalid and the calendar's default range stays.
    if (first.isValid())
        Calendar->setDateRange(first, last);
    Calendar->setSelectedDate(shownDate);
    Calendar->setAccessibleName(windowTitle());

    // The clock's own weekend, readable in a light palette and a dark one.
    const QColor base = palette().color(QPalette::Base);
    QTextCharFormat weekend;
    // The base colour's lightness decides: above 127 the background is light and gets the dark
    // red, otherwise the pale one.
    weekend.setForeground(base.lightness() > 127 ? QColor(0xb0, 0x00, 0x00)
                                                 : QColor(0xff, 0x8a, 0x80));
    // Qt numbers Monday as 1 and Sunday as 7, while Days starts at index 0, so Monday reads
    // Days[0]. Working days get an empty format, which also clears the widget's default weekend
    // colour.
    const WorkingHours hours = HoursOf(clock);
    for (int day = 1; day <= 7; ++day)
        Calendar->setWeekdayTextFormat(
            Qt::DayOfWeek(day), hours.Days[std::size_t(day - 1)] ? QTextCharFormat() : weekend);

    DayLabel = new QLabel(this);
    DayLabel->setObjectName(QStringLiteral("DayLabel"));
    DayLabel->setTextFormat(Qt::PlainText);
    DayLabel->setWordWrap(true);
    HolidayList = new QListWidget(this);
    HolidayList->setObjectName(QStringLiteral("HolidayList"));
    HolidayList->setWordWrap(true);
    HolidayList->setMinimumHeight(fontMetrics().lineSpacing() * 5);
    ListLabel = new QLabel(this);
    ListLabel->setObjectName(QStringLiteral("ListLabel"));
    ListLabel->setBuddy(HolidayList);

    PlanButton = new QPushButton(tr("&Plan a Meeting..."), this);
    PlanButton->setObjectName(QStringLiteral("PlanButton"));
    CloseButton = new QPushButton(tr("C&lose"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // An auto-default button could be pressed by Enter while the calendar or the list has the
    // focus, where Enter is meant to activate a day or a holiday.
    for (QPushButton* button : {PlanButton, CloseButton})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PlanButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Calendar);
    layout->addWidget(DayLabel);
    layout->addWidget(ListLabel);
    layout->addWidget(HolidayList, 1);
    layout->addLayout(buttons);
    // Opens up the size limits so that the form can grow; the layout gives the extra height to the
    // holiday list through its stretch factor.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // At least a quarter wider than the calendar asks for: a hint of 320 pixels gives a width of
    // 400 or more.
    resize(sizeHint().expandedTo(QSize(Calendar->sizeHint().width() * 5 / 4, 0)));

    // Called by hand because the signals are connected only below; the selection made above
    // therefore never reached DayChosen.
    MarkMonth(Calendar->yearShown(), Calendar->monthShown());
    TellDay(Calendar->selectedDate());
    connect(Calendar, &QCalendarWidget::currentPageChanged, this, &TCalendarForm::MarkMonth);
    connect(Calendar, &QCalendarWidget::selectionChanged, this,
            [this] { DayChosen(Calendar->selectedDate()); });
    connect(Calendar, &QCalendarWidget::activated, this, [this] { done(mrOk); });
    // Choosing a holiday selects its date, which runs DayChosen through selectionChanged. The line
    // shown for a month without holidays carries no date and is ignored.
    connect(HolidayList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (const QDate date = item->data(Qt::UserRole).toDate(); date.isValid())
            Calendar->setSelectedDate(date);
    });
    connect(PlanButton, &QPushButton::clicked, this, [this] {
        // Set before done(), so that whoever handles the result finds the wish to plan already
        // recorded.
        FPlan = true;
        done(mrOk);
    });
    connect(CloseButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    Calendar->setFocus();
}

TCalendarForm::~TCalendarForm()
{
    FShown.Release();
}

QDate TCalendarForm::Chosen() const
{
    return Calendar->selectedDate();
}

// Days chosen have already moved the bar, so leaving by any other result has to restore the shift
// explicitly; mrOk simply keeps it.
void TCalendarForm::done(int result)
{
    if (result != mrOk)
        FShown.SetShift(FShiftAtOpen);
    TForm::done(result);
}

// Builds the text shared by DayLabel and the cell tooltips: the date with its week, then a line if
// it is the clock's today, then one line per holiday.
QString TCalendarForm::DayText(QDate date) const
{
    QString text = tr("%1, week %2", "a date and its ISO week number")
                       .arg(Isolated(DateIn(Services().Locale->Settings().LongDateFormat, date)),
                            QString::number(date.weekNumber()));
    if (date == FToday)
        text += u'\n' + tr("Today at %1").arg(ShortLabel(FClock.Caption));
    for (const Holiday& holiday : HolidaysOn(FClock, date))
        text += u'\n' + (holiday.DayOff ? tr("Public holiday: %1").arg(Isolated(holiday.Name))
                                        : tr("%1 (not a day off)").arg(Isolated(holiday.Name)));
    return text;
}

QStringList TCalendarForm::HolidayLines() const
{
    QStringList lines;
    for (int i = 0; i < HolidayList->count(); ++i)
        lines << HolidayList->item(i)->text();
    return lines;
}

void TCalendarForm::MarkMonth(int year, int month)
{
    const QDate firstOfMonth(year, month, 1);
    // Going to the next month and back one day gives the right length: for February 2024, 1 March
    // less a day is 29 February.
    const QDate lastOfMonth = firstOfMonth.addMonths(1).addDays(-1);
    const QLocale locale;
    const QString monthName = tr("%1 %2", "a month and its year")
                                  .arg(locale.standaloneMonthName(month), QString::number(year));

    // The cells: the month and the days of the next and last shown beside it.
    Calendar->setDateTextFormat(QDate(), QTextCharFormat());
    const QColor base = palette().color(QPalette::Base);
    const QColor highlight = palette().color(QPalette::Highlight);
    // Mixes 70% of the base with 30% of the highlight in each channel: 1.0 and 0.2 give 0.76. The
    // tint thus follows the palette and stays close to the background.
    const QColor tint = QColor::fromRgbF(base.redF() * 0.7f + highlight.redF() * 0.3f,
                                         base.greenF() * 0.7f + highlight.greenF() * 0.3f,
                                         base.blueF() * 0.7f + highlight.blueF() * 0.3f);
    // The grid has 42 cells, so even a 28-day month leaves just 14 for its neighbours; a week
    // before and two after cover them.
    const QDate from = firstOfMonth.addDays(-7), to = lastOfMonth.addDays(14);
    for (QDate date = from; date <= to; date = date.addDays(1)) {
        const QList<Holiday> holidays = HolidaysOn(FClock, date);
        // Today passes even without a holiday, so that its cell gets the tooltip.
        if (holidays.isEmpty() && date != FToday)
            continue;
        QTextCharFormat format;
        // Formats add up: a date with both a day off and an ordinary observance is tinted, bold
        // and italic.
        for (const Holiday& holiday : holidays) {
            if (holiday.DayOff) {
                format.setBackground(tint);
                format.setFontWeight(QFont::Bold);
            } else {
                format.setFontItalic(true);
            }
        }
        format.setToolTip(DayText(date));
        Calendar->setDateTextFormat(date, format);
    }

    // The list: every clock's holidays in the month.
    ListLabel->setText(tr("&Holidays in %1:", "a month and its year").arg(Isolated(monthName)));
    // Deletes the old items, so no pointer to one may be kept across a page change.
    HolidayList->clear();
    const QString dateForm = QStringLiteral("ddd d mmm");
    for (const SharedHoliday& holiday : HolidaysOfClocks(FClocks, firstOfMonth, lastOfMonth)) {
        QStringList labels;
        for (const TTimeButton* clock : holiday.Clocks)
            labels << ShortLabel(clock->Caption);
        const QString line =
            holiday.DayOff
                ? tr("%1: %2 (%3)", "Tue 26 Jan: Republic Day (Delhi)")
                      .arg(Isolated(DateIn(dateForm, holiday.Date)), Isolated(holiday.Name),
                           locale.createSeparatedList(labels))
                : tr("%1: %2 (%3), not a day off", "Sun 13 Dec: Advent (Berlin), not a day off")
                      .arg(Isolated(DateIn(dateForm, holiday.Date)), Isolated(holiday.Name),
                           locale.createSeparatedList(labels));
        auto* item = new QListWidgetItem(line, HolidayList);
        // The date travels with the item; the itemActivated handler reads it back from this role.
        item->setData(Qt::UserRole, holiday.Date);
        if (!holiday.DayOff) {
            QFont font = item->font();
            font.setItalic(true);
            item->setFont(font);
        }
    }
    if (HolidayList->count() == 0) {
        // An empty list has two causes, told apart here: holiday data is available but has nothing
        // for this month, or there is no data.
        auto* item = new QListWidgetItem(
            HolidaysInUse().Available()
                ? tr("No public holidays at these clocks in %1.").arg(Isolated(monthName))
                : HolidaysMissingText(),
            HolidayList);
        // Enabled but not selectable, so the message reads normally without acting as a choice.
        item->setFlags(Qt::ItemIsEnabled);
    }
}

void TCalendarForm::TellDay(QDate date)
{
    const QString text = DayText(date);
    DayLabel->setText(text);
    // A screen reader on the month hears the day's number alone: the view tells the rest.
    if (auto* view = Calendar->findChild<QTableView*>())
        view->setAccessibleDescription(text);
}

// The description is updated even for a clock without a time of day; only the move of the bar
// needs FHasTime.
void TCalendarForm::DayChosen(QDate date)
{
    TellDay(date);
    if (!FHasTime || !date.isValid())
        return;
    // The same time of day as the bar shows, in whole minutes, on the day chosen: the bar moves
    // by the difference, so that its minute is kept however long the calendar stays open.
    const std::int64_t at = FShown.At();
    const QDate shownDate = ClockDate(FClock, at);
    const std::int64_t local = at + ClockOffsetAt(FClock, at) * 1000LL;
    // Adding the offset turns UTC into local milliseconds; the division drops seconds. At 14:37:42
    // the time of day becomes 14:37:00, or 52,620,000 ms.
    const std::int64_t timeOfDay =
        (local - MidnightMs(shownDate)) / ShownMoment::MinuteMs * ShownMoment::MinuteMs;
    const std::int64_t from = MomentOfClockTime(FClock, MidnightMs(shownDate) + timeOfDay).UtcMs;
    const std::int64_t to = MomentOfClockTime(FClock, MidnightMs(date) + timeOfDay).UtcMs;
    // Both moments use the truncated time, so the dropped seconds cancel out. Three days ahead
    // adds 259,200,000 ms, or 255,600,000 if the clock goes forward an hour in between, and the
    // local time stays the same.
    FShown.SetShift(FShown.ShiftMs() + (to - from));
}
