#include "desktop/wayland/waylanddesktopbar.h"

#include "desktop/barrect.h"

#include <LayerShellQt/window.h>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <sys/un.h>
#include <wayland-client.h>

namespace {

// Qt's own scale on top of the output's (QT_SCALE_FACTOR): the surface is that much larger in
// the compositor's pixels than in Qt's, and the zone it reserves is given in the compositor's.
double QtOwnScale()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// The compositor arranges the layer surfaces of every bar itself: the service asks for the strip
// and the compositor keeps maximised windows and other bars out of it. What the bar's module
// calls a rectangle is the strip on the bar's output; its place there is the compositor's.
class WaylandDesktopBar final : public QtDesktopBarBase
{
public:
    std::uintptr_t SHAppBarMessage(std::uint32_t message, APPBARDATA& data) override
    {
        switch (message) {
        case ABM_NEW:
            Register(data.hWnd, data.uCallbackMessage);
            return 1;
        case ABM_REMOVE:
            FBars.erase(data.hWnd); // the strip goes with the surface, when the window closes
            return 1;
        case ABM_QUERYPOS:
            data.rc = Strip(data);
            FBars[data.hWnd].Placed = data.rc;
            return 1;
        case ABM_SETPOS:
            data.rc = Strip(data);
            FBars[data.hWnd].Placed = data.rc;
            Dock(data);
            return 1;
        case ABM_ACTIVATE:
            return 1;
        default:
            return 0;
        }
    }

    void ScreenSize(HWND window, std::int32_t& width, std::int32_t& height) override
    {
        const QScreen* screen = Output(window);
        const QSize size = screen ? screen->geometry().size() : QSize();
        width = size.width();
        height = size.height();
    }

    void MoveWindow(HWND window, std::int32_t, std::int32_t, std::int32_t width,
                    std::int32_t height) override
    {
        // Only the size is the bar's: the compositor puts the surface on its edge. Qt still
        // takes a window's screen from where it stands, and the surface is made for that
        // screen's output: it stands at the corner of its own.
        if (QWidget* widget = Window(window)) {
            const QScreen* output = Output(window);
            widget->setGeometry(
                QRect(output ? output->geometry().topLeft() : widget->pos(), QSize(width, height)));
            widget->update();
        }
    }

    void WindowPos(HWND window, std::int32_t& left, std::int32_t& top) override
    {
        // Where the compositor keeps it, as far as the bar can know: where it was placed.
        const auto docked = FBars.find(window);
        const TRect placed = docked != FBars.end() ? docked->second.Placed : TRect{};
        left = placed.Left;
        top = placed.Top;
    }

    void MenuOpening(HWND window, QWidget* menu, bool byPointer) override
    {
        QWidget* bar = Window(window);
        if (byPointer || !bar || !bar->windowHandle() || !menu)
            return;
        // Without an input event Qt makes a menu an ordinary window, which the compositor tiles
        // over the screen. A popup that takes no grab needs none: the menu is shown as one, and
        // the keyboard, held by the bar while it is open, is handed to it.
        FMenuFlags = menu->windowFlags();
        menu->setWindowFlags((FMenuFlags & ~Qt::WindowType_Mask) | Qt::ToolTip);
        LayerShellQt::Window::get(bar->windowHandle())
            ->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityExclusive);
        bar->repaint(); // the surface's new state takes effect with its next commit
        FKeysTo = menu;
        qApp->installEventFilter(&FKeys);
        // Such a menu takes no grab, so the compositor does not close it on a click elsewhere:
        // a clear surface over the output below it takes that click, as a grab would.
        FCatcher.Cover(Output(window), menu);
    }

    void MenuClosed(HWND window, QWidget* menu) override
    {
        QWidget* bar = Window(window);
        if (FKeysTo && FKeysTo == menu) {
            qApp->removeEventFilter(&FKeys);
            FKeysTo = nullptr;
            FCatcher.hide();
            menu->setWindowFlags(FMenuFlags);
        }
        // The keyboard goes back to the window that had it, after a menu opened by a click on
        // the bar (which gave the bar the keyboard) as after one opened by a screen reader.
        if (bar && bar->windowHandle()) {
            auto* layer = LayerShellQt::Window::get(bar->windowHandle());
            layer->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityNone);
            bar->repaint();
            QTimer::singleShot(0, bar, [bar] {
                if (bar->windowHandle())
                    LayerShellQt::Window::get(bar->windowHandle())
                        ->setKeyboardInteractivity(
                            LayerShellQt::Window::KeyboardInteractivityOnDemand);
                bar->repaint();
            });
        }
    }

