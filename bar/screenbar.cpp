/*
 * Lays out the buttons of one bar, and runs the bar window of a single screen from construction to
 * removal. The constructor creates the native window on its screen and registers it as an app bar;
 * Dock then claims an edge and shows it. Show copies the main bar's captions, keeps its layout and
 * places the buttons, and a resize places them again from the layout kept. Clicks, wheel turns and
 * pointer crossings are passed on as signals and change nothing here. Moves, repaints and desktop
 * notifications lead back to a check of the window's position.
 */
#include "bar/screenbar.h"

#include "bar/appbar.h"
#include "bar/speedbutton.h"
#include "desktop/application.h"
#include "platform/biditext.h"
#include "platform/errors.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

int PlaceBarButtons(QWidget& bar, const std::vector<TSpeedButton*>& clocks, const BarLayout& layout,
                    TSpeedButton& more, TSpeedButton& menu)
{
    const bool mirrored = bar.layoutDirection() == Qt::RightToLeft;
    const int width = bar.width();
    const int count = static_cast<int>(std::min(clocks.size(), layout.Lefts.size()));
    // Measured for at least two digits, so the button keeps its width while the number behind it
    // changes: 5 clocks measure "+99", 120 clocks "+120".
    const int moreWidth = QFontMetrics(more.font())
                              .horizontalAdvance(QStringLiteral("+%1").arg(std::max(count, 99))) +
                          2 * ButtonPadding;
    const int shown = ClocksThatFit(layout, width, menu.width(), moreWidth);
    for (int i = 0; i < static_cast<int>(clocks.size()); ++i) {
        TSpeedButton* button = clocks[std::size_t(i)];
        // A clock that does not fit is hidden and keeps its old geometry until it fits again.
        button->setVisible(i < shown);
        if (i >= shown)
            continue;
        const std::size_t at = std::size_t(i);
        button->setGeometry(PlacedLeft(layout.Lefts[at], layout.Widths[at], width, mirrored), 0,
                            layout.Widths[at], button->height());
        // Raised in turn, the buttons' order among the bar's children is the order of the
        // list: screen readers meet them in that order, the menu button last.
        button->raise();
    }
    int menuLeft = layout.MenuLeft;
    more.setVisible(shown < count);
    // With three clocks 100 wide at 0, 100 and 200, of which two fit, the button starts at 100 +
    // 100 = 200, reads "+1", and the menu button follows at 200 + moreWidth. With none shown, last
    // wraps round, but left is taken as 0 without reading the lists.
    if (shown < count) {
        const std::size_t last = std::size_t(shown) - 1;
        const int left = shown > 0 ? layout.Lefts[last] + layout.Widths[last] : 0;
        more.SetCaption(LeftToRight(QStringLiteral("+%1").arg(count - shown)));
        more.setGeometry(PlacedLeft(left, moreWidth, width, mirrored), 0, moreWidth, BarHeight);
        more.raise();
        menuLeft = left + moreWidth;
    }
    // Always on the bar, so that the menu can be reached however wide the clocks are.
    menu.move(MenuButtonLeft(menuLeft, width, menu.width(), mirrored), 0);
    menu.raise();
    return shown;
}

