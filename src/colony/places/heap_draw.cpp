// A heap on the screen: a plain one lies low in its cell, a site store to the left.
#include "audio/sound.h"
#include "colony/places/heap.h"
#include "colony/places/place_sprites.h"
#include "colony/places/site_draw.h"
#include "core/random.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "world/grid.h"

#include <algorithm>

namespace {

constexpr int SOUND_Flies = 11021;

constexpr int UNITS_PER_SIZE = 20;
constexpr int PILE_SIZES = 5;
constexpr int SPARKLE_FRAMES = 3;

// The materials of HeapSheetSprites, in its order.
constexpr std::array aSparkling = {MATERIAL_Crystals, MATERIAL_Mystrium, MATERIAL_Gold};

// From 0, for a positive amount.
int GetSize(int nAmount, int nSizes)
{
    // Amounts of 1 to 20 give size 0 and 21 to 40 give size 1; with five sizes everything from 81
    // up gives 4. An amount of 0 would also give 0, so callers rule it out first.
    return std::min((nAmount - 1) / UNITS_PER_SIZE, nSizes - 1);
}

const U8* GetPileImage(const cHaufenPlace& heap, Material nMaterial)
{
    const int nSize = GetSize(heap.Contents[nMaterial], PILE_SIZES);
    const auto pSparkling = std::ranges::find(aSparkling, nMaterial);
    if (pSparkling == aSparkling.end())
        return HeapPileSprites[nMaterial].Image(nSize);
    // The sheet runs by material, then size, then frame. Mystrium of size 2 is look 1 * 5 + 2 = 7,
    // which has images 21 to 23.
    const int nLook = int(pSparkling - aSparkling.begin()) * PILE_SIZES + nSize;
    // The cell's place in the view shifts the cycle, so heaps need not all sparkle in step.
    const int nPattern = TilePattern(heap.x1 - pCurView->nFirstCol, heap.y1 - pCurView->nFirstRow);
    return HeapSheetSprites.Image(nLook * SPARKLE_FRAMES + (nPattern + nWorkPlaceTickPhase) % SPARKLE_FRAMES);
}

// A site store's picture has a frame for every mix: one base-4 digit for each material.
int GetStoreFrame(const cHaufenPlace& heap, std::initializer_list<Material> aMaterials)
{
    int nFrame = 0;
    for (const Material nMaterial : aMaterials) {
        const int nAmount = heap.Contents[nMaterial];
        // A material that others may take shows at its smallest size, whatever the amount.
        const int nSizes = heap.nFreeMask & MaterialBit(nMaterial) ? 1 : 3;
        // Digit 0 means none, 1 to 3 the size, and the first material listed weighs most. Of four
        // materials, 25 withheld units of the first and 10 of the third give 2 * 64 + 1 * 4 = 132.
        nFrame = nFrame * 4 + (nAmount > 0 ? 1 + GetSize(nAmount, nSizes) : 0);
    }
    return nFrame;
}

bool AttractsFlies(const cMaterial& contents)
{
    // At most one call in a hundred succeeds. Up to 40 berries or 60 mushrooms draw no flies; from
    // 140 or 160 on the second draw cannot fail.
    return Random(100) == 0 &&
           (Random(100) + 40 < contents[MATERIAL_Berries] || Random(100) + 60 < contents[MATERIAL_Mushrooms]);
}

} // namespace

POINT cHaufenPlace::GetPos() const
{
    const POINT ptCentre = CellCentre(x1, y1);
    // The shift matches the two pictures, as HitTest and GetFlagShift also tell the two kinds
    // apart.
    return IsSiteStore() ? POINT{ptCentre.x - 8, ptCentre.y} : POINT{ptCentre.x, ptCentre.y + 8};
}

bool cHaufenPlace::HitTest(int px, int py) const
{
    const RECT rcHit = IsSiteStore() ? RECT{0, 0, 32, 40} : RECT{8, 24, 40, 56};
    const int dx = px - x1 * TILE_SIZE;
    const int dy = py - y1 * TILE_SIZE;
    // The right and bottom edges are outside, so a plain heap is hit from 8 to 39 across and from
    // 24 to 55 down.
    return dx >= rcHit.left && dx < rcHit.right && dy >= rcHit.top && dy < rcHit.bottom;
}

std::optional<POINT> cHaufenPlace::GetFlagShift() const
{
    return IsSiteStore() ? POINT{-8, 0} : POINT{0, 12};
}

void cHaufenPlace::Draw(int nLayer)
{
    if (nLayer != PLACE_LAYER_Front)
        return;
    if (IsSiteStore())
        DrawSiteStore();
    else
        DrawPile();
}

void cHaufenPlace::DrawPile() const
{
    const Material nMaterial = Contents.GetLargest();
    if (nMaterial == MATERIAL_None)
        return;
    DrawInCell(x1, y1, GetPileImage(*this, nMaterial), false);
    // Only the primary view draws lots for the sound, so further views of the same heap do not
    // make it more frequent.
    if (pCurView->bPrimary && AttractsFlies(Contents))
        PostSound(SOUND_Flies, SOUND_CAT_Machines);
}

void cHaufenPlace::DrawSiteStore() const
{
    const int nTimber = GetStoreFrame(
        *this, {MATERIAL_WorkedStones, MATERIAL_SteelGirders, MATERIAL_Boards, MATERIAL_Bamboo});
    // The first picture is left out when it would be empty. The second is drawn even for frame 0,
    // so a store without contents still gets a picture.
    if (nTimber != 0)
        DrawInCell(x1, y1, SiteStoreSprites[0].Image(nTimber), false);
    const int nTreasure = GetStoreFrame(*this, {MATERIAL_Gold, MATERIAL_Mystrium, MATERIAL_Crystals});
    DrawInCell(x1, y1, SiteStoreSprites[1].Image(nTreasure), false);
}
