/*
 * Shows the program's frames in one SDL window, magnified by a whole factor chosen at
 * construction, and turns the host's pointer positions back into program pixels. Places come in as
 * program pixels, then are scaled, fitted to a display and handed to SDL. The first look that is
 * to be shown creates the window; SetPlace and Present do nothing before that, while SetIcon and
 * WarpPointer need it open. Present works out the margin around the picture, and FollowPointer and
 * WarpPointer rely on the same margin, so they agree with the last complete drawing.
 */
#include "platform/host/host_window.h"

#include "platform/latin1.h"
#include "platform/threads.h"
#include "platform/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr float USUAL_DPI = 96;
constexpr int USUAL_DISPLAY_HEIGHT = 1080;

constexpr std::string_view asHelpCursor[] = {
    "#                    ", //
    "##          #######  ", //
    "#.#        ##.....## ", //
    "#..#      ##..###..##", //
    "#...#     #..## ##..#", //
    "#....#    #..#  ##..#", //
    "#.....#   #### ##..##", //
    "#......#      ##..## ", //
    "#.......#     #..##  ", //
    "#........#    #..#   ", //
    "#.....#####   ####   ", //
    "#..#..#       #..#   ", //
    "#.# #..#      #..#   ", //
    "##  #..#      ####   ", //
    "#    #..#            ", //
    "     #..#            ", //
    "      ##             ", //
};

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL only reads the pixels, which must outlive the result.
SurfacePointer Wrap(const std::vector<U32>& aPixels, SIZE size, U32 nFormat)
{
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<U32*>(aPixels.data()), size.cx, size.cy, 32,
                                               size.cx * static_cast<int>(sizeof(U32)), nFormat),
            SDL_FreeSurface};
}

SDL_Rect ToSdl(const RECT& rc)
{
    return {rc.left, rc.top, rc.Width(), rc.Height()};
}

RECT Scaled(const RECT& rc, int nScale)
{
    return {rc.left * nScale, rc.top * nScale, rc.right * nScale, rc.bottom * nScale};
}

SIZE DisplaySize()
{
    // These bounds stand if SDL cannot report the first display, and Magnification then comes to
    // 1.
    SDL_Rect bounds = ToSdl({0, 0, SMALLEST_HOST_WINDOW.cx, SMALLEST_HOST_WINDOW.cy});
    SDL_GetDisplayBounds(0, &bounds);
    return {bounds.w, bounds.h};
}

// Many a dense display reports the usual density, so its height counts too.
int Magnification()
{
    const SIZE display = DisplaySize();
    float fDpi = USUAL_DPI;
    SDL_GetDisplayDPI(0, nullptr, nullptr, &fDpi);
    // Adding 0.25 rounds up from three quarters: 168 dpi gives 1.75 + 0.25 = 2, but 144 dpi gives
    // 1.75, which is cut to 1. A display 2160 pixels high asks for 2 whatever its density.
    const int nWanted =
        std::max(static_cast<int>(fDpi / USUAL_DPI + 0.25f), display.cy / USUAL_DISPLAY_HEIGHT);
    // The smallest window must still fit on the display at this factor. It is at least 1, because
    // places and pointer positions are divided by it.
    return std::max(
        std::min({nWanted, display.cx / SMALLEST_HOST_WINDOW.cx, display.cy / SMALLEST_HOST_WINDOW.cy}), 1);
}

SDL_Cursor* MakeHelpCursor(int nScale)
{
    const SIZE size = {static_cast<int>(asHelpCursor[0].size()) * nScale,
                       static_cast<int>(std::size(asHelpCursor)) * nScale};
    std::vector<U32> aPixels;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // Each character of the pattern becomes a square of nScale by nScale pixels: black,
            // white or, for a space, fully transparent.
            const char cDot = asHelpCursor[y / nScale][x / nScale];
            aPixels.push_back(cDot == '#' ? 0xFF000000 : cDot == '.' ? 0xFFFFFFFF : 0);
        }
    }
    return SDL_CreateColorCursor(Wrap(aPixels, size, SDL_PIXELFORMAT_ARGB8888).get(), 0, 0);
}

// Rounds down, so that a point just outside the window stays outside.
int Shrunk(int nHostPixels, int nScale)
{
    // Division alone cuts towards zero, so at a scale of 2 the host pixel -1 would land on 0,
    // inside the window. Here it gives (-1 - 2 + 1) / 2 = -1, and -3 gives -2.
    return (nHostPixels < 0 ? nHostPixels - nScale + 1 : nHostPixels) / nScale;
}

} // namespace

