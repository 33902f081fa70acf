/*
 * Places windows in coordinates counted from the primary screen's top left corner, converting to
 * and from Qt's desktop-wide ones. Where the services hold no desktop bar yet, a fallback that
 * answers every appbar message with 1 and does nothing else is put there and kept.
 */
#include "desktopbar.h"

#include "services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QEvent::Type AppBarMessageEvent::EventType()
{
    // Registered once, on the first call: a fresh number each time would not match events already
    // posted.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

QPoint PrimaryOrigin()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint();
}

} // namespace

void QtDesktopBarBase::ScreenSize(std::int32_t& width, std::int32_t& height)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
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
    // With the primary screen at (1920, 0), x = 10 becomes 1930; WindowPos takes the same origin
    // off, so both must change together.
    widget->setGeometry(QRect(PrimaryOrigin() + QPoint(x, y), QSize(width, height)));
    widget->update();
}

void QtDesktopBarBase::WindowPos(HWND window, std::int32_t& left, std::int32_t& top)
{
    const QWidget* widget = Window(window);
    const QPoint at = widget ? widget->geometry().topLeft() - PrimaryOrigin() : QPoint();
    left = at.x();
    top = at.y();
}

std::uintptr_t FallbackDesktopBar::SHAppBarMessage(std::uint32_t, APPBARDATA&)
{
    return 1;
}

DesktopBarService& ActiveDesktopBar()
{
    PlatformServices& services = Services();
    if (!services.DesktopBar) {
        static FallbackDesktopBar fallback;
        services.DesktopBar = &fallback;
    }
    return *services.DesktopBar;
}
