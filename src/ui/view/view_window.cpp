// A view window's life, and what it does on the broadcasts and on its timer.
#include "ui/view/view_window.h"

#include "core/application.h"
#include "core/game_threads.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/pace.h"
#include "core/text.h"
#include "core/trace.h"
#include "gfx/screen.h"
#include "gfx/tiles.h"
#include "ui/framework/bitmaps.h"
#include "ui/framework/frame_window.h"
#include "ui/main/main_window.h"
#include "ui/popups/talk_queue.h"
#include "ui/view/camera.h"
#include "ui/view/map_window.h"
#include "world/info.h"

namespace {

using ViewList = cRingList<cViewWindow>;

constexpr int CONTROL_View = 1;
constexpr int PICTURE_ViewBack = 30004;
constexpr U32 TIMER_Hover = 1;
constexpr U32 TIMER_HoverPeriod = 100; // ms

// Runs once from LoadShared, before any window paints with these handles.
void InitViewBrushes()
{
    hbrRed = CreateSolidBrush(RGB(255, 0, 0));
    hbrGreen = CreateSolidBrush(RGB(0, 255, 0));
    hpenRed = CreatePen(0, RGB(255, 0, 0));
    hpenWhite = GetStockObject(WHITE_PEN);
}

} // namespace

bool cViewWindow::LoadShared()
{
    PreloadBitmaps({PICTURE_ViewBack});
    InitializeCriticalSection(&ViewLock, "ViewLock");
    InitViewBrushes();
    return true;
}

// The white pen is a stock object, which needs no DeleteObject, so just the three created ones are
// deleted here.
void cViewWindow::FreeShared()
{
    DeleteObject(hpenRed);
    DeleteObject(hbrGreen);
    DeleteObject(hbrRed);
    DeleteCriticalSection(&ViewLock);
}

cViewWindow::cViewWindow(HWND hParent, RECT rcPlace, ViewKind nViewKind, int nStartCol, int nStartRow,
                         cInfo* pObject)
    : nKind(nViewKind == VIEW_DockingCamera ? VIEW_Camera : nViewKind), ptStartCell{nStartCol, nStartRow},
      pStartObject(pObject)
{
    ViewList::Append(pCameraWindowList, this);
    // Rounds the width up to a multiple of four: 101 becomes 104, while 104 stays as it is.
    rcPlace.right = rcPlace.left + (rcPlace.Width() + 3) / 4 * 4;
    if (nKind != VIEW_Plain) {
        pFrame = new cFrameWindow(hParent, rcPlace, nKind);
        pFrame->bCameraFrame = nViewKind == VIEW_DockingCamera;
        hParent = pFrame->hWnd;
    }
    // The frame is as thick as the library's pictures say, and may leave no room.
    rcClient = RectAt(0, 0, std::max(rcPlace.Width(), 1), std::max(rcPlace.Height(), 1));
    if (nKind == VIEW_Main) {
        U8* pSaveUnderBits = nullptr;
        hCompose = CreateWinGBitmap(rcClient.right, rcClient.bottom, &pComposeBits);
        hSaveUnder = CreateWinGBitmap(rcClient.right, rcClient.bottom, &pSaveUnderBits);
    }

    // The window joined the list before it was created, so a failure has to take it out again; for
    // a window that lives, OnDestroy does that.
    if (!Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rcPlace, hParent, CONTROL_View, "ViewWindow"))
        ViewList::Unlink(pCameraWindowList, this);
    else if (nKind == VIEW_Main)
        SetTimer(hWnd, TIMER_Hover, TIMER_HoverPeriod);
}

LRESULT cViewWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    const POINT pt = PointFromParam(lParam);
    switch (nMessage) {
    case WM_CREATE: OnCreate(); break;
    case WM_DESTROY: OnDestroy(); break;
    case WM_CLOSE: DestroyWindow(hWnd); break;
    case WM_PAINT: OnPaint(); break;
    case WM_ERASEBKGND: OnEraseBackground(FromParam<HDC>(wParam)); return 1;
    case WM_TIMER: OnTimer(); break;
    case WM_MOUSEMOVE: OnMouseMove(pt, wParam & MK_LBUTTON); break;
    case WM_LBUTTONDOWN: OnLButtonDown(pt); break;
    case WM_RBUTTONDOWN: OnRButtonDown(pt); break;
    case WM_RBUTTONUP: OnRButtonUp(pt); break;
    // While bCommitOnRelease is set, letting go of the button counts as another press at that
    // point, so one drag can stand for two clicks.
    case WM_LBUTTONUP:
        if (bCommitOnRelease)
            OnLButtonDown(pt);
        break;
    case WM_MBUTTONDOWN:
        if (!bJrMode)
            ToggleMapWindow();
        break;
    // wParam is nonzero when the window is being shown, so the view freezes on hiding and thaws on
    // showing.
    case WM_SHOWWINDOW:
        if (pView)
            pView->Freeze(!wParam);
        [[fallthrough]];
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
    return 0;
}

