/*
 * Hands LookInChild a probe that opens its own connection to the display, and maps the returned
 * code to an X11Answer. The probe gives 0 for a usable screen, 2 for a missing one and 1 for other
 * failures.
 */
#include "desktop/x11/x11desktopbar.h"
#include "platform/posix/childlook.h"

#include <xcb/xcb.h>

X11Answer LookAtX11Display(const QString& display, int waitMs)
{
    const QByteArray name = display.toLocal8Bit();
    const std::optional<int> found = LookInChild(
        [&name] {
            int screen = 0;
            xcb_connection_t* c = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screen);
            const int error = c ? xcb_connection_has_error(c) : XCB_CONN_ERROR;
            if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
                return 2;
            if (error)
                return 1;
            // Qt gives up on a screen the server does not have, with an abort.
            const int screens = xcb_setup_roots_length(xcb_get_setup(c));
            // With one screen, only number 0 passes; ":0.1" gives 2.
            return screen >= 0 && screen < screens ? 0 : 2;
        },
        waitMs);
    if (!found)
        return X11Answer::Silent;
    switch (*found) {
    case 0:
        return X11Answer::Reached;
    case 2:
        return X11Answer::NoSuchScreen;
    default:
        return X11Answer::Unreachable;
    }
}
