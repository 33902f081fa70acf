#pragma once

#include "dialogs/form.h"
#include "model/clockface.h"
#include "model/clockrecord.h"
#include "model/meetingplan.h"
#include "model/workinghours.h"

#include <QDate>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class PlannerModel;
class ShownMoment;
class TTimeButton;

// "When can we all meet?": a day's hours at every clock side by side, one row per clock in the
// bar's order, each column one moment for all of them; working hours, the hours around them and
// night in their own colours, the current moment a line, the quarters when everyone is at work
// marked and told. Choosing a column (a click, the arrow keys, Home and End) shows that moment
// on the bar; Return closes the planner with it shown. Each row's working hours are changed from
// here.
class TPlannerForm : public TForm
{
    Q_OBJECT
public:
    // The day shown first is the first clock's at the moment the bar shows; the clocks' faces
    // in the bar's style are the bar's own. WorkChanged is told when a clock's working hours
    // were changed here, to keep them.
    TPlannerForm(QWidget* owner, std::vector<TTimeButton*> clocks, ShownMoment& shown,
                 const FaceStyle& style);
    ~TPlannerForm() override;

    std::function<void(TTimeButton&)> WorkChanged;
    // "Remind Me...": a reminder at the selected row's clock, at the column chosen.
    std::function<void(const TTimeButton&, std::int64_t)> RemindAt;

    QLabel* DayLabel = nullptr;
    QLineEdit* DayEdit = nullptr;
    QPushButton* PreviousButton = nullptr;
    QPushButton* NextButton = nullptr;
    QTableView* HoursTable = nullptr;
    QWidget* Legend = nullptr;     // what the colours mean
    QLabel* ChosenLabel = nullptr; // the column chosen, at every clock
    QLabel* SummaryLabel = nullptr;
    QPushButton* HoursButton = nullptr;
    QPushButton* CopyButton = nullptr;
    QPushButton* InviteButton = nullptr;
    QPushButton* RemindButton = nullptr;
    QPushButton* CloseButton = nullptr;

    const PlanDay& Day() const { return FDay; }
    // Shows a day of the first clock's (within what the bar can show); false where it cannot.
    // A column chosen moves to the same time of day at the first clock, and the bar with it.
    bool ShowDay(QDate date);
    // Chooses a column of the day: the bar shows its moment, or the nearest one it can show,
    // and the column that holds it is chosen.
    void ChooseColumn(int column);
    // What Copy puts on the clipboard: every clock's time at the moment the bar shows.
    QString CopiedText() const;
    // Asks for a title and a length, then where to save an invitation to a meeting at the
    // column chosen, in the first clock's zone (UTC for a fixed offset), every clock's time told
    // in it; once saved, offers to open it in the desktop's calendar.
    void SaveInvitation();
    // The instant the invitation is for: the start of the column chosen.
    std::int64_t InvitationStart() const;
    // What the summary says of the day ("Everyone at work: 15:00–17:00 London").
    QString Summary() const;

    // Return, and Close, keep the moment shown; Escape and the close box put the bar back where
    // it was when the planner opened.
    void done(int result) override;

    // What the line under the table says of the column chosen: every clock's time then, its
    // date where it is not the first clock's.
    QString ChosenText() const;

    // An hour as a column shows it, in the bar's clock with the digits of the captions ("14";
    // "2"), the 12-hour clock's morning or afternoon told at midnight, noon and where the
    // clock's work starts ("12 AM", "9 AM").
    static QString HourLabel(int hour, int timeFormat, int workStartHour);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* MakeDayRow();
    void MakeTable();
    void MakeLegend();
    QLayout* MakeButtons();
    void ConnectControls();
    void FitToScreen();
    void DayEditDone();
    void EditWorkingHours(int row);
    void FollowShownMoment();
    void Rebuild();
    QString ClockTimeText(const TTimeButton& clock, std::int64_t utcMs, bool withDate) const;

    std::vector<TTimeButton*> FClocks;
    ShownMoment& FShown;
    std::int64_t FShiftAtOpen = 0; // where the bar was when the planner opened
    FaceStyle FStyle;
    int FTimeFormat = 0; // the bar's
    PlanDay FDay;
    const TTimeButton* FReference = nullptr; // whose day it is: the first with a time of day
    std::vector<PlanSpan> FBest;
    PlannerModel* FModel = nullptr;
    bool FFollowing = false; // the table follows the bar, not the other way round
};

// A clock's working hours: from, to and the days, the week beginning on the locale's first
// day; "Usual for the Place" goes back to its zone's country's. Times in the bar's clock (its
// time format); 24:00 is the day's end, as a start too.
class TWorkHoursForm : public TForm
{
    Q_OBJECT
public:
    TWorkHoursForm(QWidget* owner, const TTimeButton& clock, int timeFormat);

    // Whose public holidays the clock keeps: its place's usual ones, another region of its
    // country, or none. Disabled where this program has no holiday library, and told why.
    QComboBox* HolidaysCombo = nullptr;
    QLabel* HolidaysNote = nullptr;

    QLineEdit* StartEdit = nullptr;
    QLineEdit* EndEdit = nullptr;
    std::vector<QCheckBox*> DayBoxes; // in the locale's order
    QPushButton* UsualButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // What was chosen, once OK was taken: none for the usual hours of the place. Taken
    // untouched, the clock's own as they were.
    const std::optional<WorkingHours>& Hours() const { return FHours; }
    // Whether OK took something else than what the dialog showed first.
    bool Changed() const { return FChanged; }
    // The clock as OK left it: its hours and holidays as chosen.
    ClockRecord Record() const;

private:
    void Show(const WorkingHours& hours);
    void MakeHolidays(const TTimeButton& clock);
    void OkButtonClick();

    WorkingHours FUsual;
    std::optional<WorkingHours> FHours; // the clock's own, until OK
    WorkingHours FShown;                // what the fields showed first
    bool FUsualChosen = false;
    bool FChanged = false;
    int FTimeFormat = 0;
    std::vector<int> FDayOfBox; // 1 Monday … 7 Sunday, of each box
    ClockRecord FRecord;        // as it was
    bool FHoursChanged = false;
};
