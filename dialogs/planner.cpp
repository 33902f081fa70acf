/*
 * Lays the hours of one day out as a table with a row per clock, and lets the user choose a moment
 * there to copy, to save as an invitation or to be reminded of. ShowDay settles the day, Rebuild
 * fills the model from it, and the delegate paints straight from that model. The chosen moment
 * lives in the shared ShownMoment: ChooseColumn writes it, FollowShownMoment brings the table back
 * to it, and FFollowing keeps the two from answering each other. A second dialog edits one clock's
 * hours and holidays on a copied record, which the planner then applies.
 */
#include "dialogs/planner.h"

#include "holidays/holidays.h"
#include "model/holidaysat.h"

#include "desktop/application.h"
#include "dialogs/fields.h"
#include "dialogs/invitation.h"
#include "invitations/invitation.h"
#include "model/clockinfo.h"
#include "model/datetime.h"
#include "model/shownmoment.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "model/typedtime.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/localeinfo.h"
#include "platform/posix/wholefile.h"
#include "platform/services.h"
#include "zones/timezones.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimeZone>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Moves each channel in a straight line from a to b: part 0 gives a, part 1 gives b, and white to
// black at 0.22 gives channels of 0.78. The alpha of both colours is dropped, so the result is
// opaque.
QColor Mixed(const QColor& a, const QColor& b, double part)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * part),
                            float(a.greenF() + (b.greenF() - a.greenF()) * part),
                            float(a.blueF() + (b.blueF() - a.blueF()) * part));
}

// The hours' colours from the palette, so that a dark theme gets dark ones.
QColor KindColour(HourKind kind, const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    switch (kind) {
    case HourKind::Working:
        return Mixed(base, palette.color(QPalette::Highlight), 0.45);
    case HourKind::Awake:
    // A holiday gets the same tint as the hours around work; the hatching in PaintKind is what
    // tells the two apart.
    case HourKind::Holiday:
        return Mixed(base, palette.color(QPalette::Highlight), 0.12);
    case HourKind::Night:
        break;
    }
    // Night leans towards the text colour, not the highlight, so it stands back from the base in a
    // light theme and in a dark one.
    return Mixed(base, palette.color(QPalette::WindowText), 0.22);
}

// An hour's colour over a span; a holiday's working hours hatched as well, so that they read
// apart without their hue.
void PaintKind(QPainter& painter, const QRectF& span, HourKind kind, const QPalette& palette)
{
    // The hatch goes over the plain colour, so the fill comes first. The legend calls this too,
    // which keeps its swatches the same as the table.
    painter.fillRect(span, KindColour(kind, palette));
    if (kind == HourKind::Holiday)
        painter.fillRect(span, QBrush(Mixed(palette.color(QPalette::Base),
                                            palette.color(QPalette::WindowText), 0.55),
                                      Qt::FDiagPattern));
}

// An hour as a column shows it, in the bar's clock (timeFormat) with the digits of the
// captions: "14"; in the 12-hour clock "2", and with the morning or afternoon where it is
// asked for ("12 AM", "午前9").
QString HourText(int hour, int timeFormat, bool withPeriod)
{
    const LocaleSettings& locale = Services().Locale->Settings();
    const QString pattern = ClockTimePattern(timeFormat, locale);
    const bool twelve = pattern.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
    // The locale's own pattern, less its minutes, decides whether the period stands before or
    // after the number.
    if (twelve && withPeriod)
        return FormatDateTime(WithoutMinutes(pattern), EncodeTime(hour, 0, 0, 0), locale);
    // The remainder alone would show midnight and noon as 0, so both become 12: in the 12-hour
    // clock 0 gives 12, 9 gives 9 and 13 gives 1.
    return QString::number(twelve ? (hour % 12 == 0 ? 12 : hour % 12) : hour);
}

// The morning or afternoon is told at midnight, noon and where the clock's work starts.
bool PeriodTold(int hour, int workStartHour)
{
    // A start hour of -1 matches no hour and leaves midnight and noon; Rebuild uses that before it
    // looks at the clocks.
    return hour == 0 || hour == 12 || hour == workStartHour;
}

// "Thu 17": a date short enough for a column, with the digits of the captions.
QString ShortDateText(QDate date)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7; the remainder turns Sunday into index 0
    // and leaves the others as they are.
    return QCoreApplication::translate("TPlannerForm", "%1 %2", "weekday and day of the month")
        .arg(Services().Locale->Settings().ShortDayNames[std::size_t(date.dayOfWeek() % 7)],
             QString::number(date.day()));
}

} // namespace

// The table the view shows: a row per clock, a column per hour of the day. The cells are
// painted by HourDelegate; what they hold is read by screen readers and shown as tooltips.
class PlannerModel : public QAbstractTableModel
{
public:
    // A clock that fails keeps its row, so a row's number is also its clock's index in the form's
    // FClocks. The buttons and EditWorkingHours rely on that.
    struct Row
    {
        // Borrowed from the form's list: the clock must outlive the row.
        const TTimeButton* Clock = nullptr;
        std::vector<ClockHour> Hours;
        QString Failure;       // why the clock has no hours
        // Whole hours of the start time, so work from 9:30 gives 9, and the period is told at the
        // 9.
        int WorkStartHour = 9; // of the clock
        QString Holiday;       // the public holidays at the clock that day
    };
    PlanDay Day;
    std::vector<Row> Rows;
    // The stretches with the fewest clocks outside their hours. Those with Outside at 0 are the
    // ones underlined and reported by EveryoneAt; others serve the summary.
    std::vector<PlanSpan> Best;
    std::int64_t Earliest = 0, Latest = 0; // what the bar can show
    int TimeFormat = 0;                    // the bar's
    // Set by the form before the view gets the model. data calls it unchecked, so it must not be
    // left empty.
    std::function<QString(int row, int column)> Describe;

    // Runs the change between the two reset signals, so the view doesn't read half-filled rows. A
    // reset also clears the view's current cell and selection; whoever wants the column kept must
    // note it before and set it again after.
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is a cell, and cells have no children in a table.
        return parent.isValid() ? 0 : static_cast<int>(Rows.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        // Without clocks there are no columns either, so ColumnAt may name a column that the model
        // does not have.
        return parent.isValid() || Rows.empty() ? 0 : Day.Columns();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // No display text is given here: the delegate draws from Rows itself, and this serves the
        // tooltip and the screen reader.
        if (!index.isValid() || (role != Qt::AccessibleTextRole && role != Qt::ToolTipRole))
            return {};
        return Describe(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Vertical || section < 0 || section >= int(Rows.size()))
            return {};
        const Row& row = Rows[std::size_t(section)];
        // A holiday takes a second line under the label; Rebuild makes the rows two text lines
        // high, which leaves room for it.
        if (role == Qt::DisplayRole)
            return row.Holiday.isEmpty()
                       ? ShortLabel(row.Clock->Caption)
                       : ShortLabel(row.Clock->Caption) + u'\n' + QuotedInMessage(row.Holiday, 40);
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return row.Holiday.isEmpty()
                       ? ShownLabel(row.Clock->Caption)
                       : QCoreApplication::translate("TPlannerForm", "%1, public holiday: %2",
                                                     "a clock's label, then its holiday")
                             .arg(ShownLabel(row.Clock->Caption), Isolated(row.Holiday));
        return {};
    }
    // A span holds its start but not its end: with one from 15:00 to 17:00, 16:59 is inside and
    // 17:00 is not.
    bool EveryoneAt(std::int64_t utcMs) const
    {
        for (const PlanSpan& span : Best)
            if (span.Outside == 0 && utcMs >= span.StartMs && utcMs < span.EndMs)
                return true;
        return false;
    }
    // Null when no hour of the clock holds the moment, as for a clock whose hours could not be
    // read. The pointer leads into Rows and is good until the next Rebuild.
    const ClockHour* HourAt(int row, std::int64_t utcMs) const
    {
        for (const ClockHour& hour : Rows[std::size_t(row)].Hours)
            if (utcMs >= hour.StartMs && utcMs < hour.EndMs)
                return &hour;
        return nullptr;
    }
};