cHostWindow::cHostWindow() : nScale(Magnification()) {}

cHostWindow::~cHostWindow()
{
    if (pHelpCursor)
        SDL_FreeCursor(pHelpCursor);
    if (pWindow)
        SDL_DestroyWindow(pWindow);
}

SIZE cHostWindow::DesktopSize() const
{
    return {DisplaySize().cx / nScale, DisplaySize().cy / nScale};
}

RECT cHostWindow::Place() const
{
    // SDL is asked each time, so moves and resizes made by the user are seen. The divisions drop
    // what is less than one program pixel.
    SDL_Rect place = {};
    SDL_GetWindowPosition(pWindow, &place.x, &place.y);
    SDL_GetWindowSize(pWindow, &place.w, &place.h);
    return RectAt(place.x / nScale, place.y / nScale, place.w / nScale, place.h / nScale);
}

POINT cHostWindow::FollowPointer(int x, int y, bool bButtonHeld)
{
    const POINT pt = {Shrunk(x - ptMargin.x, nScale), Shrunk(y - ptMargin.y, nScale)};
    // Only a drag with the cursor hidden is followed beyond the window's edges. Releasing the
    // button or showing a cursor forgets the drag, and the next one starts afresh from its own
    // first point.
    if (!bButtonHeld || look.hCursor) {
        hiddenDrag.reset();
        return pt;
    }
    if (!hiddenDrag)
        hiddenDrag.emplace(pt);
    const POINT ptEndless = hiddenDrag->MoveTo(pt);
    // A warp moves only the host's pointer; the caller still gets the point that MoveTo worked
    // out.
    if (const std::optional<POINT> ptWarp = hiddenDrag->TakeWarp({look.rc.Width(), look.rc.Height()}))
        WarpPointer(*ptWarp);
    return ptEndless;
}

// In host pixels, and wholly on the display that it touches, or else on the first.
RECT cHostWindow::OnDisplay(const RECT& rc) const
{
    const SDL_Rect wanted = ToSdl(Scaled(rc, nScale));
    SDL_Rect area = wanted;
    // Counting down means that the first display's area is left over when none touches the wanted
    // place. If no display answers at all, area is still the wanted place itself.
    for (int nDisplay = SDL_GetNumVideoDisplays() - 1; nDisplay >= 0; --nDisplay) {
        if (SDL_GetDisplayUsableBounds(nDisplay, &area) == 0 && SDL_HasIntersection(&area, &wanted))
            break;
    }
    // The smallest size takes precedence over the display's. For the position, min pulls the far
    // edge in and max then holds the near edge: on an area from 0 to 1920, a window 640 wide that
    // is wanted at 1800 goes to 1280.
    const int nWidth = std::max(std::min(wanted.w, area.w), SMALLEST_HOST_WINDOW.cx * nScale);
    const int nHeight = std::max(std::min(wanted.h, area.h), SMALLEST_HOST_WINDOW.cy * nScale);
    return RectAt(std::max(std::min(wanted.x, area.x + area.w - nWidth), area.x),
                  std::max(std::min(wanted.y, area.y + area.h - nHeight), area.y), nWidth, nHeight);
}

void cHostWindow::Open(const RECT& rc)
{
    const SDL_Rect place = ToSdl(OnDisplay(rc));
    // Hidden at first, so that SetLook can apply the title, the resizing and the cursor before
    // anything is seen.
    pWindow = SDL_CreateWindow("", place.x, place.y, place.w, place.h, SDL_WINDOW_HIDDEN);
    if (!pWindow) {
        std::fprintf(stderr, "Cannot open a window: %s\n", SDL_GetError());
        ExitProcess(EXIT_FAILURE);
    }
    SDL_SetWindowMinimumSize(pWindow, SMALLEST_HOST_WINDOW.cx * nScale, SMALLEST_HOST_WINDOW.cy * nScale);
    pHelpCursor = MakeHelpCursor(nScale);
}

void cHostWindow::SetLook(const HostWindowLook& newLook)
{
    // A look that is not shown is dropped whole: it neither hides an open window nor replaces the
    // remembered look.
    if (!newLook.bShown)
        return;
    if (!pWindow)
        Open(newLook.rc);
    // The former look is kept for comparison, so that SDL is only told of what differs.
    const HostWindowLook before = std::exchange(look, newLook);
    if (look.sTitle != before.sTitle)
        SDL_SetWindowTitle(pWindow, Latin1ToUtf8(look.sTitle).c_str());
    // Present places the picture differently in a resizable window, so the margin has to be worked
    // out again by a complete drawing.
    if (look.bResizable != before.bResizable) {
        SDL_RestoreWindow(pWindow);
        SDL_SetWindowResizable(pWindow, look.bResizable ? SDL_TRUE : SDL_FALSE);
        Spoil();
    }
    if (look.hCursor != before.hCursor)
        ShowCursor(look.hCursor);
    if (!before.bShown)
        SDL_ShowWindow(pWindow);
}

