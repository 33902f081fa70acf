#pragma once

#include "dialogs/form.h"

#include <QDate>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class ShownMoment;
class TTimeButton;

// "What does everyone say when this clock says 9:00?": a time and a date at one clock, in its
// own time, typed as people type them (9, 0930, 9:30 pm, 17, Thu); the bar then shows that
// moment. What cannot be read, or lies beyond what the bar can show, is refused with a message
// and the dialog stays.
class TTimeAtForm : public TForm
{
    Q_OBJECT
public:
    // Begins at the clock's time at the moment the bar shows; times in the bar's clock (its
    // time format).
    TTimeAtForm(QWidget* owner, const TTimeButton& clock, const ShownMoment& shown, int timeFormat);

    QLabel* PlaceLabel = nullptr;
    QLabel* TimeLabel = nullptr;
    QLineEdit* TimeEdit = nullptr;
    QLabel* DateLabel = nullptr;
    QLineEdit* DateEdit = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* RemindButton = nullptr; // OK, and a reminder at that moment asked for

    bool RemindChosen() const { return FRemind; }
    // How a time pasted with its place was read ("PST read as America/Los_Angeles"); empty for
    // one typed at the clock.
    const QString& Said() const { return FSaid; }
    // The end of a span pasted as one ("3–5pm PT"), the start being Moment().
    std::optional<std::int64_t> EndMoment() const { return FEnd; }

    // The instant the clock reads the time and date chosen, once OK was taken.
    std::int64_t Moment() const { return FMoment; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OkButtonClick();
    void Refuse(QLineEdit* field, const QString& message);
    void StepTime(int quarters);
    void StepPastedTime(int quarters);
    QString ClockText(std::int64_t utcMs) const; // the clock's date and time then, for messages

    const TTimeButton& FClock;
    const ShownMoment& FShown;
    int FTimeFormat = 0;
    QDate FShownDate; // the clock's date at the moment shown: typed days count from it
    std::int64_t FMoment = 0;
    bool FRemind = false;
    QString FSaid;
    std::optional<std::int64_t> FEnd;
};