// A thread builds the view, so that the windows need not wait for the world. It would never get its turn
// while this one holds the world's lock, as the talk window does.
void cViewWindow::OnCreate()
{
    if (HoldsCriticalSection(&GameStateLock)) {
        BuildView();
        return;
    }

    // The lambda holds its own share of the order, so the thread can still read it when the window
    // is gone. It reads and builds under GameStateLock, which DeleteView takes as well.
    pBuildOrder = std::make_shared<cViewWindow*>(this);
    const auto CreateViewThread = [pOrder = pBuildOrder] {
        DebugTrace("CREATEVIEW THREAD: Enter CreateView Thread\r\n");
        const cLockGuard lock(GameStateLock);
        DebugTrace("CREATEVIEW THREAD: Passed Critical Section\r\n");
        if (cViewWindow* pWindow = *pOrder)
            pWindow->BuildView();
        DebugTrace("CREATEVIEW THREAD: Leave CreateView Thread\r\n");
    };
    U32 nThreadId = 0;
    const HANDLE hCreateThread = CreateGameThread(CreateViewThread, nThreadId, "CreateView thread");
    ResumeThread(hCreateThread);
    // Closing the handle does not stop the thread; nothing here waits for it.
    CloseHandle(hCreateThread);
}

// Runs with GameStateLock held, on either thread. What was asked for before there was a view is
// applied here: the hidden state, then a pending jump, then the start object, which so has the
// last word on the position.
void cViewWindow::BuildView()
{
    pView = std::make_unique<cView>(ptStartCell.x * TILE_SIZE, ptStartCell.y * TILE_SIZE, rcClient.right,
                                    rcClient.bottom);
    pView->hViewWnd = hWnd;
    pView->pWindow = this;
    pView->bPrimary = nKind == VIEW_Main;
    // UpdateVisibility cannot freeze a view that does not exist yet, so an earlier HideForJr takes
    // effect on it here.
    pView->Freeze(IsSecondary() && bHiddenForJr);
    // pView must be set by now, or JumpTo would just store the place again.
    if (ptPendingScroll)
        JumpTo(*std::exchange(ptPendingScroll, std::nullopt));

    cInfo* pObject = std::exchange(pStartObject, nullptr);
    if (pObject && pObject->nClass == INFO_Dwarf)
        pView->SetFollow(pObject);
    else if (pObject)
        pView->CenterOnObject(pObject);
}

void cViewWindow::OnDestroy()
{
    if (pViewWindow == this)
        pViewWindow = nullptr;
    DebugTrace("cViewWindow::OnDestroy %d,%d\n", rcClient.right, rcClient.bottom);
    ViewList::Unlink(pCameraWindowList, this);
    // Has to come before DeleteView. A thread that has not read the order yet then builds nothing;
    // one that is already building holds the lock, so DeleteView waits and frees the finished
    // view.
    if (pBuildOrder)
        *pBuildOrder = nullptr;
    // With pFrame cleared, UpdateVisibility and ShowViews leave the frame alone from here on; it
    // closes when the posted message reaches it.
    if (pFrame)
        PostMessageA(std::exchange(pFrame, nullptr)->hWnd, WM_CLOSE);
    if (nKind == VIEW_Main) {
        KillTimer(hWnd, TIMER_Hover);
        cLoadWatchQueue::Clear();
        if (pMapWindow)
            DestroyWindow(pMapWindow->hWnd);
    }

    DebugTrace("cViewWindow::OnDestroy Enter\n");
    DeleteView();
    DebugTrace("cViewWindow::~cViewWindow %d,%d\n", rcClient.right, rcClient.bottom);
    // No member is touched after Dispose; the last trace of rcClient comes before it.
    Dispose();
    DebugTrace("cViewWindow::OnDestroy Leave\n");
}

void cViewWindow::DeleteView()
{
    const cLockGuard lock(GameStateLock);
    DebugTrace("delete pView?\r\n");
    if (pView) {
        DebugTrace("delete pView! %08lx\r\n", ToParam(pView.get()));
        pView.reset();
        DebugTrace("deleted pView\r\n");
    }
    DeleteObject(std::exchange(hCompose, nullptr));
    DeleteObject(std::exchange(hSaveUnder, nullptr));
    pComposeBits = nullptr;
}

