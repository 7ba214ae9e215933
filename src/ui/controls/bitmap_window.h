// The game's picture control: a picture, a button, a gauge, or an area that its parent paints. Its one
// number is its control id, its picture and its tool tip.
#pragma once

#include "ui/framework/window.h"

enum BitmapKind : U8 {
    BITMAP_Plain,
    BITMAP_Button48,
    BITMAP_Button32,
    BITMAP_Masked,
    BITMAP_Progress,
    BITMAP_Paint, // the parent gets WM_DRAWITEM
    BITMAP_Button24,
    BITMAP_Button15,
};

// A click is sent to the parent as WM_COMMAND, with the control's handle, when the button is released.
class cBitmapWindow : public cWindowOf<cBitmapWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Bitmap"};
    static bool LoadShared();

    bool bHideInJrMode = false;

    // The rectangle's size counts only for a control without a picture. One that is created hidden
    // appears in temple mode.
    cBitmapWindow(HWND hParent, const RECT& rcPlace, BitmapKind nKind, int nId, bool bHidden = false);

    bool HasToolHelp() override { return true; }
    int GetToolHelp(int /*x*/, int /*y*/, RECT& /*rcArea*/) override { return nControlId; }
    void SetValue(int nId, int nNewValue) override;
    void EnterJrMode() override { ChangeMode(!bHideInJrMode); }
    void LeaveJrMode() override { ChangeMode(!bCreatedHidden); }
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    SIZE SizeFor(const RECT& rcPlace) const;
    void ChangeMode(bool bShow);
    void SetPressed(bool bNowPressed);
    void OnMouseMove();
    void OnLButtonDown();
    void OnLButtonUp();

    void OnPaint() const;
    void Draw(HDC hdc) const;
    void LetParentDraw(HDC hdc) const;

    int nControlId;
    BitmapKind nBitmapKind;
    int nValue = 0; // a gauge's per cent
    bool bCreatedHidden;
    bool bHover = false;
    bool bPressed = false;
    HBITMAP hControlBitmap;
};
