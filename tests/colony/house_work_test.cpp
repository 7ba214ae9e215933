// Running houses: recipes, visits and supply.
#include "colony/places/place_sprites.h"
#include "support/houses.h"

namespace {

using cHouseWorkTest = cHallTest;

TEST_F(cHouseWorkTest, AStepFollowsItsRecipe)
{
    // aChange holds the net effect of one step on the store: negative amounts are used up,
    // positive ones are made, and anything not listed must stay the same.
    struct Case {
        HouseSort nSort;
        int nStepTime;
        std::vector<Amount> aChange;
    };
    const Case aCases[] = {
        {HOUSE_Pizzeria,
         36,
         {{MATERIAL_Logs, -1}, {MATERIAL_Mushrooms, -2}, {MATERIAL_Grain, -2}, {MATERIAL_Pizza, 2}}},
        {HOUSE_IceCreamParlour,
         24,
         {{MATERIAL_Crystals, -1},
          {MATERIAL_BerrySyrup, -2},
          {MATERIAL_Berries, -2},
          {MATERIAL_IceCream, 1}}},
        {HOUSE_Cinema, 12, {{MATERIAL_Crystals, -1}}},
        {HOUSE_Factory,
         36,
         {{MATERIAL_Coal, -3},
          {MATERIAL_Gold, -4},
          {MATERIAL_Mystrium, -3},
          {MATERIAL_Boards, -1},
          {MATERIAL_WateringCans, 3},
          {MATERIAL_Pickaxes, 3}}},
        {HOUSE_FoodFactory,
         36,
         {{MATERIAL_Logs, -5},
          {MATERIAL_Berries, -4},
          {MATERIAL_Grain, -4},
          {MATERIAL_Mushrooms, -4},
          {MATERIAL_BerrySyrup, 2},
          {MATERIAL_Bread, 4},
          {MATERIAL_MushroomRagout, 3}}},
        {HOUSE_Waterworks, 24, {{MATERIAL_Coal, -1}, {MATERIAL_Water, 100}}},
        {HOUSE_PowerStation, 36, {{MATERIAL_Coal, -1}}},
        {HOUSE_CrystalCharger, 36, {{MATERIAL_Crystals, -6}, {MATERIAL_EnergyCrystals, 1}}},
        {HOUSE_Sawmill, 36, {{MATERIAL_Logs, -4}, {MATERIAL_Boards, 3}}},
        {HOUSE_Stonemason, 24, {{MATERIAL_Coal, -2}, {MATERIAL_Stones, -4}, {MATERIAL_WorkedStones, 3}}},
        {HOUSE_Steelworks, 12, {{MATERIAL_Coal, -2}, {MATERIAL_IronOre, -2}, {MATERIAL_SteelGirders, 2}}},
        {HOUSE_GearMachine,
         36,
         {{MATERIAL_Coal, -3}, {MATERIAL_Gold, -2}, {MATERIAL_Mystrium, -4}, {MATERIAL_Gears, 2}}},
        {HOUSE_Laboratory,
         36,
         {{MATERIAL_Coal, -6},
          {MATERIAL_Gold, -1},
          {MATERIAL_Bamboo, -1},
          {MATERIAL_Crystals, -2},
          {MATERIAL_Mushrooms, -1},
          {MATERIAL_Dynamite, 1},
          {MATERIAL_Medicine, 1}}},
        {HOUSE_SnackBar, 12, {}},
        {HOUSE_Pub, 12, {}},
        {HOUSE_FunFair, 12, {{MATERIAL_Crystals, -3}}},
    };
    for (const auto& [nSort, nStepTime, aChange] : aCases) {
        SCOPED_TRACE(+nSort);
        BuildHall(0);
        cHousePlace* pHouse = Erect(nSort, 10);
        pHouse->nRemovePhase = HOUSE_PHASE_Normal;
        const auto AddToInputs = [&](int nUnits) {
            for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial) {
                if (pHouse->Store.nAcceptMask & MaterialBit(nMaterial))
                    pHouse->Store.Put(nMaterial, nUnits);
            }
        };

        // Every accepted material is first filled to one below the start amount, 40 units or 80
        // for the fun fair, and one more unit then makes the difference between refusal and a
        // step.
        AddToInputs(nSort == HOUSE_FunFair ? 79 : 39);
        EXPECT_FALSE(pHouse->Produce()) << "one unit short of starting";
        AddToInputs(1);
        const cMaterial before = StockOf(pHouse);
        EXPECT_TRUE(pHouse->Produce());
        EXPECT_EQ(pHouse->nStepTime, nStepTime);
        // Only the difference is compared, so the filling drops out: a sawmill goes from 40 logs
        // to 36 and gains 3 boards, which gives -4 and +3.
        cMaterial change = StockOf(pHouse);
        for (int nMaterial = 0; nMaterial < MATERIAL_NumOfSorts; ++nMaterial)
            change[nMaterial] -= before[nMaterial];
        EXPECT_EQ(change, Amounts(aChange));
    }
}

