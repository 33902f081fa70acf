/*
 * Lets one copy of the program hold a display by owning a named X11 selection. A small unmapped
 * window serves as owner; the selection is looked up and taken under a server grab, then read
 * again to confirm it. The window must live as long as the claim, since destroying it frees the
 * selection.
 */
#include "desktop/x11/x11connection.h"
#include "desktop/x11/x11desktopbar.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>

DisplayClaim ClaimX11Display(const char* program)
{
    xcb_connection_t* c = X11Connection();
    if (!c)
        return DisplayClaim::NotClaimable;
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    char* host = nullptr;
    int number = 0;
    // If the name cannot be parsed, screen stays 0. The host string is allocated by xcb and freed
    // here.
    if (xcb_parse_display(display.isEmpty() ? nullptr : display.constData(), &host, &number,
                          &screen))
        std::free(host);
    // Program "abc" on screen 0 asks for "_ABC_S0", so each screen number has its own claim.
    const QByteArray name = "_" + QByteArray(program).toUpper() + "_S" + QByteArray::number(screen);
    const xcb_atom_t selection = X11Atom(name.constData());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t owner = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, owner, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Looking and taking under one grab, so that two copies started together cannot both
    // find the selection free.
    xcb_grab_server(c);
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool free = !reply || reply->owner == XCB_WINDOW_NONE; // no answer: nothing to fear
    std::free(reply);
    if (free)
        xcb_set_selection_owner(c, owner, selection, XCB_CURRENT_TIME);
    xcb_ungrab_server(c);
    if (!free) {
        xcb_destroy_window(c, owner);
        xcb_flush(c);
        return DisplayClaim::HeldByAnother;
    }
    // Asking again proves that the request took effect; a missing reply counts as held by another.
    reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool held = reply && reply->owner == owner;
    std::free(reply);
    return held ? DisplayClaim::Claimed : DisplayClaim::HeldByAnother;
}