namespace {

// Paints a cell: the clock's hours that fall in the column, in their colours, each hour's
// number where it begins and the date below a midnight; the stretch when everyone is at work
// underlined, the current moment a line, the chosen column framed. Time runs right to left in
// a right-to-left language.
class HourDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Layers go from the bottom up: hour colours, hour starts with their texts, marks, then the
    // chosen column's veil over them. A cell holds no state between calls, so a repaint is enough
    // to show a change in the model.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The cast is unchecked: it holds as long as the view shows the PlannerModel itself, with
        // no proxy model between.
        const auto* model = static_cast<const PlannerModel*>(index.model());
        const PlannerModel::Row& row = model->Rows[std::size_t(index.row())];
        const std::int64_t start = model->Day.ColumnStart(index.column());
        // A day that ends within the last column's hour cuts the cell there. XOf still measures by
        // a full hour, so what is left of the cell keeps the base colour.
        const Cell cell{option.rect, start, std::min(start + PlanDay::HourMs, model->Day.EndMs),
                        option.direction == Qt::RightToLeft};
        painter->save();
        // Texts and lines are drawn at their true place even where they reach beyond the cell; the
        // clip leaves this cell its share of them.
        painter->setClipRect(option.rect);
        painter->fillRect(cell.Rect, option.palette.color(QPalette::Base));
        // Each hour that overlaps the cell is cut to it. Where a clock's hours begin 30 minutes
        // into the columns, one hour fills the first half of a cell and the next hour the second
        // half.
        for (const ClockHour& hour : row.Hours)
            if (hour.EndMs > cell.Start && hour.StartMs < cell.End)
                PaintKind(*painter,
                          cell.Span(std::max(hour.StartMs, cell.Start),
                                    std::min(hour.EndMs, cell.End), cell.Rect.top(),
                                    cell.Rect.height()),
                          hour.Kind, option.palette);
        PaintHourStarts(painter, cell, *model, row, option);
        PaintMarks(painter, cell, *model, option.palette);
        PaintChosen(painter, cell.Rect, option, index.row(), model->rowCount({}));
        painter->restore();
    }

private:
    // A column's hour, and where each instant of it is drawn.
    struct Cell
    {
        QRectF Rect;
        std::int64_t Start = 0, End = 0;
        bool Mirrored = false;

        double XOf(std::int64_t at) const
        {
            // Instants outside the cell give places outside it, which the texts of an earlier hour
            // need. In a cell 40 wide that starts at 100, 30 minutes in is 100 + 0.5 * 40 = 120.
            const double part = double(at - Start) / double(PlanDay::HourMs);
            return Mirrored ? Rect.right() + 1 - part * Rect.width()
                            : Rect.left() + part * Rect.width();
        }
        QRectF Span(std::int64_t from, std::int64_t to, double top, double height) const
        {
            // Mirrored, the later instant lies further left, so the smaller of the two becomes the
            // left edge; otherwise the rectangle would have a negative width.
            const double a = XOf(from), b = XOf(to);
            return QRectF(std::min(a, b), top, std::abs(b - a), height);
        }
    };

    // Where each hour begins: a line, its number and below a midnight the date, as wide as the
    // hour. An hour that begins in the column before (a half-hour zone's) goes on into this one:
    // its texts are drawn here too, where they reach.
    static void PaintHourStarts(QPainter* painter, const Cell& cell, const PlannerModel& model,
                                const PlannerModel::Row& row, const QStyleOptionViewItem& option)
    {
        const QPalette& palette = option.palette;
        const QFontMetricsF metrics(option.font);
        const double line = metrics.height();
        for (const ClockHour& hour : row.Hours) {
            // Hours from the cell's end on belong to later cells, and those begun more than an
            // hour before it cannot reach in. An hour begun before the day itself gets no text, as
            // its start lies off the table.
            if (hour.StartMs >= cell.End || hour.StartMs < cell.Start - PlanDay::HourMs ||
                hour.StartMs < model.Day.StartMs)
                continue;
            // For an hour begun 30 minutes before the column this is half a cell outside it. Both
            // cells then draw the same text at the same place, and their clips join the two parts.
            const double x = cell.XOf(hour.StartMs);
            // The line belongs to the cell in which the hour begins; midnight's is heavier, to
            // part the days.
            if (hour.StartMs >= cell.Start) {
                painter->setPen(
                    QPen(palette.color(hour.Hour() == 0 ? QPalette::WindowText : QPalette::Mid),
                         hour.Hour() == 0 ? 2 : 1));
                painter->drawLine(QPointF(x, cell.Rect.top()), QPointF(x, cell.Rect.bottom()));
            }
            painter->setPen(palette.color(QPalette::Text));
            // Taken from the hour's own length and not the column's, so an hour shorter than 60
            // minutes gets a narrower box.
            const double width = std::abs(cell.XOf(hour.EndMs) - x);
            // The box keeps 2 pixels free at either side. Mirrored, the hour runs left from x, so
            // the box begins a whole width before it.
            const QRectF text(cell.Mirrored ? x - width + 2 : x + 2, cell.Rect.top() + 2, width - 4,
                              line);
            painter->drawText(
                text, Qt::AlignLeading | Qt::AlignVCenter,
                TPlannerForm::HourLabel(hour.Hour(), model.TimeFormat, row.WorkStartHour));
            if (hour.Hour() == 0) {
                // The day's name where the hour has room for it, its number always.
                QString date = ShortDateText(hour.Date());
                // Measured against the same width - 4 as the text box; a weekday that does not fit
                // would be cut off at both ends, as the date is centred.
                if (metrics.horizontalAdvance(date) > width - 4)
                    date = QString::number(hour.Date().day());
                painter->drawText(text.translated(0, line), Qt::AlignCenter, date);
            }
        }
    }

    // Beyond what the bar can show hatched, the stretch when everyone is at work underlined, the
    // current moment a line.
    static void PaintMarks(QPainter* painter, const Cell& cell, const PlannerModel& model,
                           const QPalette& palette)
    {
        // A column is hatched when no moment of it can be shown: it ends by Earliest or starts
        // after Latest. One that holds either limit stays plain and can be chosen.
        if (cell.End <= model.Earliest || cell.Start > model.Latest)
            painter->fillRect(cell.Rect, QBrush(palette.color(QPalette::Mid), Qt::BDiagPattern));
        for (const PlanSpan& best : model.Best)
            if (best.Outside == 0 && best.EndMs > cell.Start && best.StartMs < cell.End)
                painter->fillRect(cell.Span(std::max(best.StartMs, cell.Start),
                                            std::min(best.EndMs, cell.End), cell.Rect.bottom() - 3,
                                            4),
                                  palette.color(QPalette::Highlight));
        // Read at each painting, so the line moves when the minute timer in ConnectControls has
        // the viewport repainted.
        const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
        if (now >= cell.Start && now < cell.End) {
            painter->setPen(QPen(palette.color(QPalette::Text), 2));
            painter->drawLine(QPointF(cell.XOf(now), cell.Rect.top()),
                              QPointF(cell.XOf(now), cell.Rect.bottom()));
        }
    }

    // The chosen column, through every row: a veil of the highlight, and its sides (its top and
    // bottom at the first and the last row); the focus, dotted.
    static void PaintChosen(QPainter* painter, const QRectF& cell,
                            const QStyleOptionViewItem& option, int row, int rows)
    {
        const QPalette& palette = option.palette;
        // Selection goes by whole columns, so the cells of the chosen one are each selected and
        // each paints its piece of one tall frame.
        if (option.state & QStyle::State_Selected) {
            const QColor highlight = palette.color(QPalette::Highlight);
            QColor veil = highlight;
            veil.setAlphaF(0.25f);
            painter->fillRect(cell, veil);
            painter->setPen(QPen(highlight, 3));
            // Half of the pen's width of 3 on each side: the stroke lies about its line, and the
            // clip would take its outer half if the line ran along the edge.
            const QRectF frame = cell.adjusted(1.5, 0, -1.5, 0);
            painter->drawLine(frame.topLeft(), frame.bottomLeft());
            painter->drawLine(frame.topRight(), frame.bottomRight());
            // Rows between the first and the last draw sides alone; with a single clock both tests
            // hold and the frame closes in one cell.
            if (row == 0)
                painter->drawLine(frame.topLeft() + QPointF(0, 1.5),
                                  frame.topRight() + QPointF(0, 1.5));
            if (row == rows - 1)
                painter->drawLine(frame.bottomLeft() - QPointF(0, 1),
                                  frame.bottomRight() - QPointF(0, 1));
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(3, 3, -4, -4));
        }
    }
};