// Too little input makes nothing, and what the step has taken is gone all the same.
TEST_F(cHouseWorkTest, AFailingStepKeepsWhatItHasTaken)
{
    // aLeft shows the loss: the stonemason pays 2 of 10 coal and its only stone although it needs
    // 4, and the sawmill loses its single log.
    const struct {
        HouseSort nSort;
        std::vector<Amount> aStock, aLeft;
    } aCases[] = {
        {HOUSE_Stonemason, {{MATERIAL_Coal, 10}, {MATERIAL_Stones, 1}}, {{MATERIAL_Coal, 8}}},
        {HOUSE_Sawmill, {{MATERIAL_Logs, 1}}, {}},
    };
    for (const auto& [nSort, aStock, aLeft] : aCases) {
        SCOPED_TRACE(+nSort);
        BuildHall(0);
        cHousePlace* pHouse = Erect(nSort, 10);
        // Beginning at the running frame skips the start condition, which with so little stock
        // would refuse before anything was taken.
        pHouse->nFrame = HOUSE_FRAME_Running;
        Stock(pHouse, aStock);
        EXPECT_FALSE(pHouse->Produce());
        EXPECT_EQ(StockOf(pHouse), Amounts(aLeft));
    }
}

TEST_F(cHouseWorkTest, AVisitCostsAndCheers)
{
    struct Case {
        HouseSort nSort;
        std::vector<Amount> aServed; // all that the house has
        int nMood;
        int nMoodAfter;
        int nStay;
    };
    // Mood and stay are separate. One pizza instead of two is taken without cheering, an empty
    // pizzeria still keeps the guest for 50, ice cream at mood 99 stops at the limit of 100, and a
    // stay of 0 marks a visit that does not happen, as for a dwarf already at 100 in a dwelling or
    // one sent to a sawmill.
    const Case aCases[] = {
        {HOUSE_TinyDwelling, {}, 30, 42, 2520 + 2100},
        {HOUSE_TinyDwelling, {}, 100, 100, 0},
        {HOUSE_Pizzeria, {{MATERIAL_Pizza, 2}}, 74, 79, 50},
        {HOUSE_Pizzeria, {{MATERIAL_Pizza, 1}}, 75, 75, 50},
        {HOUSE_Pizzeria, {}, 50, 50, 50},
        {HOUSE_IceCreamParlour, {{MATERIAL_IceCream, 2}}, 99, 100, 50},
        {HOUSE_Cinema, {}, 70, 80, 500},
        {HOUSE_Drugstore, {{MATERIAL_Medicine, 20}}, 5, 25, 100},
        {HOUSE_SnackBar,
         {{MATERIAL_Berries, 2}, {MATERIAL_Bread, 1}, {MATERIAL_MushroomRagout, 1}},
         20,
         31,
         50},
        {HOUSE_Pub, {{MATERIAL_Mushrooms, 2}}, 40, 46, 100},
        {HOUSE_Pub,
         {{MATERIAL_Mushrooms, 1}, {MATERIAL_Bread, 1}, {MATERIAL_MushroomRagout, 1}},
         40,
         52,
         100},
        {HOUSE_FunFair,
         {{MATERIAL_BerrySyrup, 2},
          {MATERIAL_Bread, 1},
          {MATERIAL_MushroomRagout, 1},
          {MATERIAL_Crystals, 1}},
         50,
         63,
         150},
        {HOUSE_Sawmill, {}, 50, 50, 0},
    };
    for (const Case& visit : aCases) {
        SCOPED_TRACE(&visit - aCases);
        BuildHall(1);
        cHousePlace* pHouse = Erect(visit.nSort, 10);
        pHouse->nFrame = HOUSE_FRAME_Running;
        Stock(pHouse, visit.aServed);
        Dwarf()->nMood = S8(visit.nMood);
        EXPECT_EQ(pHouse->Visit(Dwarf()), visit.nStay);
        EXPECT_EQ(Dwarf()->nMood, visit.nMoodAfter);
        EXPECT_EQ(StockOf(pHouse), cMaterial{});
    }
}

