#pragma once

#include "dialogs/form.h"
#include "settings/storedreminders.h"

#include <QDate>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Remind me at 9:00 New York time": a time and a date at one clock, typed as Show Time At reads
// them, an optional text and how it repeats. The moment is the clock's: it keeps its zone (or
// offset) and label, whatever becomes of the clock. A time already past today means tomorrow.
class TReminderForm : public TForm
{
    Q_OBJECT
public:
    // A new reminder at the clock, at its time of day at atMs; or one to edit (its own clock).
    TReminderForm(QWidget* owner, const ClockRecord& clock, std::int64_t atMs, int timeFormat);
    TReminderForm(QWidget* owner, const Reminder& editing, int timeFormat);

    QLabel* PlaceLabel = nullptr;
    QLineEdit* TimeEdit = nullptr;
    QLineEdit* DateEdit = nullptr;
    QLineEdit* TextEdit = nullptr;
    QComboBox* RepeatCombo = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The reminder set, once OK was taken.
    const Reminder& Value() const { return FValue; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build(int timeFormat);
    void OkButtonClick();
    void Refuse(QLineEdit* field, const QString& message);

    Reminder FValue;
    QDate FToday; // at the clock, now: typed days count from it
    int FTimeFormat = 0;
};

// "Re&minders...": every reminder with its text, its time at its clock, the next time here and
// how it repeats; edited with Return or Edit, deleted with Delete.
class TRemindersForm : public TForm
{
    Q_OBJECT
public:
    struct Book
    {
        std::function<std::vector<StoredReminder>()> Reminders;
        std::function<void(int number, const Reminder&)> Write; // throws where it cannot
        std::function<void(int number)> Remove;
    };
    TRemindersForm(QWidget* owner, Book book, int timeFormat);

    QTreeWidget* ReminderList = nullptr;
    QLabel* EmptyLabel = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;

    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditButtonClick();
    void DeleteButtonClick();
    const StoredReminder* Current() const;

    Book FBook;
    int FTimeFormat = 0;
    std::vector<StoredReminder> FShown;
};