// The table asks for the height of its rows, not for a scroll area's usual one.
class HoursView final : public QTableView
{
public:
    using QTableView::QTableView;
    // The minimum height is worked out in Rebuild from the number of clocks, so the hint is right
    // once a day has been shown. FitToScreen runs after that.
    QSize sizeHint() const override { return {QTableView::sizeHint().width(), minimumHeight()}; }
};

} // namespace

// The shift is noted before anything here can move the bar, so that done can put it back. The
// clocks and the shown moment are borrowed and must outlive the form. Construction has an order:
// the day row before the buttons, which set its two buttons up too; the table before the legend,
// which takes its palette; and the connections after the table has its model, as the selection
// model comes with that.
TPlannerForm::TPlannerForm(QWidget* owner, std::vector<TTimeButton*> clocks, ShownMoment& shown,
                           const FaceStyle& style)
    : TForm(owner, ToolWindow, 720, 320), FClocks(std::move(clocks)), FShown(shown),
      FShiftAtOpen(shown.ShiftMs()), FStyle(style), FTimeFormat(style.TimeFormat)
{
    setObjectName(QStringLiteral("PlannerForm"));
    setWindowTitle(tr("Plan a Meeting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    // Unlike the other dialogs, it resizes.
    setMinimumSize(360, 200);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeDayRow());
    MakeTable();
    layout->addWidget(HoursTable, 1);
    MakeLegend();
    layout->addWidget(Legend);
    ChosenLabel = new QLabel(this);
    ChosenLabel->setObjectName(QStringLiteral("ChosenLabel"));
    ChosenLabel->setTextFormat(Qt::PlainText);
    ChosenLabel->setWordWrap(true);
    ChosenLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(ChosenLabel);
    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName(QStringLiteral("SummaryLabel"));
    SummaryLabel->setTextFormat(Qt::PlainText);
    SummaryLabel->setWordWrap(true);
    SummaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(SummaryLabel);
    layout->addLayout(MakeButtons());
    ConnectControls();

    // Paired with the Release in the destructor.
    FShown.Hold();
    // Today's date on this computer serves when no clock can tell one. Otherwise the first clock
    // that can decides: at 23:30 in London it is 8:30 the next day in Tokyo in winter, so with
    // Tokyo first the planner opens on that next day.
    QDate first = QDate::currentDate();
    for (const TTimeButton* clock : FClocks) {
        try {
            first = ClockDate(*clock, FShown.At());
            break;
        } catch (const Exception&) {
        }
    }
    // Goes after ConnectControls, so that choosing a column here already reaches the label, and
    // before FitToScreen, which measures the rows and texts it fills in.
    ShowDay(first);
    // The keys move the column from the start.
    HoursTable->setFocus(Qt::OtherFocusReason);
    FitToScreen();
}

QLayout* TPlannerForm::MakeDayRow()
{
    DayLabel = new QLabel(tr("&Day:"), this);
    DayEdit = TimeDateField(this);
    DayEdit->setObjectName(QStringLiteral("DayEdit"));
    DayLabel->setBuddy(DayEdit);
    // Wide enough for sixteen digits, so that the field does not take the room left over in the
    // row.
    DayEdit->setMaximumWidth(QFontMetrics(DayEdit->font()).horizontalAdvance(u'0') * 16);
    DayLabel->setMinimumWidth(DayLabel->sizeHint().width() +
                              AccessKeyRoom(DayLabel->font(), DayLabel->text()));
    PreviousButton = new QPushButton(tr("&Previous Day"), this);
    PreviousButton->setObjectName(QStringLiteral("PreviousButton"));
    NextButton = new QPushButton(tr("&Next Day"), this);
    NextButton->setObjectName(QStringLiteral("NextButton"));
    auto* dayRow = new QHBoxLayout;
    dayRow->addWidget(DayLabel);
    dayRow->addWidget(DayEdit);
    dayRow->addWidget(PreviousButton);
    dayRow->addWidget(NextButton);
    dayRow->addStretch();
    return dayRow;
}

// Builds the view once. Later days change the model's contents and not the model, so the selection
// model and the connections made to it stay valid.
void TPlannerForm::MakeTable()
{
    FModel = new PlannerModel;
    // A view does not take ownership of its model, so the form does.
    FModel->setParent(this);
    FModel->TimeFormat = FTimeFormat;
    // Gives a cell's text for tooltips and screen readers. It is called whenever the view asks,
    // and reads the FDay and rows of that time; it captures the form, which owns the model and so
    // outlives it.
    FModel->Describe = [this](int row, int column) {
        const PlannerModel::Row& r = FModel->Rows[std::size_t(row)];
        const QString label = ShownLabel(r.Clock->Caption);
        if (!r.Failure.isEmpty())
            return tr("%1: %2", "a clock's label, what is wrong").arg(label, r.Failure);
        // The text tells the moment at which the column starts, even where the clock's own hour
        // began earlier: in the column of 9:00 in London in winter, a clock in Kolkata says 14:30.
        const std::int64_t at = FDay.ColumnStart(column);
        const ClockHour* hour = FModel->HourAt(row, at);
        const QString kind = !hour                             ? QString()
                             : hour->Kind == HourKind::Working ? tr("working hours")
                             : hour->Kind == HourKind::Night   ? tr("night")
                             : hour->Kind == HourKind::Holiday
                                 ? tr("public holiday: %1", "in the planner: Christmas Day")
                                       .arg(Isolated(DayOffOn(*r.Clock, hour->Date())))
                                 : tr("outside working hours");
        QString text = tr("%1, %2, %3", "London, Wed 15:00, working hours")
                           .arg(label, ClockTimeText(*r.Clock, at, true), kind);
        if (FModel->EveryoneAt(at))
            text = tr("%1; everyone at work", "London, Wed 15:00, working hours; …").arg(text);
        return text;
    };
    HoursTable = new HoursView(this);
    HoursTable->setObjectName(QStringLiteral("HoursTable"));
    HoursTable->setModel(FModel);
    // Setting a delegate does not hand over ownership either; the table as its parent deletes it.
    HoursTable->setItemDelegate(new HourDelegate(HoursTable));
    // With single selection, one whole column is chosen at a time, and a change of the current
    // column is the signal that ConnectControls follows.
    HoursTable->setSelectionBehavior(QAbstractItemView::SelectColumns);
    HoursTable->setSelectionMode(QAbstractItemView::SingleSelection);
    HoursTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move within the table; Tab leaves it, as in any dialog.
    HoursTable->setTabKeyNavigation(false);
    HoursTable->setShowGrid(false);
    HoursTable->horizontalHeader()->hide();
    HoursTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The hours share the width of the window, no narrower than their texts need: a day fits
    // the screen, and only a window made smaller scrolls.
    HoursTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A long label is cut with an ellipsis at about twelve wide letters, so that it cannot take
    // the room of the hours.
    HoursTable->verticalHeader()->setMaximumWidth(
        QFontMetrics(HoursTable->font()).horizontalAdvance(u'W') * 12);
    HoursTable->verticalHeader()->setTextElideMode(Qt::ElideRight);
    HoursTable->setAccessibleName(windowTitle());
}

void TPlannerForm::MakeLegend()
{
    // What each colour and mark of the table means, drawn as the table draws it.
    Legend = new QWidget(this);
    Legend->setObjectName(QStringLiteral("Legend"));
    auto* row = new QHBoxLayout(Legend);
    row->setContentsMargins(0, 0, 0, 0);
    const QPalette palette = HoursTable->palette();
    const QFontMetrics metrics(font());
    const QSize swatch(metrics.height() * 2, metrics.height());
    // Paints one swatch and puts it in the row with its text. The painting is done before this
    // returns, so the callers' lambdas may hold the local palette by reference.
    const auto add = [&](const char* name, const QString& text,
                         const std::function<void(QPainter&, const QRect&)>& draw) {
        // The pixmap is sized in device pixels but drawn in logical ones: at a ratio of 2, a
        // swatch of 32 by 16 has 64 by 32 pixels and stays sharp.
        QPixmap picture(swatch * devicePixelRatioF());
        picture.setDevicePixelRatio(devicePixelRatioF());
        picture.fill(palette.color(QPalette::Base));
        QPainter painter(&picture);
        draw(painter, QRect(QPoint(), swatch));
        painter.setPen(palette.color(QPalette::Mid));
        painter.drawRect(QRect(QPoint(), swatch).adjusted(0, 0, -1, -1));
        // The painter has to let go of the pixmap before the label takes it.
        painter.end();
        auto* mark = new QLabel(Legend);
        mark->setPixmap(picture);
        auto* label = new QLabel(text, Legend);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        // The picture alone tells a screen reader nothing, so it carries the text as its name.
        mark->setAccessibleName(text);
        row->addWidget(mark);
        row->addWidget(label);
        row->addSpacing(metrics.horizontalAdvance(u' ') * 2);
    };
    std::vector<std::tuple<HourKind, const char*, QString>> kinds{
        {HourKind::Working, "LegendWorking", tr("Working hours")},
        {HourKind::Awake, "LegendAwake", tr("Around them")},
        {HourKind::Night, "LegendNight", tr("Night", "in the planner's legend")}};
    if (HolidaysInUse().Available())
        kinds.emplace_back(HourKind::Holiday, "LegendHoliday",
                           tr("Public holiday", "in the planner's legend"));
    // The kind is copied into the lambda by name, since C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [kind, name, text] : kinds)
        add(name, text, [&palette, kind = kind](QPainter& p, const QRect& r) {
            PaintKind(p, r, kind, palette);
        });
    add("LegendEveryone", tr("Everyone at work"), [&palette](QPainter& p, const QRect& r) {
        // The bottom of a QRect is its last row of pixels, so starting 3 above it, a height of 4
        // ends exactly at the edge.
        p.fillRect(QRect(r.left(), r.bottom() - 3, r.width(), 4),
                   palette.color(QPalette::Highlight));
    });
    row->addStretch();
}

QLayout* TPlannerForm::MakeButtons()
{
    HoursButton = new QPushButton(tr("Working &Hours..."), this);
    HoursButton->setObjectName(QStringLiteral("HoursButton"));
    CopyButton = new QPushButton(tr("&Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    InviteButton = new QPushButton(tr("&Save Invitation..."), this);
    InviteButton->setObjectName(QStringLiteral("InviteButton"));
    RemindButton = new QPushButton(tr("&Remind Me..."), this);
    RemindButton->setObjectName(QStringLiteral("RemindButton"));
    CloseButton =
        new QPushButton(tr("C&lose", "closes the planner, keeping the moment shown"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // Buttons in a dialog are otherwise auto-default, and Return would press one; keyPressEvent
    // gives that key its own meaning here. The list reaches back to the two buttons of MakeDayRow,
    // so that must have run before.
    for (QPushButton* button : {PreviousButton, NextButton, HoursButton, CopyButton, InviteButton,
                                RemindButton, CloseButton})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HoursButton);
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(InviteButton);
    buttons->addWidget(RemindButton);
    buttons->addWidget(CloseButton);
    return buttons;
}

void TPlannerForm::ConnectControls()
{
    connect(DayEdit, &QLineEdit::returnPressed, this, &TPlannerForm::DayEditDone);
    // The result of ShowDay needs no answer here: ShowDay itself turns this button and the next
    // one off at the ends of the bar's range.
    connect(PreviousButton, &QPushButton::clicked, this,
            [this] { ShowDay(FDay.Date.addDays(-1)); });
    connect(NextButton, &QPushButton::clicked, this, [this] { ShowDay(FDay.Date.addDays(1)); });
    connect(HoursButton, &QPushButton::clicked, this, [this] {
        // The row with the current cell names the clock; without one it is the first. An empty
        // list is turned away in EditWorkingHours.
        const QModelIndex current = HoursTable->currentIndex();
        EditWorkingHours(current.isValid() ? current.row() : 0);
    });
    connect(HoursTable->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &TPlannerForm::EditWorkingHours);
    connect(InviteButton, &QPushButton::clicked, this, &TPlannerForm::SaveInvitation);
    connect(RemindButton, &QPushButton::clicked, this, [this] {
        // The row is -1 without a current cell, and then the first clock is passed. Nothing
        // happens when no callback is set or there are no clocks.
        const int row = HoursTable->currentIndex().row();
        if (RemindAt && !FClocks.empty())
            RemindAt(*FClocks[std::size_t(row >= 0 && row < int(FClocks.size()) ? row : 0)],
                     InvitationStart());
    });
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(CopiedText()); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { done(mrOk); });
    // Tells a choice by the user from a column set to follow the bar: FFollowing is up in the
    // second case, and the bar is left alone. The label is renewed either way.
    connect(HoursTable->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex& current) {
                if (!FFollowing && current.isValid())
                    ChooseColumn(current.column());
                ChosenLabel->setText(ChosenText());
            });
    connect(&FShown, &ShownMoment::Changed, this, &TPlannerForm::FollowShownMoment);
    // The line of the current moment moves on.
    auto* minute = new QTimer(this);
    // A repaint is enough, as the delegate asks for the time itself; the model does not change.
    connect(minute, &QTimer::timeout, HoursTable->viewport(), qOverload<>(&QWidget::update));
    minute->start(ShownMoment::MinuteMs);
}

void TPlannerForm::FitToScreen()
{
    // As wide as the day's hours would like, within the screen the bar is on.
    const QScreen* screen = parentWidget() && parentWidget()->screen()
                                ? parentWidget()->screen()
                                : QGuiApplication::primaryScreen();
    // Some pixels are left for the window's frame; without a screen to ask, 1000 serves.
    const int room = screen ? screen->availableGeometry().width() - 16 : 1000;
    // One and a half times the least column width, for at least 24 columns: a least width of 21
    // gives 31 in whole numbers, and 24 * 31 = 744 before the labels and frame are added. A day of
    // 23 hours so opens no narrower, while one of 25 asks for more.
    const int wanted = HoursTable->verticalHeader()->sizeHint().width() +
                       HoursTable->horizontalHeader()->minimumSectionSize() * 3 / 2 *
                           std::max(FDay.Columns(), 24) +
                       4 * HoursTable->frameWidth() + 40;
    // As high as its rows and the lines below them (wrapped at that width).
    const int w = std::max(width(), std::min(wanted, room));
    // The two text labels wrap, so their height depends on the width; that is why the width is
    // settled first.
    resize(w, std::max(minimumSizeHint().height(), layout()->totalHeightForWidth(w)));
}

QString TPlannerForm::HourLabel(int hour, int timeFormat, int workStartHour)
{
    // With work from 9 in a 12-hour clock, 9 and 12 carry their period and 10 is a bare number.
    return HourText(hour, timeFormat, PeriodTold(hour, workStartHour));
}

TPlannerForm::~TPlannerForm()
{
    FShown.Release();
}

// The digits and pattern come from the locale settings and the bar's format; withDate puts the
// weekday in front, which tells a clock that is already on the next day.
QString TPlannerForm::ClockTimeText(const TTimeButton& clock, std::int64_t utcMs,
                                    bool withDate) const
{
    const LocaleSettings& settings = Services().Locale->Settings();
    // The offset, in seconds, is added to the moment and the sum read as if it were the clock's
    // own time: 14:00 UTC with 3600 becomes 15:00. It is asked for at this very moment, so times
    // on either side of a clock change come out right.
    const double at = DateTimeFromUnixMsecs(utcMs + ClockOffsetAt(clock, utcMs) * 1000LL);
    const QString time = FormatDateTime(ClockTimePattern(FTimeFormat, settings), at, settings);
    return withDate ? FormatDateTime(QStringLiteral("ddd "), at, settings) + time : time;
}

// Returns false, with the form untouched, when the whole day lies outside what the bar can show.
// Otherwise it takes the day over, rebuilds the table and carries the chosen time of day across.
bool TPlannerForm::ShowDay(QDate date)
{
    // The day of the first clock that has a time of day.
    const TTimeButton* reference = nullptr;
    // Stays as constructed when no clock can give a day. The form then still takes the date, but
    // has no reference clock, and both day buttons are off.
    PlanDay day;
    for (const TTimeButton* clock : FClocks) {
        try {
            day = PlanDayOf(*clock, date);
            reference = clock;
            break;
        } catch (const Exception&) {
        }
    }
    // A skipped day has no length; counting it as at least a millisecond keeps one that begins
    // exactly at the earliest moment from being refused.
    if (reference && (std::max(day.EndMs, day.StartMs + 1) <= FShown.Earliest() ||
                      day.StartMs > FShown.Latest()))
        return false;
    // The time of day of the column chosen, at the first clock, is chosen on the new day too.
    std::optional<std::int64_t> timeOfDay;
    // Read before Rebuild, whose reset clears the current cell; the copy's row number is used
    // again further down.
    const QModelIndex current = HoursTable->currentIndex();
    if (current.isValid() && FReference) {
        // Worked out with the old day and the old reference, so it has to come before both are
        // replaced. A column at 14:00 UTC with an offset of 3600 seconds is 15:00, or 54,000,000
        // ms after midnight.
        const std::int64_t at = FDay.ColumnStart(current.column());
        timeOfDay = at + ClockOffsetAt(*FReference, at) * 1000LL - MidnightMs(FDay.Date);
    }
    FDay = day;
    // Set apart from the rest, so that the date typed or stepped to is kept even when no clock
    // gave a day.
    FDay.Date = date;
    FReference = reference;
    Rebuild();
    const QLocale locale;
    DayEdit->setText(DateText(date));
    // A step back is possible while something before this day can be shown; the next button asks
    // the same of the day's end.
    PreviousButton->setEnabled(reference && FDay.StartMs > FShown.Earliest());
    NextButton->setEnabled(reference && FDay.EndMs <= FShown.Latest());
    if (timeOfDay && reference && FDay.Columns() > 0) {
        // The clock time is turned back into a moment with the rules of the new day, so 15:00
        // stays 15:00 across a clock change, though its column may move by one.
        int column =
            FDay.ColumnAt(MomentOfClockTime(*reference, MidnightMs(date) + *timeOfDay).UtcMs);
        if (column < 0)
            column = FDay.Columns() - 1; // a shorter day
        HoursTable->setCurrentIndex(FModel->index(std::max(0, current.row()), column));
        // Rebuild may already have put the table in this very column while following the bar;
        // setting it again then signals nothing, and this call is what moves the bar.
        ChooseColumn(column);
    }
    return true;
}

// Fills the model and the texts from FDay and the clocks as they stand, so it serves a new day as
// well as changed hours. The current cell is lost in the reset: FollowShownMoment brings its
// column back, if the moment is on this day, but in the first row.
void TPlannerForm::Rebuild()
{
    FModel->Reset([this] {
        FModel->Day = FDay;
        FModel->Earliest = FShown.Earliest();
        FModel->Latest = FShown.Latest();
        FModel->Rows.clear();
        // The clocks whose hours could be read; the others do not count in the search for the best
        // stretches.
        std::vector<const TTimeButton*> working;
        for (const TTimeButton* clock : FClocks) {
            PlannerModel::Row row;
            row.Clock = clock;
            row.WorkStartHour = HoursOf(*clock).StartMinutes / 60;
            // One clock's failure stays in its own row: the message is kept, the row is still
            // added, and the remaining clocks go on.
            try {
                row.Hours = ClockHours(*clock, FDay.StartMs, FDay.EndMs);
                working.push_back(clock);
                QStringList holidays;
                // A day at the reference clock can touch two dates at another one, so the date of
                // each hour is asked and a name already found is not added twice.
                for (const ClockHour& hour : row.Hours)
                    if (const QString name = DayOffOn(*clock, hour.Date());
                        !name.isEmpty() && !holidays.contains(name))
                        holidays << name;
                row.Holiday = holidays.join(tr(", ", "between holidays"));
            } catch (const Exception& error) {
                row.Failure = error.Message();
            }
            FModel->Rows.push_back(std::move(row));
        }
        // After the loop, since it needs the full list of clocks that work.
        FBest = BestSpans(working, FDay.StartMs, FDay.EndMs);
        FModel->Best = FBest;
    });
    // At least as wide as an hour's widest text (with the morning or afternoon where it is
    // told), two lines high.
    const QFontMetrics metrics(HoursTable->font());
    // Measured over the whole day, so the columns are equally wide; an hour counts with its period
    // as soon as one row tells it there.
    int widest = 0;
    for (int hour = 0; hour < 24; ++hour) {
        bool told = PeriodTold(hour, -1);
        for (const PlannerModel::Row& row : FModel->Rows)
            told = told || PeriodTold(hour, row.WorkStartHour);
        widest = std::max(widest, metrics.horizontalAdvance(HourText(hour, FTimeFormat, told)));
    }
    // The delegate gives up 4 pixels of the width to margins, so with a widest text of 30 a column
    // of 35 leaves it 31.
    HoursTable->horizontalHeader()->setMinimumSectionSize(widest + 5);
    HoursTable->horizontalHeader()->setDefaultSectionSize(widest + 5);
    HoursTable->verticalHeader()->setDefaultSectionSize(2 * metrics.height() + 8);
    // Tall enough for every row where the screen allows; a scroll bar beyond.
    HoursTable->setMinimumHeight(
        std::min(int(FClocks.size()) * HoursTable->verticalHeader()->defaultSectionSize() +
                     2 * HoursTable->frameWidth(),
                 400));
    // Reads FBest and the rows, so it comes after the reset. The column is then restored before
    // ChosenText, which is empty without a current cell.
    SummaryLabel->setText(Summary());
    FollowShownMoment();
    ChosenLabel->setText(ChosenText());
}

// Tells the moment on the bar, not the start of the column: with the bar at 15:20 it says 15:20.
// Clocks with a failure or without a time are passed over.
QString TPlannerForm::ChosenText() const
{
    const QModelIndex current = HoursTable->currentIndex();
    if (!current.isValid())
        return {};
    const std::int64_t at = FShown.At();
    const LocaleSettings& settings = Services().Locale->Settings();
    std::optional<QDate> firstDate;
    QStringList parts;
    for (const PlannerModel::Row& row : FModel->Rows) {
        const ClockFace& face = row.Clock->FaceAt(at, FStyle);
        if (!row.Failure.isEmpty() || !face.LocalMs)
            continue;
        const std::int64_t local = *face.LocalMs;
        // The value is already the clock's own time, so it is read as UTC; any other zone would
        // shift it a second time.
        const QDate date = QDateTime::fromMSecsSinceEpoch(local, QTimeZone::utc()).date();
        QString time = FormatDateTime(ClockTimePattern(FTimeFormat, settings),
                                      DateTimeFromUnixMsecs(local), settings);
        // The first clock told sets the date, and others name theirs when it differs: after New
        // York 20:00 on Wednesday the 16th comes Tokyo Thu 17 9:00 in summer.
        if (!firstDate)
            firstDate = date;
        else if (date != *firstDate)
            time = tr("%1 %2", "a short date, then a time: Thu 17 9:00")
                       .arg(ShortDateText(date), time);
        parts << tr("%1 %2", "a clock's label, then its time: London 15:00")
                     .arg(ShortLabel(row.Clock->Caption), Isolated(time));
    }
    return parts.join(tr(" · ", "between the times of clocks"));
}

// The cases go from the special to the general: no clocks, a day that did not happen, nothing to
// count, everyone at work, a holiday in the way, and last no common time for other reasons.
QString TPlannerForm::Summary() const
{
    if (FClocks.empty())
        return tr("Add clocks to the bar to plan a meeting across them.");
    if (FReference && FDay.Skipped)
        return tr("%1 did not happen at %2: its clocks skipped the whole day.",
                  "Friday, December 30, 2011; Apia")
            .arg(Isolated(FormatDateTime(
                     Services().Locale->Settings().LongDateFormat,
                     EncodeDate(FDay.Date.year(), FDay.Date.month(), FDay.Date.day()),
                     Services().Locale->Settings())),
                 ShortLabel(FReference->Caption));
    if (FBest.empty())
        return {};
    // Told in the time of the clock whose day it is.
    const TTimeButton* first = FReference;
    // One stretch from the day's start to its end is told in words; its times would read as the
    // same clock time twice on an ordinary day.
    const bool allDay = FBest.size() == 1 && FBest.front().StartMs <= FDay.StartMs &&
                        FBest.front().EndMs >= FDay.EndMs;
    QStringList spans;
    for (const PlanSpan& span : FBest)
        spans << LeftToRight(tr("%1–%2", "from 15:00 to 17:00")
                                 .arg(ClockTimeText(*first, span.StartMs, false),
                                      ClockTimeText(*first, span.EndMs, false)));
    const QString times = spans.join(tr(", ", "between stretches of time"));
    QString summary;
    QStringList onHoliday;
    for (const PlannerModel::Row& row : FModel->Rows)
        if (!row.Holiday.isEmpty())
            onHoliday << ShortLabel(row.Clock->Caption);
    // The count of the first stretch settles the wording for the whole list.
    if (FBest.front().Outside == 0)
        summary = allDay ? tr("Everyone at work all day")
                         : tr("Everyone at work: %1 %2", "15:00–17:00 London")
                               .arg(times, ShortLabel(first->Caption));
    else if (!onHoliday.isEmpty())
        // Who is on holiday, then the stretch with the fewest away.
        summary =
            (allDay ? tr("No time on %1 when everyone is at work (a public holiday in %2). Fewest "
                         "outside their working hours: all day",
                         "25 Dec; London and Berlin")
                          .arg(Isolated(ShortDateText(FDay.Date)),
                               QLocale().createSeparatedList(onHoliday))
                    : tr("No time on %1 when everyone is at work (a public holiday in %2). Fewest "
                         "outside their working hours: %3 %4",
                         "25 Dec; London and Berlin; 15:00–17:00 London")
                          .arg(Isolated(ShortDateText(FDay.Date)),
                               QLocale().createSeparatedList(onHoliday), times,
                               ShortLabel(first->Caption)));
    else
        summary = allDay ? tr("No time on this day when everyone is at work. Fewest outside their "
                              "working hours: all day")
                         : tr("No time on this day when everyone is at work. Fewest outside "
                              "their working hours: %1 %2",
                              "15:00–17:00 London")
                               .arg(times, ShortLabel(first->Caption));
    // The clocks that could not be counted are named.
    QStringList left;
    for (const PlannerModel::Row& row : FModel->Rows)
        if (!row.Failure.isEmpty())
            left << ShortLabel(row.Clock->Caption);
    // Wraps whichever sentence was chosen, so the clocks left out are named in each of those
    // cases.
    if (!left.isEmpty())
        summary = tr("%1. Left out, as they cannot show a time: %2",
                     "the summary, then the labels of clocks")
                      .arg(summary, left.join(tr(", ", "between labels")));
    return summary;
}

// Runs in two passes. A column that is not yet current is made so, and the signal from that calls
// this again; the second pass finds it current and moves the bar.
void TPlannerForm::ChooseColumn(int column)
{
    if (column < 0 || column >= FDay.Columns())
        return;
    if (HoursTable->currentIndex().column() != column) {
        const int row = std::max(0, HoursTable->currentIndex().row());
        HoursTable->setCurrentIndex(FModel->index(row, column)); // comes back here
        return;
    }
    // Beyond what the bar can show (the column hatched) the bar stays at its edge, and so does
    // the column: what Copy takes and Return keeps is what the bar shows.
    FShown.ShowNearest(FDay.ColumnStart(column));
    // Inside the bar's range the column already matches and this returns at once. After a choice
    // beyond it, the table goes back to the column of the edge moment, if that is on this day.
    FollowShownMoment();
}

void TPlannerForm::FollowShownMoment()
{
    // The wheel turned on the bar, or a column was chosen: the column of the moment shown.
    const int column = FDay.ColumnAt(FShown.At());
    // A moment on another day leaves the table as it is: the wheel does not turn the planner's
    // pages.
    if (column < 0 || column == HoursTable->currentIndex().column())
        return;
    // The signal comes while setCurrentIndex runs, so the flag is up around that one call. Without
    // it, a bar turned to 15:20 would be answered by ChooseColumn and pulled back to 15:00.
    FFollowing = true;
    const int row = std::max(0, HoursTable->currentIndex().row());
    HoursTable->setCurrentIndex(FModel->index(row, column));
    FFollowing = false;
}

QString TPlannerForm::CopiedText() const
{
    // Takes the bar's moment to the minute it stands at, unlike InvitationStart, which goes by the
    // column.
    return TimeLines(std::vector<const TTimeButton*>(FClocks.begin(), FClocks.end()), FShown.At(),
                     FStyle);
}

// A meeting starts with the chosen column: with the bar at 15:20 in the column of 15:00 it starts
// at 15:00. The reminder uses the same start.
std::int64_t TPlannerForm::InvitationStart() const
{
    const int chosen = HoursTable->currentIndex().column();
    const int column = chosen >= 0 ? chosen : FDay.ColumnAt(FShown.At());
    if (column >= 0 && column < FDay.Columns())
        return FDay.ColumnStart(column);
    // Without a column to go by, whole-number division drops the seconds: 10:15:42 becomes
    // 10:15:00.
    return FShown.At() / ShownMoment::MinuteMs * ShownMoment::MinuteMs;
}

// Asks for the title and length, builds the invitation, asks for a file, writes it and offers to
// open it. Leaving either question ends it before anything is written.
void TPlannerForm::SaveInvitation()
{
    TInvitationForm form(this);
    if (form.ShowModal() != mrOk)
        return;
    Invitation invitation;
    invitation.Title = form.Title();
    invitation.StartMs = InvitationStart();
    invitation.EndMs = invitation.StartMs + form.Minutes() * ShownMoment::MinuteMs;
    // A reference clock that follows no zone leaves the zone as the invitation has it by default.
    if (FReference && FollowsZone(*FReference))
        invitation.Zone = ZonesInUse().MainName(FReference->Zone);
    // Every clock's time as Copy Times tells it, without the seconds of a meeting's hour.
    FaceStyle style = FStyle;
    // Formats 0 and 2 step to 1 and 3, which stay as they are when already set. The change is on a
    // copy, so the bar's own style is not touched.
    if (style.TimeFormat == 0 || style.TimeFormat == 2)
        ++style.TimeFormat;
    invitation.Description = TimeLines(
        std::vector<const TTimeButton*>(FClocks.begin(), FClocks.end()), invitation.StartMs, style);
    // New at each saving, so the same meeting saved twice is two events to a calendar.
    invitation.Uid =
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@klemora");
    // The time of writing, not of the meeting.
    invitation.StampMs = Services().Clock->UtcMsecsSinceEpoch();

    InvitationDesk& desk = InvitationDeskInUse();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        desk.ChooseFile(this, QDir(folder).filePath(InvitationFileName(invitation.Title)));
    if (path.isEmpty())
        return;
    // A file of the user's own, written whole so that a failure leaves what was there (through
    // a symbolic link to where it leads, as editors write); no lock beside it: no other writer
    // of this program's takes the same name at the same moment.
    const LinkTarget target = FollowLinks(path);
    // When the links cannot be followed, the path is tried as the user gave it, and a failure then
    // shows in the result below.
    const ReplaceResult written =
        ReplaceFileWhole(target.Error.isEmpty() ? target.Path : path, InvitationText(invitation));
    if (!written.Replaced) {
        ShowMessage(this, QMessageBox::Warning, form.windowTitle(),
                    tr("Klemora could not save the invitation as %1: %2. Choose another folder "
                       "or name.")
                        .arg(PathInMessage(path), written.Error));
        return;
    }
    QMessageBox box(QMessageBox::Information, form.windowTitle(),
                    tr("The invitation is saved as %1.").arg(PathInMessage(path)),
                    QMessageBox::Close, this);
    box.setObjectName(QStringLiteral("InvitationSaved"));
    QPushButton* open = box.addButton(tr("&Open in Calendar"), QMessageBox::AcceptRole);
    open->setObjectName(QStringLiteral("OpenButton"));
    // Return closes the box; opening the calendar takes a deliberate press.
    box.setDefaultButton(QMessageBox::Close);
    PrepareMessageBox(box);
    box.exec();
    // The calendar is tried after its own button alone; if that fails, the file is still saved,
    // and the message says where.
    if (box.clickedButton() == open && !desk.Open(QUrl::fromLocalFile(path)))
        ShowMessage(this, QMessageBox::Information, form.windowTitle(),
                    tr("No program on this computer opens calendar files. Add %1 to your "
                       "calendar from there.")
                        .arg(PathInMessage(path)));
}

// Closing by Escape or by the window's own button also ends here, with a result other than mrOk,
// and puts the bar back as it was at opening. Return in the table and the Close button pass mrOk
// and keep the moment.
void TPlannerForm::done(int result)
{
    if (result != mrOk)
        FShown.SetShift(FShiftAtOpen);
    TForm::done(result);
}

void TPlannerForm::DayEditDone()
{
    const QLocale locale;
    // The day shown goes in as the point of reference, so that a day of the month typed alone has
    // a month and year to belong to.
    const std::optional<QDate> date = ReadTypedDate(DayEdit->text(), locale, FDay.Date);
    if (!date) {
        ShowMessage(this, QMessageBox::Information, windowTitle(),
                    tr("Klemora cannot read \"%1\" as a date. Type it as %2, or the day of the "
                       "month alone.")
                        .arg(QuotedInMessage(DayEdit->text()), Isolated(DateText(FDay.Date))));
    } else if (!ShowDay(*date)) {
        ShowMessage(this, QMessageBox::Information, windowTitle(),
                    tr("The bar shows times up to a year before or after now. Choose a day "
                       "from %1 to %2.")
                        .arg(Isolated(DateText(ClockDate(*FReference, FShown.Earliest()))),
                             Isolated(DateText(ClockDate(*FReference, FShown.Latest())))));
    }
    // Done after success and after a message alike, so that the next typing replaces the text.
    DayEdit->selectAll();
}

// Takes a row, which is also the clock's index. The dialog works on a copy; the clock changes
// here, and then the callback hears of it before the table is rebuilt.
void TPlannerForm::EditWorkingHours(int row)
{
    if (row < 0 || row >= int(FClocks.size()))
        return;
    TTimeButton& clock = *FClocks[std::size_t(row)];
    TWorkHoursForm form(this, clock, FTimeFormat);
    if (form.ShowModal() != mrOk || !form.Changed())
        return;
    clock.SetRecord(form.Record());
    if (WorkChanged)
        WorkChanged(clock);
    // Noted before Rebuild clears it. The day and the clocks are the same afterwards, so its row
    // and column still fit, and the row is kept as well.
    const QModelIndex current = HoursTable->currentIndex();
    FFollowing = true;
    Rebuild();
    HoursTable->setCurrentIndex(current);
    FFollowing = false;
}

// A line edit lets Return travel on to the dialog after its own signal, so the key arrives here
// from the day field too and has to be stopped; elsewhere the form's usual handling applies.
void TPlannerForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // In the day field, Return goes to the day typed (returnPressed); in the table it takes
        // the moment chosen.
        if (focusWidget() == DayEdit)
            return;
        if (focusWidget() == HoursTable)
            done(mrOk);
        else
            TForm::keyPressEvent(event);
        return;
    }
    TForm::keyPressEvent(event);
}