TEST_F(cHouseWorkTest, APizzeriaCallsAGuestWhoLeavesEating)
{
    BuildHall(1);
    cHousePlace* pPizzeria = Erect(HOUSE_Pizzeria, 6);
    // With no mushrooms or grain the pizzeria cannot bake, so the guest is served from the 100
    // pizzas put in here.
    Stock(pPizzeria, {{MATERIAL_Pizza, 100}, {MATERIAL_Logs, 100}});
    ASSERT_TRUE(TickUntil([&] { return pPizzeria->CountOnTheWay() == 1; }));
    ASSERT_TRUE(TickUntil([&] { return pPizzeria->CountVisitors() == 1; }));
    // The booking is held through the visit and released as the guest leaves; one that stayed
    // would block a place for good.
    EXPECT_EQ(pPizzeria->nBooked, 1);
    ASSERT_TRUE(TickUntil([] { return Dwarf()->nCommand == COMMAND_Eat; }, 60));
    EXPECT_EQ(pPizzeria->nBooked, 0);
    EXPECT_GE(Dwarf()->matLoad[MATERIAL_Pizza], 19);
}

// Only a house with a still picture calls guests, so this also holds the pictures to their five frames.
TEST_F(cHouseWorkTest, EveryHouseOfLeisureGetsGuests)
{
    for (const HouseSort nSort : {HOUSE_Pizzeria, HOUSE_IceCreamParlour, HOUSE_Cinema, HOUSE_Drugstore,
                                  HOUSE_SnackBar, HOUSE_Pub, HOUSE_FunFair}) {
        BuildHall(3);
        cHousePlace* pHouse = Erect(nSort, 6);
        if (nSort == HOUSE_Drugstore)
            Stock(pHouse, {{MATERIAL_Medicine, 100}});
        for (const cStoreSlot& slot : pHouse->Store.Slots())
            pHouse->Store.Put(slot.nMaterial, 100);
        EXPECT_TRUE(TickUntil([&] { return pHouse->CountVisitors() > 0; })) << "sort " << +nSort;
    }
}

TEST_F(cHouseWorkTest, AFactoryEquipsAsManyDwarfsAsItHasToolsFor)
{
    BuildHall(5);
    cHousePlace* pFactory = Erect(HOUSE_Factory, 6);
    // Tools go out in sets of 20. The 59 pickaxes make two sets with 19 left over and the 20
    // watering cans make one, so three of the five dwarfs are equipped and two stay without a
    // profession.
    Stock(pFactory, {{MATERIAL_Pickaxes, 59}, {MATERIAL_WateringCans, 20}});
    Tick(1500);
    std::array<int, PROFESSION_NumOfSorts> anDwarfs{};
    for (const cDwarf* pDwarf : cDwarf::All())
        ++anDwarfs[pDwarf->nProfession];
    EXPECT_EQ(anDwarfs, (std::array{2, 2, 1}));
    EXPECT_EQ(pFactory->nBooked, 0);
}

