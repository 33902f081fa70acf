#include "bar/main.h"

#include "bar/appbar.h"
#include "bar/barbus.h"
#include "bar/clockstore.h"
#include "bar/screenbar.h"
#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "desktop/desktopsession.h"
#include "desktop/sessionclaim.h"
#include "dialogs/about.h"
#include "dialogs/calendar.h"
#include "dialogs/clock.h"
#include "dialogs/config.h"
#include "dialogs/fields.h"
#include "dialogs/floatedit.h"
#include "dialogs/notice.h"
#include "dialogs/planner.h"
#include "dialogs/reminder.h"
#include "dialogs/timeat.h"
#include "model/clockinfo.h"
#include "model/datetime.h"
#include "model/layout.h"
#include "model/timebutton.h"
#include "model/timetext.h"
#include "platform/biditext.h"
#include "platform/errors.h"
#include "platform/posix/autostart.h"
#include "platform/services.h"
#include "reminders/schedule.h"
#include "settings/numbertext.h"
#include "settings/settingswatch.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDBusConnection>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int MenuButtonWidth = 60;

// Measures in the clock buttons' font (the bar's), taking what the last layout measured from
// it; what this layout measures is all it keeps for the next one.
class FontMeasurer final : public TextMeasurer
{
public:
    FontMeasurer(const QFont& font, const QHash<QString, int>& last) : FMetrics(font), FLast(last)
    {
    }
    std::optional<int> TextWidth(const QString& text) const override
    {
        const auto known = FLast.constFind(text);
        const int width = known != FLast.cend() ? *known : FMetrics.horizontalAdvance(text);
        FUsed.insert(text, width);
        return width;
    }
    QHash<QString, int> Used() { return std::move(FUsed); }

private:
    QFontMetrics FMetrics;
    const QHash<QString, int>& FLast;
    mutable QHash<QString, int> FUsed;
};

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("MainForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips); // the bar is never the active window
    setWindowTitle(QStringLiteral("Klemora"));
    setFont(ProgramFont());
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setGeometry(606, 148, 427, 272);

    MenuButton = new TSpeedButton(this);
    MenuButton->setObjectName(QStringLiteral("MenuButton"));
    MenuButton->setGeometry(128, 0, MenuButtonWidth, BarHeight);
    // "+1 d 1:00" to "+2 d 1:00" is no tick of a clock: each new text is drawn whole.
    MenuButton->SetSwapsDigits(false);
    ShowShiftOnMenuButton();
    // Says how far the times shown are from now; an empty bar, how to begin.
    MenuButton->Describe = [this] {
        if (!FShown.IsNow())
            return FPastedSaid.isEmpty() ? ShiftDescription(FShown.ShiftMs())
                                         : ShiftDescription(FShown.ShiftMs()) + u'\n' + FPastedSaid;
        return FClocks.empty() ? tr("Add a clock: click here, then Add...") : QString();
    };
    MoreButton = new TSpeedButton(this);
    MoreButton->setObjectName(QStringLiteral("MoreButton"));
    MoreButton->setVisible(false);
    MoreButton->SetSwapsDigits(false);
    MoreButton->Describe = [this] { return MoreDescription(FClocksShown); };
    connect(MoreButton, &TSpeedButton::clicked, this,
            [this] { Dispatch([this] { MoreButtonClick(MoreButton, FClocksShown); }); });
    connect(&FShown, &ShownMoment::Changed, this, &TMainForm::ShiftChanged);
    connect(MenuButton, &TSpeedButton::clicked, this,
            [this] { Dispatch([this] { MenuButtonClick(MenuButton); }); });

    CreateMenus();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { Dispatch([this] { Timer1Timer(); }); });

    Dispatch([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    Shutdown();
}

void TMainForm::Shutdown()
{
    if (std::exchange(FDestroyed, true))
        return;
    Timer1->stop();
    Dispatch([this] { FormDestroy(); });
}

void TMainForm::FormCreate()
{
    FStore = std::make_unique<ClockStore>();
    AppBarNew(Handle(), WM_APPBARNOTIFY);
    StartTimer();
    // A load error is reported, and the bar still comes up with what was loaded, so that its
    // menu can be reached to mend things.
    LoadNotes notes;
    try {
        try {
            LoadOptions(notes);
        } catch (...) {
            FStore->KeepAllClocks();
            throw;
        }
        LoadClocks();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    Dock(); // at the edge the options chose, on the screens they chose
    // Screens added, removed, resized or made primary: a bar on each, where one is wanted.
    const auto screensChanged = [this] {
        if (FAllScreens || !FScreenBars.empty())
            ArrangeScreensSoon();
    };
    const auto watchScreen = [this, screensChanged](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, screensChanged);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this,
            [screensChanged, watchScreen](QScreen* screen) {
                watchScreen(screen);
                screensChanged();
            });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, screensChanged);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, screensChanged);
    // Reminders that cannot be read are told with the rest, and stay in the file.
    FStore->Reminders(&notes);
    FStore->ReportStoreNews();
    FStore->ReportLoadNotes(notes, ClockList());
    StartReminders();
    // The file edited by hand, or saved by another program, is shown once it has settled.
    FReloadLater = new QTimer(this);
    FReloadLater->setSingleShot(true);
    FReloadLater->setInterval(1000);
    connect(FReloadLater, &QTimer::timeout, this,
            [this] { Dispatch([this] { SettingsSettled(); }); });
    FSettingsWatch = std::make_unique<SettingsWatch>(FStore->FileName(), 700, this);
    connect(FSettingsWatch.get(), &SettingsWatch::Settled, this,
            [this] { Dispatch([this] { SettingsSettled(); }); });
    // Keybindings and scripts reach the bar of this display on the session bus.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb" || platform.startsWith(QLatin1String("wayland"))) {
        const bool x11 = platform == u"xcb";
        // Named as the session's lock is, whatever the spelling of its socket.
        (new TBarBus(*this))
            ->Register(
                QDBusConnection::sessionBus(),
                x11 ? TBarBus::ServiceName(QStringLiteral("x11"), qEnvironmentVariable("DISPLAY"))
                    : TBarBus::ServiceName(
                          QStringLiteral("wayland"),
                          WaylandSessionKey(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                                            WaylandSessionSocket())));
    }
    // Nothing stored may keep the bar from showing: a clock that cannot be measured is laid
    // out narrow, and the failure is told like a load error.
    try {
        LayoutButtons();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    setVisible(true);
}

