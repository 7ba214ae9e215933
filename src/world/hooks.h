// What this folder calls in the folders above it.
#pragma once

class cInfo;

// ui/main: tell the windows. They hear of a new object later, of a dying one at once.
void NotifyInfoCreated(cInfo* pInfo);
void NotifyInfoDelete(cInfo* pInfo);

// colony/places: the rows of the next lift stops above and below the one on this cell; 0 for none.
struct LiftNeighbours {
    int yUp = 0;
    int yDown = 0;
};
LiftNeighbours GetLiftNeighbours(int x, int y);
