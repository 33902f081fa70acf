/*
 * Turns appbar messages into X11 window properties, so that a bar gets its strip through the
 * window manager. A position message first moves the requested rectangle clear of the struts other
 * windows publish; ABM_SETPOS then also writes the bar's own strut. Registering a bar adds a
 * notifier to FNotifiers, and while that map has entries the object sits in Qt's native event
 * filter, passing changes of the work area, the client list or a foreign strut to each notifier.
 * OtherStruts both reads those struts and subscribes to their changes, which is why StartWatching
 * calls it and ignores the result.
 */
#include "desktop/x11/x11desktopbar.h"

#include "desktop/barrect.h"
#include "desktop/x11/x11connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>

namespace {

class X11DesktopBar final : public QtDesktopBarBase, public QAbstractNativeEventFilter
{
public:
    X11DesktopBar()
    {
        FConnection = X11Connection();
        // Takes the root of the first screen in the setup data. The connection is used unchecked
        // here, so CreateX11DesktopBar tests it before constructing.
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
    }

    std::uintptr_t SHAppBarMessage(std::uint32_t message, APPBARDATA& data) override
    {
        switch (message) {
        case ABM_NEW:
            StartWatching(data.hWnd, data.uCallbackMessage);
            return 1;
        case ABM_REMOVE:
            // The strut goes first, while the bar is still registered; StopWatching then drops its
            // notifier and its FUnreserved entry.
            ClearStrut(data.hWnd);
            StopWatching(data.hWnd);
            return 1;
        case ABM_QUERYPOS:
            // Only computes a position and publishes nothing, so a caller may ask repeatedly
            // before settling on one.
            data.rc = Adjusted(data);
            return 1;
        case ABM_SETPOS:
            // Adjusts again rather than relying on an earlier query, since other struts may have
            // changed in between. The caller reads the final rectangle back from data.rc.
            data.rc = Adjusted(data);
            Reserve(data);
            return 1;
        case ABM_ACTIVATE:
            return 1;
        default:
            return 0;
        }
    }

    // True only after a Reserve that found no strut possible at that edge; a bar that was never
    // positioned gives false.
    bool ReservesNothing(HWND bar) override { return FUnreserved.contains(bar); }

