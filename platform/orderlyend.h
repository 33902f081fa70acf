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

// The display server has gone (the compositor or the X server ended: the end of the session):
// lastChance runs, errors on standard error, and the program ends with status 0 at once,
// before the display's library can end it otherwise. Called again while that runs (the shut-down
// meets the broken connection again), it ends the program there.
[[noreturn]] void EndForLostDisplay();

// Called once the orderly shut-down has run, so that lastChance is not needed any more.
void OrderlyEndDone();

// Whether a signal asked the program to end (the event loop may not have run yet).
bool EndRequested();
