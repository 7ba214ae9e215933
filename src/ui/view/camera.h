// Camera windows: small views that keep one object in sight, docked in slots on the information panel.
#pragma once

#include "storage/map_format.h"

class cInfo;
class cViewWindow;

constexpr int CAMERA_SLOTS = 4; // a window dropped on the place after the last is closed

// In the main window's client coordinates.
RECT CameraSlotRect(int nSlot);
int CameraSlotAt(int xLeft);

// In the first free slot, or in place of the slots' windows in turn. Null without an object.
cViewWindow* OpenCameraWindow(cInfo* pObject);

// With its frame at rcWindow, and looking from the world pixel (x, y) until it finds the object.
cViewWindow* OpenCameraWindow(cInfo* pObject, int x, int y, const RECT& rcWindow);

// A saved camera window, which waits from the load until MSG_RESTORE_CAMERAS.
class cLoadWatchQueue {
public:
    static void ReadBlock(); // queues the window of the current block
    static void Clear();

    RECT rcWindow;
    S32 nCol = 0;
    S32 nRow = 0;
    U32 nFollowId = 0; // not a pointer: the object may go before the window opens

    BlockType Serialize(bool bSave);
};

void SerializeCameraWindows(); // writes one whole block for each
void RestoreCameraWindows();