// Until the view exists the place is only remembered, a later call replacing an earlier one.
// Otherwise the tile cache goes before the scroll, since its tiles may come from the previous
// world.
void cViewWindow::JumpTo(POINT ptScroll)
{
    if (!pView) {
        ptPendingScroll = ptScroll;
        return;
    }
    gfxFreeTileCache(pView.get());
    pView->ForceRedraw();
    pView->ScrollTo(ptScroll.x, ptScroll.y);
}

void cViewWindow::Follow(cInfo* pObject)
{
    if (pView)
        pView->SetFollow(pObject);
    else
        pStartObject = pObject;
}

// Before the view is built this gives the pending jump, or else the start cell in pixels; a start
// object is not considered.
POINT cViewWindow::ScrollPosition() const
{
    if (pView)
        return {pView->nScrollX, pView->nScrollY};
    return ptPendingScroll.value_or(POINT{ptStartCell.x * TILE_SIZE, ptStartCell.y * TILE_SIZE});
}

RECT cViewWindow::RectInMainWindow() const
{
    return MapWindowPoints(hWnd, hMainWnd, rcClient);
}

// Placement takes the tick for itself. Hover is looked at only when nothing is being placed and a
// cursor is set.
void cViewWindow::OnTimer()
{
    UpdateTalker();
    if (bShowDebugTitle)
        ShowDebugTitle(true);
    if (IsPlacing())
        OnPlacementTimer();
    else if (hCursor)
        UpdateHover();
}

void cViewWindow::ShowDebugTitle(bool bWithPlayTime) const
{
    const std::string sTitle = Format("Delvmoor @%3d,%3d (%u %3u:%3u:%3u) %u", ptCursorCell.x, ptCursorCell.y,
                                      nTickRate, nLoadWork, nLoadPresent, nLoadWait, nNextInfoId);
    SetWindowTextA(hMainWnd, bWithPlayTime ? sTitle + Format(" %d", nPlayMinutes) : sTitle);
}

// The lock keeps a building thread from handing pStartObject to a new view between these checks.
// Forget takes each pointer by reference and clears it only if it is the dying object.
void cViewWindow::OnInfoDelete(cInfo* pInfo)
{
    const cLockGuard lock(GameStateLock);
    const auto Forget = [pInfo](cInfo*& pKept) { pKept = pKept == pInfo ? nullptr : pKept; };
    Forget(pStartObject);
    Forget(pHover);
    Forget(pHighlight);
    if (pView) {
        Forget(pView->pFollow);
        Forget(pView->pTrack);
    }
}

void cViewWindow::OnCloseGame(bool bKeep)
{
    if (!IsSecondary())
        EndPlacement();
    else if (!bKeep)
        PostMessageA(hWnd, WM_CLOSE);
}

// An empty frame would cover what lies beneath, so a small view's frame comes and goes with it.
void cViewWindow::UpdateVisibility() const
{
    if (!IsSecondary() || !pFrame || bSuspended)
        return;
    // This has to be the window's own style: a test that counts the parents, as IsWindowVisible
    // does, would stay false once the frame is hidden, and the frame would never return.
    const bool bShown = HasVisibleStyle(hWnd) && !bHiddenForJr;
    ShowWindow(pFrame->hWnd, bShown ? SW_SHOWNA : SW_HIDE);
    if (pView)
        pView->Freeze(!bShown);
}

void cViewWindow::HideForJr(bool bHide)
{
    bHiddenForJr = bHide;
    UpdateVisibility();
}

// bSuspended must be set before UpdateVisibility, which does nothing while it is true. On
// resuming, that call brings the frame back in line with whatever changed meanwhile.
void cViewWindow::Suspend(bool bSuspend)
{
    cWindow::Suspend(bSuspend);
    bSuspended = bSuspend;
    UpdateVisibility();
}

// Showing applies to every framed camera window, but hiding only to those lying in the dock. Only
// the inner window is switched here; UpdateVisibility then makes the frame follow its style.
void cViewWindow::ShowViews(bool bShow)
{
    if (nKind != VIEW_Camera || !pFrame)
        return;
    if (bShow) {
        ShowWindow(hWnd, SW_SHOW);
        BringWindowToTop(pFrame->hWnd);
    } else if (RectContains(rcCameraDock, RectInMainWindow())) {
        ShowWindow(hWnd, SW_HIDE);
    }
    UpdateVisibility();
}