void TMainForm::FormDestroy()
{
    // The strip is given back even when saving the clocks fails.
    const auto release = qScopeGuard([this] { AppBarRemove(Handle()); });
    FScreenBars.clear();
    FSettingsWatch.reset();
    FSchedule.reset();
    SaveClocks();
    FClocks.clear();
    FStore.reset();
}

std::uintptr_t TMainForm::Handle()
{
    winId(); // the first use creates the native window, hidden
    return QtDesktopBarBase::Handle(this);
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == AppBarMessageEvent::EventType()) {
        if (static_cast<AppBarMessageEvent*>(event)->Message == WM_APPBARNOTIFY)
            Dispatch([this] { WMAppBarNotify(); });
        return true;
    }
    return QWidget::event(event);
}

void TMainForm::WMAppBarNotify()
{
    AppBarQueryPos(Handle());
}

void TMainForm::moveEvent(QMoveEvent*)
{
    // A window moved on X11 is not always repainted: check its place on a move as well.
    if (isVisible())
        Dispatch([this] { FormPaint(); });
}

void TMainForm::FormPaint()
{
    std::int32_t left = 0, top = 0;
    ActiveDesktopBar().WindowPos(Handle(), left, top);
    AppBarCheckPos(Handle(), left, top);
}

void TMainForm::Dock()
{
    TRect R;
    AppBarSetPos(Handle(), FBottom ? ABE_BOTTOM : ABE_TOP, BarHeight, R);
    AppBarQueryPos(Handle());
    ArrangeScreens();
}

void TMainForm::ArrangeScreensSoon()
{
    if (!FArrangeLater) {
        FArrangeLater = new QTimer(this);
        FArrangeLater->setSingleShot(true);
        FArrangeLater->setInterval(50);
        connect(FArrangeLater, &QTimer::timeout, this, [this] {
            if (!FDestroyed)
                Dispatch([this] { Dock(); });
        });
    }
    FArrangeLater->start();
}

void TMainForm::ArrangeScreens()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // Gone, or now the primary screen (this bar's), or no longer wanted. A menu open under
    // one of its buttons keeps it until the menu has closed: hidden, then gone.
    const auto unwanted = [&](const std::unique_ptr<TScreenBar>& bar) {
        return !FAllScreens || !bar->Screen() || bar->Screen() == primary;
    };
    if (QApplication::activePopupWidget()) {
        for (const auto& bar : FScreenBars)
            if (unwanted(bar))
                bar->hide();
        ArrangeScreensSoon();
        return;
    }
    std::erase_if(FScreenBars, unwanted);
    if (FAllScreens) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen == primary ||
                std::any_of(FScreenBars.begin(), FScreenBars.end(),
                            [screen](const auto& bar) { return bar->Screen() == screen; }))
                continue;
            auto bar = std::make_unique<TScreenBar>(screen);
            TScreenBar* made = bar.get();
            made->DescribeClock = [this](int index) {
                return index >= 0 && index < static_cast<int>(FClocks.size())
                           ? FClocks[std::size_t(index)]->Button->Describe()
                           : QString();
            };
            made->DescribeMenu = MenuButton->Describe;
            made->DescribeMore = [this, made] { return MoreDescription(made->ClocksShown()); };
            connect(made, &TScreenBar::ClockClicked, this, [this](int index, TSpeedButton* under) {
                Dispatch([this, index, under] {
                    if (index < static_cast<int>(FClocks.size()))
                        ClockMenu(FClocks[std::size_t(index)]->Button, under);
                });
            });
            connect(made, &TScreenBar::MenuClicked, this, [this](TSpeedButton* under) {
                Dispatch([this, under] { MenuButtonClick(under); });
            });
            connect(made, &TScreenBar::MoreClicked, this, [this](TScreenBar* from) {
                Dispatch([this, from] { MoreButtonClick(from->MoreButton, from->ClocksShown()); });
            });
            connect(made, &TScreenBar::Turned, &FShown, &ShownMoment::Turn);
            connect(made, &TScreenBar::PointerOver, &FShown, &ShownMoment::PointerOver);
            FScreenBars.push_back(std::move(bar));
        }
    }
    setWindowTitle(FScreenBars.empty() ? QStringLiteral("Klemora") : TScreenBar::NameFor(primary));
    const std::uint32_t edge = FBottom ? ABE_BOTTOM : ABE_TOP;
    const std::vector<TSpeedButton*> buttons = ClockButtons();
    for (const auto& bar : FScreenBars) {
        bar->Show(buttons, FLayout, *MenuButton);
        bar->Dock(edge);
    }
    // A strip the desktop cannot reserve (X11, an edge of a monitor that is not the X screen's)
    // is told once for each screen.
    std::vector<std::pair<QString, HWND>> bars{{primary ? primary->name() : QString(), Handle()}};
    for (const auto& bar : FScreenBars)
        bars.emplace_back(bar->Screen()->name(), QtDesktopBarBase::Handle(bar.get()));
    for (const auto& [name, handle] : bars) {
        if (!ActiveDesktopBar().ReservesNothing(handle) || FToldUnreserved.contains(name))
            continue;
        FToldUnreserved.insert(name);
        const Notice notice{
            0, tr("No room kept for the bar on %1").arg(name),
            tr("The bar on %1 reserves no room there: that edge of the screen is not the edge of "
               "all screens together, from which the X server measures reserved room (a screen "
               "shorter than the one beside it). Windows may reach under the bar; put it at the "
               "other edge to keep them clear of it.")
                .arg(name),
            false};
        QTimer::singleShot(0, this, [this, notice] {
            if (FNotices)
                FNotices->Show(notice);
        });
    }
}

