#pragma once

// One bar per display. The claim is an X11 manager selection named for the program and the
// screen, owned for as long as this process keeps its connection to the display, as window
// and composite managers own theirs; the X server drops it when the process ends, however
// it ends.
enum class DisplayClaim
{
    Claimed,       // this process holds it now
    HeldByAnother, // another copy of the program runs on this display
    NotOnX11,      // nothing to claim (no X11 display)
};

// Claims the display for the program named; call once the application object exists.
DisplayClaim ClaimDisplay(const char* program);
