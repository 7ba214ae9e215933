#include "data/tunnels.h"

#include "data/noise.h"
#include "gfx/tiles.h"
#include "world/grid.h"

#include <algorithm>

namespace {

constexpr U32 SPRITE_DigAhead = 1000011; // + 10 x side + variant
constexpr U32 SPRITE_DigHere = 1000015;
constexpr int DIG_AHEAD_FRAMES = 10;
constexpr int DIG_HERE_FRAMES = 6;
constexpr int DIG_STRIDE = 4; // pixels a frame

constexpr float SIZE_F = TILE_SIZE;
constexpr float WALL = 4; // of rock within the cell, on a closed side
constexpr float ROOF_ROUNDING = 30;
constexpr float FLOOR_ROUNDING = 15;
constexpr float FAR = 100;

// Pixels from the rock's face: above 0 in the open.
using Clearance = std::function<float(float x, float y)>;

float SoftMin(float a, float b, float fRounding)
{
    const float fOverlap = std::fmax(fRounding - std::abs(a - b), 0.f) / fRounding;
    return std::fmin(a, b) - fOverlap * fOverlap * fRounding / 4;
}

// Each variant has its own bumps, which die away at the cell's edges so that any two variants meet.
float Bumps(float fAlong, int nSide, int nVariant)
{
    const auto Bumps = [&](int nSeed) {
        const float u = fAlong / SIZE_F;
        return 0.7f * Noise(u, 0, 4, 1, nSeed) + 0.45f * Noise(u, 0, 11, 1, nSeed + 50);
    };
    const float fOwn = Ease(0, 9, std::fmin(fAlong, SIZE_F - fAlong));
    return fOwn * Bumps(7 + nSide * TUNNEL_VARIANTS + nVariant);
}

// Sides count right, up, left, down. Floors stay nearly level, for feet and houses.
float SideClearance(int nSide, int nVariant, float x, float y)
{
    constexpr float aRoughness[] = {4, 4.2f, 4, 0.9f};
    const float aFromEdge[] = {SIZE_F - x, y, x, SIZE_F - y};
    const float fBump = aRoughness[nSide] * Bumps(nSide % 2 ? x : y, nSide, nVariant);
    return aFromEdge[nSide] - WALL - std::fmax(fBump, -2.f);
}

// Corner n lies between side n and the next.
bool HasCorner(int nOpenCode, int nCorner)
{
    return nOpenCode & CORNER_UpRight << nCorner;
}

bool CornerFits(int nOpenCode, int nCorner)
{
    return nOpenCode & 1 << nCorner && nOpenCode & 1 << (nCorner + 1) % 4;
}

float CellClearance(int nOpenCode, int nVariant, float x, float y)
{
    const auto Side = [&](int n) { return nOpenCode & 1 << n ? FAR : SideClearance(n, nVariant, x, y); };
    const float fWalls = std::fmin(Side(0), Side(2));
    float fClear = SoftMin(SoftMin(fWalls, Side(1), ROOF_ROUNDING), Side(3), FLOOR_ROUNDING);
    for (int n = 0; n < 4; ++n) {
        const float dx = n == 0 || n == 3 ? SIZE_F - x : x, dy = n < 2 ? y : SIZE_F - y;
        if (CornerFits(nOpenCode, n) && !HasCorner(nOpenCode, n))
            fClear = std::fmin(fClear, std::hypot(dx, dy) - WALL);
    }
    return fClear;
}

// Floors get a trodden, lit rim; walls and ceilings a dull one with a shadow inside.
Image MaskOf(const Clearance& clearance, int nVariant)
{
    const cPalette& palette = GamePalette();
    Image mask(TILE_SIZE, TILE_SIZE);
    mask.ForEach([&](int nColumn, int nRow, U8& nIndex) {
        const float x = nColumn + 0.5f, y = nRow + 0.5f;
        const float fClear = clearance(x, y);
        const bool bFloor = clearance(x, y - 0.5f) - clearance(x, y + 0.5f) > 0.6f;
        const float fGrit = Scatter(nColumn / 2, nRow, nVariant);
        if (fClear > (bFloor ? 0 : 1.2f))
            nIndex = INDEX_Clear;
        else if (bFloor && fClear > -1)
            nIndex = palette.Step("sand", 4.4f + 1.8f * fGrit);
        else if (bFloor && fClear > -1.8f - 1.6f * fGrit)
            nIndex = palette.Step("sand", 4.6f + fClear + 0.8f * fGrit);
        else if (!bFloor && fClear > -0.4f)
            nIndex = palette.Step("earth", 0.4f);
        else if (!bFloor && fClear > -1.5f)
            nIndex = palette.Step("sand", 1.6f + 2 * fGrit);
        else
            nIndex = INDEX_White;
    });
    return mask;
}

// A tunnel from the side opposite nSide up to a rounded face, fReach pixels into the cell.
Image DigMask(int nSide, int nVariant, float fReach, float fFrom)
{
    const int nThrough = nSide % 2 ? SIDE_Up | SIDE_Down : SIDE_Left | SIDE_Right;
    const auto Along = [=](float x, float y) { return std::array{x, SIZE_F - y, SIZE_F - x, y}[nSide]; };
    Image mask = MaskOf(
        [&](float x, float y) {
            const float fBump = 2 * Bumps(nSide % 2 ? x : y, int(fReach), nVariant);
            return SoftMin(CellClearance(nThrough, nVariant, x, y), fReach - Along(x, y) - std::abs(fBump),
                           FLOOR_ROUNDING);
        },
        nVariant);
    mask.ForEach([&](int x, int y, U8& nIndex) {
        if (Along(x + 0.5f, y + 0.5f) < fFrom)
            nIndex = INDEX_White;
    });
    return mask;
}

Item& AddSet(std::vector<Item>& aSets, U32 nId)
{
    return aSets.emplace_back(
        Item{.nKind = ITEM_Sprite, .nId = nId, .size = {TILE_SIZE, TILE_SIZE}, .sCatalogue = "tunnels"});
}

// The 16 codes of sides alone, the 31 whose corners lie between open sides, and one for all others.
std::vector<int> ShapeCodes()
{
    std::vector<int> aCodes;
    for (int nCode = 0; nCode < 256; ++nCode)
        if (std::ranges::all_of(std::array{0, 1, 2, 3},
                                [&](int n) { return !HasCorner(nCode, n) || CornerFits(nCode, n); }))
            aCodes.push_back(nCode);
    aCodes.push_back(SIDE_All);
    return aCodes;
}

} // namespace