void TMainForm::LoadOptions(LoadNotes& notes)
{
    TakeOptions(FStore->LoadOptions(notes));
}

void TMainForm::TakeOptions(const StoredOptions& options)
{
    FTimeFormat = options.TimeFormat;
    FShowDayName = options.ShowDayName;
    FVariableSize = options.VariableSize;
    FShadeOffHours = options.ShadeOffHours;
    FWarnChanges = options.WarnChanges;
    FBottom = options.Bottom;
    FAllScreens = options.AllScreens;
    if (FSchedule) {
        FSchedule->TimeFormat = FTimeFormat;
        FSchedule->WarnChanges = FWarnChanges;
    }
}

void TMainForm::SettingsSettled()
{
    ReloadSettings();
}

QString TMainForm::ReloadSettings()
{
    if (!FStore || FDestroyed)
        return {};
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        if (!FStore->ChangedElsewhere())
            return {};
        FReloadLater->start();
        return TBarBus::tr("a dialog or a menu of the bar is open; close it first");
    }
    QString problem;
    std::optional<ClockStore::Changed> changed = FStore->ReadChanged(problem);
    if (!changed)
        return problem;
    const bool wasBottom = FBottom, wasAllScreens = FAllScreens;
    TakeOptions(changed->Options);
    if (FBottom != wasBottom || FAllScreens != wasAllScreens)
        Dock();
    for (const auto& clock : FClocks)
        delete clock->Button;
    FClocks.clear();
    FCurrentButton = nullptr;
    {
        FLoading = true;
        const auto loaded = qScopeGuard([this] { FLoading = false; });
        for (const ClockRecord& clock : changed->Clocks)
            AddClock(clock);
    }
    Changed();
    LoadNotes notes = changed->Notes;
    if (!changed->Failure.isEmpty())
        notes.prepend(changed->Failure);
    FStore->ReportLoadNotes(notes, ClockList());
    try {
        UpdateCaptions();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    try {
        LayoutButtons();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
    if (FSchedule)
        FSchedule->Check();
    return {};
}

void TMainForm::LoadClocks()
{
    FLoading = true;
    const auto loaded = qScopeGuard([this] { FLoading = false; });
    FStore->LoadClocks([this](const ClockRecord& clock) { AddClock(clock); });
    UpdateCaptions();
}

void TMainForm::SaveOptions()
{
    FStore->SaveOptions(StoredOptions{FTimeFormat, FShowDayName, FVariableSize, FShadeOffHours,
                                      FWarnChanges, FBottom, FAllScreens});
}

void TMainForm::SaveClocks()
{
    FStore->SaveClocks(ClockList(), Services().Clock->UtcMsecsSinceEpoch());
}

void TMainForm::ClocksChangedSave()
{
    // Every change is on disk the moment it is made, whatever ends the bar later; a save that
    // fails says why, once.
    try {
        SaveClocks();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
}

TTimeButton* TMainForm::AddClock(const QString& Caption, bool UseDst, float Offset,
                                 const QString& Zone, const std::optional<GeoPoint>& Place)
{
    ClockRecord clock;
    clock.Caption = Caption;
    clock.Offset = Offset;
    clock.UseDst = UseDst;
    clock.Zone = Zone;
    clock.Place = Place;
    return AddClock(clock);
}

TTimeButton* TMainForm::AddClock(const ClockRecord& clock)
{
    auto entry = std::make_unique<TTimeButton>(clock);
    auto* button = new TSpeedButton(this);
    // Hovering tells the clock's date, zone and next change; screen readers read the same.
    button->Describe = [this, button] {
        for (const auto& clock : FClocks)
            if (clock->Button == button)
                return clock->DescriptionAt(ShownMs(), Style());
        return QString();
    };
    button->setGeometry(10, 10, 100, BarHeight);
    button->setVisible(true);
    connect(button, &TSpeedButton::clicked, this,
            [this, button] { Dispatch([this, button] { ClockButtonClick(button); }); });
    entry->Button = button;
    TTimeButton* added = entry.get();
    FClocks.push_back(std::move(entry));
    Changed();
    if (FLoading) {
        // The hidden bar: the clocks before this one were shown a moment ago, and the layout
        // comes once after the last clock (LoadClocks, FormCreate). A clock that cannot show
        // its time is loaded all the same; the captions after the load tell why.
        ShowFace(*added, Style());
        return added;
    }
    // Laid out whatever the captions do: no button is left where it was made.
    std::exception_ptr failure;
    try {
        UpdateCaptions();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    LayoutButtons();
    if (failure)
        std::rethrow_exception(failure);
    return added;
}

std::exception_ptr TMainForm::ClockFailure(const TTimeButton& entry,
                                           const std::exception_ptr& failure) const
{
    return ExplainedClockFailure(entry, IndexOf(&entry) + 1, ShownMs(), failure);
}

FaceStyle TMainForm::Style() const
{
    return FaceStyle{FTimeFormat, FShowDayName, FShadeOffHours,
                     layoutDirection() == Qt::RightToLeft};
}

void TMainForm::UpdateCaptions()
{
    // A clock that cannot show its time shows its label alone; the others go on ticking, and
    // the first failure is told.
    const FaceStyle style = Style();
    std::exception_ptr failure;
    for (const auto& entry : FClocks)
        if (const ClockFace& face = ShowFace(*entry, style); face.Failure && !failure)
            failure = ClockFailure(*entry, face.Failure);
    if (!FScreenBars.empty()) {
        const std::vector<TSpeedButton*> buttons = ClockButtons();
        for (const auto& bar : FScreenBars)
            bar->ShowCaptions(buttons, *MenuButton);
    }
    if (failure)
        std::rethrow_exception(failure);
}

const ClockFace& TMainForm::ShowFace(TTimeButton& entry, const FaceStyle& style)
{
    // Each clock reads the system clock for itself; while the bar shows another moment, it is
    // read that far ahead or behind. Who is at work then shows at a glance.
    const ClockFace& face = entry.FaceAt(ShownMs(), style);
    entry.Button->SetCaption(face.Caption);
    entry.Button->SetDimmed(face.Shaded);
    return face;
}

void TMainForm::LayoutButtons()
{
    const QString sample = SampleText(FTimeFormat, FShowDayName);
    // Every clock button has the bar's font.
    FontMeasurer measurer(font(), FTextWidths);
    std::vector<int> widths;
    widths.reserve(FClocks.size());
    // A clock that cannot be measured counts 0; every clock is placed before that is told.
    std::exception_ptr failure;
    for (const auto& entry : FClocks) {
        try {
            widths.push_back(MeasureWidth(*entry, sample, measurer));
        } catch (const std::exception&) {
            widths.push_back(ButtonPadding);
            if (!failure)
                failure = ClockFailure(*entry, std::current_exception());
        }
    }
    FTextWidths = measurer.Used();
    FLayout = ComputeLayout(widths, FVariableSize);
    PlaceButtons();
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
    if (failure)
        std::rethrow_exception(failure);
}

std::vector<TSpeedButton*> TMainForm::ClockButtons() const
{
    std::vector<TSpeedButton*> buttons;
    buttons.reserve(FClocks.size());
    for (const auto& clock : FClocks)
        buttons.push_back(clock->Button);
    return buttons;
}

void TMainForm::PlaceButtons()
{
    const std::vector<TSpeedButton*> buttons = ClockButtons();
    FClocksShown = PlaceBarButtons(*this, buttons, FLayout, *MoreButton, *MenuButton);
    for (const auto& bar : FScreenBars)
        bar->Show(buttons, FLayout, *MenuButton);
}

QString TMainForm::MoreDescription(int shown) const
{
    const int more = static_cast<int>(FClocks.size()) - shown;
    return tr("%n more clocks, wider than the screen: click for them", nullptr, more);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceButtons(); // read right to left, the clocks begin at the right edge
}

void TMainForm::StartTimer()
{
    Timer1->start(TickDelayMs(Services().Clock->UtcMsecsSinceEpoch()));
}

std::int64_t TMainForm::ShownMs() const
{
    return FShown.At();
}

void TMainForm::SetShift(std::int64_t shiftMs)
{
    FShown.SetShift(shiftMs);
}

void TMainForm::ShiftChanged()
{
    // What a pasted time said holds for its moment only: Show Time At sets it after this.
    FPastedSaid.clear();
    FPastedSpan.reset();
    ShowShiftOnMenuButton();
    PlaceButtons(); // the menu button may have grown: fewer clocks may fit
    // One refresh of the captions for the change, however many clocks and notches.
    RunCommand(&TMainForm::UpdateCaptions);
}

void TMainForm::ShowShiftOnMenuButton()
{
    // "menu", or how far the times shown are from now; wider than the usual button if need be.
    MenuButton->SetCaption(FShown.IsNow() ? tr("menu", "the menu button")
                                          : ShiftText(FShown.ShiftMs()));
    MenuButton->resize(
        std::max(MenuButtonWidth,
                 QFontMetrics(MenuButton->font()).horizontalAdvance(MenuButton->Caption()) +
                     2 * ButtonPadding),
        MenuButton->height());
}

void TMainForm::wheelEvent(QWheelEvent* event)
{
    // Up (or right) is later.
    const QPoint angle = event->angleDelta();
    event->accept();
    FShown.Turn(angle.y() != 0 ? angle.y() : -angle.x());
}

void TMainForm::enterEvent(QEnterEvent* event)
{
    FShown.PointerOver(true);
    QWidget::enterEvent(event);
}

void TMainForm::leaveEvent(QEvent* event)
{
    FShown.PointerOver(false);
    QWidget::leaveEvent(event);
}

void TMainForm::Timer1Timer()
{
    StartTimer();
    if (FShown.ReturnDue())
        SetShift(0);
    try {
        UpdateCaptions();
        FFailures.TickWorked();
    } catch (const std::exception& error) {
        FFailures.TickFailed(error);
    }
}

void TMainForm::ReportFailure(const std::exception& error)
{
    FFailures.Report(error);
}

void TMainForm::RunCommand(void (TMainForm::*command)())
{
    try {
        (this->*command)();
    } catch (const std::exception& error) {
        ReportFailure(error);
    }
}

void TMainForm::paintEvent(QPaintEvent*)
{
    Dispatch([this] { FormPaint(); });
}

void TMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        FTextWidths.clear();
    QWidget::changeEvent(event);
}

QAction* TMainForm::AddItem(QMenu* menu, const char* name, const QString& caption,
                            void (TMainForm::*handler)())
{
    QAction* item = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    if (handler)
        FCommands.insert(item, handler);
    return item;
}

void TMainForm::CreateMenus()
{
    MenuPopup = new QMenu(this);
    MenuPopup->setObjectName(QStringLiteral("MenuPopup"));
    Add1 = AddItem(MenuPopup, "Add1", tr("&Add..."), &TMainForm::Add1Click);
    Config1 = AddItem(MenuPopup, "Config1", tr("&Config..."), &TMainForm::Config1Click);
    PlanMeeting1 =
        AddItem(MenuPopup, "PlanMeeting1", tr("&Plan a Meeting..."), &TMainForm::PlanMeeting1Click);
    Reminders1 = AddItem(MenuPopup, "Reminders1", tr("Re&minders..."), &TMainForm::Reminders1Click);
    ConvertCopied1 = AddItem(MenuPopup, "ConvertCopied1", tr("Con&vert Copied Time"),
                             &TMainForm::ConvertCopied1Click);
    connect(MenuPopup, &QMenu::aboutToShow, this, [this] {
        FMenuCopied[0].clear();
        FMenuCopied[1].clear();
    });
    // The clipboard reaches the menu once it has the focus, and is read before it closes.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            [this](QClipboard::Mode mode) {
                if (MenuPopup->isVisible())
                    KeepCopied(mode);
            });
    connect(ConvertCopied1, &QAction::hovered, this, [this] {
        KeepCopied(QClipboard::Clipboard);
        KeepCopied(QClipboard::Selection);
    });
    N1 = AddItem(MenuPopup, "N1", QStringLiteral("-"), nullptr);
    About1 = AddItem(MenuPopup, "About1", tr("About..."), &TMainForm::About1Click);
    N3 = AddItem(MenuPopup, "N3", QStringLiteral("-"), nullptr);
    Exit1 = AddItem(MenuPopup, "Exit1", tr("E&xit"), &TMainForm::Exit1Click);

    ButtonPopup = new QMenu(this);
    ButtonPopup->setObjectName(QStringLiteral("ButtonPopup"));
    Edit1 = AddItem(ButtonPopup, "Edit1", tr("&Edit..."), &TMainForm::Edit1Click);
    Delete1 = AddItem(ButtonPopup, "Delete1", tr("&Delete"), &TMainForm::Delete1Click);
    N2 = AddItem(ButtonPopup, "N2", QStringLiteral("-"), nullptr);
    MoveUp1 = AddItem(ButtonPopup, "MoveUp1", tr("Move &Up"), &TMainForm::MoveUp1Click);
    MoveDown1 = AddItem(ButtonPopup, "MoveDown1", tr("Move &Down"), &TMainForm::MoveDown1Click);
    MomentSeparator = AddItem(ButtonPopup, "MomentSeparator", QStringLiteral("-"), nullptr);
    ShowTimeAt1 = AddItem(
        ButtonPopup, "ShowTimeAt1",
        tr("Show Time &At...", "a clock's menu: shows every clock at a time typed for this one"),
        &TMainForm::ShowTimeAt1Click);
    Calendar1 = AddItem(ButtonPopup, "Calendar1", tr("Ca&lendar..."), &TMainForm::Calendar1Click);
    RemindMe1 = AddItem(ButtonPopup, "RemindMe1", tr("&Remind Me..."), &TMainForm::RemindMe1Click);
    CopyTimes1 = AddItem(ButtonPopup, "CopyTimes1", tr("&Copy Times"), &TMainForm::CopyTimes1Click);
    PlanMeeting2 = AddItem(ButtonPopup, "PlanMeeting2", tr("&Plan a Meeting..."),
                           &TMainForm::PlanMeeting1Click);
}

