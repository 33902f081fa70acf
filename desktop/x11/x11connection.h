#pragma once

#include <initializer_list>
#include <xcb/xcb.h>

// The X11 pieces the platform layer shares; only its X11 files include this.

// The connection Qt uses, or null when Qt does not run on X11 (offscreen reports an X11
// interface with a null connection).
xcb_connection_t* X11Connection();

// An atom by name, asked of the server once per run.
xcb_atom_t X11Atom(const char* name);

// Replaces a window's _NET_WM_STATE; meant for a window not yet shown (Qt keeps these atoms
// when it maps the window).
void SetNetWmState(xcb_window_t window, std::initializer_list<const char*> states);
