// The two passes that show the world once a tick. The caller holds GameStateLock.
#pragma once

inline bool bRedrawRequest = false; // the next view rendered is drawn in full

// The bits of nDebugPlanes.
enum DebugPlane : int {
    DEBUG_PLANE_Pass = 1,
    DEBUG_PLANE_Wall = 2,
    DEBUG_PLANE_Closed = 4,
    DEBUG_PLANE_Signs = 8, // where the two passage planes differ
};

// The main view, then the others in turn until the next tick is due.
void viewRenderAll();
void viewPresentAll();
