// The class "BUTTON": a brass push button. In a dialog, the one that Return would press is marked.

#include "platform/controls/control.h"
#include "platform/controls/look.h"

#include <utility>

namespace {

// A click runs through Press, Follow and Release. The mouse capture marks a press in progress, and
// bSunk tells whether letting go now would count as a click.
class cButton : public cControl {
public:
    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        switch (nMessage) {
        case WM_PAINT: Paint(); break;
        case WM_SETFONT: hFont = FromParam<HFONT>(wParam); break;
        case WM_SETTEXT: Repaint(); break;
        case WM_LBUTTONDOWN: Press(); break;
        case WM_MOUSEMOVE: Follow(PointFromParam(lParam)); break;
        case WM_LBUTTONUP: Release(); break;
        default: return DefWindowProcA(hWnd, nMessage, wParam, lParam);
        }
        return 0;
    }

private:
    void Press()
    {
        // With the capture, the button also hears of moves and of the release outside its own
        // area.
        SetCapture(hWnd);
        bSunk = true;
        Repaint();
    }

    void Follow(POINT pt)
    {
        // Without the capture the button stays raised, however the mouse moves over it. During a
        // press it rises when the pointer leaves and sinks again when it comes back.
        const bool bNowSunk = GetCapture() == hWnd && PtInRect(GetClientRect(hWnd), pt);
        if (std::exchange(bSunk, bNowSunk) != bNowSunk)
            Repaint();
    }

    void Release()
    {
        if (GetCapture() == hWnd)
            ReleaseCapture();
        Repaint();
        // bSunk is cleared before the parent hears of the click, and nothing is touched
        // afterwards, because the parent's handler may destroy this button. Letting go outside
        // sends nothing.
        if (std::exchange(bSunk, false))
            NotifyParent(BN_CLICKED);
    }

    void Paint() const
    {
        const cPaintDC dc(hWnd);
        const RECT rc = GetClientRect(hWnd);
        const RECT rcFace = InflateRect(rc, -1, -1);
        FillWith(dc, rc, COLOUR_Brass);
        DrawBevel(dc, rc, COLOUR_Shadow, COLOUR_Shadow);
        DrawBevel(dc, rcFace, bSunk ? COLOUR_BrassDark : COLOUR_BrassLight,
                  bSunk ? COLOUR_BrassLight : COLOUR_BrassDark);
        if (Style() & BS_DEFPUSHBUTTON)
            DrawBevel(dc, InflateRect(rcFace, -2, -2), COLOUR_BrassDark, COLOUR_BrassLight);
        SelectObject(dc, Style() & BS_DEFPUSHBUTTON ? BoldFont() : hFont);
        // bSunk counts as 0 or 1, so the caption moves one pixel right and down with the pressed
        // face.
        DrawLine(dc, OffsetRect(rcFace, bSunk, bSunk), GetWindowTextA(hWnd), COLOUR_Ink, TA_CENTER);
    }

    HFONT hFont;
    bool bSunk = false;
};

} // namespace

std::shared_ptr<cControl> MakeButton()
{
    return std::make_shared<cButton>();
}
