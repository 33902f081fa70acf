/*
 * Gives the X11 code one way to reach Qt's own connection, to turn names into atoms and to write a
 * window's state list. SetNetWmState builds on the other two functions and does nothing without a
 * connection.
 */
#include "desktop/x11/x11connection.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QWindow>

#include <cstdlib>
#include <vector>

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(const char* name)
{
    static QHash<QByteArray, xcb_atom_t> atoms;
    const QByteArray key(name);
    const auto it = atoms.constFind(key);
    if (it != atoms.cend())
        return *it;
    xcb_connection_t* c = X11Connection();
    if (!c)
        return XCB_ATOM_NONE;
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(key.size()), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    // XCB_ATOM_NONE from a failed request is remembered too, while a missing connection returns
    // earlier and leaves the name to be asked again.
    atoms.insert(key, atom);
    return atom;
}

void SetNetWmState(xcb_window_t window, std::initializer_list<const char*> states)
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return;
    std::vector<xcb_atom_t> atoms;
    for (const char* state : states)
        atoms.push_back(X11Atom(state));
    // Replace mode drops states not named in this call, so callers pass the full list.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, X11Atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(c);
}
