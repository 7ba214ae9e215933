/*
 * Keeps the fixed facts of each house sort in constant tables and turns them into the arrays that
 * are looked up by sort. Kind, capacity and door are copied out at compile time, while build
 * costs, draw maps and frame sounds are filled by InitSortTables(). That call needs the pictures
 * in HouseSprites, since they give the draw maps and sound lists their size. It fills only what is
 * still empty, so it can be repeated until FreeSortTables() clears everything. Separately,
 * LayOutHouseStore() shapes the store of a single house, and ServeHouseSoundEditor() applies sound
 * changes requested through two globals.
 */
#include "colony/places/house.h"
#include "colony/places/place_sprites.h"
#include "gfx/sprites.h"

// The command returns to 0 once it has been answered; the argument is left as it was.
S32 nHouseSoundCmd = 0;
S32 nHouseSoundArg = 0;
// Points to a string literal, so nobody has to free it.
const char* pszConsoleReply = nullptr;

// Unset means not filled in yet, which differs from a cost of nothing, as the start house has.
PerHouseSort<std::optional<cMaterial>> pHouseSortCost;
// Has a bit for each material whose amount is above 0. It must change together with the cost.
PerHouseSort<U32> HouseSortCostMask;
// One byte of draw flags per cell, row by row; empty for a sort without a map.
PerHouseSort<std::vector<U8>> pHouseSortFootprint;
// One entry per frame of the picture, 0 where no sound was set.
PerHouseSort<std::vector<S32>> pHouseSortFrameSounds;