private:
    // A bar docked: each has its own output, and comes back to it.
    struct Docked
    {
        QPointer<QWidget> Bar;
        std::unique_ptr<BarNotifier> Notifier;
        TRect Placed;
        QString Wanted; // the output the bar belongs on, by name: it comes back there
    };

    void Register(HWND handle, std::uint32_t callback)
    {
        Docked& docked = FBars[handle];
        docked.Bar = Window(handle);
        docked.Notifier = std::make_unique<BarNotifier>();
        // The bar's own output is back: so is the bar. Its output gone, it moves, once Qt has
        // let go of that output.
        docked.Notifier->ScreenAdded = [this, handle](QScreen* screen) {
            const auto found = FBars.find(handle);
            if (found != FBars.end() && screen->name() == found->second.Wanted)
                MoveTo(found->second.Bar, screen);
        };
        docked.Notifier->ScreenRemoved = [this, handle](QScreen* screen) {
            const auto found = FBars.find(handle);
            if (found == FBars.end() || !found->second.Bar || screen != Output(handle))
                return;
            QPointer<QWidget> bar = found->second.Bar;
            QTimer::singleShot(0, bar.data(),
                               [this, bar] { MoveTo(bar, QGuiApplication::primaryScreen()); });
        };
        docked.Notifier->Start(handle, callback);
    }

    QScreen* Output(HWND handle) const
    {
        const auto docked = FBars.find(handle);
        const QWidget* bar = docked != FBars.end() ? docked->second.Bar.data() : nullptr;
        const QWindow* window = bar ? bar->windowHandle() : nullptr;
        if (window && window->screen())
            return window->screen();
        return BarScreen(handle);
    }

    // The whole edge of the output, as thick as asked.
    TRect Strip(const APPBARDATA& data)
    {
        std::int32_t w = 0, h = 0;
        ScreenSize(data.hWnd, w, h);
        const bool side = data.uEdge == ABE_LEFT || data.uEdge == ABE_RIGHT;
        const TRect& rc = data.rc;
        return EdgeStrip(data.uEdge, side ? rc.Right - rc.Left : rc.Bottom - rc.Top, w, h)
            .value_or(rc);
    }

    void Dock(const APPBARDATA& data)
    {
        Docked& docked = FBars[data.hWnd];
        QWidget* bar = docked.Bar;
        if (!bar || !bar->windowHandle())
            return;
        auto* layer = LayerShellQt::Window::get(bar->windowHandle());
        if (!layer)
            return;
        using W = LayerShellQt::Window;
        W::Anchors anchors;
        std::int32_t thickness = 0;
        switch (data.uEdge) {
        case ABE_LEFT:
            anchors = W::Anchors(W::AnchorLeft) | W::AnchorTop | W::AnchorBottom;
            thickness = data.rc.Right - data.rc.Left;
            break;
        case ABE_RIGHT:
            anchors = W::Anchors(W::AnchorRight) | W::AnchorTop | W::AnchorBottom;
            thickness = data.rc.Right - data.rc.Left;
            break;
        case ABE_BOTTOM:
            anchors = W::Anchors(W::AnchorBottom) | W::AnchorLeft | W::AnchorRight;
            thickness = data.rc.Bottom - data.rc.Top;
            break;
        default:
            anchors = W::Anchors(W::AnchorTop) | W::AnchorLeft | W::AnchorRight;
            thickness = data.rc.Bottom - data.rc.Top;
            break;
        }
        layer->setScope(QStringLiteral("klemora"));
        layer->setLayer(W::LayerTop);
        layer->setAnchors(anchors);
        layer->setExclusiveZone(int(std::lround(thickness * QtOwnScale())));
        // Keys only when the user turns to the bar (its menus take them through their own
        // popups); never taken from the window being typed into.
        layer->setKeyboardInteractivity(W::KeyboardInteractivityOnDemand);
        // An output that goes away takes the surface with it: the bar then moves to another
        // output, instead of closing.
        layer->setCloseOnDismissed(false);
        if (docked.Wanted.isEmpty())
            if (const QScreen* output = Output(data.hWnd))
                docked.Wanted = output->name();
    }

    // A layer surface stays on the output it was made for: the bar is shown anew on another.
    static void MoveTo(QWidget* bar, QScreen* screen)
    {
        if (!bar || !screen || !bar->windowHandle())
            return;
        QWindow* window = bar->windowHandle();
        const bool shown = bar->isVisible();
        if (shown)
            bar->hide();
        window->setScreen(screen);
        if (shown)
            bar->show();
    }

    // Keys for a menu shown without a grab: the bar's window has them (where the compositor
    // hands the keyboard to it), and a click on the bar closes it.
    class KeyForwarder final : public QObject
    {
    public:
        explicit KeyForwarder(WaylandDesktopBar& owner) : FOwner(owner) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            QWidget* menu = FOwner.FKeysTo;
            if (!menu || !menu->isVisible() || watched == menu || !watched->isWidgetType())
                return false;
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
                QCoreApplication::sendEvent(menu, event);
                return true;
            case QEvent::MouseButtonPress:
                // A click on the bar closes it, as a click outside any menu does.
                if (!menu->isAncestorOf(static_cast<QWidget*>(watched))) {
                    menu->hide();
                    return true;
                }
                return false;
            default:
                return false;
            }
        }

    private:
        WaylandDesktopBar& FOwner;
    };

    // A clear surface over a whole output, under a menu that takes no grab: a click on it, that
    // is anywhere but on the menu, closes the menu.
    class ClickCatcher final : public QWidget
    {
    public:
        ClickCatcher() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
        {
            setAttribute(Qt::WA_TranslucentBackground);
            setAttribute(Qt::WA_ShowWithoutActivating);
        }
        void Cover(QScreen* screen, QWidget* menu)
        {
            FMenu = menu;
            winId();
            QWindow* window = windowHandle();
            if (!window)
                return;
            if (screen)
                window->setScreen(screen);
            using W = LayerShellQt::Window;
            W* layer = W::get(window);
            layer->setScope(QStringLiteral("klemora-menu"));
            layer->setLayer(W::LayerOverlay);
            layer->setAnchors(W::Anchors(W::AnchorTop) | W::AnchorBottom | W::AnchorLeft |
                              W::AnchorRight);
            layer->setExclusiveZone(-1);
            layer->setKeyboardInteractivity(W::KeyboardInteractivityNone);
            if (screen)
                resize(screen->size());
            show();
        }

    protected:
        void paintEvent(QPaintEvent*) override {}
        void mousePressEvent(QMouseEvent* event) override
        {
            event->accept();
            if (FMenu)
                FMenu->hide();
        }

    private:
        QPointer<QWidget> FMenu;
    };

    std::map<HWND, Docked> FBars;
    ClickCatcher FCatcher;
    QPointer<QWidget> FKeysTo;
    Qt::WindowFlags FMenuFlags;
    KeyForwarder FKeys{*this};
};

} // namespace

