// The base of the controls that the panel's pages are made of. Each paints all of itself, off screen and
// over a piece of the panel's texture, and ends with its window.
#pragma once

#include "gfx/screen.h"
#include "platform/window.h"
#include "ui/framework/window.h"
#include "ui/panel/panel_art.h"

#include <utility>

template <class T>
class cPageControl : public cWindowOf<T> {
public:
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override
    {
        switch (nMessage) {
        case WM_DESTROY: this->Dispose(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: OnPaint(); return 0;
        case WM_NCHITTEST: return HTCLIENT;
        case WM_MOUSEMOVE: OnMouseMove(PointFromParam(lParam)); return 0;
        case WM_RBUTTONDOWN: OnRButtonDown(PointFromParam(lParam)); return 0;
        case WM_LBUTTONDOWN:
            SetCapture(hWindow);
            bHeld = true;
            OnLButtonDown(PointFromParam(lParam));
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hWindow)
                ReleaseCapture();
            bHeld = false;
            OnLButtonUp();
            return 0;
        default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
        }
    }

protected:
    bool bHeld = false; // the left button went down on the control, and is still down

    void CreateControl(HWND hParent, const RECT& rc, int nId)
    {
        this->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rc, hParent, nId);
    }

    // Where that piece begins. Unless a control says otherwise, it is the one that it covers.
    virtual POINT TextureOrigin() const
    {
        return MapWindowPoints(this->hWnd, GetParent(this->hWnd), POINT());
    }
    virtual void Draw(HDC hdc) = 0;
    virtual void OnLButtonDown(POINT /*pt*/) {}
    virtual void OnMouseMove(POINT /*pt*/) {}
    virtual void OnLButtonUp() {}
    virtual void OnRButtonDown(POINT /*pt*/) {}

private:
    void OnPaint()
    {
        const cPaintDC hdc(this->hWnd);
        const cPaletteSelection palette(hdc, hGamePalette);
        const RECT rcClient = this->ClientRect();
        const cScratchDC scratch(rcClient.Width(), rcClient.Height());
        DrawTexture(scratch, rcClient, TextureOrigin());
        Draw(scratch);
        scratch.CopyTo(hdc);
    }
};
