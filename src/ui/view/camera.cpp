/*
 * Opens, docks, saves and restores camera windows. A new camera takes a free slot, and when all
 * are full the slots' windows are given the new object in turn. Loading takes two steps: ReadBlock
 * checks and queues each saved window, and RestoreCameraWindows opens them later, looking up their
 * objects by id.
 */
#include "ui/view/camera.h"

#include "core/application.h"
#include "storage/blocks.h"
#include "ui/commands.h"
#include "ui/framework/frame_window.h"
#include "ui/panel/info_window.h"
#include "ui/view/view_window.h"
#include "world/info.h"

namespace {

constexpr RECT SLOT_First = RectAt(66, 386, 82, 66);
// Slots are 82 wide and 90 apart, so their left edges lie at 66, 156, 246 and 336.
constexpr int SLOT_Pitch = 90;

// What a saved frame may measure.
constexpr SIZE CAMERA_Smallest = {48, 48};
constexpr SIZE CAMERA_Largest = {640, 480};

constexpr U32 TAG_Follow = 38;

int nCameraSlot = 0; // the one used last
std::vector<cLoadWatchQueue> aWaitingCameras;

cViewWindow* WindowInSlot(int nSlot)
{
    for (cViewWindow* pWindow : cViewWindow::All())
        if (pWindow->nKind == VIEW_Camera && RectContains(CameraSlotRect(nSlot), pWindow->RectInMainWindow()))
            return pWindow;
    return nullptr;
}

cViewWindow* DockCamera(cInfo* pObject)
{
    for (int nSlot = 0; nSlot < CAMERA_SLOTS; ++nSlot) {
        if (!WindowInSlot(nSlot)) {
            nCameraSlot = nSlot;
            const POINT pt = pObject->GetPos();
            return OpenCameraWindow(pObject, pt.x, pt.y, CameraSlotRect(nSlot));
        }
    }
    // nCameraSlot was left at the slot filled or reused last, so after slot 3 this goes back to 0.
    // The window there stays open and only changes its object.
    nCameraSlot = (nCameraSlot + 1) % CAMERA_SLOTS;
    cViewWindow* pWindow = WindowInSlot(nCameraSlot);
    if (pWindow)
        pWindow->Follow(pObject);
    return pWindow;
}

void ShowCameras()
{
    if (pInfoWindow)
        pInfoWindow->SelectTabByCommand(CMD_TAB_CAMERAS);
    AllShowViews(true);
}

} // namespace

RECT CameraSlotRect(int nSlot)
{
    return OffsetRect(SLOT_First, nSlot * SLOT_Pitch, 0);
}

int CameraSlotAt(int xLeft)
{
    // Rounds to the nearest slot: a left edge of 110 gives (110 - 66 + 45) / 90 = 0, and 111 gives
    // 1. The result is not limited to the slots that exist.
    return (xLeft - SLOT_First.left + SLOT_Pitch / 2) / SLOT_Pitch;
}

cViewWindow* OpenCameraWindow(cInfo* pObject)
{
    if (!pObject)
        return nullptr;
    cViewWindow* pWindow = DockCamera(pObject);
    ShowCameras();
    return pWindow;
}

cViewWindow* OpenCameraWindow(cInfo* pObject, int x, int y, const RECT& rcWindow)
{
    if (!pObject)
        return nullptr;
    auto* pWindow =
        new cViewWindow(hMainWnd, rcWindow, VIEW_DockingCamera, x / TILE_SIZE, y / TILE_SIZE, pObject);
    pWindow->bCameraWindow = true;
    return pWindow;
}

BlockType cLoadWatchQueue::Serialize(bool bSave)
{
    ioField(bSave, 32, rcWindow);
    ioField(bSave, 33, nCol);
    ioField(bSave, 34, nRow);
    if (!bSave)
        nFollowId = ioReadId(TAG_Follow);
    else if (nFollowId)
        ioWriteId(TAG_Follow, nFollowId);
    return BLOCK_CameraWindow;
}

void cLoadWatchQueue::ReadBlock()
{
    cLoadWatchQueue camera;
    camera.Serialize(false);
    // A cell off the map is pulled back to its edge, whereas an unfit rectangle discards the
    // camera.
    camera.nCol = std::clamp(camera.nCol, 0, MAP_MAX_WIDTH);
    camera.nRow = std::clamp(camera.nRow, 0, MAP_HEIGHT);
    if (ioExpect(IsWindowPlace(camera.rcWindow, CAMERA_Smallest, CAMERA_Largest)) && pViewWindow)
        aWaitingCameras.push_back(camera);
}

void cLoadWatchQueue::Clear()
{
    aWaitingCameras.clear();
}

void SerializeCameraWindows()
{
    for (const cViewWindow* pWindow : cViewWindow::All()) {
        const cView* pView = pWindow->pView.get();
        if (!pWindow->bCameraWindow || !pView)
            continue;
        cLoadWatchQueue camera{pWindow->pFrame->RectInMainWindow(), pView->nFirstCol, pView->nFirstRow,
                               pView->pFollow ? pView->pFollow->nId : 0};
        ioBeginBlock();
        ioWriteBlock(camera.Serialize(true));
    }
}

void RestoreCameraWindows()
{
    // Otherwise ShowCameras would switch the panel's tab even with no cameras to restore.
    if (aWaitingCameras.empty())
        return;
    // The queue is emptied first, so that no camera opens twice. One whose object is not found
    // opens no window.
    for (const cLoadWatchQueue& camera : std::exchange(aWaitingCameras, {}))
        OpenCameraWindow(FindInfoById(camera.nFollowId), camera.nCol * TILE_SIZE, camera.nRow * TILE_SIZE,
                         camera.rcWindow);
    ShowCameras();
}
