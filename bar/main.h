#pragma once

#include "bar/failurereport.h"
#include "model/clockface.h"
#include "model/layout.h"
#include "model/shownmoment.h"
#include "settings/storedsettings.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QTimer;
class ClockStore;
class NoticeService;
class ReminderSchedule;
class SettingsWatch;
class UserReminderLock;
class TScreenBar;
class TSpeedButton;
class TTimeButton;

// The bar: a frameless strip holding one button per clock and the "menu" button.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    TTimeButton* AddClock(const ClockRecord& clock);
    // Zone: a time zone of the system's database the clock follows; empty for none. Place:
    // where the clock is, when it was chosen as a city.
    TTimeButton* AddClock(const QString& Caption, bool UseDst, float Offset,
                          const QString& Zone = {}, const std::optional<GeoPoint>& Place = {});
    void UpdateCaptions();
    void LayoutButtons();

    // The shut-down that Exit ends with; runs once, from the destructor at the latest.
    void Shutdown();
    // Whether the user ended the program (Exit), so that someone is there to read a box.
    bool EndedByUser() const { return FEndedByUser; }

    TSpeedButton* MenuButton = nullptr;
    // Where the clocks are wider than the screen: after those that fit, it opens a menu of the
    // others, each opening its clock's menu.
    TSpeedButton* MoreButton = nullptr;
    QTimer* Timer1 = nullptr;

    QMenu* MenuPopup = nullptr; // opened by the menu button
    QAction* Add1 = nullptr;
    QAction* Config1 = nullptr;
    QAction* PlanMeeting1 = nullptr;
    QAction* Reminders1 = nullptr;
    QAction* ConvertCopied1 = nullptr;
    QAction* N1 = nullptr;
    QAction* About1 = nullptr;
    QAction* N3 = nullptr;
    QAction* Exit1 = nullptr;

    QMenu* ButtonPopup = nullptr; // opened by a clock button
    QAction* Edit1 = nullptr;
    QAction* Delete1 = nullptr;
    QAction* N2 = nullptr;
    QAction* MoveUp1 = nullptr;
    QAction* MoveDown1 = nullptr;
    QAction* MomentSeparator = nullptr; // before the items of the moment shown
    QAction* ShowTimeAt1 = nullptr;
    QAction* Calendar1 = nullptr;
    QAction* RemindMe1 = nullptr;
    QAction* CopyTimes1 = nullptr;
    QAction* PlanMeeting2 = nullptr;

    // The bar shows the clocks this far ahead of now (behind, when negative): turned by the
    // wheel, set by Show Time At; back to now by a click on the menu button, or a minute after
    // the last change with the pointer away.
    void SetShift(std::int64_t shiftMs);
    std::int64_t Shift() const { return FShown.ShiftMs(); }

    // What the bar does when asked from outside (bar/barbus.h): shows a moment, saying how it
    // was read; false beyond what it can show. The planner, a clock's calendar by its place.
    bool ShowMoment(std::int64_t utcMs, const QString& said,
                    std::optional<std::int64_t> endMs = std::nullopt);
    void OpenPlanner();
    void OpenCalendar(int index);
    int ClockCount() const { return static_cast<int>(FClocks.size()); }

    // Reads the settings file again where it holds a version changed elsewhere (by hand, by
    // another program) and shows it; why it could not, or empty. Waits while a dialog or a
    // menu of the bar is open, as the clock it shows may be one the file no longer holds.
    QString ReloadSettings();

    // Asks for a reminder at a clock, beginning at its time at atMs, and keeps it.
    void RemindAt(const TTimeButton& clock, std::int64_t atMs);
    ReminderSchedule* Reminders() const { return FSchedule.get(); }

protected:
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void Timer1Timer();
    void MenuButtonClick(TSpeedButton* under);
    // The clocks from shown on behind the button under.
    void MoreButtonClick(TSpeedButton* under, int shown);
    void ClockButtonClick(TSpeedButton* Sender);
    void Add1Click();
    void Edit1Click();
    void Delete1Click();
    void MoveUp1Click();
    void MoveDown1Click();
    void ShowTimeAt1Click();
    void Calendar1Click();
    void RemindMe1Click();
    void Reminders1Click();
    void ConvertCopied1Click();
    void CopyTimes1Click();
    void PlanMeeting1Click();
    void Config1Click();
    void About1Click();
    void Exit1Click();

