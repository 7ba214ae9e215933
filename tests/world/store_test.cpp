/*
 * Checks the arithmetic of cMaterial and the slot rules of cMaterialStore. StoreOf builds a store
 * from literal slots, written as flags, material, limit and amount; Column and Fields read them
 * back for comparison. The tests go from putting and taking to picking, exchanging and laying out
 * slots. While a slot is being cleared or has a change pending, its limit field holds the next
 * material instead of a limit, which many of the literals rely on.
 */
#include "platform/threads.h"
#include "world/store.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr U8 COAL = MATERIAL_Coal;
constexpr U8 LOGS = MATERIAL_Logs;
constexpr U8 BOARDS = MATERIAL_Boards;
constexpr U8 NO_LIMIT = SLOT_NO_LIMIT;

cMaterialStore StoreOf(std::vector<cStoreSlot> aSlots)
{
    cMaterialStore store;
    // The capacity holds for each slot, not for the store as a whole.
    store.nCapacity = 100;
    store.nAcceptMask = MaterialBit(COAL) | MaterialBit(LOGS);
    store.nSlots = U8(aSlots.size());
    std::ranges::copy(aSlots, store.Slot.begin());
    return store;
}

// Values are widened to int, so that byte fields compare and print as numbers whatever the type of
// the chosen field.
template <class T>
std::vector<int> Column(const cMaterialStore& store, T cStoreSlot::*pField)
{
    std::vector<int> aValues;
    for (const cStoreSlot& slot : store.Slots())
        aValues.push_back(slot.*pField);
    return aValues;
}

// Flags, material, limit and amount of each slot.
std::vector<std::array<int, 4>> Fields(const cMaterialStore& store)
{
    std::vector<std::array<int, 4>> aFields;
    for (const cStoreSlot& slot : store.Slots())
        aFields.push_back({slot.nFlags, slot.nMaterial, slot.nLimit, slot.nAmount});
    return aFields;
}

TEST(Material, SumsStopAtTheLimitAndSubtractionIsAllOrNothing)
{
    cMaterial load;
    load[COAL] = 30000;
    load[LOGS] = 3;
    // 30000 + 30000 would overflow 16 bits and is held at 32767. A copy is passed, so the amounts
    // being added cannot change during the sum.
    load.Add(cMaterial(load));
    EXPECT_EQ(load[COAL], 32767);

    cMaterial cost;
    cost[COAL] = 7;
    cost[LOGS] = 7;
    // Only 6 logs are there for a cost of 7. The coal must stay untouched too, which the 32760
    // after the second try confirms: 7 went once, not twice.
    EXPECT_FALSE(load.SubtractIfAvailable(cost));
    cost[LOGS] = 6;
    EXPECT_TRUE(load.SubtractIfAvailable(cost));
    EXPECT_EQ(load[COAL], 32760);
    EXPECT_EQ(load[LOGS], 0);
}

TEST(Material, TheLargestIsTheLowestOfEqualsAndNeverNegative)
{
    cMaterial load;
    load[COAL] = -4;
    EXPECT_TRUE(load.IsEmpty());
    EXPECT_EQ(load.GetLargest(), MATERIAL_None);
    load[LOGS] = load[BOARDS] = 5;
    EXPECT_EQ(load.GetLargest(), LOGS);
    // The mask takes logs out of the running, and boards with the same amount come next.
    EXPECT_EQ(load.GetLargest(~MaterialBit(LOGS)), BOARDS);
}

TEST(Store, PutHonoursLimitsAndFlags)
{
    // The limit decides whether a slot still accepts goods, not how much fits: at 49 of 50 a load
    // of 30 goes in whole and makes 79. Only the capacity cuts a load short, as with 90 + 10.
    const struct {
        const char* szCase;
        cStoreSlot slot;
        int nStored;
    } aCases[] = {
        {"below the limit all goes in", {0, COAL, 50, 49}, 30},
        {"at the limit nothing", {0, COAL, 50, 50}, 0},
        {"a pending material is no limit", {SLOT_ChangePending, COAL, LOGS, 50}, 30},
        {"up to the capacity", {0, COAL, NO_LIMIT, 90}, 10},
        {"being cleared", {SLOT_Clearing, COAL, NO_LIMIT, 5}, 0},
        {"another material", {0, LOGS, NO_LIMIT, 5}, 0},
        {"free", {}, 30},
    };
    for (const auto& test : aCases) {
        cMaterialStore store = StoreOf({test.slot});
        // Wants has to agree with Put, or goods would be asked for that the slot then refuses.
        EXPECT_EQ(store.Wants(COAL), test.nStored > 0) << test.szCase;
        EXPECT_EQ(store.Put(COAL, 30), test.nStored) << test.szCase;
        EXPECT_EQ(store.Slot[0].nAmount, test.slot.nAmount + test.nStored) << test.szCase;
    }
}

