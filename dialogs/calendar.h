#pragma once

#include "dialogs/form.h"

#include <QDate>
#include <QStringList>
#include <cstdint>
#include <vector>

class QCalendarWidget;
class QLabel;
class QListWidget;
class QPushButton;
class ShownMoment;
class TTimeButton;

// "When is their next bank holiday?": a month at one clock, on its own dates. Its today is
// framed (the clock's date, not this computer's), weeks are numbered as ISO 8601 numbers them,
// the clock's days off (its working hours' weekend) are coloured and its public holidays marked
// and named; under the month, the holidays of every clock in it. Choosing a day shows that day
// on the bar at the clock's time of day shown; Return and Close keep it, Escape and the close
// box put the bar back where it was. Plan a Meeting closes the calendar for the planner on the
// day chosen.
class TCalendarForm : public TForm
{
    Q_OBJECT
public:
    // clocks: every clock of the bar, in its order, whose holidays the list tells.
    TCalendarForm(QWidget* owner, const TTimeButton& clock, std::vector<const TTimeButton*> clocks,
                  ShownMoment& shown);
    ~TCalendarForm() override;

    QCalendarWidget* Calendar = nullptr;
    QLabel* DayLabel = nullptr; // the day chosen, told whole
    QLabel* ListLabel = nullptr;
    QListWidget* HolidayList = nullptr;
    QPushButton* PlanButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // The clock's date now.
    QDate Today() const { return FToday; }
    // The day chosen, and whether Plan a Meeting closed the calendar.
    QDate Chosen() const;
    bool PlanChosen() const { return FPlan; }

    // What the calendar tells of a day: its date and week, today, the clock's holidays on it.
    QString DayText(QDate date) const;
    // The lines of the list for the month shown.
    QStringList HolidayLines() const;

    void done(int result) override;

private:
    void MarkMonth(int year, int month);
    void TellDay(QDate date);   // under the month, and to a screen reader
    void DayChosen(QDate date); // told, and shown on the bar

    const TTimeButton& FClock;
    std::vector<const TTimeButton*> FClocks;
    ShownMoment& FShown;
    std::int64_t FShiftAtOpen = 0;
    bool FHasTime = false; // the clock has a time of day, and dates of its own
    QDate FToday;
    bool FPlan = false;
};