TEST_F(cHouseWorkTest, LogsGoFromAHeapThroughTheSawmillIntoAStore)
{
    BuildHall(6);
    const cHousePlace* pSawmill = Erect(HOUSE_Sawmill, 8);
    cHousePlace* pStore = Erect(HOUSE_SmallStore, 16);
    // The store takes boards only, so logs cannot end there and must pass through the sawmill.
    // Thirty boards are ten steps of 3, using 40 of the 60 logs.
    pStore->Store.nAcceptMask = MaterialBit(MATERIAL_Boards);
    Drop({4, FLOOR}, MATERIAL_Logs, 60);
    ASSERT_TRUE(WorkUntil([&] { return StockOf(pStore)[MATERIAL_Boards] >= 30; }));
    EXPECT_TRUE(WorkUntil([&] { return !pSawmill->IsRunning() && Count<cHaufenPlace>() == 0; }));
}

TEST_F(cHouseWorkTest, NothingIsMadeWhileSwitchedOffOrIdle)
{
    BuildHall(0);
    cHousePlace* pCinema = Erect(HOUSE_Cinema, 8);
    Stock(pCinema, {{MATERIAL_Crystals, 50}});
    // The 50 crystals are above the 40 needed to start, so only the switch, and then the idle
    // state, can hold the cinema back. The phase is set back to normal before idling begins, which
    // keeps the two causes apart.
    pCinema->nRemovePhase = HOUSE_PHASE_SwitchedOff;
    Tick(100);
    pCinema->nRemovePhase = HOUSE_PHASE_Normal;
    nIdleState = IDLE_Resting;
    Tick(100);
    nIdleState = IDLE_None;
    EXPECT_EQ(StockOf(pCinema)[MATERIAL_Crystals], 50);
    EXPECT_TRUE(TickUntil([&] { return pCinema->IsRunning(); }, 250));
}

TEST_F(cHouseWorkTest, TheSoundEditorRepliesOnlyToWhatItUnderstands)
{
    BuildHall(0);
    Erect(HOUSE_Pub, 8);
    // Sends one request and one value through the globals and lets a tick handle them. An
    // understood request is answered and reset to 0, while one that is not keeps its number and
    // gives an empty string here.
    const auto Ask = [&](int nRequest, int nValue) -> std::string {
        nHouseSoundCmd = nRequest;
        nHouseSoundArg = nValue;
        pszConsoleReply = nullptr;
        Tick();
        EXPECT_EQ(nHouseSoundCmd, pszConsoleReply ? 0 : nRequest);
        return pszConsoleReply ? pszConsoleReply : "";
    };
    // Request 149 chooses the house sort and 150 plus a frame number sets that frame's sound, so
    // 156 means frame 6. A frame past the last is ignored; a sound value of 161 is answered but
    // leaves the old 60 in place.
    EXPECT_EQ(Ask(149, -1), "");
    EXPECT_EQ(Ask(149, HOUSE_Sawmill), "new house set");
    EXPECT_EQ(Ask(150 + HouseSprites[HOUSE_Sawmill].Frames(), 7), "");
    EXPECT_EQ(Ask(156, 161), "out of range");
    EXPECT_EQ(pHouseSortFrameSounds[HOUSE_Sawmill][6], 60);
    EXPECT_EQ(Ask(156, 7), "sound assigned");
    // Loading the graphics again must not undo the assignment.
    cWorkPlace::LoadGraphics();
    EXPECT_EQ(pHouseSortFrameSounds[HOUSE_Sawmill][6], 7);
}

} // namespace