QAction* TMainForm::PopupUnder(QMenu* menu, const TSpeedButton* button)
{
    // Whatever chooses an item (a click, a key, a screen reader's press on the item itself)
    // closes the menu; the command runs once the menu has closed and its loop has ended.
    QAction* chosen = nullptr;
    const auto choice = connect(menu, &QMenu::triggered, menu, [&chosen, menu](QAction* item) {
        chosen = item;
        menu->hide();
    });
    // The bar the button is on: this one, or the one on another screen; what the command
    // opens, opens on that screen.
    QWidget* bar = button->window();
    const HWND handle = QtDesktopBarBase::Handle(bar);
    TForm::SetScreen(bar->screen());
    // A popup is placed against the window it belongs to (on Wayland, on that window's
    // output): while open, the menu belongs to the bar clicked. It is given back before its
    // command runs, as that bar may go with its screen meanwhile.
    QWidget* owner = menu->parentWidget();
    if (owner != bar)
        menu->setParent(bar, menu->windowFlags());
    ActiveDesktopBar().MenuOpening(handle, menu, !button->PressedByAssistant());
    // Under its button on a bar at the top; above it at the bottom.
    menu->exec(FBottom ? button->mapToGlobal(QPoint(0, -menu->sizeHint().height()))
                       : button->mapToGlobal(QPoint(0, button->height())));
    ActiveDesktopBar().MenuClosed(handle, menu);
    if (menu->parentWidget() != owner)
        menu->setParent(owner, menu->windowFlags());
    disconnect(choice);
    if (const auto command = FCommands.value(chosen))
        RunCommand(command);
    return chosen;
}

