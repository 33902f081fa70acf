#include "main.h"

#include "appbar.h"
#include "application.h"
#include "errors.h"
#include "layout.h"
#include "reglink.h"
#include "services.h"
#include "speedbutton.h"
#include "timebutton.h"
#include "timetext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int BarHeight = 30;

// Measures in the clock buttons' font (the bar's), remembering what it measured.
class FontMeasurer final : public TextMeasurer
{
public:
    FontMeasurer(const QFont& font, QHash<QString, int>& cache) : FMetrics(font), FCache(cache) {}
    std::optional<int> TextWidth(const QString& text) const override
    {
        auto it = FCache.constFind(text);
        if (it == FCache.cend())
            it = FCache.insert(text, FMetrics.horizontalAdvance(text));
        return *it;
    }

private:
    QFontMetrics FMetrics;
    QHash<QString, int>& FCache;
};

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("MainForm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Klemora"));
    setFont(ProgramFont());
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setGeometry(606, 148, 427, 272);

    MenuButton = new TSpeedButton(this);
    MenuButton->setObjectName(QStringLiteral("MenuButton"));
    MenuButton->setGeometry(128, 0, 60, BarHeight);
    MenuButton->SetCaption(QStringLiteral("menu"));
    connect(MenuButton, &TSpeedButton::clicked, this,
            [this] { Dispatch([this] { MenuButtonClick(); }); });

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
    FSettings = new TRegLink(this);
    FSettings->ProgramName = QStringLiteral("klemora");
    FSettings->CompanyName = QStringLiteral("dorvani software");
    AppBarNew(Handle(), WM_APPBARNOTIFY);
    TRect R;
    AppBarSetPos(Handle(), ABE_TOP, BarHeight, R);
    AppBarQueryPos(Handle());
    StartTimer();
    // A load error is reported, and the bar still comes up with what was loaded, so that its
    // menu can be reached to mend things.
    try {
        LoadOptions();
        LoadClocks();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    if (const auto damage = FSettings->TakeDamageReport())
        Services().Errors->Show(*damage);
    LayoutButtons();
    setVisible(true);
}

void TMainForm::FormDestroy()
{
    // The strip is given back even when saving the clocks fails.
    const auto release = qScopeGuard([this] { AppBarRemove(Handle()); });
    SaveClocks();
    FClocks.clear();
    delete FSettings;
    FSettings = nullptr;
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

void TMainForm::FormPaint()
{
    std::int32_t left = 0, top = 0;
    ActiveDesktopBar().WindowPos(Handle(), left, top);
    AppBarCheckPos(Handle(), left, top);
}

void TMainForm::LoadOptions()
{
    const StoredOptions options = ReadOptions(*FSettings);
    FTimeFormat = options.TimeFormat;
    FShowDayName = options.ShowDayName;
    FVariableSize = options.VariableSize;
}

void TMainForm::LoadClocks()
{
    FLoading = true;
    const auto loaded = qScopeGuard([this] { FLoading = false; });
    ReadClocks(
        *FSettings,
        [this](const StoredClock& clock) { AddClock(clock.Caption, clock.UseDst, clock.Offset); },
        FClockLoad);
    UpdateCaptions();
}

void TMainForm::SaveOptions()
{
    WriteOptions(*FSettings, StoredOptions{FTimeFormat, FShowDayName, FVariableSize});
}

void TMainForm::SaveClocks()
{
    std::vector<StoredClock> clocks;
    clocks.reserve(FClocks.size());
    for (const auto& entry : FClocks)
        clocks.push_back(StoredClock{entry->Caption, entry->Offset, entry->UseDst});
    WriteClocks(*FSettings, clocks, FClockLoad);
}

TTimeButton* TMainForm::AddClock(const QString& Caption, bool UseDst, float Offset)
{
    auto entry = std::make_unique<TTimeButton>();
    entry->Caption = Caption;
    entry->Offset = Offset;
    entry->UseDst = UseDst;
    auto* button = new TSpeedButton(this);
    button->setGeometry(10, 10, 100, BarHeight);
    button->setVisible(true);
    connect(button, &TSpeedButton::clicked, this,
            [this] { Dispatch([this] { ClockButtonClick(); }); });
    entry->Button = button;
    TTimeButton* added = entry.get();
    FClocks.push_back(std::move(entry));
    Changed();
    if (FLoading) {
        // The hidden bar: the clocks before this one were shown a moment ago, and the layout
        // comes once after the last clock (LoadClocks, FormCreate).
        ShowTime(*added, DisplayPattern(FTimeFormat, FShowDayName));
        return added;
    }
    UpdateCaptions();
    LayoutButtons();
    return added;
}

void TMainForm::UpdateCaptions()
{
    const QString pattern = DisplayPattern(FTimeFormat, FShowDayName);
    for (const auto& entry : FClocks)
        ShowTime(*entry, pattern);
}

void TMainForm::ShowTime(TTimeButton& entry, const QString& pattern)
{
    const double t = CurrentTime(entry);
    const QString time = FormatDateTime(pattern, t, Services().Locale->Settings());
    entry.Button->SetCaption(FormatCaption(entry.Caption, time));
}

void TMainForm::LayoutButtons()
{
    const QString sample = SampleText(FTimeFormat, FShowDayName);
    // Every clock button has the bar's font.
    const FontMeasurer measurer(font(), FTextWidths);
    std::vector<int> widths;
    widths.reserve(FClocks.size());
    for (const auto& entry : FClocks)
        widths.push_back(MeasureWidth(*entry, sample, measurer));
    const BarLayout layout = ComputeLayout(widths, FVariableSize);
    for (std::size_t i = 0; i < FClocks.size(); ++i) {
        TSpeedButton* button = FClocks[i]->Button;
        button->setGeometry(layout.Lefts[i], 0, layout.Widths[i], button->height());
    }
    MenuButton->move(layout.MenuLeft, 0);
}

void TMainForm::StartTimer()
{
    Timer1->start(TickDelayMs(Services().Clock->UtcMsecsSinceEpoch()));
}

void TMainForm::Timer1Timer()
{
    StartTimer();
    try {
        UpdateCaptions();
        FReportedTimerFailure.reset();
    } catch (const Exception& error) {
        const TimerFailure failure{FChangeCount, error.Message()};
        if (FTimerErrorOpen || FReportedTimerFailure == failure)
            return;
        FReportedTimerFailure = failure;
        FTimerErrorOpen = true;
        const auto closed = qScopeGuard([this] { FTimerErrorOpen = false; });
        Services().Errors->Show(error.Message());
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

void TMainForm::MenuButtonClick() {}

void TMainForm::ClockButtonClick() {}