TEST(Store, AnUrgentSlotIsAskedForAloneUntilItIsFull)
{
    cMaterialStore store = StoreOf({{}, {SLOT_Urgent | SLOT_Input, COAL, NO_LIMIT, 95}});
    EXPECT_EQ(store.GetWantedMask(), MaterialBit(COAL));
    EXPECT_TRUE(store.bUrgent);

    // Five of the 8 fill the urgent slot from 95 to 100, and the other 3 settle in the free slot.
    // The full slot loses its flags, and logs are no longer wanted because no slot is free for
    // them.
    EXPECT_EQ(store.Put(COAL, 8), 8);
    EXPECT_THAT(Column(store, &cStoreSlot::nAmount), ElementsAre(3, 100));
    EXPECT_EQ(store.Slot[1].nFlags, 0);
    EXPECT_EQ(store.GetWantedMask(), MaterialBit(COAL));
    EXPECT_FALSE(store.bUrgent);
}

TEST(Store, TakeEmptiesAClearingSlotFirstAndSwitchesIt)
{
    cMaterialStore store = StoreOf({{0, COAL, NO_LIMIT, 4},
                                    {SLOT_Clearing, COAL, BOARDS, 6},
                                    {SLOT_Input | SLOT_Fixed, COAL, NO_LIMIT, 9}});
    // The clearing slot gives its 6 first and the plain one the last. Once empty, the clearing
    // slot turns to boards, the material kept in its limit field. The input slot is spared as long
    // as the third argument is false.
    EXPECT_EQ(store.Take(COAL, 7, false, false), 7);
    EXPECT_THAT(Column(store, &cStoreSlot::nAmount), ElementsAre(3, 0, 9));
    EXPECT_EQ(store.Slot[1].nFlags, SLOT_Assigned);

    EXPECT_EQ(store.Take(COAL, 50, false, false), 3);
    // With true the input slot gives too. Being fixed, it keeps coal as its material at zero,
    // whereas the plain slot ran free.
    EXPECT_EQ(store.Take(COAL, 50, true, false), 9);
    EXPECT_THAT(Column(store, &cStoreSlot::nMaterial), ElementsAre(MATERIAL_None, BOARDS, COAL));
}

TEST(Store, AnAllOrNothingTakeThatFallsShortPutsBackWhatItTook)
{
    const cStoreSlot clearing = {SLOT_Clearing, COAL, BOARDS, 6};
    const cStoreSlot boardsNext = {SLOT_Assigned, BOARDS, NO_LIMIT, 0};
    const struct {
        const char* szCase;
        std::vector<cStoreSlot> aBefore;
        std::vector<cStoreSlot> aAfter;
    } aCases[] = {
        {"the slot runs free and takes them again", {{0, COAL, NO_LIMIT, 6}}, {{0, COAL, NO_LIMIT, 6}}},
        {"an emptied slot of the material takes them",
         {clearing, {0, COAL, NO_LIMIT, 3}},
         {boardsNext, {0, COAL, NO_LIMIT, 9}}},
        {"an assigned slot takes them",
         {clearing, {SLOT_Assigned, COAL, NO_LIMIT, 3}},
         {boardsNext, {SLOT_Assigned, COAL, NO_LIMIT, 9}}},
        {"a free slot takes them", {clearing, {}}, {boardsNext, {0, COAL, NO_LIMIT, 6}}},
        {"nowhere to go back",
         {clearing, {SLOT_Assigned, COAL, 0, 3}},
         {clearing, {SLOT_Assigned, COAL, 0, 3}}},
        {"room for a part only",
         {clearing, {SLOT_Input, COAL, NO_LIMIT, 97}},
         {clearing, {SLOT_Input, COAL, NO_LIMIT, 97}}},
    };
    for (const auto& test : aCases) {
        cMaterialStore store = StoreOf(test.aBefore);
        // None of the stores can give 10, so each take has to be undone. An emptied clearing slot
        // has already turned to boards, and its 6 coal must find room elsewhere: with the 3 of the
        // second case they make 9. If they do not all fit, as with 97 + 6, the store returns to
        // its first state.
        EXPECT_EQ(store.Take(COAL, 10, false, true), 0) << test.szCase;
        EXPECT_EQ(Fields(store), Fields(StoreOf(test.aAfter))) << test.szCase;
    }
}

