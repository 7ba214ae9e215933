/*
 * Puts the program's top-levels together into the picture of the host's one window. ArrangeScreen
 * lists the visible ones as sheets from back to front, in the host window's coordinates, and marks
 * where the list differs from the last. MarkScreenDirty adds what is drawn on a surface in
 * between. The host asks HasScreenChanged, then fetches the look and has its copy refreshed, which
 * composes only the dirty parts. In the other direction, moves, activation and closing by the
 * player are passed to the program's windows.
 */
#include "platform/windows/screen.h"

#include "platform/system/lasting.h"
#include "platform/system/paths.h"
#include "platform/test_control.h"
#include "platform/threads.h"
#include "platform/windows/desktop.h"

#include <cstdlib>
#include <ranges>
#include <utility>

namespace {

constexpr Pixel BACKDROP = 0x1B1815;

// A top-level as it appears in the host's window.
struct Sheet {
    HWND hWnd;
    RECT rc;

    bool operator==(const Sheet&) const = default;
};

struct Screen {
    // Empty until a window has first been hosted; afterwards it keeps the last one's place.
    std::optional<RECT> rcHost;
    std::vector<Sheet> aSheets; // from the back
    cRegion dirty;
    bool bHostChanged = false;
    HostWindowLook look;
};

Window* ForemostOf(WindowLevel nLevel)
{
    // The children are ordered from the front, so the first match is the foremost.
    for (Window* pWindow : Desktop().aChildren) {
        if (pWindow->nLevel == nLevel && pWindow->IsVisible())
            return pWindow;
    }
    return nullptr;
}

RECT CentredIn(const RECT& rcOuter, SIZE size)
{
    return RectAt(rcOuter.left + (rcOuter.Width() - size.cx) / 2,
                  rcOuter.top + (rcOuter.Height() - size.cy) / 2, size.cx, size.cy);
}

// The host's window with its corner at zero, as sheets and the dirty region are measured.
RECT HostBounds()
{
    return {0, 0, HostRect().Width(), HostRect().Height()};
}

// A tip that would hang out of the host's window is pushed inside.
Sheet SheetOf(const Window& window)
{
    const RECT rcHost = HostRect();
    // The left edge is applied last and wins if the window is too wide. In a host from 0 to 640, a
    // window 100 wide at 600 moves to 540.
    const int x = std::max(std::min(window.rc.left, rcHost.right - window.rc.Width()), rcHost.left);
    const int y = std::max(std::min(window.rc.top, rcHost.bottom - window.rc.Height()), rcHost.top);
    return {window.hWnd,
            RectAt(x - rcHost.left, y - rcHost.top, window.surface.size.cx, window.surface.size.cy)};
}

// Marks the sheets of one list that the other lacks. Called both ways round, it covers the old and
// the new place of a sheet that moved. Owned and modeless windows alter only their own place; for
// the others, and for a window already gone, whose level can't be asked, everything is marked.
void MarkMissingSheets(const std::vector<Sheet>& aSheets, const std::vector<Sheet>& aOthers)
{
    for (const Sheet& sheet : aSheets) {
        const Window* pWindow = FindWindow(sheet.hWnd);
        const bool bOnlyItsPlace =
            pWindow && (pWindow->nLevel == LEVEL_Owned || pWindow->nLevel == LEVEL_Modeless);
        if (std::ranges::find(aOthers, sheet) == aOthers.end())
            Lasting<Screen>().dirty.AddRoughly(bOnlyItsPlace ? sheet.rc : HostBounds());
    }
}

// What lies behind a box or file dialog takes no input, and looks it.
void Dim(Surface& target, const RECT& rc)
{
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (Pixel& nPixel : std::span(&target.aPixels[target.OffsetOf(rc.left, y)], rc.Width()))
            nPixel = (nPixel >> 1 & 0x7F7F7F) + (nPixel >> 3 & 0x1F1F1F);
    }
}

void Compose(Surface& target, const RECT& rc)
{
    target.Fill(rc, BACKDROP);
    for (const Sheet& sheet : Lasting<Screen>().aSheets) {
        // Each sheet must have a living window, so ArrangeScreen has to run between a top-level's
        // end and the next composing.
        const Window& window = *FindWindow(sheet.hWnd);
        // Dims all that is drawn so far, even where the dialog itself doesn't reach, so the dialog
        // stays bright. A second dialog above dims the first.
        if (window.nLevel == LEVEL_Modal)
            Dim(target, rc);
        if (const RECT rcPart = IntersectRect(sheet.rc, rc); !IsRectEmpty(rcPart))
            CopyPixels(target, rcPart, window.surface, TopLeft(rcPart) - TopLeft(sheet.rc));
    }
}

} // namespace

RECT HostRect()
{
    // Before any window was hosted, the smallest size in the middle of the desktop: on 1920x1080,
    // 640x480 at (640, 300).
    return Lasting<Screen>().rcHost.value_or(CentredIn(Desktop().rc, SMALLEST_HOST_WINDOW));
}

Window* InputWindow()
{
    Window* pDialog = ForemostOf(LEVEL_Modal);
    return pDialog ? pDialog : ForemostOf(LEVEL_Hosted);
}

// Only windows with WS_MAXIMIZEBOX are limited. On a desktop 1920 wide the width may be 640 to
// 3840; the lower limit is applied last and wins.
RECT LimitedToHost(const Window& topLevel)
{
    const RECT& rc = topLevel.rc;
    if (!(topLevel.nStyle & WS_MAXIMIZEBOX))
        return rc;
    // Its size may come from another machine's saved game. The player may stretch it over two displays.
    return RectAt(rc.left, rc.top,
                  std::max(std::min(rc.Width(), 2 * Desktop().rc.right), SMALLEST_HOST_WINDOW.cx),
                  std::max(std::min(rc.Height(), 2 * Desktop().rc.bottom), SMALLEST_HOST_WINDOW.cy));
}

