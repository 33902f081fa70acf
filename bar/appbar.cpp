#include "bar/appbar.h"

#include "desktop/barrect.h"

#include <map>

namespace {

// A record for each bar window (one on each screen, where there are several).
struct Records
{
    std::map<HWND, APPBARDATA> ByWindow;
    HWND Last = 0;
};

Records& All()
{
    static Records records;
    return records;
}

APPBARDATA& Record(HWND Wnd)
{
    Records& all = All();
    all.Last = Wnd;
    return all.ByWindow.try_emplace(Wnd, APPBARDATA{36, Wnd, 0, 0, {}, 0}).first->second;
}

std::uintptr_t Send(std::uint32_t message, APPBARDATA& record)
{
    return ActiveDesktopBar().SHAppBarMessage(message, record);
}

} // namespace

const APPBARDATA& AppBarRecord()
{
    Records& all = All();
    const auto found = all.ByWindow.find(all.Last);
    static const APPBARDATA none{36, 0, 0, 0, {}, 0};
    return found != all.ByWindow.end() ? found->second : none;
}

void AppBarInitialize()
{
    All() = Records{};
}

std::uintptr_t AppBarNew(HWND Wnd, std::uint32_t CallbackMessage)
{
    APPBARDATA& r = Record(Wnd);
    r.hWnd = Wnd;
    r.uCallbackMessage = CallbackMessage;
    return Send(ABM_NEW, r);
}

void AppBarSetPos(HWND Wnd, std::uint32_t Edge, std::int32_t Thickness, TRect& Rect)
{
    APPBARDATA& r = Record(Wnd);
    r.uEdge = Edge;
    r.hWnd = Wnd;
    std::int32_t W = 0, H = 0;
    ActiveDesktopBar().ScreenSize(Wnd, W, H);
    // An edge other than the four keeps the rectangle as it was.
    if (const std::optional<TRect> strip = EdgeStrip(Edge, Thickness, W, H))
        r.rc = *strip;
    Send(ABM_SETPOS, r);
    Send(ABM_ACTIVATE, r);
    Rect = r.rc;
}

std::uintptr_t AppBarRemove(HWND Wnd)
{
    APPBARDATA& r = Record(Wnd);
    r.hWnd = Wnd;
    const std::uintptr_t removed = Send(ABM_REMOVE, r);
    // The window may go, and another be made where it was: that one starts afresh.
    All().ByWindow.erase(Wnd);
    return removed;
}

void AppBarQueryPos(HWND Wnd)
{
    APPBARDATA& r = Record(Wnd);
    r.hWnd = Wnd;
    Send(ABM_QUERYPOS, r);
    AppBarMove(Wnd);
}

void AppBarMove(HWND Wnd)
{
    const TRect& rc = Record(Wnd).rc;
    ActiveDesktopBar().MoveWindow(Wnd, rc.Left, rc.Top, rc.Right - rc.Left, rc.Bottom - rc.Top);
}

void AppBarCheckPos(HWND Wnd, std::int32_t Left, std::int32_t Top)
{
    const TRect& rc = Record(Wnd).rc;
    if (Left != rc.Left || Top != rc.Top)
        AppBarMove(Wnd);
}