TEST(Store, PickingFavoursLaterSlotsAndAClearingOneAboveAll)
{
    cMaterialStore store =
        StoreOf({{0, COAL, NO_LIMIT, 1}, {0, LOGS, NO_LIMIT, 1}, {SLOT_Input, BOARDS, NO_LIMIT, 1}});
    // A fixed seed makes the 1000 draws the same on every run.
    SeedThreadRandom(1);
    int anPicked[MATERIAL_NumOfSorts] = {};
    for (int i = 0; i < 1000; ++i)
        ++anPicked[store.PickMaterial(MATERIAL_MASK_All)];
    EXPECT_NEAR(anPicked[LOGS], 500, 60);
    // Boards lie in an input slot and are not picked, though the mask allows them.
    EXPECT_EQ(anPicked[COAL] + anPicked[LOGS], 1000);
    EXPECT_FALSE(store.HasStockOf(MATERIAL_MASK_All, true));

    store.Slot[0].nFlags = SLOT_Clearing;
    EXPECT_EQ(store.PickMaterial(MATERIAL_MASK_All), COAL);
    EXPECT_TRUE(store.HasStockOf(MATERIAL_MASK_All, true));
}

TEST(Store, ExchangeHandsOutWhatNoOtherSlotTakes)
{
    cMaterialStore store = StoreOf({{SLOT_Clearing, COAL, LOGS, 50}, {0, COAL, NO_LIMIT, 75}});
    cMaterial load;
    EXPECT_FALSE(store.Exchange(load));
    EXPECT_TRUE(store.Exchange(load));
    // Over both calls, 25 of the 50 fill the other slot up to 100, 15 go into the load and 10
    // remain.
    EXPECT_EQ(load[COAL], 15);
    EXPECT_THAT(Column(store, &cStoreSlot::nAmount), ElementsAre(10, 100));
}

TEST(Store, LayoutPutsInputsAndProductsInTwoColumns)
{
    cMaterialStore store;
    // A negative number marks a product. Inputs take the even slots and products the odd ones, so
    // the order differs from the list.
    store.Layout({COAL, LOGS, -BOARDS, -MATERIAL_Gears});
    EXPECT_THAT(Column(store, &cStoreSlot::nMaterial), ElementsAre(COAL, BOARDS, LOGS, MATERIAL_Gears));
    EXPECT_EQ(+store.nAcceptMask, MaterialBit(COAL) | MaterialBit(LOGS));
    EXPECT_TRUE(store.Slot[1].Has(SLOT_Product));
    EXPECT_TRUE(store.Slot[2].Has(SLOT_Input));
}

TEST(Store, AHeapIsShownLargestFirstWithWhatItLacks)
{
    cMaterial contents;
    contents[COAL] = 7;
    contents[MATERIAL_Stones] = 400;
    cMaterialStore store;
    store.nCapacity = 50;
    // Bits left out of the second mask are what the heap lacks. They get empty slots after the
    // stock, led by the one that the first mask prefers.
    const U32 nLacking = MaterialBit(LOGS) | MaterialBit(BOARDS) | MaterialBit(MATERIAL_Gears);
    EXPECT_TRUE(store.LayoutFromWishes(contents, HeapMasks{MaterialBit(BOARDS), ~nLacking}));

    EXPECT_THAT(Column(store, &cStoreSlot::nMaterial),
                ElementsAre(MATERIAL_Stones, COAL, BOARDS, LOGS, MATERIAL_Gears, MATERIAL_None));
    // The 400 stones show as 51, one more than the capacity of 50.
    EXPECT_THAT(Column(store, &cStoreSlot::nAmount), ElementsAre(51, 7, 0, 0, 0, 0));
    EXPECT_EQ(store.Slot[2].nFlags & ~store.Slot[3].nFlags, SLOT_Preferred);
    EXPECT_TRUE(store.Slot[3].Has(SLOT_Input));
    EXPECT_FALSE(store.Slot[5].Has(SLOT_Input));

    // A site store withholds the bit that stands for no material, and so its free slots are inputs.
    EXPECT_TRUE(store.LayoutFromWishes(contents, HeapMasks{MaterialBit(BOARDS), ~(nLacking | 1u << 31)}));
    EXPECT_EQ(store.Slot[5].nFlags, SLOT_Fixed | SLOT_Assigned | SLOT_Input);
    EXPECT_EQ(store.Slot[5].nMaterial, MATERIAL_None);
}

} // namespace