namespace {

// The order is that of the cost columns in aSorts. SetBuildCost() takes exactly ten amounts, so
// its signature has to change along with this list.
constexpr std::array aBuildingMaterials = {
    MATERIAL_Gold,   MATERIAL_Mystrium, MATERIAL_Crystals,     MATERIAL_Bamboo,       MATERIAL_Logs,
    MATERIAL_Stones, MATERIAL_Boards,   MATERIAL_SteelGirders, MATERIAL_WorkedStones, MATERIAL_Gears,
};

constexpr WorkPlaceSubKind DWELLING = WORKPLACE_SUBKIND_Dwelling;
constexpr WorkPlaceSubKind STORE = WORKPLACE_SUBKIND_Store;
constexpr WorkPlaceSubKind MACHINE = WORKPLACE_SUBKIND_Machine;
constexpr WorkPlaceSubKind LEISURE = WORKPLACE_SUBKIND_Entertainment;

// A row does not name its sort. It is found by index, so the rows must follow the order of
// HouseSort.
struct SortFacts {
    WorkPlaceSubKind nKind;
    // Limits the visitors booked at a time; the drugstore has 0 here because CallVisitor() uses a
    // limit of its own for it.
    U8 nCapacity;
    // The sign picks the side: LetIn() sends a dwarf through the left door below 0 and the right
    // door otherwise, so 0 counts as right.
    S8 nDoor;
    U8 nDrawFlags; // of the running picture's cells; 0: the sort has no map of them
    std::array<U8, aBuildingMaterials.size()> aCost;
};

// clang-format off
constexpr PerHouseSort<SortFacts> aSorts = {{
    //     capacity door draw  Go My Cr Ba Lo  St Bo Gi WS Ge
    {DWELLING,  5,  -1,  0,   {0, 0, 0, 0, 0,  4, 3, 0, 0, 0}}, // tiny dwelling
    {DWELLING,  8,   2,  4,   {0, 0, 0, 0, 0,  0, 3, 2, 4, 0}}, // small
    {DWELLING,  9,  -1,  0,   {0, 0, 0, 0, 0,  0, 3, 3, 3, 0}}, // medium
    {DWELLING, 16,  -2,  4,   {0, 0, 0, 0, 0,  0, 4, 3, 5, 0}}, // large
    {DWELLING, 32,   3,  4,   {0, 0, 0, 0, 0,  0, 5, 4, 7, 0}}, // huge
    {STORE,     0,  -1,  0,   {0, 0, 0, 0, 0,  5, 2, 0, 0, 0}}, // small store
    {STORE,     0,  -1,  0,   {0, 0, 0, 0, 0, 10, 4, 1, 0, 0}}, // medium
    {STORE,     0,  -3,  4,   {0, 0, 0, 0, 0, 10, 4, 3, 0, 0}}, // large
    {LEISURE,   5,   2,  4,   {0, 2, 0, 0, 0,  0, 3, 0, 4, 0}}, // pizzeria
    {STORE,     0,   4,  4,   {0, 0, 1, 0, 0,  3, 4, 0, 3, 0}}, // supermarket
    {LEISURE,   6,  -2,  4,   {0, 0, 3, 0, 0,  0, 4, 0, 5, 0}}, // ice-cream parlour
    {LEISURE,  14,   4,  4,   {1, 0, 2, 0, 0,  0, 3, 2, 6, 0}}, // cinema
    {STORE,     0,   2,  4,   {0, 0, 0, 0, 0,  0, 3, 0, 4, 0}}, // drugstore
    {MACHINE,   0,   0,  1,   {1, 0, 0, 0, 0,  0, 0, 4, 5, 1}}, // factory
    {MACHINE,   0,   0,  1,   {1, 1, 1, 0, 0,  0, 4, 0, 5, 1}}, // food factory
    {MACHINE,   0,   0,  1,   {5, 0, 2, 0, 0,  0, 0, 0, 4, 2}}, // waterworks
    {MACHINE,   0,   0,  1,   {0, 3, 1, 0, 0,  0, 3, 5, 2, 2}}, // power station
    {MACHINE,   0,   0,  1,   {1, 3, 1, 0, 0,  0, 4, 5, 3, 1}}, // crystal charger
    {MACHINE,   0,   0,  1,   {0, 1, 0, 2, 0,  0, 0, 0, 5, 1}}, // sawmill
    {MACHINE,   0,   0,  1,   {0, 3, 0, 0, 0,  6, 3, 0, 0, 1}}, // stonemason
    {MACHINE,   0,   0,  1,   {1, 5, 0, 0, 0,  0, 0, 0, 3, 1}}, // steelworks
    {MACHINE,   0,  -4,  1,   {0, 2, 0, 0, 0,  4, 5, 0, 0, 0}}, // gear machine
    {MACHINE,   0,   0,  1,   {1, 0, 3, 0, 0,  0, 4, 0, 5, 1}}, // laboratory
    {LEISURE,   3,  -1,  4,   {0, 0, 0, 2, 0,  0, 0, 0, 2, 0}}, // snack bar
    {LEISURE,   5,  -1,  4,   {0, 0, 0, 0, 0,  0, 3, 0, 3, 0}}, // pub
    {LEISURE,  27,   3,  1,   {2, 2, 3, 2, 0,  0, 7, 6, 9, 3}}, // fun fair
    {STORE,     0,  -2,  4,   {0, 0, 0, 0, 0,  0, 0, 0, 0, 0}}, // start house
}};
// clang-format on

template <class T>
constexpr PerHouseSort<T> Column(T SortFacts::*pField)
{
    // Evaluated at compile time for the constinit tables further down, so it may use nothing that
    // exists only at run time.
    PerHouseSort<T> aValues{};
    for (int nSort = 0; nSort < HOUSE_NumOfSorts; ++nSort)
        aValues[nSort] = aSorts[nSort].*pField;
    return aValues;
}

// Stores and shops take any of their materials in any slot.
struct OpenStore {
    HouseSort nSort;
    U8 nSlots;
    U32 nAccepted;
};
// Twice the last bit minus the first sets the whole run between them: with bits 3 and 5, 64 - 8 =
// 56, which is bits 3, 4 and 5. A material inserted into that range of the enum is therefore
// accepted as well.
constexpr U32 MASK_Goods = MaterialBit(MATERIAL_Dynamite) * 2 - MaterialBit(MATERIAL_IronOre);
constexpr U32 MASK_Provisions = MaterialBit(MATERIAL_Medicine) * 2 - MaterialBit(MATERIAL_Grain);
constexpr OpenStore aOpenStores[] = {
    {HOUSE_SmallStore, 2, MASK_Goods},     {HOUSE_MediumStore, 4, MASK_Goods},
    {HOUSE_LargeStore, 8, MASK_Goods},     {HOUSE_Supermarket, 6, MASK_Provisions},
    {HOUSE_Drugstore, 4, MASK_Provisions}, {HOUSE_StartHouse, 8, MASK_Goods},
};

// The other sorts have a slot for each input and, negated, for each product.
struct FixedStore {
    HouseSort nSort;
    // A material listed twice gets two slots. The minus sign marks a product, so material number 0
    // could not be one.
    std::initializer_list<int> aSlots;
};
const FixedStore aFixedStores[] = {
    {HOUSE_Pizzeria, {MATERIAL_Grain, MATERIAL_Logs, MATERIAL_Mushrooms, -MATERIAL_Pizza}},
    {HOUSE_IceCreamParlour, {MATERIAL_Berries, MATERIAL_Crystals, MATERIAL_BerrySyrup, -MATERIAL_IceCream}},
    {HOUSE_Cinema, {MATERIAL_Crystals, MATERIAL_Crystals}},
    {HOUSE_Factory,
     {MATERIAL_Gold, MATERIAL_Mystrium, MATERIAL_Boards, -MATERIAL_WateringCans, -MATERIAL_Pickaxes,
      MATERIAL_Coal}},
    {HOUSE_FoodFactory,
     {MATERIAL_Berries, MATERIAL_Grain, MATERIAL_Mushrooms, MATERIAL_Logs, -MATERIAL_BerrySyrup,
      -MATERIAL_Bread, -MATERIAL_MushroomRagout, MATERIAL_Logs}},
    {HOUSE_Waterworks, {MATERIAL_Coal, MATERIAL_Coal, -MATERIAL_Water, -MATERIAL_Water}},
    {HOUSE_PowerStation, {MATERIAL_Coal, MATERIAL_Coal, MATERIAL_Coal, MATERIAL_Coal}},
    {HOUSE_CrystalCharger,
     {MATERIAL_Crystals, MATERIAL_Crystals, -MATERIAL_EnergyCrystals, -MATERIAL_EnergyCrystals}},
    {HOUSE_Sawmill, {MATERIAL_Logs, MATERIAL_Logs, -MATERIAL_Boards, -MATERIAL_Boards}},
    {HOUSE_Stonemason,
     {MATERIAL_Stones, MATERIAL_Stones, MATERIAL_Coal, -MATERIAL_WorkedStones, -MATERIAL_WorkedStones,
      MATERIAL_Coal}},
    {HOUSE_Steelworks,
     {MATERIAL_IronOre, MATERIAL_IronOre, MATERIAL_Coal, -MATERIAL_SteelGirders, -MATERIAL_SteelGirders,
      MATERIAL_Coal}},
    {HOUSE_GearMachine,
     {MATERIAL_Gold, MATERIAL_Mystrium, MATERIAL_Coal, -MATERIAL_Gears, -MATERIAL_Gears, MATERIAL_Coal}},
    {HOUSE_Laboratory,
     {MATERIAL_Gold, MATERIAL_Bamboo, MATERIAL_Crystals, MATERIAL_Mushrooms, -MATERIAL_Dynamite,
      -MATERIAL_Medicine, MATERIAL_Coal, MATERIAL_Coal}},
    {HOUSE_SnackBar, {MATERIAL_Berries, MATERIAL_Bread, MATERIAL_Berries, MATERIAL_MushroomRagout}},
    {HOUSE_Pub, {MATERIAL_Mushrooms, MATERIAL_Bread, MATERIAL_Mushrooms, MATERIAL_MushroomRagout}},
    {HOUSE_FunFair, {MATERIAL_BerrySyrup, MATERIAL_MushroomRagout, MATERIAL_Bread, MATERIAL_Crystals}},
};

// The cells, counted row by row, whose draw flags differ from the rest of their picture.
struct SpecialCells {
    // A sort may have several rows, one for each set of flags. They are applied in order, so a
    // later row would win on a shared cell.
    HouseSort nSort;
    U8 nFlags;
    // In a picture four cells wide, cell 6 is the third cell of the second row. The number has to
    // be worked out again if the width changes.
    std::initializer_list<std::size_t> aCells;
};
constexpr U8 STILL_OPAQUE = REDRAW_IfChanged | REDRAW_NoTerrain;
constexpr U8 MOVING_OPAQUE = REDRAW_Terrain | REDRAW_NoTerrain;
const SpecialCells aSpecialCells[] = {
    {HOUSE_SmallDwelling, STILL_OPAQUE, {4}},
    {HOUSE_LargeDwelling, STILL_OPAQUE, {5, 6}},
    {HOUSE_HugeDwelling, STILL_OPAQUE, {6, 7, 8, 11, 12, 13}},
    {HOUSE_LargeStore, STILL_OPAQUE, {6}},
    {HOUSE_LargeStore, REDRAW_Nothing, {0}},
    {HOUSE_Pizzeria, STILL_OPAQUE, {4}},
    {HOUSE_Supermarket, REDRAW_Terrain, {4, 7}},
    {HOUSE_Supermarket, MOVING_OPAQUE, {5, 6}},
    {HOUSE_IceCreamParlour, STILL_OPAQUE, {5, 6}},
    {HOUSE_Cinema, REDRAW_Terrain, {4}},
    {HOUSE_Cinema, MOVING_OPAQUE, {5, 6}},
    {HOUSE_Drugstore, STILL_OPAQUE, {4}},
    {HOUSE_Waterworks, REDRAW_Nothing, {1, 2, 3, 4}},
    {HOUSE_PowerStation, REDRAW_Nothing, {2}},
    {HOUSE_CrystalCharger, REDRAW_Nothing, {3}},
    {HOUSE_Steelworks, REDRAW_Nothing, {3, 4}},
    {HOUSE_GearMachine, REDRAW_Nothing, {2, 3, 4}},
    {HOUSE_GearMachine, REDRAW_IfChanged, {8, 9, 14}},
    {HOUSE_Laboratory, REDRAW_Nothing, {0}},
};

// Frames count from 0; one beyond the end of the picture is dropped by SetFrameSound().
struct FrameSound {
    int nFrame;
    int nSound;
};
// Give each sort a single row, because InitSortTables() skips a sort that already has sounds.
struct SortSounds {
    HouseSort nSort;
    std::initializer_list<FrameSound> aSounds;
};
const SortSounds aSortSounds[] = {
    {HOUSE_Factory, {{4, 10033}, {7, 10023}, {8, 10034}, {10, 10034}, {12, 10034}}},
    {HOUSE_FoodFactory, {{5, 10011}, {9, 10035}, {12, 10034}, {15, 10035}}},
    {HOUSE_Waterworks, {{9, 10022}, {10, 10024}, {15, 10039}}},
    {HOUSE_PowerStation, {{5, 10034}, {6, 10023}, {10, 10033}, {13, 10021}, {14, 10023}}},
    {HOUSE_CrystalCharger, {{9, 10011}, {10, 10029}, {15, 10021}}},
    {HOUSE_Sawmill, {{6, 60}, {11, 10026}, {15, 61}}},
    {HOUSE_Stonemason, {{5, 10022}, {9, 10024}, {10, 10033}}},
    {HOUSE_Steelworks, {{4, 10021}, {8, 10021}, {9, 10025}}},
    {HOUSE_GearMachine, {{4, 10040}, {12, 10039}}},
    {HOUSE_Laboratory, {{7, 10029}, {11, 10035}, {12, 10035}}},
};

// The sound editor's requests.
constexpr int EDIT_SelectSort = 149;
// The frame is part of the request number: 154 means frame 4.
constexpr int EDIT_FirstFrame = 150;
// Binds only the editor; the built-in sounds have higher numbers and do not pass this test.
constexpr int EDIT_LastSound = 160;
// Remembered between requests, so one selection serves any number of frame changes.
int nEditedSort = 0;

// Null for a request that is not understood.
const char* EditHouseSounds(int nRequest, int nValue)
{
    // A selection with a bad sort drops to the next test, where 149 is below 150 and null is
    // returned.
    if (nRequest == EDIT_SelectSort && nValue >= 0 && nValue < HOUSE_NumOfSorts) {
        nEditedSort = nValue;
        return "new house set";
    }
    // The upper limit depends on the selected picture, so a frame valid for one sort can be
    // refused for another.
    if (nRequest < EDIT_FirstFrame || nRequest - EDIT_FirstFrame >= HouseSprites[nEditedSort].Frames())
        return nullptr;
    if (nValue > EDIT_LastSound)
        return "out of range";
    cHousePlace::SetFrameSound(nEditedSort, nRequest - EDIT_FirstFrame, nValue);
    return "sound assigned";
}

} // namespace

