/*
 * Plays small colonies for a set number of ticks and collects their saved games, and walks through
 * the objects of a running game as a player would. StartWorld replaces whatever world there is,
 * the settling functions fill it, SaveAfter runs and saves it, and EndWorld clears it away at the
 * end. The world is global, so the saves taken from one colony show it at successive ages.
 */
#include "fuzz/colonies.h"

#include "colony/creatures/dwarf.h"
#include "colony/history.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "game/save_blocks.h"
#include "game/world.h"
#include "gfx/view.h"
#include "storage/map_file.h"
#include "support/full_colony.h"
#include "support/game.h"
#include "support/panel.h"
#include "ui/main/main_window.h"

#include <string_view>

namespace {

constexpr int HALL_Floor = 9;

void StartWorld(const TextMap& map)
{
    DeleteWorld();
    ASSERT_TRUE(AdoptMapImage(ComposeTextMap(map)));
    BuildWorld(false);
    // The fixed seed starts each world on the same random sequence, whichever worlds came before
    // it.
    SeedThreadRandom(1);
}

void EndWorld()
{
    DeleteWorld();
    mapCleanup();
    cWorkPlace::FreeTables();
    routFree();
}

Bytes SaveAfter(int nTicks)
{
    // Counts on from where the world stands: asked for 400 and then 100 ticks, SaveFullColony
    // saves at ticks 400 and 500.
    for (int nTick = 0; nTick < nTicks; ++nTick)
        TickObjects();
    SampleHistory();
    return ComposeSavedGame();
}

cHousePlace* AddHouse(int nSort, int x, bool bComplete)
{
    // The flag is global, so it is cleared again right after the one constructor that it is meant
    // for.
    bInstantBuild = bComplete;
    // Puts the bottom row of the house on the floor: a house two cells high starts at y = 8 and
    // fills rows 8 and 9.
    auto* pHouse = new cHousePlace(HouseSort(nSort), x, HALL_Floor + 1 - GetHouseSize(nSort).cy);
    bInstantBuild = false;
    return pHouse;
}

// A dwelling, one more house, and plenty of everything.
cHousePlace* SettleHall(int nSort, bool bComplete)
{
    // Seven rows from y = 3 on, so that the last is HALL_Floor.
    TextMap map{
        .asRows = std::vector(HALL_Floor - 2, std::string(20, '.')), .ptOrigin = {2, 3}, .nWidth = 32};
    StartWorld(map);
    AddHouse(HOUSE_SmallDwelling, 3, true);
    cMaterial plenty;
    for (int nMaterial = 1; nMaterial < MATERIAL_NumOfSorts; ++nMaterial)
        plenty.Add(nMaterial, 100);
    new cHaufenPlace(9, HALL_Floor, plenty);
    // Six dwarfs at x = 6 to 11, with moods from 30 to 90 in steps of 12.
    for (int i = 0; i < 6; ++i)
        (new cDwarf(i % PROFESSION_NumOfSorts, 6 + i, HALL_Floor))->nMood = 30 + 12 * i;
    return AddHouse(nSort, 11, bComplete);
}

cInfo* NthObject(std::size_t nIndex)
{
    // Gathered afresh at each call, because the ticks between two calls may add or remove objects.
    // An index past the end wraps around.
    std::vector<cInfo*> apObjects;
    for (cInfo* pInfo : cInfo::All())
        apObjects.push_back(pInfo);
    return apObjects.empty() ? nullptr : apObjects[nIndex % apObjects.size()];
}

} // namespace

std::vector<Bytes> SaveFullColony(std::initializer_list<int> anTicks)
{
    StartWorld(FullColonyMap());
    SettleFullColony();
    std::vector<Bytes> aFiles;
    for (const int nTicks : anTicks)
        aFiles.push_back(SaveAfter(nTicks));
    EndWorld();
    return aFiles;
}

std::vector<Bytes> SaveEveryHouse()
{
    std::vector<Bytes> aFiles;
    for (int nSort = 0; nSort < HOUSE_NumOfSorts; ++nSort) {
        SettleHall(nSort, false);
        // The ages vary with the sort to catch different stages of work: sort 3 is saved as a site
        // after 220 ticks, and 25 ticks into its removal.
        aFiles.push_back(SaveAfter(100 + 40 * nSort));
        cHousePlace* pHouse = SettleHall(nSort, true);
        aFiles.push_back(SaveAfter(700));
        pHouse->Command(WORKPLACE_CMD_Remove);
        aFiles.push_back(SaveAfter(10 + 5 * nSort));
    }
    EndWorld();
    return aFiles;
}

void InspectObjects(std::size_t nFirst, int nCount)
{
    constexpr std::size_t STRIDE = 7; // those of a kind lie side by side
    for (int nShown = 0; nShown < nCount; ++nShown) {
        cInfo* pInfo = NthObject(nFirst + nShown * STRIDE);
        if (!pInfo)
            return;
        // Worked out before the tick, since pInfo is not to be touched once the object may be
        // gone.
        const int nListTab = ListTabOf(pInfo->nClass, pInfo->nSubKind);
        MainView()->CenterOnObject(pInfo);
        pInfoWindow->SelectObject(pInfo);
        PlayTicks(1);
        pInfoWindow->SelectTabByCommand(nListTab);
        Settle();
    }
}

U32 ChoicesFor(std::span<const U8> aInput)
{
    return U32(std::hash<std::string_view>()({reinterpret_cast<const char*>(aInput.data()), aInput.size()}));
}
