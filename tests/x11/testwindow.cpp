// A plain X11 window for the end-to-end tests: "dock H" is a foreign top panel H pixels high
// that reserves its strip; "normal" is an ordinary application window. Runs until killed.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

// Blocks until the server answers. The 0 passed to xcb_intern_atom has the server create the atom
// if it doesn't exist yet. A failed request leaves r null, and the result is then 0, which is no
// atom.
static xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "normal";
    const uint32_t height = argc > 2 ? static_cast<uint32_t>(std::atoi(argv[2])) : 200;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("testwindow: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel};
    const bool dock = mode == "dock";
    // The dock starts in the corner and is as wide as the screen, so it covers the very strip it
    // reserves below.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, dock ? 0 : 100, dock ? 0 : 100,
                      dock ? screen->width_in_pixels : 300, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                      values);
    const std::string title = dock ? "testdock" : "testwindow";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        title.size(), title.data());
    if (dock) {
        const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &type);
        // Left, right, top, bottom, then a start and an end for each side. Height 30 on a screen
        // 1920 wide reserves 30 pixels at the top, from x 0 to 1919 inclusive.
        const uint32_t partial[12] = {0, 0, height, 0, 0, 0, 0, 0, 0, screen->width_in_pixels - 1u,
                                      0, 0};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, partial);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, "_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, partial);
    }
    // Mapped last, so that a window manager reading the properties at that moment finds them set.
    xcb_map_window(c, w);
    xcb_flush(c);
    // Null comes once the connection breaks, and ends the program; each event is the caller's to
    // free.
    while (xcb_generic_event_t* e = xcb_wait_for_event(c))
        std::free(e);
    return 0;
}