    void KeepOffTaskbars(QWindow* window) override
    {
        if (window)
            SetNetWmState(static_cast<xcb_window_t>(window->winId()),
                          {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks events sent by another client with SendEvent; masking
        // it off lets those match as well.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const bool rootChange =
            change->window == FRoot &&
            (change->atom == Atom("_NET_WORKAREA") || change->atom == Atom("_NET_CLIENT_LIST"));
        // The program's own windows are excluded because Reserve writes these very properties:
        // reacting to them would notify the bars about their own docking.
        const bool strutChange = (change->atom == Atom("_NET_WM_STRUT") ||
                                  change->atom == Atom("_NET_WM_STRUT_PARTIAL")) &&
                                 !OwnWindows().contains(change->window);
        if (rootChange || strutChange)
            for (const auto& [bar, notifier] : FNotifiers)
                notifier->Changed();
        // The event is only observed; returning true would keep it from Qt.
        return false;
    }

private:
    static xcb_atom_t Atom(const char* name) { return X11Atom(name); }

    std::vector<std::uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
    {
        // The length is counted in 32-bit units, so at most 1024 values are read. A longer client
        // list is cut off there.
        const auto cookie = xcb_get_property(FConnection, 0, window, property, type, 0, 1024);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(FConnection, cookie, nullptr);
        std::vector<std::uint32_t> values;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            // The reply gives its length in bytes: a full partial strut of 48 bytes yields 12
            // values. A missing property or another format leaves the vector empty.
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    // The program's own windows: every bar, whichever screen it docks on.
    static QSet<std::uint32_t> OwnWindows()
    {
        QSet<std::uint32_t> own;
        // Windows without a platform handle are skipped, because winId() would create a native
        // window for them.
        for (const QWindow* window : QGuiApplication::allWindows())
            if (window->handle())
                own.insert(static_cast<std::uint32_t>(window->winId()));
        return own;
    }

    // The strips other programs' windows reserve; their strut changes are watched from now on.
    std::vector<Strut> OtherStruts()
    {
        // Our own windows are left alone: an event mask set here would replace Qt's own, and
        // the window would hear no keys.
        const QSet<std::uint32_t> own = OwnWindows();
        std::vector<Strut> struts;
        QSet<std::uint32_t> present;
        for (const std::uint32_t window :
             Cardinals(FRoot, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
            if (own.contains(window))
                continue;
            present.insert(window);
            // The event mask is set once per window and remembered, so repeated position queries
            // do not send the request again.
            if (!FWatched.contains(window)) {
                const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(FConnection, window, XCB_CW_EVENT_MASK, &mask);
                FWatched.insert(window);
            }
            Strut strut;
            const auto partial =
                Cardinals(window, Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL);
            // The 12-value form wins when both are present, as it also tells which part of the
            // edge is taken. A window with neither form is skipped but stays watched, so a strut
            // it sets later is noticed.
            if (partial.size() >= 12) {
                std::copy_n(partial.begin(), 12, strut.Values.begin());
            } else {
                const auto plain = Cardinals(window, Atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL);
                if (plain.size() < 4)
                    continue;
                // The first four values are the widths at left, right, top and bottom. The loop
                // below then sets the end values at indexes 5, 7, 9 and 11 to 0x7fffffff, beyond
                // any real screen.
                std::copy_n(plain.begin(), 4, strut.Values.begin());
                // A plain strut spans the whole edge.
                for (int i = 4; i < 12; i += 2)
                    strut.Values[i + 1] = 0xffffffffu >> 1;
            }
            struts.push_back(strut);
        }
        // The server may give a closed window's id to a new one; forgetting it here lets the
        // newcomer be subscribed in its turn.
        FWatched.intersect(present); // windows that are gone are forgotten
        xcb_flush(FConnection);
        return struts;
    }

    struct Geometry
    {
        Area Monitor, XScreen;
        double Scale = 1;
        QPoint Origin;
    };
    // Gathers what the strut arithmetic needs: the bar's monitor, the whole virtual desktop, the
    // pixel ratio and the monitor's top left corner. Without a screen the defaults stay, with a
    // scale of 1.
    static Geometry ScreenGeometry(HWND bar)
    {
        Geometry g;
        if (const QScreen* screen = BarScreen(bar)) {
            const QRect m = screen->geometry(), all = screen->virtualGeometry();
            g.Monitor = {m.x(), m.y(), m.width(), m.height()};
            g.XScreen = {all.x(), all.y(), all.width(), all.height()};
            g.Scale = screen->devicePixelRatio();
            g.Origin = m.topLeft();
        }
        return g;
    }

    static TRect Moved(const TRect& r, QPoint by)
    {
        return {r.Left + by.x(), r.Top + by.y(), r.Right + by.x(), r.Bottom + by.y()};
    }

    // APPBARDATA rectangles are relative to the bar's monitor, struts to the X screen. On a
    // monitor starting at x = 1920, a Left of 0 becomes 1920 for AvoidOtherBars, and the result is
    // moved back by the same amount.
    TRect Adjusted(const APPBARDATA& data)
    {
        const Geometry g = ScreenGeometry(data.hWnd);
        const TRect onScreen = Moved(data.rc, g.Origin);
        return Moved(
            AvoidOtherBars(data.uEdge, onScreen, g.Monitor, g.XScreen, g.Scale, OtherStruts()),
            -g.Origin);
    }

    void SetCardinals(xcb_window_t window, const char* property, xcb_atom_t type,
                      const std::vector<std::uint32_t>& values)
    {
        xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, window, Atom(property), type, 32,
                            static_cast<uint32_t>(values.size()), values.data());
    }

    // Publishes the strip for the rectangle in data.rc, which ABM_SETPOS has already adjusted. A
    // bar without a window handle is left untouched, as there is nothing to hang properties on.
    void Reserve(const APPBARDATA& data)
    {
        QWidget* bar = Window(data.hWnd);
        if (!bar || !bar->windowHandle())
            return;
        // Takes effect only once the native window exists, and is lost if it is re-created.
        bar->setAttribute(Qt::WA_X11NetWmWindowTypeDock);
        const auto window = static_cast<xcb_window_t>(bar->windowHandle()->winId());
        const Geometry g = ScreenGeometry(data.hWnd);
        // A strut is measured from the edge of the whole X screen: from the bottom of a
        // monitor that ends above it, it would reserve the strip on every monitor it spans
        // below. Such a bar docks without one.
        const bool reserves = ReservesAtAll(data.uEdge, g.Monitor, g.XScreen);
        if (reserves) {
            // Both branches update FUnreserved, so a bar moved between edges or monitors does not
            // keep a stale answer in ReservesNothing.
            FUnreserved.remove(data.hWnd);
            const Strut strut =
                StrutFor(data.uEdge, Moved(data.rc, g.Origin), g.Monitor, g.XScreen, g.Scale);
            // Some window managers honour only the 12-value form, others only the 4-value one.
            SetCardinals(window, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                         std::vector<std::uint32_t>(strut.Values.begin(), strut.Values.end()));
            SetCardinals(
                window, "_NET_WM_STRUT", XCB_ATOM_CARDINAL,
                std::vector<std::uint32_t>(strut.Values.begin(), strut.Values.begin() + 4));
        } else {
            FUnreserved.insert(data.hWnd);
            // Removes what an earlier docking may have left; otherwise the old strip would stay
            // reserved.
            xcb_delete_property(FConnection, window, Atom("_NET_WM_STRUT_PARTIAL"));
            xcb_delete_property(FConnection, window, Atom("_NET_WM_STRUT"));
        }
        // In EWMH this value means that the window appears on all desktops.
        SetCardinals(window, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0xffffffffu});
        // Once a window is mapped, the window manager owns its state list, so the property is
        // written only beforehand.
        if (!bar->isVisible())
            SetNetWmState(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                   "_NET_WM_STATE_STICKY"});
        xcb_flush(FConnection);
    }

    void ClearStrut(HWND handle)
    {
        const QWidget* bar = Window(handle);
        if (!bar || !bar->windowHandle())
            return;
        const auto window = static_cast<xcb_window_t>(bar->windowHandle()->winId());
        xcb_delete_property(FConnection, window, Atom("_NET_WM_STRUT_PARTIAL"));
        xcb_delete_property(FConnection, window, Atom("_NET_WM_STRUT"));
        xcb_flush(FConnection);
    }

    // Safe to repeat for the same bar: its notifier is reused and started again with the new
    // callback.
    void StartWatching(HWND bar, std::uint32_t callback)
    {
        // Has to be tested before the lookup below, which inserts an entry; afterwards the map is
        // never empty and the filter would not be installed.
        if (FNotifiers.empty())
            QCoreApplication::instance()->installNativeEventFilter(this);
        auto& notifier = FNotifiers[bar];
        if (!notifier)
            notifier = std::make_unique<BarNotifier>();
        notifier->Start(bar, callback);
        OtherStruts(); // starts watching the other docks
    }

    void StopWatching(HWND bar)
    {
        FNotifiers.erase(bar);
        FUnreserved.remove(bar);
        // The last bar to leave takes the filter out, the counterpart of the first one installing
        // it in StartWatching.
        if (FNotifiers.empty())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    xcb_connection_t* FConnection = nullptr;
    xcb_window_t FRoot = 0;
    std::map<HWND, std::unique_ptr<BarNotifier>> FNotifiers; // one for each bar
    QSet<HWND> FUnreserved;                                  // bars docked without a strut
    QSet<std::uint32_t> FWatched;
};

} // namespace

std::unique_ptr<DesktopBarService> CreateX11DesktopBar()
{
    if (!X11Connection())
        return nullptr;
    return std::make_unique<X11DesktopBar>();
}
