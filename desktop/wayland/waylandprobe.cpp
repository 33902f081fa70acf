/*
 * Hands LookInChild a probe that connects to the compositor, reads its registry once and returns a
 * small code, which is then mapped to a WaylandAnswer. Global sets the probe's flag through the
 * listener's data pointer.
 */
#include "desktop/wayland/waylanddesktopbar.h"
#include "platform/posix/childlook.h"

#include <cstring>
#include <wayland-client.h>

namespace {

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool*>(data) = true;
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

const wl_registry_listener Listener = {Global, GlobalRemoved};

} // namespace

WaylandAnswer LookAtWaylandCompositor(int waitMs)
{
    const std::optional<int> found = LookInChild(
        [] {
            wl_display* display = wl_display_connect(nullptr);
            if (!display)
                return 11;
            bool layerShell = false;
            wl_registry* registry = wl_display_get_registry(display);
            wl_registry_add_listener(registry, &Listener, &layerShell);
            // The roundtrip returns once the server has handled the registry request, so the
            // globals it announced have already passed through Global. A negative result gives 11,
            // the same code as a failed connect.
            const bool answered = wl_display_roundtrip(display) >= 0;
            wl_registry_destroy(registry);
            wl_display_disconnect(display);
            return !answered ? 11 : layerShell ? 0 : 10;
        },
        waitMs);
    if (!found)
        return WaylandAnswer::Silent;
    return *found == 0    ? WaylandAnswer::LayerShell
           : *found == 10 ? WaylandAnswer::NoLayerShell
                          : WaylandAnswer::Unreachable;
}
