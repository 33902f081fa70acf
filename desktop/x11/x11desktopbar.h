#pragma once

#include "desktop/desktopbar.h"
#include "desktop/displayserver.h"
#include "desktop/sessionclaim.h"

#include <QString>
#include <memory>

// The desktop on X11: nothing here needs xcb's headers.

// Reserves strips through the EWMH struts that window managers honour; null where Qt does not
// run on X11 with a live connection (under offscreen Qt still claims an X11 interface, with a
// null connection).
std::unique_ptr<DesktopBarService> CreateX11DesktopBar();

// Whether the X display named ("" for DISPLAY) answers and has the screen it names; waits at
// most waitMs.
X11Answer LookAtX11Display(const QString& display, int waitMs);

// Claims the display for the program named: an X11 manager selection; call once the
// application object exists.
DisplayClaim ClaimX11Display(const char* program);
