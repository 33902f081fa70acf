// A pointer for compositors without input devices (headless sway, labwc): one virtual pointer
// (wlr-virtual-pointer-unstable-v1) that lives as long as this program, driven by commands on
// standard input, one a line; each is answered "ok" once the compositor has taken it:
//   extent W H      the size of the output layout in logical pixels (default: the outputs'
//                   modes side by side, right at a scale of 1)
//   move X Y        to this point of the output layout (logical pixels)
//   click           the left button, pressed and let go
//   press | release the left button
//   wheel N         N notches of the wheel (positive: down, as on a real wheel)
// A pointer made anew for each command arrives too late for the client under it to have bound
// it, and its clicks are lost.
#include <wayland-client.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// The protocol's two interfaces, as its XML describes them.
extern const wl_interface VirtualPointerInterface;
const wl_interface* ManagerTypes[] = {&wl_seat_interface, &VirtualPointerInterface,
                                      &wl_seat_interface, &wl_output_interface,
                                      &VirtualPointerInterface};
const wl_message ManagerRequests[] = {
    {"create_virtual_pointer", "?on", ManagerTypes},
    {"destroy", "", nullptr},
    {"create_virtual_pointer_with_output", "2?o?on", ManagerTypes + 2},
};
const wl_interface ManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 2, 3, ManagerRequests, 0, nullptr};
const wl_interface* NoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_message PointerRequests[] = {
    {"motion", "uff", NoTypes},   {"motion_absolute", "uuuuu", NoTypes},
    {"button", "uuu", NoTypes},   {"axis", "uuf", NoTypes},
    {"frame", "", NoTypes},       {"axis_source", "u", NoTypes},
    {"axis_stop", "uu", NoTypes}, {"axis_discrete", "uufi", NoTypes},
    {"destroy", "", NoTypes},
};
const wl_interface VirtualPointerInterface = {"zwlr_virtual_pointer_v1", 2, 9,
                                              PointerRequests,           0, nullptr};

enum
{
    Motion = 0,
    MotionAbsolute = 1,
    Button = 2,
    Axis = 3,
    Frame = 4,
    AxisSource = 5,
    AxisDiscrete = 7,
};
constexpr uint32_t LeftButton = 0x110; // BTN_LEFT

wl_seat* Seat = nullptr;
wl_proxy* Manager = nullptr;
int LayoutWidth = 0, LayoutHeight = 0;

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t)
{
}
void OutputMode(void*, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        LayoutWidth += width;
        LayoutHeight = height > LayoutHeight ? height : LayoutHeight;
    }
}
void OutputDone(void*, wl_output*) {}
void OutputScale(void*, wl_output*, int32_t) {}
const wl_output_listener OutputListener = {OutputGeometry, OutputMode, OutputDone,
                                           OutputScale,    nullptr,    nullptr};

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "wl_seat") == 0 && !Seat)
        Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ManagerInterface.name) == 0)
        Manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &ManagerInterface, 1));
    else if (std::strcmp(interface, "wl_output") == 0)
        wl_output_add_listener(
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1)),
            &OutputListener, nullptr);
}
void GlobalRemoved(void*, wl_registry*, uint32_t) {}
const wl_registry_listener RegistryListener = {Global, GlobalRemoved};

uint32_t Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

void Send(wl_proxy* pointer, uint32_t opcode, auto... arguments)
{
    wl_proxy_marshal_flags(pointer, opcode, nullptr, wl_proxy_get_version(pointer), 0,
                           arguments...);
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "vpointer: no Wayland compositor\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, nullptr);
    wl_display_roundtrip(display);
    wl_display_roundtrip(display); // the outputs' modes
    if (!Manager || !Seat) {
        std::fprintf(stderr, "vpointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    auto* pointer = static_cast<wl_proxy*>(static_cast<void*>(
        wl_proxy_marshal_flags(Manager, 0, &VirtualPointerInterface, 1, 0, Seat, nullptr)));
    wl_display_roundtrip(display);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        int x = 0, y = 0, n = 0;
        if (std::sscanf(line, "extent %d %d", &x, &y) == 2) {
            LayoutWidth = x;
            LayoutHeight = y;
        } else if (std::sscanf(line, "move %d %d", &x, &y) == 2) {
            Send(pointer, MotionAbsolute, Now(), uint32_t(x), uint32_t(y), uint32_t(LayoutWidth),
                 uint32_t(LayoutHeight));
            Send(pointer, Frame);
        } else if (std::strncmp(line, "click", 5) == 0) {
            Send(pointer, Button, Now(), LeftButton, uint32_t(WL_POINTER_BUTTON_STATE_PRESSED));
            Send(pointer, Frame);
            Send(pointer, Button, Now(), LeftButton, uint32_t(WL_POINTER_BUTTON_STATE_RELEASED));
            Send(pointer, Frame);
        } else if (std::strncmp(line, "press", 5) == 0) {
            Send(pointer, Button, Now(), LeftButton, uint32_t(WL_POINTER_BUTTON_STATE_PRESSED));
            Send(pointer, Frame);
        } else if (std::strncmp(line, "release", 7) == 0) {
            Send(pointer, Button, Now(), LeftButton, uint32_t(WL_POINTER_BUTTON_STATE_RELEASED));
            Send(pointer, Frame);
        } else if (std::sscanf(line, "wheel %d", &n) == 1) {
            Send(pointer, AxisSource, uint32_t(WL_POINTER_AXIS_SOURCE_WHEEL));
            Send(pointer, AxisDiscrete, Now(), uint32_t(WL_POINTER_AXIS_VERTICAL_SCROLL),
                 wl_fixed_from_int(15 * n), n);
            Send(pointer, Frame);
        } else {
            std::fprintf(stderr, "vpointer: what is \"%s\"?\n", line);
            continue;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::printf("ok\n");
        std::fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
