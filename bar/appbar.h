#pragma once

#include "desktop/desktopbar.h"

// Docking of the bar: one record for each bar window (the program has one on each screen where
// the user asks for it), kept between calls and rewritten in place by the desktop-bar service.

constexpr std::uint32_t WM_APPBARNOTIFY = 1025; // the service's call-back to the bar

std::uintptr_t AppBarNew(HWND Wnd, std::uint32_t CallbackMessage);
// Claims the strip of the edge (0 left, 1 top, 2 right, 3 bottom), Thickness pixels wide.
void AppBarSetPos(HWND Wnd, std::uint32_t Edge, std::int32_t Thickness, TRect& Rect);
std::uintptr_t AppBarRemove(HWND Wnd);
// Asks where the bar may sit now and moves it there.
void AppBarQueryPos(HWND Wnd);
void AppBarMove(HWND Wnd);
// Moves the bar back onto its rectangle when its left or top is elsewhere.
void AppBarCheckPos(HWND Wnd, std::int32_t Left, std::int32_t Top);

// The record last used (none once its bar is removed), and the state at program start (for
// tests).
const APPBARDATA& AppBarRecord();
void AppBarInitialize();