void TMainForm::MenuButtonClick(TSpeedButton* under)
{
    // While the bar shows another moment, the button takes it back to now.
    if (!FShown.IsNow()) {
        SetShift(0);
        return;
    }
    PopupUnder(MenuPopup, under);
}

void TMainForm::ClockButtonClick(TSpeedButton* Sender)
{
    ClockMenu(Sender, Sender);
}

void TMainForm::ClockMenu(TSpeedButton* clock, const TSpeedButton* under)
{
    FCurrentButton = clock;
    const int index = IndexOf(FindCurrentClock());
    MoveUp1->setEnabled(index > 0);
    MoveDown1->setEnabled(index < static_cast<int>(FClocks.size()) - 1);
    PopupUnder(ButtonPopup, under);
}

void TMainForm::MoreButtonClick(TSpeedButton* under, int shown)
{
    // The clocks that do not fit on that bar, each by its caption (the tick keeps theirs too);
    // the one chosen opens its menu there.
    QMenu more(this);
    more.setObjectName(QStringLiteral("MorePopup"));
    for (int i = shown; i < static_cast<int>(FClocks.size()); ++i) {
        QString caption = FClocks[std::size_t(i)]->Button->Caption();
        more.addAction(caption.replace(u'&', QStringLiteral("&&")))->setData(i);
    }
    const QAction* chosen = PopupUnder(&more, under);
    if (!chosen)
        return;
    const int index = chosen->data().toInt();
    if (index >= 0 && index < static_cast<int>(FClocks.size()))
        ClockMenu(FClocks[std::size_t(index)]->Button, under);
}