// constinit makes the build fail if these would need start-up code, so other static objects can
// read them at any time.
constinit const PerHouseSort<WorkPlaceSubKind> HouseSortKind = Column(&SortFacts::nKind);
constinit const PerHouseSort<U8> HouseSortCapacity = Column(&SortFacts::nCapacity);
constinit const PerHouseSort<S8> HouseSortDoor = Column(&SortFacts::nDoor);

// Measured in cells, not pixels; a draw map has width times height entries.
SIZE GetHouseSize(int nSort)
{
    return {HouseSprites[nSort].Cols(), HouseSprites[nSort].Rows()};
}

cMaterial GetHouseCost(int nSort)
{
    // Before the tables are filled, this gives a default cost instead of failing.
    return pHouseSortCost[nSort].value_or(cMaterial{});
}

// Each sort is in at most one of the two store tables. Dwellings are in neither, so only their
// capacity is set here.
void LayOutHouseStore(int nSort, cMaterialStore& store)
{
    // The fun fair and the start house hold 200, the others 100.
    store.nCapacity = nSort == HOUSE_FunFair || nSort == HOUSE_StartHouse ? 200 : 100;
    for (const OpenStore& open : aOpenStores) {
        if (open.nSort == nSort) {
            store.nSlots = open.nSlots;
            store.nAcceptMask = open.nAccepted;
        }
    }
    for (const FixedStore& fixed : aFixedStores) {
        if (fixed.nSort == nSort)
            store.Layout(fixed.aSlots);
    }
}

