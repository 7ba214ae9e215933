// The one window on the host's desktop. Only the process's main thread touches it. Places are in the
// program's pixels, each of which may be several of the host's.
#pragma once

#include "platform/host/endless_pointer.h"
#include "platform/resource_format.h"
#include "platform/windows/screen.h"

struct SDL_Cursor;
struct SDL_Window;

class cHostWindow {
public:
    cHostWindow();
    ~cHostWindow();
    cHostWindow(const cHostWindow&) = delete;
    cHostWindow& operator=(const cHostWindow&) = delete;

    SIZE DesktopSize() const;
    bool IsOpen() const { return pWindow; }
    RECT Place() const;
    // Where the program's pointer is, now that the desktop reports its own at these host pixels.
    POINT FollowPointer(int x, int y, bool bButtonHeld);

    // Opens the window when it is first to be shown.
    void SetLook(const HostWindowLook& newLook);
    void SetPlace(const RECT& rc);
    void SetIcon(const Icon& icon);
    void WarpPointer(POINT pt);
    void Present(const Surface& frame, const cRegion& changed);
    // The next Present draws everything.
    void Spoil() { bSpoiled = true; }

private:
    void Open(const RECT& rc);
    RECT OnDisplay(const RECT& rc) const;
    void ShowCursor(HCURSOR hCursor);

    int nScale;
    SDL_Window* pWindow = nullptr;
    SDL_Cursor* pHelpCursor = nullptr;
    HostWindowLook look;
    POINT ptMargin; // in host pixels, where the desktop has made the window larger than it asked for
    bool bSpoiled = true;
    std::optional<cEndlessPointer> hiddenDrag;
};
