// Built where LayerShellQt is not available (Debian 12): Wayland sessions are served through
// XWayland.
#include "desktop/wayland/waylanddesktopbar.h"

bool WaylandDockingBuilt()
{
    return false;
}

std::unique_ptr<DesktopBarService> CreateWaylandDesktopBar()
{
    return nullptr;
}

WaylandAnswer LookAtWaylandCompositor(int)
{
    return WaylandAnswer::NoLayerShell; // nothing here could dock on it
}

bool PlaceOnOverlay(QWidget*, int)
{
    return false;
}

QString WaylandConnectionSocket()
{
    return {};
}
