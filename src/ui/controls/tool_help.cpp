/*
 * Runs the tool tip from the stream of input messages. ToolHelpFilter sends mouse moves to Follow
 * and hides the tip on other mouse and key input. Follow changes target when the pointer enters
 * another window, asks that window for a text number and an area, and calls Show when the number
 * differs from the last. The constructor publishes the object in pToolHelp once its window exists,
 * and WM_DESTROY withdraws it.
 */
#include "ui/controls/tool_help.h"

#include "core/settings.h"
#include "core/text.h"
#include "gfx/fonts.h"
#include "gfx/screen.h"
#include "platform/gdi.h"

#include <utility>

namespace {

constexpr char SETTING_ToolHelp[] = "ToolHelp";

constexpr int TIMER_Expiry = 243;
constexpr int TIP_LIFETIME = 5000; // ms

constexpr int TIP_DROP = 22; // below the pointer
constexpr SIZE TIP_PADDING = {7, 4};

SIZE MeasureTip(HWND hTip, const std::string& sText)
{
    const cWindowDC dc(hTip);
    // Must be the font that OnPaint uses, or the paper would not fit the text.
    const cSelection font(dc, hFontLarge);
    return GetTextExtentPoint32A(dc, sText);
}

} // namespace

bool cToolHelp::LoadShared()
{
    // Tips are on if nothing has been stored yet.
    bToolHelp = ReadNumberSetting(SETTING_ToolHelp).value_or(1) != 0;
    hYellowBrush = CreateSolidBrush(RGB(255, 255, 0));
    return true;
}

void cToolHelp::FreeShared()
{
    DeleteObject(std::exchange(hYellowBrush, nullptr));
}

cToolHelp::cToolHelp(HWND hOwner)
{
    // The size is provisional, since Show sets the real one before the tip appears.
    if (Create(WS_POPUP, RectAt(0, 0, 100, 10), hOwner))
        pToolHelp = this;
}

void cToolHelp::Follow(HWND hWindow, POINT ptMouse)
{
    // Moves over the tip itself do not count as a new window. Otherwise the tip would hide as soon
    // as the pointer touched it.
    if (hWindow != hTipTarget && hWindow != hWnd)
        Retarget(hWindow);
    cWindow* pTipTarget = bAsking ? FindWindowObject(hTipTarget) : nullptr;
    if (!pTipTarget)
        return;

    // A window that holds the capture also gets the moves outside it.
    const POINT ptScreen = ClientToScreen(hWindow, ptMouse);
    if (!PtInRect(GetWindowRect(hTipTarget), ptScreen)) {
        Retarget(nullptr);
        return;
    }
    // The last answer still holds in this area, so the window is not asked again.
    if (PtInRect(rcTipArea, ptMouse))
        return;

    // A window may leave the area untouched, as the tool bar does. An empty rectangle contains no
    // point, so the next move asks again.
    rcTipArea = {};
    const int nId = pTipTarget->GetToolHelp(ptMouse.x, ptMouse.y, rcTipArea);
    // A tip that has expired or been hidden by a click stays away until the number changes or the
    // pointer enters another window.
    if (std::exchange(nTipId, nId) != nId)
        Show(ptScreen);
}

void cToolHelp::Retarget(HWND hWindow)
{
    Hide();
    cWindow* pWindow = FindWindowObject(hWindow);
    hTipTarget = hWindow;
    bAsking = pWindow && pWindow->HasToolHelp();
    rcTipArea = {};
    nTipId = 0;
}

void cToolHelp::Show(POINT ptScreen)
{
    // Number 0 and an empty text both mean no tip.
    const std::string sText = nTipId != 0 ? LoadText(nTipId) : "";
    if (sText.empty()) {
        Hide();
        return;
    }

    const SIZE size = MeasureTip(hWnd, sText);
    const int x = std::min(ptScreen.x, GetSystemMetrics(SM_CXSCREEN) - size.cx);
    const int y = std::min(ptScreen.y, GetSystemMetrics(SM_CYSCREEN) - size.cy);
    // Setting a timer that is already running restarts it, so each new tip gets its full time.
    SetTimer(hWnd, TIMER_Expiry, TIP_LIFETIME);
    // The window's own text holds the tip, and OnPaint reads it back from there.
    SetWindowTextA(hWnd, sText);
    // The tip must not be activated, or it would take the keyboard from the window in use.
    SetWindowPos(hWnd, RectAt(x, y + TIP_DROP, size.cx + TIP_PADDING.cx, size.cy + TIP_PADDING.cy),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
    bTipShown = true;
}

void cToolHelp::Hide()
{
    if (std::exchange(bTipShown, false))
        ShowWindow(hWnd, SW_HIDE);
}

void cToolHelp::DrawBackground(HDC hdc) const
{
    const cSelection brush(hdc, hYellowBrush);
    Rectangle(hdc, ClientRect());
}

void cToolHelp::OnPaint() const
{
    const cPaintDC paint(hWnd);
    const cPaletteSelection palette(paint, hGamePalette);
    const cSelection font(paint, hFontLarge);
    DrawBackground(paint);
    SetTextAlign(paint, TA_CENTER);
    SetBkMode(paint, TRANSPARENT);
    // With centred alignment, x is the middle of the text and not its left end.
    TextOutA(paint, (ClientRect().Width() + 1) / 2, TIP_PADDING.cy / 2, GetWindowTextA(hWnd));
}

LRESULT cToolHelp::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_DESTROY:
        // Cleared before Dispose, so that the filter no longer finds this object.
        pToolHelp = nullptr;
        Dispose();
        return 0;
    case WM_TIMER:
        // A Windows timer repeats until it is killed, and a tip needs it once.
        KillTimer(hWnd, TIMER_Expiry);
        Hide();
        return 0;
    case WM_ERASEBKGND: DrawBackground(FromParam<HDC>(wParam)); return 1;
    case WM_PAINT: OnPaint(); return 0;
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void SetToolHelp(bool bOn)
{
    bToolHelp = bOn;
    WriteNumberSetting(SETTING_ToolHelp, bOn);
}

void ToolHelpFilter(const MSG& message)
{
    const bool bMouse = message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST;
    const bool bKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (!pToolHelp || !(bMouse || bKey))
        return;
    // Hiding does not depend on bToolHelp, so a tip that is still up when the setting is turned
    // off goes at the next click or key.
    if (message.message != WM_MOUSEMOVE)
        pToolHelp->Hide();
    else if (bToolHelp)
        pToolHelp->Follow(message.hwnd, PointFromParam(message.lParam));
}
