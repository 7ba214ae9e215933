/*
 * Holds the library ids of the workplace pictures and turns them into sprite set pointers. The
 * globals start with an id and no set; LookUpPlaceSprites fills in the pointers, and drawing code
 * then asks Image for a tile. Before that call, or when FindSprite yields null, Image hands out a
 * transparent tile instead.
 */
#include "colony/places/place_sprites.h"

#include <span>

namespace {

constexpr U32 SHEET = 2000041;  // gold, crystals and mystrium
constexpr U32 CRATES = 2000146; // every material without a pile of its own

// The array's length comes from the number of ids, so a list that does not match the size declared
// for its table will not compile.
template <class... Ids>
constexpr auto SetsOf(Ids... nIds)
{
    return std::array{PlaceSprites{U32(nIds)}...};
}

void LookUp(std::span<PlaceSprites> aSets)
{
    for (PlaceSprites& set : aSets)
        set.pSet = FindSprite(set.nId);
}

} // namespace

PlaceSprites WaitIconSprites{999777};
PlaceSprites FrameOverlaySprites{2000301};
PlaceSprites DustSprites{2000099};

PlaceSprites ScaffoldSprites{2000098};
std::array<PlaceSprites, 27> HouseSprites =
    SetsOf(2000118, 2000119, 2000120, 2000121, 2000122, 2000136, 2000137, 2000138, 2000128, 2000132, 2000123,
           2000124, 2000115, 2000116, 2000117, 2000134, 2000125, 2000126, 2000129, 2000131, 2000130, 2000135,
           2000133, 2000155, 2000156, 2001053, 2000152);

PlaceSprites HeapSheetSprites{SHEET};
// The order is the material number: places 1, 3 and 4 are gold, crystals and mystrium, which share
// one sheet.
std::array<PlaceSprites, 26> HeapPileSprites =
    SetsOf(2000145, SHEET, 2000139, SHEET, SHEET, 2000147, 2000144, 2000140, 2000142, 2000141, 2000143,
           CRATES, CRATES, CRATES, CRATES, CRATES, 2001050, 2001049, 2000153, 2000154, 2001052, 2001051,
           CRATES, CRATES, CRATES, CRATES);
std::array<PlaceSprites, 2> SiteStoreSprites = SetsOf(2000150, 2000151);

PlaceSprites BuildingSprites{999666};
PlaceSprites FloorOpeningSprites{2000075};
PlaceSprites CaveBlastSprites{2000085};
PlaceSprites MineSprites{1001000};
PlaceSprites LiftSprites{2001027};
PlaceSprites SignSprites{2001056};
std::array<PlaceSprites, 5> PlantSprites = SetsOf(2000149, 2000157, 2000158, 2001047, 2001048);

std::array<PlaceSprites, 9> RungSprites =
    SetsOf(2001042, 2000313, 2000314, 2001043, 2000315, 2000316, 2001044, 2000317, 2000318);
std::array<PlaceSprites, 9> BridgeSegmentSprites =
    SetsOf(2000148, 2001033, 2001034, 2001035, 2001036, 2001037, 2001038, 2001039, 2001040);
std::array<PlaceSprites, 3> BridgeSiteSprites = SetsOf(2000095, 2001032, 2001030);

const U8* PlaceSprites::Image(int nFrame, int nCol, int nRow) const
{
    // Static, because the caller goes on using the pointer after the return.
    static constexpr U8 aTransparent[TILE_BYTES] = {};
    return pSet ? pSet->Image(nFrame, nCol, nRow) : aTransparent;
}

void LookUpPlaceSprites()
{
    // Each single set is passed as a span of one. A set left out of this list would keep its null
    // pointer and draw as transparent.
    for (PlaceSprites* pSingle : {&WaitIconSprites, &FrameOverlaySprites, &DustSprites, &ScaffoldSprites,
                                  &HeapSheetSprites, &BuildingSprites, &FloorOpeningSprites,
                                  &CaveBlastSprites, &MineSprites, &LiftSprites, &SignSprites})
        LookUp({pSingle, 1});
    LookUp(HouseSprites);
    LookUp(HeapPileSprites);
    LookUp(SiteStoreSprites);
    LookUp(PlantSprites);
    LookUp(RungSprites);
    LookUp(BridgeSegmentSprites);
    LookUp(BridgeSiteSprites);
}
