/*
 * Moves, reports and saves the scroll position of the main view, if there is one.
 */
#include "ui/view/main_view.h"

#include "storage/blocks.h"
#include "ui/view/view_window.h"

void ScrollMainViewTo(POINT ptTopLeft)
{
    if (pViewWindow)
        pViewWindow->JumpTo(ptTopLeft);
}

void CentreMainViewOn(POINT ptCentre)
{
    // JumpTo takes the top left corner, so half the client size is subtracted.
    if (pViewWindow)
        pViewWindow->JumpTo(ptCentre -
                            POINT{pViewWindow->rcClient.right / 2, pViewWindow->rcClient.bottom / 2});
}

POINT MainViewScroll()
{
    return pViewWindow ? pViewWindow->ScrollPosition() : POINT{};
}

BlockType SerializeViewScroll(bool bSave)
{
    if (!pViewWindow)
        return BLOCK_None;
    POINT ptScroll = MainViewScroll();
    ioField(bSave, 64, ptScroll.x);
    ioField(bSave, 65, ptScroll.y);
    // A loaded position is kept within the map's greatest extent before the jump.
    if (!bSave)
        ScrollMainViewTo({std::clamp(ptScroll.x, 0, MAP_MAX_WIDTH * TILE_SIZE),
                          std::clamp(ptScroll.y, 0, MAP_HEIGHT * TILE_SIZE)});
    return BLOCK_ViewScroll;
}
