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

// The socket a Wayland client connects to without WAYLAND_SOCKET: WAYLAND_DISPLAY, a name in
// the runtime folder or a path of its own, "wayland-0" where it is unset; resolved as the
// kernel resolves it (links, "." and ".."), so that every spelling names one socket.
QString WaylandSocketPath(const QString& runtimeFolder, const QString& waylandDisplay);

// One name for a Wayland session, for its lock and its name on the bus: the socket's name in
// the runtime folder ("wayland-0"), or its whole path made one name ("_tmp_w_wayland-2").
QString WaylandSessionKey(const QString& runtimeFolder, const QString& socketPath);

// The lock for a Wayland session: "<runtime folder>/<program>-<session key>.lock". Empty where
// there is no runtime folder to put it in, or no socket.
QString SessionLockPath(const QString& program, const QString& runtimeFolder,
                        const QString& socketPath);

// Takes that lock for the rest of the process's life.
DisplayClaim ClaimSessionLock(const QString& path);