private:
    friend class MainFormTest;
    friend class ScreenBarsTest;
    // The error a clock's time raised, to tell: an error of a time that cannot be encoded says
    // which clock, and what to do.
    std::exception_ptr ClockFailure(const TTimeButton& entry,
                                    const std::exception_ptr& failure) const;
    FaceStyle Style() const; // of every clock on the bar

    void CreateMenus();
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     void (TMainForm::*handler)());
    TTimeButton* FindCurrentClock();
    void DeleteClock(TTimeButton* Entry);
    int IndexOf(const TTimeButton* entry) const;
    std::vector<const TTimeButton*> ClockList() const; // in the bar's order
    // Opens the menu under the button; runs the command chosen, and says which item it was.
    QAction* PopupUnder(QMenu* menu, const TSpeedButton* button);
    void ClockMenu(TSpeedButton* clock, const TSpeedButton* under);
    void FormCreate();
    void FormDestroy();
    void LoadOptions(LoadNotes& notes);
    void TakeOptions(const StoredOptions& options);
    void SettingsSettled();
    void LoadClocks();
    void SaveOptions();
    void SaveClocks();
    void ClocksChangedSave();
    void StartReminders();
    // Shows the clock's face at the moment shown; the face shown.
    const ClockFace& ShowFace(TTimeButton& entry, const FaceStyle& style);
    std::int64_t ShownMs() const; // the moment the bar shows
    void ShiftChanged();          // the captions, the menu button
    void WMAppBarNotify();
    void FormPaint();
    std::uintptr_t Handle();
    void StartTimer();
    void PlaceButtons();
    std::vector<TSpeedButton*> ClockButtons() const; // in the bar's order
    // What the button for the clocks beyond a bar tells, where that bar shows this many.
    QString MoreDescription(int shown) const;
    // A bar on every screen other than the primary, where the user wants them, each on its
    // own; none on a screen that is gone. Docks this bar again on the primary screen.
    void ArrangeScreens();
    void ArrangeScreensSoon(); // once the burst of changes a screen brings is over
    void ShowShiftOnMenuButton();
    void ReportFailure(const std::exception& error);
    void RunCommand(void (TMainForm::*command)());
    void Changed() { FFailures.Changed(); }

    int FTimeFormat = 0;
    bool FShowDayName = false;
    bool FVariableSize = false;
    bool FShadeOffHours = true; // clocks outside their working hours shown dimmer
    bool FWarnChanges = true;   // changes of the clocks' zones told two days ahead
    bool FBottom = false;       // docked at the bottom edge, its menus opening upwards
    bool FAllScreens = false;   // a bar on every screen
    std::vector<std::unique_ptr<TScreenBar>> FScreenBars; // those on the other screens
    QTimer* FArrangeLater = nullptr;
    QSet<QString> FToldUnreserved; // screens whose bar docked without a strut, told once
    void Dock();                   // at the edge chosen
    // What was copied, read while the menu had the focus: on Wayland only the client with the
    // focus may read the clipboard, and the menu has closed when its command runs.
    QString FMenuCopied[2]; // the clipboard, the primary selection
    void KeepCopied(int mode);
    // A span pasted as one ("3–5pm PT") while its start is shown: Copy Times writes the span.
    struct PastedSpan
    {
        std::int64_t StartMs, EndMs;
    };
    std::optional<PastedSpan> FPastedSpan;
    QString FPastedSaid; // how the moment shown was read from a pasted time, while it is shown
    std::vector<std::unique_ptr<TTimeButton>> FClocks;
    TSpeedButton* FCurrentButton = nullptr;
    std::unique_ptr<ClockStore> FStore; // from FormCreate to FormDestroy
    // The desktop's notifications, and a window of the bar's own where none answers.
    std::unique_ptr<NoticeService> FNotices, FWindowNotices;
    std::unique_ptr<UserReminderLock> FReminderLock;
    std::unique_ptr<ReminderSchedule> FSchedule;
    std::unique_ptr<SettingsWatch> FSettingsWatch;
    QTimer* FReloadLater = nullptr; // a change of the file waits for a dialog to close

    bool FDestroyed = false;
    bool FEndedByUser = false;
    bool FLoading = false; // the hidden bar is laid out once, after the last stored clock
    QHash<QString, int>
        FTextWidths; // what the last layout measured, in the bar font: not measured again
    QHash<QAction*, void (TMainForm::*)()> FCommands; // menu items and their handlers

    FailureReport FFailures;
    BarLayout FLayout;    // the clocks' places from the left, and where they end
    int FClocksShown = 0; // those that fit on the bar; the others are behind MoreButton
    ShownMoment FShown;
};