void ArrangeScreen()
{
    Screen& screen = Lasting<Screen>();
    const Window* pHosted = ForemostOf(LEVEL_Hosted);
    // Comes first, because centring and the sheets' places below are worked out from HostRect.
    if (pHosted)
        screen.rcHost = pHosted->rc;

    std::vector<Sheet> aSheets;
    for (Window* pWindow : Desktop().aChildren | std::views::reverse) {
        // Follows the host's window at each arrangement. The surface doesn't change, so no
        // repainting by the window is needed.
        if (pWindow->nLevel >= LEVEL_Modeless)
            pWindow->rc = CentredIn(HostRect(), pWindow->surface.size);
        // Of several hosted windows only the foremost is shown.
        if (pWindow->IsVisible() && (pWindow->nLevel != LEVEL_Hosted || pWindow == pHosted))
            aSheets.push_back(SheetOf(*pWindow));
    }
    MarkMissingSheets(screen.aSheets, aSheets);
    MarkMissingSheets(aSheets, screen.aSheets);
    screen.aSheets = std::move(aSheets);
    NoteHostChange();
}

void MarkScreenDirty(const Window& topLevel, const RECT& rcOnSurface)
{
    Screen& screen = Lasting<Screen>();
    const auto sheet = std::ranges::find(screen.aSheets, topLevel.hWnd, &Sheet::hWnd);
    // Uses the sheet's place, not the window's, as the sheet may have been pushed inside. A
    // surface that isn't on the screen is ignored.
    if (sheet != screen.aSheets.end())
        screen.dirty.AddRoughly(OffsetRect(rcOnSurface, sheet->rc.left, sheet->rc.top));
}

void NoteHostChange()
{
    Lasting<Screen>().bHostChanged = true;
}

bool HasScreenChanged()
{
    return Lasting<Screen>().bHostChanged || !Lasting<Screen>().dirty.IsEmpty();
}

// Between two windows of the program, the host's keeps the look of the last.
HostWindowLook DescribeHostWindow()
{
    Screen& screen = Lasting<Screen>();
    HostWindowLook& look = screen.look;
    look.rc = HostRect();
    look.hCursor = GetCursor();
    if (const Window* pHosted = ForemostOf(LEVEL_Hosted)) {
        look.bResizable = pHosted->nStyle & WS_MAXIMIZEBOX;
        look.sTitle = DisplayName(pHosted->sText); // it may hold a file's name
        look.hIcon = pHosted->windowClass.hIcon;
    } else if (!look.bShown && !screen.aSheets.empty()) {
        look.sTitle = GetWindowTextA(screen.aSheets.back().hWnd);
    }
    look.bShown |= !screen.aSheets.empty();
    return look;
}

cRegion RefreshScreenCopy(Surface& copy)
{
    Screen& screen = Lasting<Screen>();
    screen.bHostChanged = false;
    // Takes the dirty region away, so it serves one copy only; a second would miss these changes.
    cRegion changed = std::exchange(screen.dirty, {});
    // After a change of size the old pixels don't fit, and the whole copy is made anew.
    if (copy.Bounds() != HostBounds()) {
        copy = ComposeScreen();
        return cRegion(copy.Bounds());
    }
    // A marked sheet may reach beyond the host's window, where the copy has no pixels.
    changed.Intersect(copy.Bounds());
    for (const RECT& rc : changed)
        Compose(copy, rc);
    return changed;
}

Surface ComposeScreen()
{
    Surface screen({HostRect().Width(), HostRect().Height()});
    Compose(screen, screen.Bounds());
    return screen;
}

// The order stays as it is, and a window without WS_MAXIMIZEBOX also keeps its size whatever the
// host asks.
void PlaceHostedWindow(const RECT& rc)
{
    if (const Window* pHosted = ForemostOf(LEVEL_Hosted))
        SetWindowPos(pHosted->hWnd, rc,
                     pHosted->nStyle & WS_MAXIMIZEBOX ? SWP_NOZORDER : SWP_NOZORDER | SWP_NOSIZE);
}

void ActivateHostedWindow(bool bActive, bool bMinimised)
{
    PostMessageA(HostedWindow(), WM_ACTIVATE, MAKELONG(bActive ? WA_ACTIVE : WA_INACTIVE, bMinimised));
}

void AskToCloseHostedWindow()
{
    // An open dialog is asked before the window behind it. Without any window nothing happens.
    const Window* pWindow = InputWindow();
    // A window whose thread has ended in a fatal error would stay for ever.
    if (pWindow && !PostMessageA(pWindow->hWnd, WM_SYSCOMMAND, SC_CLOSE))
        ExitProcess(EXIT_FAILURE);
}

HWND HostedWindow()
{
    const Window* pHosted = ForemostOf(LEVEL_Hosted);
    return pHosted ? pHosted->hWnd : nullptr;
}

HWND OpenDialog()
{
    const Window* pDialog = ForemostOf(LEVEL_Modal);
    return pDialog ? pDialog->hWnd : nullptr;
}

void SetDesktopSize(SIZE size)
{
    // The corner stays at zero, so that right and bottom can be read as width and height.
    Desktop().rc = {0, 0, size.cx, size.cy};
}
