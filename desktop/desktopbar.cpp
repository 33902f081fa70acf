/*
 * Places bar windows on their screens and tells a bar when the screens change. Callers use
 * coordinates relative to the bar's screen; Origin converts between these and Qt's global ones,
 * through the window-to-screen table that SetBarScreen fills and BarScreen reads. BarNotifier
 * gathers screen signals in a short timer, which then posts one AppBarMessageEvent to the bar.
 * ActiveDesktopBar hands out the installed service and puts a fallback in its place where there is
 * none.
 */
#include "desktop/desktopbar.h"

#include "platform/services.h"

#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

QEvent::Type AppBarMessageEvent::EventType()
{
    // Registered once, on first use: each registration yields a new number, and senders and
    // receivers must compare the same one.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

// The pointers turn null when their screen is destroyed, so a stale entry reads like a missing one
// and BarScreen falls back to the primary screen.
QHash<HWND, QPointer<QScreen>>& GivenScreens()
{
    static QHash<HWND, QPointer<QScreen>> screens;
    return screens;
}

QPoint Origin(HWND window)
{
    const QScreen* screen = BarScreen(window);
    return screen ? screen->geometry().topLeft() : QPoint();
}

} // namespace

void SetBarScreen(HWND window, QScreen* screen)
{
    if (screen)
        GivenScreens().insert(window, screen);
    else
        GivenScreens().remove(window);
}

QScreen* BarScreen(HWND window)
{
    if (QScreen* given = GivenScreens().value(window))
        return given;
    return QGuiApplication::primaryScreen();
}

void QtDesktopBarBase::ScreenSize(HWND window, std::int32_t& width, std::int32_t& height)
{
    const QScreen* screen = BarScreen(window);
    // Without a screen both results are -1, the size of a default QSize.
    const QSize size = screen ? screen->geometry().size() : QSize();
    width = size.width();
    height = size.height();
}

void QtDesktopBarBase::MoveWindow(HWND window, std::int32_t x, std::int32_t y, std::int32_t width,
                                  std::int32_t height)
{
    QWidget* widget = Window(window);
    if (!widget)
        return;
    // On a screen whose corner is at (1920, 0), a bar asked to sit at (0, 0) goes to (1920, 0) in
    // Qt's coordinates. WindowPos subtracts the same corner.
    widget->setGeometry(QRect(Origin(window) + QPoint(x, y), QSize(width, height)));
    widget->update();
}

void QtDesktopBarBase::WindowPos(HWND window, std::int32_t& left, std::int32_t& top)
{
    const QWidget* widget = Window(window);
    const QPoint at = widget ? widget->geometry().topLeft() - Origin(window) : QPoint();
    left = at.x();
    top = at.y();
}

struct BarNotifier::Watch
{
    QTimer Coalesce;
    QList<QMetaObject::Connection> Connections;
};

// The timer's handler reads the bar and message when it fires, so it uses those of the latest
// Start. Qt owns the event once it is posted.
BarNotifier::BarNotifier() : FWatch(std::make_unique<Watch>())
{
    FWatch->Coalesce.setSingleShot(true);
    FWatch->Coalesce.setInterval(20);
    QObject::connect(&FWatch->Coalesce, &QTimer::timeout, [this] {
        if (QWidget* bar = QtDesktopBarBase::Window(FBar))
            QCoreApplication::postEvent(bar, new AppBarMessageEvent(FCallback));
    });
}

BarNotifier::~BarNotifier()
{
    Stop();
}

void BarNotifier::Start(HWND bar, std::uint32_t callbackMessage)
{
    FBar = bar;
    FCallback = callbackMessage;
    // A repeated Start changes the bar and message alone; connecting again would run the handlers
    // twice for one change.
    if (!FWatch->Connections.isEmpty())
        return;
    QTimer* coalesce = &FWatch->Coalesce;
    // The timer serves as context object, so the connections end with it at the latest. Screens
    // added later pass through here too, or their resizing would go unnoticed.
    const auto watchScreen = [this, coalesce](QScreen* screen) {
        FWatch->Connections << QObject::connect(screen, &QScreen::geometryChanged, coalesce,
                                                [this] { Changed(); });
    };
    for (QScreen* screen : QGuiApplication::screens())
        watchScreen(screen);
    FWatch->Connections << QObject::connect(qGuiApp, &QGuiApplication::screenAdded, coalesce,
                                            [this, watchScreen](QScreen* screen) {
                                                watchScreen(screen);
                                                if (ScreenAdded)
                                                    ScreenAdded(screen);
                                                Changed();
                                            });
    FWatch->Connections << QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, coalesce,
                                            [this](QScreen* screen) {
                                                if (ScreenRemoved)
                                                    ScreenRemoved(screen);
                                                Changed();
                                            });
    FWatch->Connections << QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged,
                                            coalesce, [this] { Changed(); });
}

// Stopping the timer drops a call-back still waiting, and the cleared bar makes a later Changed do
// nothing until the next Start.
void BarNotifier::Stop()
{
    for (const auto& connection : std::as_const(FWatch->Connections))
        QObject::disconnect(connection);
    FWatch->Connections.clear();
    FWatch->Coalesce.stop();
    FBar = 0;
}

void BarNotifier::Changed()
{
    if (FBar)
        FWatch->Coalesce.start();
}

std::uintptr_t FallbackDesktopBar::SHAppBarMessage(std::uint32_t, APPBARDATA&)
{
    // Every message succeeds and the rectangle stays as asked, since there are no other strips to
    // avoid.
    return 1;
}

DesktopBarService& ActiveDesktopBar()
{
    PlatformServices& services = Services();
    if (!services.DesktopBar) {
        static FallbackDesktopBar fallback;
        // Stored in the shared services, so later calls find it there; being static, it stays
        // valid until the program ends.
        services.DesktopBar = &fallback;
    }
    return *services.DesktopBar;
}