// Keeps three sets of hours apart: the place's usual ones, the clock's own if it has any, and
// those in force, which the fields start from. The clock itself is not changed; the caller reads
// Record after mrOk.
TWorkHoursForm::TWorkHoursForm(QWidget* owner, const TTimeButton& clock, int timeFormat)
    : TForm(owner, ToolWindow, 300, 150), FUsual(UsualHoursOf(clock)), FHours(clock.Work),
      FShown(HoursOf(clock)), FTimeFormat(timeFormat), FRecord(clock.Record())
{
    setObjectName(QStringLiteral("WorkHoursForm"));
    setWindowTitle(tr("Working Hours"));
    auto* place = new QLabel(
        tr("At %1:", "At New York:").arg(QuotedInMessage(ShownLabel(clock.Caption), 30)), this);
    place->setTextFormat(Qt::PlainText);
    auto* startLabel = new QLabel(tr("&From:"), this);
    StartEdit = TimeDateField(this);
    StartEdit->setObjectName(QStringLiteral("StartEdit"));
    startLabel->setBuddy(StartEdit);
    auto* endLabel = new QLabel(tr("&To:"), this);
    EndEdit = TimeDateField(this);
    EndEdit->setObjectName(QStringLiteral("EndEdit"));
    endLabel->setBuddy(EndEdit);
    auto* times = new QHBoxLayout;
    times->addWidget(startLabel);
    times->addWidget(StartEdit);
    times->addWidget(endLabel);
    times->addWidget(EndEdit);

    // The week as the locale begins it.
    const QLocale locale;
    auto* days = new QHBoxLayout;
    const int firstDay = locale.firstDayOfWeek();
    for (int i = 0; i < 7; ++i) {
        // Days run from 1 for Monday to 7 for Sunday. With a week from Sunday, firstDay is 7: i =
        // 0 gives 6 % 7 + 1 = 7, and i = 1 gives 7 % 7 + 1 = 1.
        const int day = (firstDay - 1 + i) % 7 + 1;
        auto* box = new QCheckBox(locale.dayName(day, QLocale::ShortFormat), this);
        box->setObjectName(QStringLiteral("Day%1").arg(day));
        box->setAccessibleName(locale.dayName(day, QLocale::LongFormat));
        // The two lists grow together: a box and its day share an index, which Show and
        // OkButtonClick rely on.
        DayBoxes.push_back(box);
        FDayOfBox.push_back(day);
        days->addWidget(box);
    }

    UsualButton = new QPushButton(tr("&Usual for the Place"), this);
    UsualButton->setObjectName(QStringLiteral("UsualButton"));
    UsualButton->setAutoDefault(false);
    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(UsualButton);
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);

    // Before the label and the layout below, which need the list it makes and, where there is one,
    // the note.
    MakeHolidays(clock);
    auto* holidaysLabel = new QLabel(tr("Public &holidays:"), this);
    holidaysLabel->setBuddy(HolidaysCombo);
    auto* holidays = new QHBoxLayout;
    holidays->addWidget(holidaysLabel);
    holidays->addWidget(HolidaysCombo, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addLayout(times);
    layout->addLayout(days);
    layout->addLayout(holidays);
    if (HolidaysNote)
        layout->addWidget(HolidaysNote);
    layout->addLayout(buttons);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The layout now holds the dialog at the size its contents ask for, so the limits set before
    // are lifted first.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(UsualButton, &QPushButton::clicked, this, [this] {
        Show(FUsual);
        // Remembered apart from the fields: a clock whose own hours equal the usual ones would
        // look unchanged, though it is now to follow its place.
        FUsualChosen = true;
        HolidaysCombo->setCurrentIndex(0);
    });
    connect(OkButton, &QPushButton::clicked, this, &TWorkHoursForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Show(FShown);
}

