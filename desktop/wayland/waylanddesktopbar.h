#pragma once

#include "desktop/desktopbar.h"
#include "desktop/displayserver.h"

#include <QString>
#include <memory>

// The desktop on Wayland: nothing here needs Wayland's or LayerShellQt's headers.

// Whether this program was built to dock on Wayland (with LayerShellQt).
bool WaylandDockingBuilt();

// Docks through the wlr layer shell: a surface on the top layer, anchored to the top edge of
// its output and stretched across it, with an exclusive zone of its height, so that maximised
// windows and other bars stack below it. Null where Qt does not run on Wayland or this program
// was built without it.
std::unique_ptr<DesktopBarService> CreateWaylandDesktopBar();

// Whether the compositor at WAYLAND_DISPLAY answers, and offers the layer shell; waits at most
// waitMs.
WaylandAnswer LookAtWaylandCompositor(int waitMs);

class QWidget;
// Puts a window of its own (a notice) on the compositor's overlay layer, at the top right of
// the screen (lower by below pixels), above full-screen windows; false where Qt does not run on
// Wayland with the layer shell, and the window is then an ordinary one.
bool PlaceOnOverlay(QWidget* window, int below = 0);

// The path of the socket the program's Wayland connection really uses (its peer, however
// WAYLAND_DISPLAY or WAYLAND_SOCKET named it); empty where Qt does not run on Wayland.
QString WaylandConnectionSocket();
