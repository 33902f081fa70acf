#pragma once

#include <QString>

// One bar per desktop session: a second bar would dock beside the first and overwrite its clocks
// at the end. On X11 the claim is a manager selection named for the program and the screen (as
// window and composite managers own theirs); on Wayland, which has no such thing, a lock file in
// the runtime folder named for the compositor's socket. Either is held for as long as the
// process lives, and dropped by the system however it ends.
enum class DisplayClaim
{
    Claimed,       // this process holds it now
    HeldByAnother, // another copy of the program runs on this display
    NotClaimable,  // nothing to claim (no display of either kind)
};

// The lock for a Wayland session: "<runtime folder>/<program>-<socket>.lock", the socket's name
// made safe as a file name. Empty where there is no runtime folder to put it in.
QString SessionLockPath(const QString& program, const QString& runtimeFolder,
                        const QString& waylandDisplay);

// Takes that lock for the rest of the process's life.
DisplayClaim ClaimSessionLock(const QString& path);