void cHostWindow::ShowCursor(HCURSOR hCursor)
{
    // No cursor at all hides the host's; a handle other than the help cursor's shows the host's
    // default one.
    const bool bHelp = hCursor == LoadCursorA(IDC_HELP) && pHelpCursor;
    SDL_SetCursor(bHelp ? pHelpCursor : SDL_GetDefaultCursor());
    SDL_ShowCursor(hCursor ? SDL_ENABLE : SDL_DISABLE);
}

void cHostWindow::SetPlace(const RECT& rc)
{
    // Compared in program pixels, so a window that is off by less than one of them is left alone.
    if (!pWindow || rc == Place())
        return;
    const SDL_Rect place = ToSdl(OnDisplay(rc));
    // Brings a maximised or minimised window back to normal before its size and position are set.
    SDL_RestoreWindow(pWindow);
    SDL_SetWindowSize(pWindow, place.w, place.h);
    SDL_SetWindowPosition(pWindow, place.x, place.y);
    Spoil();
}

void cHostWindow::SetIcon(const Icon& icon)
{
    // SDL makes its own copy of the icon, so the wrapping surface may go at the end of this
    // statement.
    SDL_SetWindowIcon(pWindow,
                      Wrap(icon.aPixels, {icon.nWidth, icon.nHeight}, SDL_PIXELFORMAT_ARGB8888).get());
}

void cHostWindow::WarpPointer(POINT pt)
{
    SDL_WarpMouseInWindow(pWindow, ptMargin.x + pt.x * nScale, ptMargin.y + pt.y * nScale);
}

void cHostWindow::Present(const Surface& frame, const cRegion& changed)
{
    // The surface is fetched for each drawing, because resizing the window invalidates the earlier
    // one. Without one, bSpoiled stays set and the complete drawing is made up for later.
    SDL_Surface* pTarget =
        pWindow && (bSpoiled || !changed.IsEmpty()) ? SDL_GetWindowSurface(pWindow) : nullptr;
    if (!pTarget)
        return;
    const bool bWhole = std::exchange(bSpoiled, false) || changed.Bounds() == frame.Bounds();
    if (bWhole) {
        // A resizable window has the picture at its top left, a fixed one in the middle: a target
        // 1000 wide with a frame of 400 at a scale of 2 has 200 to spare and a margin of 100.
        // Filling the target first clears what the margins held.
        const POINT ptSpare = {pTarget->w - frame.size.cx * nScale, pTarget->h - frame.size.cy * nScale};
        ptMargin = look.bResizable ? POINT{} : POINT{std::max(ptSpare.x / 2, 0), std::max(ptSpare.y / 2, 0)};
        SDL_FillRect(pTarget, nullptr, 0);
    }

    const SurfacePointer pSource = Wrap(frame.aPixels, frame.size, SDL_PIXELFORMAT_XRGB8888);
    // Counts only the program pixels that fit whole, so a window smaller than the frame cuts it
    // off at the right and bottom.
    const RECT rcFitting = {0, 0, (pTarget->w - ptMargin.x) / nScale, (pTarget->h - ptMargin.y) / nScale};
    cRegion shown = bWhole ? cRegion(frame.Bounds()) : changed;
    shown.Intersect(IntersectRect(rcFitting, frame.Bounds()));
    std::vector<SDL_Rect> aUpdated;
    for (const RECT& rc : shown) {
        const SDL_Rect from = ToSdl(rc);
        SDL_Rect to = ToSdl(OffsetRect(Scaled(rc, nScale), ptMargin.x, ptMargin.y));
        SDL_BlitScaled(pSource.get(), &from, pTarget, &to);
        aUpdated.push_back(to);
    }

    // After a complete drawing the cleared margins must reach the screen too, and they are not
    // among the blitted rectangles.
    if (bWhole)
        SDL_UpdateWindowSurface(pWindow);
    else
        SDL_UpdateWindowSurfaceRects(pWindow, aUpdated.data(), static_cast<int>(aUpdated.size()));
}