// Fills the list so that an entry's data is just what the record stores: empty for the place's
// usual holidays, a region's code, or NoHolidays.
void TWorkHoursForm::MakeHolidays(const TTimeButton& clock)
{
    HolidaysCombo = new QComboBox(this);
    HolidaysCombo->setObjectName(QStringLiteral("HolidaysCombo"));
    const HolidayBook& book = HolidaysInUse();
    if (!book.Available()) {
        HolidaysCombo->addItem(tr("None", "no public holidays"), ClockRecord::NoHolidays);
        // Record takes this as the sign to leave the clock's stored region alone; the lone entry
        // here would otherwise overwrite it.
        HolidaysCombo->setEnabled(false);
        HolidaysNote = new QLabel(HolidaysMissingText(), this);
        HolidaysNote->setObjectName(QStringLiteral("HolidaysNote"));
        HolidaysNote->setWordWrap(true);
        return;
    }
    // The place's usual ones first (kept as "usual", so that they follow the place), then the
    // other regions of its country, then none.
    const QString usual = UsualHolidayRegionOf(clock);
    //: %1 is a holiday region, such as "Germany" or "Germany, Bavaria"
    HolidaysCombo->addItem(usual.isEmpty()
                               ? tr("Usual for the place: none")
                               : tr("Usual for the place: %1").arg(book.RegionName(usual)),
                           QString());
    for (const HolidayRegion& region : book.RegionsOf(HolidayCountryOf(clock)))
        HolidaysCombo->addItem(region.Name, region.Code);
    if (!clock.Holidays.isEmpty() && clock.Holidays != ClockRecord::NoHolidays &&
        HolidaysCombo->findData(clock.Holidays) < 0) {
        // Chosen elsewhere, or a region this library does not know: kept as it stands.
        const QString name = book.RegionName(clock.Holidays);
        HolidaysCombo->addItem(name.isEmpty() ? clock.Holidays : name, clock.Holidays);
    }
    HolidaysCombo->addItem(tr("None", "no public holidays"), ClockRecord::NoHolidays);
    // Empty data finds the first entry, the usual one; a value that is not found gives -1, which
    // also becomes the first.
    HolidaysCombo->setCurrentIndex(std::max(0, HolidaysCombo->findData(clock.Holidays)));
}

