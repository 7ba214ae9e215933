/*
 * Sorts a list in one of the orders that belong to the kind of its first object. SortList finds
 * that kind's table through ModesFor, picks an entry by the mode number and runs its sorter on the
 * caller's vector. The sorters are instances of one template that differ in class and key, except
 * for one that also removes entries.
 */
#include "ui/panel/list_order.h"

#include "colony/creatures/dwarf.h"
#include "colony/names.h"
#include "colony/places/house.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/way.h"
#include "platform/latin1.h"

#include <algorithm>
#include <span>

namespace {

using Sorter = void (*)(std::vector<cInfo*>&);

// Rising by the key that GetKey takes from an object of the class T; equal ones stay in their order.
template <class T, auto GetKey>
void By(std::vector<cInfo*>& apItems)
{
    // The cast is unchecked, so every object in the list must be of class T.
    std::ranges::stable_sort(apItems, {}, [](cInfo* pInfo) { return GetKey(*static_cast<T*>(pInfo)); });
}

// Without regard to case, and the empty text last.
std::pair<bool, std::string> TextKey(std::string sText)
{
    std::ranges::transform(sText, sText.begin(), Latin1ToUpper);
    // False sorts before true, which puts empty texts last: "axe" becomes {false, "AXE"}, an empty
    // text {true, ""}.
    return {sText.empty(), sText};
}

void CompareOpenByOre(std::vector<cInfo*>& apItems)
{
    // This shortens the caller's own vector, so the closed mines must be put back before another
    // order can show them.
    std::erase_if(apItems,
                  [](const cInfo* pInfo) { return static_cast<const cMiningPlace*>(pInfo)->bClosing; });
    By<cMiningPlace, [](auto& mine) { return mine.nMineSort; }>(apItems);
}

// The minus sign turns the order round: a mood of 80 comes before one of 20.
constexpr Sorter CompareByMood = By<cDwarf, [](auto& dwarf) { return -dwarf.nMood; }>;
constexpr Sorter CompareByName = By<cInfo, [](auto& info) { return TextKey(GetInfoName(&info, false)); }>;
constexpr Sorter CompareOpenFirst = By<cMiningPlace, [](auto& mine) { return mine.bClosing; }>;
constexpr Sorter CompareBySort = By<cHousePlace, [](auto& house) { return house.SortOfHouse; }>;
constexpr Sorter CompareByType = By<cWayPlace, [](auto& way) { return way.nType; }>;
constexpr Sorter CompareByMaterial = By<cWayPlace, [](auto& way) { return way.nMaterialKind; }>;
constexpr Sorter CompareByWorkers = By<cWayPlace, [](auto& way) { return way.nWorkersWanted; }>;
constexpr Sorter CompareByAge = By<cWayPlace, [](auto& way) { return -way.nAge; }>;
constexpr Sorter CompareByPlant = By<cGrowingPlace, [](auto& plantation) { return plantation.nPlantType; }>;
// The largest nAlarm comes first, 5 before 0. Widening before the minus sign avoids overflow and
// unsigned wrapping.
constexpr Sorter CompareByCountdown = By<cPostIt, [](auto& note) { return -S64(note.nAlarm); }>;
constexpr Sorter CompareByText = By<cPostIt, [](auto& note) { return TextKey(note.sText); }>;

struct SortMode {
    Sorter Sort = nullptr; // none: in the order of creation
    int nMarkX = 0;
};

// Each table needs at least one entry, because SortList divides by its size.
constexpr SortMode aUnsorted[] = {{}};
constexpr SortMode aDwarfModes[] = {{}, {CompareByMood, 32}, {CompareByName, 72}};
// Mines have no unsorted mode: mode 0 puts the open ones first, yet marks no column.
constexpr SortMode aMineModes[] = {{CompareOpenFirst}, {CompareOpenByOre, 32}};
constexpr SortMode aHouseModes[] = {{}, {CompareBySort, 32}};
constexpr SortMode aWayModes[] = {
    {}, {CompareByType, 32}, {CompareByMaterial, 64}, {CompareByWorkers, 96}, {CompareByAge, 295}};
constexpr SortMode aPlantationModes[] = {{}, {CompareByPlant, 32}};
constexpr SortMode aNoteModes[] = {{}, {CompareByCountdown, 62}, {CompareByText, 102}};

std::span<const SortMode> ModesFor(const cInfo& info)
{
    if (info.nClass == INFO_Dwarf)
        return aDwarfModes;
    if (dynamic_cast<const cHousePlace*>(&info))
        return aHouseModes;
    switch (info.nSubKind) {
    case WORKPLACE_SUBKIND_Mine: return aMineModes;
    case WORKPLACE_SUBKIND_Way: return aWayModes;
    case WORKPLACE_SUBKIND_Plantation: return aPlantationModes;
    case WORKPLACE_SUBKIND_Note: return aNoteModes;
    default: return aUnsorted;
    }
}

} // namespace

int SortList(std::vector<cInfo*>& apItems, int nMode)
{
    // There is no first object to take the kind from.
    if (apItems.empty())
        return 0;
    const auto aModes = ModesFor(*apItems.front());
    // Callers may simply count up: for dwarfs, with three modes, mode 4 is mode 1, by mood.
    const SortMode& mode = aModes[nMode % aModes.size()];
    if (mode.Sort)
        mode.Sort(apItems);
    return mode.nMarkX;
}