TScreenBar::TScreenBar(QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      FScreen(screen)
{
    setObjectName(QStringLiteral("ScreenBar"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // A screen reader meets each bar as a window of its own, by its screen.
    setWindowTitle(NameFor(screen));
    setFont(ProgramFont());
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    if (screen)
        setGeometry(
            QRect(screen->geometry().topLeft(), QSize(screen->geometry().width(), BarHeight)));
    // Both buttons have to exist before a resize event arrives, as Place dereferences them.
    MoreButton = NewButton();
    MoreButton->setObjectName(QStringLiteral("MoreButton"));
    MoreButton->setVisible(false);
    MoreButton->SetSwapsDigits(false);
    // The callback is looked up at each call, so the owner may set it after construction; until
    // then the text is empty.
    MoreButton->Describe = [this] { return DescribeMore ? DescribeMore() : QString(); };
    connect(MoreButton, &TSpeedButton::clicked, this, [this] { emit MoreClicked(this); });
    MenuButton = NewButton();
    MenuButton->setObjectName(QStringLiteral("MenuButton"));
    MenuButton->SetSwapsDigits(false);
    MenuButton->Describe = [this] { return DescribeMenu ? DescribeMenu() : QString(); };
    connect(MenuButton, &TSpeedButton::clicked, this, [this] { emit MenuClicked(MenuButton); });
    // The window is placed on its screen before it first shows, so that it is made there.
    winId();
    if (screen && windowHandle())
        windowHandle()->setScreen(screen);
    SetBarScreen(Handle(), screen);
    AppBarNew(Handle(), WM_APPBARNOTIFY);
    FRegistered = true;
}

TScreenBar::~TScreenBar()
{
    // The window behind Handle() still exists here, since QWidget's destructor runs after this
    // body; it also deletes the buttons, which are children.
    if (FRegistered)
        AppBarRemove(Handle());
    SetBarScreen(Handle(), nullptr);
}

QString TScreenBar::NameFor(const QScreen* screen)
{
    return tr("Klemora on %1", "a bar's window, named after the screen it is on")
        .arg(screen ? screen->name() : QString());
}

std::uintptr_t TScreenBar::Handle()
{
    return QtDesktopBarBase::Handle(this);
}

TSpeedButton* TScreenBar::NewButton()
{
    auto* button = new TSpeedButton(this);
    // The width is a placeholder that PlaceBarButtons or ShowCaptions replaces, but the height
    // stays for the clocks: PlaceBarButtons reuses each button's own.
    button->setGeometry(0, 0, 60, BarHeight);
    return button;
}

void TScreenBar::Dock(std::uint32_t edge)
{
    TRect R;
    AppBarSetPos(Handle(), edge, BarHeight, R);
    AppBarQueryPos(Handle());
    // Shown only after the strip is claimed. A later call, for another edge say, finds the window
    // visible and just moves the claim.
    if (!isVisible())
        setVisible(true);
}

void TScreenBar::ShowCaptions(const std::vector<TSpeedButton*>& clocks, const TSpeedButton& menu)
{
    // A change in the number of clocks rebuilds every clock button, so pointers to the old ones
    // must not be kept. The new ones stay hidden until Place runs: after such a change Show is
    // needed, not this method alone. With an equal number, buttons are reused by position,
    // whichever clocks they showed before.
    if (Clocks.size() != clocks.size()) {
        for (TSpeedButton* button : Clocks)
            delete button;
        Clocks.clear();
        for (std::size_t i = 0; i < clocks.size(); ++i) {
            TSpeedButton* button = NewButton();
            const int index = static_cast<int>(i);
            button->Describe = [this, index] {
                return DescribeClock ? DescribeClock(index) : QString();
            };
            connect(button, &TSpeedButton::clicked, this,
                    [this, index, button] { emit ClockClicked(index, button); });
            Clocks.push_back(button);
        }
    }
    for (std::size_t i = 0; i < clocks.size(); ++i) {
        // Cheap to repeat each second: an unchanged caption or shading returns at once, without a
        // repaint.
        Clocks[i]->SetCaption(clocks[i]->Caption());
        Clocks[i]->SetDimmed(clocks[i]->Dimmed());
    }
    MenuButton->SetCaption(menu.Caption());
    MenuButton->resize(menu.size());
}

void TScreenBar::Show(const std::vector<TSpeedButton*>& clocks, const BarLayout& layout,
                      const TSpeedButton& menu)
{
    // Captions come first, so that Place finds one button per clock and the menu button's new
    // width, which decides how many clocks fit.
    ShowCaptions(clocks, menu);
    FLayout = layout;
    Place();
}

void TScreenBar::Place()
{
    FClocksShown = PlaceBarButtons(*this, Clocks, FLayout, *MoreButton, *MenuButton);
}

bool TScreenBar::event(QEvent* event)
{
    if (event->type() == AppBarMessageEvent::EventType()) {
        if (static_cast<AppBarMessageEvent*>(event)->Message == WM_APPBARNOTIFY)
            Dispatch([this] { AppBarQueryPos(Handle()); });
        // Consumed whatever message it carries; only WM_APPBARNOTIFY has the position queried
        // again.
        return true;
    }
    return QWidget::event(event);
}

void TScreenBar::moveEvent(QMoveEvent*)
{
    KeepOnItsStrip();
}

void TScreenBar::KeepOnItsStrip()
{
    if (!isVisible())
        return;
    // Kept on its strip, as the main bar is.
    Dispatch([this] {
        std::int32_t left = 0, top = 0;
        ActiveDesktopBar().WindowPos(Handle(), left, top);
        AppBarCheckPos(Handle(), left, top);
    });
}

void TScreenBar::paintEvent(QPaintEvent* event)
{
    KeepOnItsStrip(); // a window moved on X11 is not always repainted
    QWidget::paintEvent(event);
}

void TScreenBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Another width may fit another number of clocks.
    Place();
}

void TScreenBar::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    event->accept();
    // The vertical angle wins when both are present. A horizontal one is negated: (0, 120) and
    // (-120, 0) both give 120.
    emit Turned(angle.y() != 0 ? angle.y() : -angle.x());
}

void TScreenBar::enterEvent(QEnterEvent* event)
{
    emit PointerOver(true);
    QWidget::enterEvent(event);
}

void TScreenBar::leaveEvent(QEvent* event)
{
    // Qt sends a parent no leave event when the pointer passes onto a child, so moving across the
    // buttons does not count as leaving the bar.
    emit PointerOver(false);
    QWidget::leaveEvent(event);
}
