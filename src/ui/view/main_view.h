// What the loader and the game loop do with the main view. All of it is harmless when there is none.
#pragma once

#include "storage/map_format.h"

// For a world that has just become current: the view is drawn anew from there. World pixels.
void ScrollMainViewTo(POINT ptTopLeft);
void CentreMainViewOn(POINT ptCentre);

POINT MainViewScroll();

BlockType SerializeViewScroll(bool bSave);
