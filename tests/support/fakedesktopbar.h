#pragma once

#include "desktop/desktopbar.h"
#include "tests/support/fakes.h"

#include <functional>
#include <vector>

// A desktop-bar service for tests: records every message and move, and lets the test play
// the shell (adjust rectangles, send notifications).
class FakeDesktopBar final : public DesktopBarService
{
public:
    struct Message
    {
        std::uint32_t Id;
        APPBARDATA Data; // as sent
    };
    std::vector<Message> Messages;
    std::vector<TRect> Moves;
    std::int32_t Width = 1024, Height = 768;
    TRect WindowAt;
    // Called on QUERYPOS and SETPOS to adjust the rectangle as a shell would.
    std::function<void(APPBARDATA&)> Adjust;

    std::uintptr_t SHAppBarMessage(std::uint32_t message, APPBARDATA& data) override
    {
        Messages.push_back({message, data});
        if ((message == ABM_QUERYPOS || message == ABM_SETPOS) && Adjust)
            Adjust(data);
        return 1;
    }
    void ScreenSize(HWND, std::int32_t& width, std::int32_t& height) override
    {
        width = Width;
        height = Height;
    }
    void MoveWindow(HWND, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) override
    {
        Moves.push_back({x, y, x + w, y + h});
        WindowAt = Moves.back();
    }
    void WindowPos(HWND, std::int32_t& left, std::int32_t& top) override
    {
        left = WindowAt.Left;
        top = WindowAt.Top;
    }
    std::vector<std::uint32_t> Ids() const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& m : Messages)
            ids.push_back(m.Id);
        return ids;
    }
};

// Every service faked, the desktop bar's too, installed for the lifetime of the object.
struct FakeDesktop : FakePlatform
{
    FakeDesktopBar Bar;
    ScopedServices BarInstalled{PlatformServices{nullptr, nullptr, nullptr, nullptr, &Bar}};
};