void ServeHouseSoundEditor()
{
    // A null reply leaves both the command and the last console reply alone, so command 0 does
    // nothing. A refused sound number does get a reply and is cleared.
    if (const char* szReply = EditHouseSounds(nHouseSoundCmd, nHouseSoundArg)) {
        pszConsoleReply = szReply;
        nHouseSoundCmd = 0;
    }
}

// Calling it again keeps existing costs and sounds; the special cells are simply written once more
// with the same flags.
void cHousePlace::InitSortTables()
{
    for (int nSort = 0; nSort < HOUSE_NumOfSorts; ++nSort) {
        SetBuildCost(nSort, aSorts[nSort].aCost);
        if (aSorts[nSort].nDrawFlags != 0)
            SetFootprintCell(nSort, aSorts[nSort].nDrawFlags);
    }
    // This has to follow the loop above, which creates the maps with one flag throughout; these
    // cells then override it.
    for (const SpecialCells& special : aSpecialCells) {
        std::vector<U8>& aFootprint = pHouseSortFootprint[special.nSort];
        for (const std::size_t nCell : special.aCells) {
            // Also covers a sort whose picture is not there: its map is empty, so each cell is
            // skipped.
            if (nCell < aFootprint.size())
                aFootprint[nCell] = special.nFlags;
        }
    }
    for (const SortSounds& sounds : aSortSounds) {
        // A sort without a picture gets no sounds and stays empty, so a later call tries it again.
        if (!pHouseSortFrameSounds[sounds.nSort].empty())
            continue; // it may have been edited in an earlier game
        for (const FrameSound& sound : sounds.aSounds)
            SetFrameSound(sounds.nSort, sound.nFrame, sound.nSound);
    }
}