bool WaylandDockingBuilt()
{
    return true;
}

std::unique_ptr<DesktopBarService> CreateWaylandDesktopBar()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return std::make_unique<WaylandDesktopBar>();
}

bool PlaceOnOverlay(QWidget* window, int below)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    window->winId();
    if (!window->windowHandle())
        return false;
    using W = LayerShellQt::Window;
    W* layer = W::get(window->windowHandle());
    if (!layer)
        return false;
    layer->setScope(QStringLiteral("klemora-notice"));
    layer->setLayer(W::LayerOverlay);
    layer->setAnchors(W::Anchors(W::AnchorTop) | W::AnchorRight);
    layer->setMargins(QMargins(0, 40 + below, 12, 0));
    layer->setExclusiveZone(0);
    layer->setKeyboardInteractivity(W::KeyboardInteractivityOnDemand);
    return true;
}

QString WaylandConnectionSocket()
{
    auto* wayland =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
    wl_display* display = wayland ? wayland->display() : nullptr;
    if (!display)
        return {};
    sockaddr_un peer = {};
    socklen_t size = sizeof peer;
    if (::getpeername(wl_display_get_fd(display), reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
        peer.sun_family != AF_UNIX || size <= socklen_t(offsetof(sockaddr_un, sun_path)) ||
        peer.sun_path[0] == '\0')
        return {}; // an abstract or unnamed socket: named by the environment then
    const std::size_t length =
        strnlen(peer.sun_path, std::size_t(size) - offsetof(sockaddr_un, sun_path));
    return QFile::decodeName(QByteArray(peer.sun_path, qsizetype(length)));
}
