#pragma once

#include <QEvent>
#include <cstdint>
#include <functional>
#include <memory>

// The desktop-toolbar service: a bar registers, reserves a strip along one screen edge, asks
// where it may sit, and hears when the arrangement of such strips changes.
//
// Screen coordinates: pixels with the top-left corner of the bar's screen at (0, 0): the primary
// screen's, unless the bar was given another (SetBarScreen).

using HWND = std::uintptr_t; // the bar window, as the service knows it (a QWidget*)

struct TRect
{
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect&) const = default;
};

struct APPBARDATA
{
    std::uint32_t cbSize = 0;
    HWND hWnd = 0;
    std::uint32_t uCallbackMessage = 0;
    std::uint32_t uEdge = 0;
    TRect rc;
    std::intptr_t lParam = 0;
};

enum : std::uint32_t
{
    ABM_NEW = 0,
    ABM_REMOVE = 1,
    ABM_QUERYPOS = 2,
    ABM_SETPOS = 3,
    ABM_ACTIVATE = 6,
};

enum : std::uint32_t
{
    ABE_LEFT = 0,
    ABE_TOP = 1,
    ABE_RIGHT = 2,
    ABE_BOTTOM = 3,
};

class QScreen;
class QWidget;
class QWindow;

class DesktopBarService
{
public:
    virtual ~DesktopBarService() = default;
    // NEW, REMOVE, QUERYPOS, SETPOS, ACTIVATE; QUERYPOS and SETPOS rewrite data.rc in place.
    virtual std::uintptr_t SHAppBarMessage(std::uint32_t message, APPBARDATA& data) = 0;
    // Width and height of the bar's screen.
    virtual void ScreenSize(HWND window, std::int32_t& width, std::int32_t& height) = 0;
    // Places the window on a rectangle in screen coordinates and repaints it.
    virtual void MoveWindow(HWND window, std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height) = 0;
    // The window's left and top in screen coordinates.
    virtual void WindowPos(HWND window, std::int32_t& left, std::int32_t& top) = 0;
    // Whether the bar docked without reserving its strip (windows may then reach under it),
    // where the desktop cannot reserve one on that edge of its screen.
    virtual bool ReservesNothing(HWND bar)
    {
        (void)bar;
        return false;
    }
    // Keeps one of the program's other windows (a dialog) out of taskbars and pagers, where the
    // desktop has them. Called before the window is first shown.
    virtual void KeepOffTaskbars(QWindow* window) { (void)window; }
    // A menu of the bar's (a popup) is about to open under one of its buttons: after a click of
    // the pointer, or at a screen reader's press, which brings no input event a desktop could
    // tie a popup to. MenuClosed follows once it has closed.
    virtual void MenuOpening(HWND bar, QWidget* menu, bool byPointer)
    {
        (void)bar;
        (void)menu;
        (void)byPointer;
    }
    virtual void MenuClosed(HWND bar, QWidget* menu)
    {
        (void)bar;
        (void)menu;
    }
};

// The service's call-back to a registered bar: posted to its window.
class AppBarMessageEvent : public QEvent
{
public:
    explicit AppBarMessageEvent(std::uint32_t message) : QEvent(EventType()), Message(message) {}
    static QEvent::Type EventType();
    const std::uint32_t Message;
};

// The service for this display, as the program installed it in Services() (X11 or Wayland); one
// that only places the window where none was. Tests install their own.
DesktopBarService& ActiveDesktopBar();

class QWidget;

// The screen a bar docks on: one given to it (a bar of its own on each screen), else the
// primary screen, also where the one given has gone. Null only where there is no screen.
void SetBarScreen(HWND window, QScreen* screen);
QScreen* BarScreen(HWND window);

// What every service on Qt shares: the bar's screen's size and placing the window.
class QtDesktopBarBase : public DesktopBarService
{
public:
    void ScreenSize(HWND window, std::int32_t& width, std::int32_t& height) override;
    void MoveWindow(HWND window, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height) override;
    void WindowPos(HWND window, std::int32_t& left, std::int32_t& top) override;

    static QWidget* Window(HWND window) { return reinterpret_cast<QWidget*>(window); }
    static HWND Handle(QWidget* window) { return reinterpret_cast<HWND>(window); }
};

// Tells a registered bar of changes in the arrangement of its desktop: Qt's screens (added,
// removed, resized, another primary one) and whatever else the service reports through
// Changed(). A burst of changes (a resize gives several) is told in one call-back.
class BarNotifier
{
public:
    BarNotifier();
    ~BarNotifier();
    BarNotifier(const BarNotifier&) = delete;
    BarNotifier& operator=(const BarNotifier&) = delete;

    void Start(HWND bar, std::uint32_t callbackMessage);
    void Stop();
    void Changed();
    HWND Bar() const { return FBar; }

    // Called as screens come and go, before the bar is told.
    std::function<void(QScreen*)> ScreenAdded, ScreenRemoved;

private:
    struct Watch;
    std::unique_ptr<Watch> FWatch;
    HWND FBar = 0;
    std::uint32_t FCallback = 0;
};

// Where no desktop reserves strips for bars (offscreen, a Wayland compositor without a layer
// shell): places the window on the rectangle it asks for and reserves nothing.
class FallbackDesktopBar final : public QtDesktopBarBase
{
public:
    std::uintptr_t SHAppBarMessage(std::uint32_t message, APPBARDATA& data) override;
};