Image MakeTunnelMask(int nOpenCode, int nVariant)
{
    if (nOpenCode == 0)
        return {TILE_SIZE, TILE_SIZE, INDEX_White};
    return MaskOf([&](float x, float y) { return CellClearance(nOpenCode, nVariant, x, y); }, nVariant);
}

std::vector<Item> MakeTunnelSets()
{
    std::vector<Item> aSets;
    AddSet(aSets, SPRITE_Tunnels);
    for (int nVariant = 0; nVariant < TUNNEL_VARIANTS; ++nVariant) {
        for (const int nCode : ShapeCodes())
            aSets[0].aFrames.push_back(MakeTunnelMask(nCode, nVariant));
        for (int nSide = 0; nSide < 4; ++nSide) {
            // The next cell is drawn from the third stroke on; until then the face stays in the digger's own.
            Item& here = AddSet(aSets, SPRITE_DigHere + 10 * nSide + nVariant);
            for (int n = 0; n < DIG_HERE_FRAMES; ++n)
                here.aFrames.push_back(
                    DigMask(nSide, nVariant, n < 2 ? SIZE_F - 2 + n : SIZE_F + n * DIG_STRIDE, SIZE_F / 2));
            Item& ahead = AddSet(aSets, SPRITE_DigAhead + 10 * nSide + nVariant);
            for (int n = 0; n < DIG_AHEAD_FRAMES; ++n)
                ahead.aFrames.push_back(DigMask(nSide, nVariant, float(n + 2) * DIG_STRIDE, 0));
        }
    }
    return aSets;
}
