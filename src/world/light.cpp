#include "world/light.h"

#include "core/random.h"
#include "world/grid.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// Light spreads from a cell that has any of these.
constexpr U8 PASS_Hollow = SIDE_All | PASS_NoFloor | PASS_Lift;

struct FloodCell {
    S16 x; // not wrapped
    S16 y;
    int nRing; // steps from the start
};

// Kept for its memory. No cell enters twice, so a flood holds at most the map's cells.
std::vector<FloodCell> aFloodQueue;

// Spreads breadth first. light(x, y, nRing) lights a cell, and says whether to go on from there; the
// start is the caller's to light.
template <class Light>
void Flood(int xStart, int yStart, Light light)
{
    aFloodQueue.reserve(std::size_t(nMapWidth + 1) * MAP_HEIGHT); // once a map: a tick allocates nothing
    aFloodQueue.assign(1, {S16(xStart), S16(yStart), 0});
    for (std::size_t i = 0; i < aFloodQueue.size(); ++i) {
        const auto [x, y, nRing] = aFloodQueue[i];
        if (!(MapPass(x, y) & PASS_Hollow))
            continue;

        const auto Visit = [&, nNextRing = nRing + 1](int xNext, int yNext) {
            if (IsMapRow(yNext) && light(xNext, yNext, nNextRing))
                aFloodQueue.push_back({S16(xNext), S16(yNext), nNextRing});
        };
        if (x < nMapWidth)
            Visit(x + 1, y);
        if (y < nMapHeight)
            Visit(x, y + 1);
        if (x > 0)
            Visit(x - 1, y);
        Visit(x, y - 1);
    }
}

// An open side counts twice, an open corner once.
int CountOpenUnits(int x, int y)
{
    if (MapPass(x, y) == 0)
        return 0;
    const U8 nOpen = ~MapWall(x, y);
    return std::popcount(nOpen) + std::popcount(U8(nOpen & SIDE_All));
}

int PlainLampLight(int x, int y)
{
    const U8 nPass = MapPass(x, y) & PASS_Hollow;
    if (nPass & PASS_Lift)
        return LIGHT_EXPLORED;
    const int nNoise = TilePattern(x, y) * 15;
    if (nPass != 0)
        return nNoise + 64;
    return nNoise + (MapWall(x, y) == 0 ? 24 : 32);
}

// True if the cell got brighter.
bool lightFromLamp(int x, int y, int nStrength, int nRing)
{
    int nLight = PlainLampLight(x, y);
    if (nStrength != 0)
        nLight += 256 * (nStrength + 1) / (nRing + 2) / (nRing + 2);
    nLight = std::min({nLight, LIGHT_FULL + 8 * nStrength, 255});

    if (MapLight(x, y) >= nLight)
        return false;
    MapLight(x, y) = U8(nLight);
    return true;
}

} // namespace

void lightExploreCell(int x, int y)
{
    static constexpr U8 aLightByOpenUnits[] = {16, 0, 55, 0, 77, 95, 96, 102, 105, 109, 115, 122, 128};

    const int nLight = aLightByOpenUnits[CountOpenUnits(x, y)] + Random(TilePattern(x, y) * 12 + 8);
    MapLight(x, y) = U8(std::clamp<int>(nLight, LIGHT_EXPLORED, LIGHT_FULL));
}

void lightRevealArea(int x, int y)
{
    if (!IsMapRow(y))
        return;
    lightExploreCell(x, y);
    Flood(WrapColumn(x), y, [](int xCell, int yCell, int) {
        const bool bDark = MapLight(xCell, yCell) < LIGHT_EXPLORED;
        if (bDark)
            lightExploreCell(xCell, yCell);
        return bDark;
    });
}

void lightFlood(int x, int y, int nStrength)
{
    if (!IsMapRow(y))
        return;
    lightFromLamp(x, y, nStrength, 0);
    Flood(WrapColumn(x), y, [nStrength](int xCell, int yCell, int nRing) {
        return lightFromLamp(xCell, yCell, nStrength, nRing);
    });
}