TTimeButton* TMainForm::FindCurrentClock()
{
    TTimeButton* found = nullptr;
    for (const auto& entry : FClocks)
        if (entry->Button == FCurrentButton)
            found = entry.get();
    return found;
}

std::vector<const TTimeButton*> TMainForm::ClockList() const
{
    std::vector<const TTimeButton*> clocks;
    for (const auto& clock : FClocks)
        clocks.push_back(clock.get());
    return clocks;
}

int TMainForm::IndexOf(const TTimeButton* entry) const
{
    for (std::size_t i = 0; i < FClocks.size(); ++i)
        if (FClocks[i].get() == entry)
            return static_cast<int>(i);
    return -1;
}

void TMainForm::DeleteClock(TTimeButton* Entry)
{
    const int index = IndexOf(Entry);
    if (index < 0)
        return;
    delete Entry->Button;
    FClocks.erase(FClocks.begin() + index);
    Changed();
    LayoutButtons();
}

void TMainForm::Add1Click()
{
    TClockForm form(this);
    form.setWindowTitle(tr("Add Clock"));
    if (form.ShowModal() != TForm::mrOk)
        return;
    const auto saved = qScopeGuard([this] { ClocksChangedSave(); });
    AddClock(form.Record());
}

void TMainForm::Edit1Click()
{
    TTimeButton* entry = FindCurrentClock();
    if (!entry)
        return;
    TClockForm form(this);
    form.setWindowTitle(tr("Edit Clock"));
    form.SetRecord(entry->Record());
    if (form.ShowModal() != TForm::mrOk)
        return;
    // The clock may have gone while the dialog was open (a signal, another command).
    if (IndexOf(entry) < 0)
        return;
    const auto saved = qScopeGuard([this] { ClocksChangedSave(); });
    entry->SetRecord(form.Record());
    Changed();
    UpdateCaptions(); // no layout: the button keeps its width until the next one
}

