#pragma once

#include <QString>

#include "desktop/displayserver.h"
#include "desktop/sessionclaim.h"

class Translations;

// The desktop session the bar lives in: which display server Qt is to use (decided before Qt
// starts: Wayland's layer shell, else XWayland, else X11), then, once it runs, the service that
// docks the bar there and the claim that keeps a second bar away.

// What the environment, Qt's own options and a look at the display servers say.
DisplayChoice ChooseDisplayServer(const QtOptions& options, const Translations& texts);

// Installs in Services() what a desktop program has once Qt runs: errors told in a message box,
// and the desktop-bar service of the display server Qt runs on.
void InstallDesktopServices();

// One bar per X11 display, or per Wayland session.
DisplayClaim ClaimSession();

// The socket of the Wayland session the bar runs in: its connection's, else the one the
// environment names.
QString WaylandSessionSocket();
