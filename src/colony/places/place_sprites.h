// The sprite sets of all workplaces, looked up by cWorkPlace::LoadGraphics when a game starts.
#pragma once

#include "storage/library.h"

#include <array>

// A set of Library2. One that the library lacks has a single transparent image.
struct PlaceSprites {
    U32 nId = 0;
    const SpriteSet* pSet = nullptr;

    int Frames() const { return pSet ? pSet->nFrames : 1; }
    int Cols() const { return pSet ? pSet->nCols : 1; }
    int Rows() const { return pSet ? pSet->nRows : 1; }
    const U8* Image(int nFrame, int nCol = 0, int nRow = 0) const; // never null
};

extern PlaceSprites WaitIconSprites;
extern PlaceSprites FrameOverlaySprites;
extern PlaceSprites DustSprites;

extern PlaceSprites ScaffoldSprites;
extern std::array<PlaceSprites, 27> HouseSprites; // by sort

extern PlaceSprites HeapSheetSprites;
extern std::array<PlaceSprites, 26> HeapPileSprites; // by material
extern std::array<PlaceSprites, 2> SiteStoreSprites;

extern PlaceSprites BuildingSprites; // a mine or lift stop being built
extern PlaceSprites FloorOpeningSprites;
extern PlaceSprites CaveBlastSprites;
extern PlaceSprites MineSprites;
extern PlaceSprites LiftSprites;
extern PlaceSprites SignSprites;
extern std::array<PlaceSprites, 5> PlantSprites;

// Ways: bamboo, wood and steel; where there are nine, three looks of each (3 * material + look).
extern std::array<PlaceSprites, 9> RungSprites;
extern std::array<PlaceSprites, 9> BridgeSegmentSprites;
extern std::array<PlaceSprites, 3> BridgeSiteSprites;

void LookUpPlaceSprites();