// Being empty is what lets InitSortTables() fill the tables afresh. Sounds set in the editor are
// lost here.
void cHousePlace::FreeSortTables()
{
    pHouseSortCost = {};
    // Cleared along with the costs, because SetBuildCost() only adds bits and would keep old ones.
    HouseSortCostMask = {};
    pHouseSortFootprint = {};
    pHouseSortFrameSounds = {};
}

// Fills the whole map with one value, not a single cell, and leaves an existing map alone.
void cHousePlace::SetFootprintCell(int nSort, U8 nFlags)
{
    const PlaceSprites& picture = HouseSprites[nSort];
    if (picture.pSet && pHouseSortFootprint[nSort].empty())
        pHouseSortFootprint[nSort].assign(picture.Cols() * picture.Rows(), nFlags);
}

void cHousePlace::SetBuildCost(int nSort, const std::array<U8, 10>& aAmounts)
{
    // The first cost stays until FreeSortTables(), so cost and mask cannot drift apart.
    if (pHouseSortCost[nSort])
        return;
    cMaterial& cost = pHouseSortCost[nSort].emplace();
    for (std::size_t i = 0; i < aAmounts.size(); ++i) {
        cost[aBuildingMaterials[i]] = aAmounts[i];
        // The tiny dwelling needs 4 stones and 3 boards, so its mask has just those two bits.
        if (aAmounts[i] > 0)
            HouseSortCostMask[nSort] |= MaterialBit(aBuildingMaterials[i]);
    }
}

void cHousePlace::SetFrameSound(int nSort, int nOfFrame, int nSound)
{
    const PlaceSprites& picture = HouseSprites[nSort];
    // nOfFrame must not be negative; the editor makes sure of that before it subtracts its base.
    if (!picture.pSet || nOfFrame >= picture.Frames())
        return;
    // The first sound of a sort creates the list filled with 0. Later calls find the size
    // unchanged and keep the other frames' sounds.
    pHouseSortFrameSounds[nSort].resize(picture.Frames());
    pHouseSortFrameSounds[nSort][nOfFrame] = nSound;
}
