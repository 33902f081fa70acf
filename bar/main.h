#pragma once

#include "storedsettings.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class TRegLink;
class TSpeedButton;
class TTimeButton;

// The bar: a frameless strip holding one button per clock and the "menu" button.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    TTimeButton* AddClock(const QString& Caption, bool UseDst, float Offset);
    void UpdateCaptions();
    void LayoutButtons();

    // The shut-down that Exit ends with; runs once, from the destructor at the latest.
    void Shutdown();

    TSpeedButton* MenuButton = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void Timer1Timer();
    void MenuButtonClick();
    void ClockButtonClick();

private:
    friend class MainFormTest;

    void FormCreate();
    void FormDestroy();
    void LoadOptions();
    void LoadClocks();
    void SaveOptions();
    void SaveClocks();
    void ShowTime(TTimeButton& entry, const QString& pattern);
    void WMAppBarNotify();
    void FormPaint();
    std::uintptr_t Handle();
    void StartTimer();
    void Changed() { ++FChangeCount; }

    int FTimeFormat = 0;
    bool FShowDayName = false;
    bool FVariableSize = false;
    std::vector<std::unique_ptr<TTimeButton>> FClocks;
    TSpeedButton* FCurrentButton = nullptr;
    TRegLink* FSettings = nullptr;

    ClockLoad FClockLoad; // stored clocks a failed load left unread, kept at the next save
    bool FDestroyed = false;
    bool FLoading = false; // the hidden bar is laid out once, after the last stored clock
    QHash<QString, int>
        FTextWidths; // measured texts in the bar font: layouts measure no text twice

    // A clock that cannot be shown fails on every tick: report such a failure once, and not
    // again until something it depends on changed, so the clock's menu stays reachable.
    struct TimerFailure
    {
        unsigned ChangeCount;
        QString Message;
        bool operator==(const TimerFailure&) const = default;
    };
    unsigned FChangeCount = 0;
    std::optional<TimerFailure> FReportedTimerFailure;
    bool FTimerErrorOpen = false;
};
