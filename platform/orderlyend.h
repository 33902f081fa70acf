#pragma once

#include <functional>

// Ends the program the way Exit does when the system asks it to: SIGTERM, SIGINT and SIGHUP
// call endNow from the event loop that runs at that moment (the main one, a dialog's, an error
// box's). Install it before anything can show a box.
void InstallOrderlyEnd(std::function<void()> endNow);

// When the program is about to exit without having shut down in order (the X server went away
// and Qt exits), lastChance runs instead, with errors reported on standard error. Set it once
// everything it uses exists: what is made later may be gone by the time it runs.
void SetLastChance(std::function<void()> lastChance);

// Called once the orderly shut-down has run, so that lastChance is not needed any more.
void OrderlyEndDone();

// Whether a signal asked the program to end (the event loop may not have run yet).
bool EndRequested();
