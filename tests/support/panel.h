// The information panel of the real program (support/game.h).
#pragma once

#include "ui/panel/info_window.h"

// Opens the object's page.
void Show(cInfo* pInfo);

// Finds the tab by its tool tip, as a player would.
void ClickTab(int nCommand);

// Where the workers' marker stands for that many, a little inside it.
POINT WorkerMarkerFor(int nCount);
// From wherever it stands to that many workers.
void DragWorkerMarker(int nWanted);

// A client point of the window.
POINT InHost(HWND hWindow, POINT pt);

// The first child of that class; null if there is none.
template <class T>
T* Control(HWND hParent = pInfoWindow->hWnd)
{
    T* pFound = nullptr;
    EnumChildWindows(
        hParent, [&](HWND hChild) { pFound = pFound ? pFound : dynamic_cast<T*>(FindWindowObject(hChild)); });
    return pFound;
}
