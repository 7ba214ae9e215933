// cViewWindow shows one cView: the main view, a camera window or a small portrait. Through the main view
// the player scrolls, picks objects and places every workplace.
#pragma once

#include "gfx/view.h"
#include "platform/threads.h"
#include "ui/framework/window.h"
#include "ui/view/update_list.h"

#include <memory>
#include <optional>

class cFrameWindow;

// Also the style of the frame around the window.
enum ViewKind : U8 {
    VIEW_Plain,
    VIEW_Main,
    VIEW_Camera,
    VIEW_Small,
    VIEW_DockingCamera = 20, // a VIEW_Camera whose frame snaps into the camera slots
};

class cViewWindow : public cWindowOf<cViewWindow>, public cRingList<cViewWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::View", .bArrowCursor = false};
    static bool LoadShared();
    static void FreeShared();

    static inline cViewWindow* pCameraWindowList = nullptr; // every open view window, of any kind
    static auto All() { return cRingList<cViewWindow>::Walk(pCameraWindowList); }

    std::unique_ptr<cView> pView; // null until it has been built, which may be after the constructor
    cFrameWindow* pFrame = nullptr;
    ViewKind nKind;
    bool bCameraWindow = false; // made by OpenCameraWindow, and so saved with the game
    bool bPickObjects = true;
    bool bRightDragAllowed = true;
    RECT rcClient;
    POINT ptCursorCell; // the map's cell under the mouse

    // Where the last placement lay. A footprint has its top left cell in ptAnchorCell.
    POINT ptAnchorCell;
    POINT ptEndCell;

    // The rectangle is the frame's. A dwarf given as pObject is followed, anything else centred once.
    cViewWindow(HWND hParent, RECT rcPlace, ViewKind nViewKind, int nStartCol, int nStartRow, cInfo* pObject);

    // These two also work before the view is built.
    void JumpTo(POINT ptScroll); // to a place in a world that may be a new one
    void Follow(cInfo* pObject);

    POINT ScrollPosition() const;
    RECT RectInMainWindow() const;

    // view_mouse.cpp
    cInfo* ObjectUnderCursor() const;
    bool SetHighlight(cInfo* pObject); // true when an object got it anew
    bool IsDragScrolling() const { return bDragScrolling; }

    // view_present.cpp; for the Main thread.
    void AddUpdateRect(const RECT& rcNew);
    void FlushUpdateRects();

    // placement.cpp. False when this is not the main view or the command has no picture.
    bool BeginPlacement(int nCommand);
    bool BeginAreaPlacement(int nCommand, bool bFresh = true);
    void EndPlacement();
    bool IsPlacing() const { return bPlacing || bAreaPlacing; }

    void EnterJrMode() override { HideForJr(true); }
    void LeaveJrMode() override { HideForJr(false); }
    void Suspend(bool bSuspend) override;
    void OnInfoDelete(cInfo* pInfo) override;
    void ShowViews(bool bShow) override;
    void OnCloseGame(bool bKeep) override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    // view_window.cpp
    bool IsSecondary() const { return nKind == VIEW_Camera || nKind == VIEW_Small; }
    void OnCreate();
    void OnDestroy();
    void OnTimer();
    void BuildView();
    void DeleteView();
    void HideForJr(bool bHide);
    void UpdateVisibility() const;
    void ShowDebugTitle(bool bWithPlayTime) const;

    // view_mouse.cpp
    bool UpdateCursorCell();
    void OnMouseMove(POINT pt, bool bLeftHeld);
    void OnLButtonDown(POINT pt);
    void OnRButtonDown(POINT pt);
    void OnRButtonUp(POINT pt);
    void PickObject();
    void BeginDragScroll();
    void DragScroll();
    void EndDragScroll();
    void UpdateHover();
    LRESULT TellParent(U32 nMessage, WPARAM wParam, LPARAM lParam) const;

    // view_present.cpp
    void OnEraseBackground(HDC hdc);
    void OnPaint();
    void PresentUpdateRects(HDC hdc);
    void PresentPart(HDC hdc, const RECT& rcPart);
    void BlitBackBuffer(HDC hdc, const RECT& rcPart) const;
    void CopyToCompose(const RECT& rcPart);
    void BlitComposed(HDC hdc, const RECT& rcPart) const;
    void DrawOverlay(HDC hdcCompose) const;
    void RestoreOverlay(HDC hdcCompose) const;
    void DrawCursorPicture(HDC hdcCompose, POINT pt) const;

    // placement.cpp
    bool StartPlacement(int nCommand, bool bArea);
    bool UpdatePlacement();
    void ApplyPlacementLocks();
    RECT FootprintCells() const;
    bool CheckPlacement() const;
    void RefreshPlacement();
    void OnPlacementMove(bool bLeftHeld);
    void OnPlacementClick();
    void OnPlacementTimer();
    void EnterSecondStage();
    void SuppressOverlay();
    void RecheckOverlay();

    // Until the view is built. The building thread shares the order, and finds it empty if it comes too late.
    std::shared_ptr<cViewWindow*> pBuildOrder;
    POINT ptStartCell;
    std::optional<POINT> ptPendingScroll;
    cInfo* pStartObject;

    bool bHiddenForJr = false;
    bool bSuspended = false;

    HCURSOR hCursor;             // null until the mouse has come, and while it drags
    cInfo* pHover = nullptr;     // under the cursor at the last timer tick
    cInfo* pHighlight = nullptr; // carries MARK_Hovered
    int nHoverCountdown = 0;
    POINT ptMouse;
    POINT ptLeftDown;
    POINT ptRightAnchor;
    bool bRightDown = false;
    bool bRightArmed = false; // held, but not yet moved far enough to drag
    bool bDragScrolling = false;

    // The rest is guarded by ViewLock.
    cUpdateList UpdateRects;

    int nPlaceCommand = 0;
    bool bPlacing = false;     // with one click
    bool bAreaPlacing = false; // from a first cell to a second
    bool bSecondStage = false;
    bool bLockColumn = false;
    bool bLockRow = false;
    bool bPlacementValid = false;
    bool bCommitOnRelease = false;
    bool bOverlaySuppressed = false;
    bool bOverlayRecheck = false;
    int nRecheckCountdown = 0;
    HBITMAP hPicture; // three frames side by side: invalid, valid, mask
    int nPictureFrameWidth = 0;
    int nPictureHeight = 0;
    SIZE szFootprint;  // in cells
    RECT rcPlaceCells; // with its last column and row
    RECT rcPlacePixels;

    // While placing, hCompose holds what the window shows but for the overlay.
    HBITMAP hCompose;
    HBITMAP hSaveUnder;
    U8* pComposeBits = nullptr;
};

inline cViewWindow* pViewWindow = nullptr; // the main view; the main window sets it

inline CRITICAL_SECTION ViewLock; // taken after GameStateLock, never before it

// Developer switches.
inline bool bShowDebugTitle = false;
inline bool bDebugUpdateFill = false;
inline bool bDebugUpdateFrames = false;

// Made when the class is registered; other windows use the brushes too.
inline HBRUSH hbrRed;
inline HBRUSH hbrGreen;
inline HPEN hpenRed;
inline HPEN hpenWhite;