// Starts from the record as it was at opening and replaces just what was changed here, so whatever
// else the clock keeps passes through.
ClockRecord TWorkHoursForm::Record() const
{
    ClockRecord clock = FRecord;
    // Empty FHours stand for the place's usual hours. The stored form belongs to the hours before,
    // so it goes with them.
    if (FHoursChanged) {
        clock.Work = FHours;
        clock.WorkAsStored.reset();
    }
    if (HolidaysCombo->isEnabled())
        clock.Holidays = HolidaysCombo->currentData().toString();
    return clock;
}

void TWorkHoursForm::Show(const WorkingHours& hours)
{
    StartEdit->setText(TimeText(hours.StartMinutes, FTimeFormat));
    EndEdit->setText(TimeText(hours.EndMinutes, FTimeFormat));
    // Day 1, Monday, is at index 0 of Days, whichever day the row of boxes begins with.
    for (std::size_t i = 0; i < DayBoxes.size(); ++i)
        DayBoxes[i]->setChecked(hours.Days[std::size_t(FDayOfBox[i] - 1)]);
}

void TWorkHoursForm::OkButtonClick()
{
    const QLocale locale;
    WorkingHours hours;
    // The first field that cannot be read stops here with the dialog open and the text selected;
    // the results are set further down, so nothing is half taken over.
    for (QLineEdit* field : {StartEdit, EndEdit}) {
        const std::optional<int> minutes = ReadTypedDayMinutes(field->text(), locale);
        if (!minutes) {
            ShowMessage(this, QMessageBox::Information, windowTitle(),
                        tr("Klemora cannot read \"%1\" as a time of day. Type it as %2, or as "
                           "9, 0930, 17:30 or 5:30 pm.")
                            .arg(QuotedInMessage(field->text()),
                                 Isolated(TimeText(17 * 60 + 30, FTimeFormat))));
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return;
        }
        (field == StartEdit ? hours.StartMinutes : hours.EndMinutes) = *minutes;
    }
    for (std::size_t i = 0; i < DayBoxes.size(); ++i)
        hours.Days[std::size_t(FDayOfBox[i] - 1)] = DayBoxes[i]->isChecked();
    // Untouched, the clock keeps what it had, its own hours or its place's; the usual hours
    // chosen are not kept as the clock's own: they follow its place.
    FHoursChanged = hours != FShown || FUsualChosen;
    // Compared by value: the usual hours typed by hand count as usual too. Usual hours pressed and
    // then edited differ again, and are kept as the clock's own.
    if (FHoursChanged)
        FHours = hours == FUsual ? std::nullopt : std::optional<WorkingHours>(hours);
    // Record reads FHoursChanged and FHours, so both are settled before this.
    FChanged = FHoursChanged || Record().Holidays != FRecord.Holidays;
    done(mrOk);
}