void TMainForm::Delete1Click()
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(),
                    tr("Are you sure you want to delete this clock?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    PrepareMessageBox(box);
    box.setDefaultButton(QMessageBox::Yes);
    TForm::CentreOnScreen(&box); // like the dialogs, not over the strip at the top
    if (box.exec() != QMessageBox::Yes)
        return;
    const auto saved = qScopeGuard([this] { ClocksChangedSave(); });
    DeleteClock(FindCurrentClock());
}

void TMainForm::MoveUp1Click()
{
    const auto saved = qScopeGuard([this] { ClocksChangedSave(); });
    const int i = IndexOf(FindCurrentClock());
    if (i > 0)
        std::swap(FClocks[i], FClocks[i - 1]);
    Changed();
    LayoutButtons();
}

void TMainForm::MoveDown1Click()
{
    const auto saved = qScopeGuard([this] { ClocksChangedSave(); });
    const int i = IndexOf(FindCurrentClock());
    if (i >= 0 && i < static_cast<int>(FClocks.size()) - 1)
        std::swap(FClocks[i], FClocks[i + 1]);
    Changed();
    LayoutButtons();
}

void TMainForm::Config1Click()
{
    TConfigForm form(this);
    QRadioButton* formats[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                               form.RadioButton4};
    for (int f = 0; f < 4; ++f)
        if (FTimeFormat == f)
            formats[f]->setChecked(true);
    form.CheckBox1->setChecked(FShowDayName);
    form.CheckBox2->setChecked(FVariableSize);
    form.ShadeCheckBox->setChecked(FShadeOffHours);
    form.WarnCheckBox->setChecked(FWarnChanges);
    const bool wasBottom = FBottom, wasAllScreens = FAllScreens;
    form.BottomCheckBox->setChecked(FBottom);
    form.AllScreensCheckBox->setChecked(FAllScreens);
    const Autostart autostart;
    const bool startsAtLogin = autostart.IsOn();
    form.AutostartCheckBox->setChecked(startsAtLogin);
    if (form.ShowModal() != TForm::mrOk)
        return;
    if (const bool wanted = form.AutostartCheckBox->isChecked(); wanted != startsAtLogin) {
        const QString error = wanted ? autostart.TurnOn(QCoreApplication::applicationFilePath())
                                     : autostart.TurnOff();
        if (!error.isEmpty())
            Services().Errors->Show(
                (wanted ? tr("Klemora could not be set to start at login: %1. Mend that, or "
                             "link its menu entry into the folder as the README shows")
                        : tr("Klemora still starts at login: %1. Remove that file by hand"))
                    .arg(error));
    }
    for (int f = 0; f < 4; ++f)
        if (formats[f]->isChecked())
            FTimeFormat = f;
    FShowDayName = form.CheckBox1->isChecked();
    FVariableSize = form.CheckBox2->isChecked();
    FShadeOffHours = form.ShadeCheckBox->isChecked();
    FWarnChanges = form.WarnCheckBox->isChecked();
    FBottom = form.BottomCheckBox->isChecked();
    FAllScreens = form.AllScreensCheckBox->isChecked();
    if (FSchedule) {
        FSchedule->TimeFormat = FTimeFormat;
        FSchedule->WarnChanges = FWarnChanges;
    }
    Changed();
    SaveOptions();
    if (FBottom != wasBottom || FAllScreens != wasAllScreens)
        Dock();
    LayoutButtons(); // the captions take the new format at the next tick
}

void TMainForm::ShowTimeAt1Click()
{
    TTimeButton* entry = FindCurrentClock();
    if (!entry)
        return;
    TTimeAtForm form(this, *entry, FShown, FTimeFormat);
    if (form.ShowModal() != TForm::mrOk || IndexOf(entry) < 0)
        return;
    // The minute typed, its seconds running on (the dialog took only what the bar can show).
    FShown.Show(form.Moment());
    FPastedSaid = form.Said();
    FPastedSpan.reset();
    if (form.EndMoment())
        FPastedSpan = PastedSpan{form.Moment(), *form.EndMoment()};
    if (form.RemindChosen())
        RemindAt(*entry, form.Moment());
}

void TMainForm::KeepCopied(int mode)
{
    if (mode != QClipboard::Clipboard && mode != QClipboard::Selection)
        return;
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Mode(mode));
    if (!text.isEmpty())
        FMenuCopied[mode == QClipboard::Clipboard ? 0 : 1] = text;
}

void TMainForm::ConvertCopied1Click()
{
    // The clipboard first, then the primary selection (text only selected) where it has no
    // time. On Wayland both reach the client that has the focus: the menu had it a moment ago.
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::int64_t now = Services().Clock->UtcMsecsSinceEpoch();
    QString firstText, firstProblem;
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            break;
        QString text = clipboard->text(mode).trimmed();
        if (text.isEmpty())
            text = FMenuCopied[mode == QClipboard::Clipboard ? 0 : 1].trimmed();
        if (text.isEmpty())
            continue;
        QString problem;
        if (text.size() > TBarBus::MostText) {
            problem =
                tr("it is longer than %1 characters; copy the time alone").arg(TBarBus::MostText);
        } else {
            const PastedRead read = ReadPastedTimeNow(text, HereClock(now));
            if (read.Time) {
                QString said = tr("%1 → shown", "a copied time, now shown on the bar")
                                   .arg(QuotedInMessage(text));
                if (!read.Time->Said.isEmpty())
                    said += u'\n' + read.Time->Said;
                if (ShowMoment(read.Time->AtMs, said, read.Time->EndMs))
                    return;
                problem = TBarBus::tr("the bar shows times up to a year before or after now");
            } else {
                problem = read.Choices.isEmpty() ? read.Problem
                                                 : TBarBus::tr("%1; name one of %2")
                                                       .arg(read.Problem, read.Choices.join(u' '));
            }
        }
        if (firstText.isEmpty()) {
            firstText = text;
            firstProblem = problem;
        }
    }
    const QString how = tr("Copy a time such as \"3pm PST\" or \"10am Tokyo\", then choose "
                           "Convert Copied Time again");
    Services().Errors->Show(firstText.isEmpty()
                                ? tr("Nothing is copied. %1").arg(how)
                                : tr("The copied text \"%1\" was not shown: %2. %3")
                                      .arg(QuotedInMessage(firstText), firstProblem, how));
}

