#pragma once

#include "form.h"

#include <cstdint>

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class TTimeButton;

// "What does everyone say when this clock says 9:00?": a time and a date at one clock, in its
// own time; the bar then shows that moment.
class TTimeAtForm : public TForm
{
    Q_OBJECT
public:
    // Begins at the clock's time at the moment the bar shows.
    TTimeAtForm(QWidget* owner, const TTimeButton& clock, std::int64_t shownMs);

    QLabel* Label1 = nullptr;
    QTimeEdit* TimeEdit = nullptr;
    QDateEdit* DateEdit = nullptr;
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Cancel

    // The instant the clock reads the time and date chosen, once OK was taken.
    std::int64_t Moment() const { return FMoment; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();

    const TTimeButton& FClock;
    std::int64_t FMoment = 0;
};
