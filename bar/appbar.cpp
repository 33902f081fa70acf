#include "bar/appbar.h"

#include "desktop/barrect.h"

namespace {

APPBARDATA& Record()
{
    static APPBARDATA record{36, 0, 0, 0, {}, 0};
    return record;
}

std::uintptr_t Send(std::uint32_t message)
{
    return ActiveDesktopBar().SHAppBarMessage(message, Record());
}

} // namespace

const APPBARDATA& AppBarRecord()
{
    return Record();
}

void AppBarInitialize()
{
    Record() = APPBARDATA{36, 0, 0, 0, {}, 0};
}

std::uintptr_t AppBarNew(HWND Wnd, std::uint32_t CallbackMessage)
{
    Record().hWnd = Wnd;
    Record().uCallbackMessage = CallbackMessage;
    return Send(ABM_NEW);
}

void AppBarSetPos(HWND Wnd, std::uint32_t Edge, std::int32_t Thickness, TRect& Rect)
{
    APPBARDATA& r = Record();
    r.uEdge = Edge;
    r.hWnd = Wnd;
    std::int32_t W = 0, H = 0;
    ActiveDesktopBar().ScreenSize(W, H);
    // An edge other than the four keeps the rectangle as it was.
    if (const std::optional<TRect> strip = EdgeStrip(Edge, Thickness, W, H))
        r.rc = *strip;
    Send(ABM_SETPOS);
    Send(ABM_ACTIVATE);
    Rect = r.rc;
}

std::uintptr_t AppBarRemove(HWND Wnd)
{
    Record().hWnd = Wnd;
    return Send(ABM_REMOVE);
}

void AppBarQueryPos(HWND Wnd)
{
    Record().hWnd = Wnd;
    Send(ABM_QUERYPOS);
    AppBarMove(Wnd);
}

void AppBarMove(HWND Wnd)
{
    const TRect& rc = Record().rc;
    ActiveDesktopBar().MoveWindow(Wnd, rc.Left, rc.Top, rc.Right - rc.Left, rc.Bottom - rc.Top);
}

void AppBarCheckPos(HWND Wnd, std::int32_t Left, std::int32_t Top)
{
    if (Left != Record().rc.Left || Top != Record().rc.Top)
        AppBarMove(Wnd);
}
