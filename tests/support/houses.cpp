/*
 * Sets up a bare hall, puts houses in it as orders or complete, and adds up what the colony has.
 * The amounts are handed over as cMaterial, the form that Amounts makes from a short list and
 * PrintTo writes out for a failure message. The static helpers act on the current world, so
 * BuildHall has to come first.
 */
#include "support/houses.h"

cMaterial Amounts(const std::vector<Amount>& aAmounts)
{
    cMaterial materials;
    for (const Amount& amount : aAmounts)
        materials[amount.nMaterial] += amount.nUnits;
    return materials;
}

void PrintTo(const cMaterial& materials, std::ostream* pStream)
{
    for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial) {
        if (materials[nMaterial] != 0)
            *pStream << '[' << nMaterial << ": " << materials[nMaterial] << ']';
    }
}

void cHallTest::BuildHall(int nDwarfs, U32 nSeed)
{
    // Set before the map is built, so that the load and the dwarfs already meet this difficulty
    // and not the 30 from SetUp.
    nDifficulty = DIFFICULTY_Exact;
    const std::string sRow = '#' + std::string(28, '.') + '#';
    // Three rows that start at row 2 put the lowest at FLOOR, row 4. Nothing is drawn beneath it.
    BuildMap({.asRows = {sRow, sRow, sRow}, .ptOrigin = {0, FLOOR - 2}}, nSeed);
    for (int i = 0; i < nDwarfs; ++i)
        new cDwarf(PROFESSION_None, 2, FLOOR);
}

cHousePlace* cHallTest::Order(int nSort, int x)
{
    // A house 2 high gets row 3 as its top and so stands on row 4.
    return new cHousePlace(nSort, x, FLOOR + 1 - GetHouseSize(nSort).cy);
}

cHousePlace* cHallTest::Erect(int nSort, int x)
{
    bInstantBuild = true;
    cHousePlace* pHouse = Order(nSort, x);
    bInstantBuild = false;
    return pHouse;
}

void cHallTest::Stock(cHousePlace* pHouse, const std::vector<Amount>& aAmounts)
{
    for (const Amount& amount : aAmounts)
        EXPECT_EQ(pHouse->Store.Put(amount.nMaterial, amount.nUnits), amount.nUnits)
            << "material " << +amount.nMaterial;
}

cMaterial cHallTest::StockOf(const cHousePlace* pHouse)
{
    cMaterial stock;
    for (const cStoreSlot& slot : pHouse->Store.Slots()) {
        if (!slot.IsFree())
            stock.Add(slot.nMaterial, slot.nAmount);
    }
    return stock;
}

cMaterial cHallTest::LyingAndCarried()
{
    cMaterial total;
    // Stores are not counted. A test that follows all the material must add StockOf for each
    // house.
    for (const cWorkPlace* pHeap : cWorkPlace::AllOfType(WORKPLACE_Haufen))
        total.Add(static_cast<const cHaufenPlace*>(pHeap)->Contents);
    for (const cDwarf* pDwarf : cDwarf::All())
        total.Add(pDwarf->matLoad);
    return total;
}

std::vector<U8> cHallTest::PassagePlane()
{
    std::vector<U8> aPlane;
    // Goes one row below the floor, so passages into the ground under the hall are included.
    for (const auto [x, y] : CellBox{0, 0, nMapWidth - 1, FLOOR + 1})
        aPlane.push_back(MapPass(x, y));
    return aPlane;
}

bool cHallTest::WorkUntil(const std::function<bool()>& isDone, int nMaxTicks)
{
    return TickUntil(
        [&] {
            // TickUntil asks its condition before each tick, so the mood is back at 80 whenever a
            // tick begins.
            for (cDwarf* pDwarf : cDwarf::All())
                pDwarf->nMood = 80;
            return isDone();
        },
        nMaxTicks);
}
