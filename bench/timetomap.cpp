// Starts a program and prints the milliseconds until a window with the given title is managed
// and viewable; then ends the program. Usage: timetomap TITLE PROGRAM [ARGS...]
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The intern call passes 0 for "only if it exists", so a name the server does not know yet is
// created. A failed reply gives 0, which is no atom.
xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : 0;
    std::free(r);
    return a;
}

// Looks for the title among the windows in the root's client list. Title bytes must match exactly,
// and a window already open under the same title would end the wait at once.
bool Shown(xcb_connection_t* c, xcb_window_t root, xcb_atom_t clients, const std::string& title)
{
    // The length counts 32-bit units, so up to 4096 windows are read.
    auto* list = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, clients, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    if (!list)
        return false;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list));
    const int n = xcb_get_property_value_length(list) / 4;
    bool found = false;
    for (int i = 0; i < n && !found; ++i) {
        // 256 units are 1024 bytes: a longer title comes back cut and does not match.
        auto* name = xcb_get_property_reply(
            c, xcb_get_property(c, 0, windows[i], XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 256), nullptr);
        if (name && std::string(static_cast<const char*>(xcb_get_property_value(name)),
                                xcb_get_property_value_length(name)) == title) {
            // A window can go away between two requests; its reply is then null and the search
            // goes on.
            auto* attributes = xcb_get_window_attributes_reply(
                c, xcb_get_window_attributes(c, windows[i]), nullptr);
            found = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
        }
        std::free(name);
    }
    std::free(list);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t clients = Atom(c, "_NET_CLIENT_LIST");
    // Taken before the fork, so that process creation and exec count in the result.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        // Ends the child without running the exit handlers or flushing the stdio buffers it copied
        // from the parent.
        _exit(127);
    }
    // Stays -1 when 20 seconds pass without the window; that is printed, and the status is 1.
    double ms = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        if (Shown(c, root, clients, argv[1])) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("%.0f\n", ms);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ms < 0 ? 1 : 0;
}
