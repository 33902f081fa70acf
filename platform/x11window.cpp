/*
 * Asks the window manager to leave a window out of taskbars and pagers, over the X connection Qt
 * already holds; without one, nothing is done.
 */
#include "x11window.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

#include <vector>

namespace {

xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    // Waits for the server's answer, so each name costs a round trip. The reply is ours to free.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

bool HasX11Connection()
{
    return Connection() != nullptr;
}

void SetSkipTaskbarAndPager(QWindow* window)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return;
    // winId() creates the native window if there is none yet, so the property can be set before
    // the first show.
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    // Qt keeps atoms already in _NET_WM_STATE when it maps the window.
    const std::vector<xcb_atom_t> states{Atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         Atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, Atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    // xcb only queues requests; this sends them.
    xcb_flush(c);
}
