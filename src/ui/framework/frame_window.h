// A border of library pictures around exactly one child window, whose commands and private messages it
// passes on to its own parent.
#pragma once

#include "ui/framework/window.h"

enum FrameStyle : S32 {
    FRAME_MainView = 1,
    FRAME_PopUp, // the only one that can be dragged
    FRAME_Portrait,
    FRAME_Plain,
    FRAME_Temple, // shown only in temple mode
};

// A frame outlives its child: the child may use it up to the end of its own WM_DESTROY, and no longer.
class cFrameWindow : public cWindowOf<cFrameWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Frame"};
    static bool LoadShared();

    bool bCameraFrame = false; // snaps into the camera slots
    bool bSizable = false;
    POINT ptMinTrack; // sizes of the whole frame; at first both are its own
    POINT ptMaxTrack;

    // rc is the frame's own rectangle, or with a negated style that of the child. It comes back as the
    // child's rectangle inside the frame.
    cFrameWindow(HWND hParent, RECT& rc, int nSignedStyle);

    RECT RectInMainWindow() const;

    void EnterJrMode() override;
    void LeaveJrMode() override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    RECT InnerRect() const;
    LRESULT HitTest(POINT pt) const;
    void OnPaint() const;
    void OnDrop() const;
    bool DockCamera(const RECT& rcDropped) const;

    FrameStyle nStyle;
    RECT rcMoveStart; // in the main window's client
};

// The portrait style's edges, with which the statistics draw their axes.
inline HBITMAP hbmAxisEdgeV;
inline HBITMAP hbmAxisEdgeH;

// For a rectangle from a file: it lies where a window can, and its size is between the two.
bool IsWindowPlace(const RECT& rc, SIZE smallest, SIZE largest);
