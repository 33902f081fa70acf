#pragma once

#include <functional>

// Ends the program the way Exit does when the system asks it to: SIGTERM, SIGINT and SIGHUP
// call endNow on the event loop (which should close the main window). When the program is
// about to exit without having shut down in order (the X server went away and Qt exits), the
// lastChance handler runs instead, with errors reported on standard error.
void InstallOrderlyEnd(std::function<void()> endNow, std::function<void()> lastChance);

// Called once the orderly shut-down has run, so that lastChance is not needed any more.
void OrderlyEndDone();
