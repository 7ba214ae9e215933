/*
 * Works the information panel with real clicks and drags, after turning points of its windows into
 * points of the host.
 */
#include "support/panel.h"

#include "support/game.h"
#include "ui/controls/dwarf_count.h"

void Show(cInfo* pInfo)
{
    pInfoWindow->SelectObject(pInfo);
    PlayTicks(2);
}

// Probes the strip one pixel at a time from the left; x reaches the width if no tab answers to
// nCommand.
void ClickTab(int nCommand)
{
    constexpr int Y_Strip = 10;
    const int nWidth = pInfoWindow->ClientRect().Width();
    RECT rcArea;
    int x = 0;
    while (x < nWidth && pInfoWindow->GetToolHelp(x, Y_Strip, rcArea) != nCommand)
        ++x;
    ASSERT_LT(x, nWidth) << "no tab " << nCommand;
    Click(InHost(pInfoWindow->hWnd, {x + 2, Y_Strip}));
}

POINT WorkerMarkerFor(int nCount)
{
    const auto* pCount = Control<cDwarfCountWindow>();
    EXPECT_TRUE(pCount) << "The page counts no dwarfs";
    // EXPECT_TRUE doesn't return, so a null pCount must be handled again.
    return pCount ? InHost(pCount->hWnd, pCount->MarkerPoint(nCount) + POINT{3, 3}) : POINT();
}

void DragWorkerMarker(int nWanted)
{
    Drag(WorkerMarkerFor(Shown<cWorkPlace>()->nWorkersWanted), WorkerMarkerFor(nWanted));
}

POINT InHost(HWND hWindow, POINT pt)
{
    return TopLeft(RectInHost(hWindow)) + pt;
}