bool TMainForm::ShowMoment(std::int64_t utcMs, const QString& said,
                           std::optional<std::int64_t> endMs)
{
    if (!FShown.Show(utcMs))
        return false;
    FPastedSaid = said;
    FPastedSpan.reset();
    if (endMs)
        FPastedSpan = PastedSpan{utcMs, *endMs};
    return true;
}

void TMainForm::OpenPlanner()
{
    RunCommand(&TMainForm::PlanMeeting1Click);
}

void TMainForm::OpenCalendar(int index)
{
    if (index < 0 || index >= ClockCount())
        return;
    FCurrentButton = FClocks[std::size_t(index)]->Button;
    RunCommand(&TMainForm::Calendar1Click);
}

void TMainForm::RemindMe1Click()
{
    if (TTimeButton* entry = FindCurrentClock())
        RemindAt(*entry, ShownMs());
}

void TMainForm::RemindAt(const TTimeButton& clock, std::int64_t atMs)
{
    TReminderForm form(this, clock.Record(), atMs, FTimeFormat);
    if (form.ShowModal() != TForm::mrOk)
        return;
    FStore->SetReminder(0, form.Value());
    if (FSchedule)
        FSchedule->Check();
}

void TMainForm::Reminders1Click()
{
    TRemindersForm form(
        this,
        {[this] { return FStore->Reminders(); },
         [this](int number, const Reminder& reminder) { FStore->SetReminder(number, reminder); },
         [this](int number) { FStore->DeleteReminder(number); }},
        FTimeFormat);
    form.ShowModal();
    if (FSchedule)
        FSchedule->Check();
}

void TMainForm::StartReminders()
{
    FNotices = std::make_unique<DBusNotices>(QDBusConnection::sessionBus());
    FWindowNotices = std::make_unique<WindowNotices>();
    FReminderLock = std::make_unique<UserReminderLock>(UserReminderLock::DefaultPath());
    FSchedule = std::make_unique<ReminderSchedule>(
        ReminderSchedule::Book{[this] { return FStore->Reminders(); },
                               [this](int number, std::int64_t doneMs) {
                                   try {
                                       FStore->ReminderDone(number, doneMs);
                                   } catch (const std::exception& error) {
                                       ReportFailure(error);
                                   }
                               },
                               [this] {
                                   std::vector<ClockRecord> clocks;
                                   for (const TTimeButton* clock : ClockList())
                                       clocks.push_back(clock->Record());
                                   return clocks;
                               }},
        *FNotices, *FWindowNotices);
    FSchedule->Claim = [lock = FReminderLock.get()] { return lock->Hold(); };
    FSchedule->TimeFormat = FTimeFormat;
    FSchedule->WarnChanges = FWarnChanges;
    FSchedule->ToldChangesFile = FStore->StateFolder() + QStringLiteral("/changes-told");
    FSchedule->Check();
}

void TMainForm::CopyTimes1Click()
{
    QGuiApplication::clipboard()->setText(
        FPastedSpan ? RangeLines(ClockList(), FPastedSpan->StartMs, FPastedSpan->EndMs, FTimeFormat)
                    : TimeLines(ClockList(), ShownMs(), Style()));
}

void TMainForm::Calendar1Click()
{
    TTimeButton* entry = FindCurrentClock();
    if (!entry)
        return;
    TCalendarForm form(this, *entry, ClockList(), FShown);
    // The bar shows the day chosen: the planner opens on it (the first clock's day then).
    if (form.ShowModal() == TForm::mrOk && form.PlanChosen())
        PlanMeeting1Click();
}

void TMainForm::PlanMeeting1Click()
{
    std::vector<TTimeButton*> clocks;
    for (const auto& clock : FClocks)
        clocks.push_back(clock.get());
    TPlannerForm form(this, clocks, FShown, Style());
    // Working hours changed there are kept at once, and shaded on the bar.
    form.WorkChanged = [this](TTimeButton&) {
        Changed();
        ClocksChangedSave();
        RunCommand(&TMainForm::UpdateCaptions);
    };
    form.RemindAt = [this](const TTimeButton& clock, std::int64_t atMs) {
        try {
            RemindAt(clock, atMs);
        } catch (const std::exception& error) {
            ReportFailure(error);
        }
    };
    form.ShowModal();
}

void TMainForm::About1Click()
{
    TAboutForm form(this);
    form.ShowModal();
}

void TMainForm::Exit1Click()
{
    FEndedByUser = true;
    close();
}
