// A colony of every kind: saved and loaded, also from damaged blocks, and deleted.
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/entry.h"
#include "colony/places/heap.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "core/random.h"
#include "game/save_blocks.h"
#include "support/full_colony.h"
#include "works.h"

#include <set>

namespace {

// Mostly on the floor of the hall or the tunnel, where it has a chance.
void PlaceAtRandom()
{
    const int x = Random(56);
    // One time in four any of the upper twenty rows, otherwise row 9 or 15 with equal chance.
    // Lengths run from -6 to 6, so zero and both directions occur.
    const int y = Random(4) == 0 ? Random(20) : RandomCoin() ? 9 : 15;
    const int nLength = Random(13) - 6;
    const int nHeight = Random(4);
    switch (Random(8)) {
    case 0: new cDigPlace(WORKPLACE_DigHorz, x, y, nLength); break;
    case 1: new cCavePlace(x, y, nLength, -nHeight); break;
    case 2: new cMiningPlace(nHeight * MINE_NumOfVariants, x, y); break;
    case 3: new cGrowingPlace(MATERIAL_Grain, x, y); break;
    case 4: new cLadderPlace(x, y, y + nLength, MATERIAL_Bamboo); break;
    case 5: new cBridgePlace(x, x + nLength, y, MATERIAL_Boards); break;
    case 6: new cLiftPlace(x, y, nullptr); break;
    default: new cSign(x, y);
    }
}

void OrderAtRandom(cWorkPlace* pPlace)
{
    constexpr int aOrders[] = {WORKPLACE_CMD_Remove, WORKPLACE_CMD_Cancel, WORKPLACE_CMD_Wake,
                               WORKPLACE_CMD_Reverse};
    const int nOrder = aOrders[Random(std::size(aOrders))];
    // The query must not change anything, so the real order that follows at once has to give the
    // same answer.
    const int nPromised = pPlace->Command(nOrder + WORKPLACE_CMD_Query);
    EXPECT_EQ(pPlace->Command(nOrder), nPromised) << "type " << +pPlace->nType << ", order " << nOrder;
}

// The invariants ask for the owner of each reservation; this asks for the reservation of each owner. A
// sign shares its cell, and may lose the mark to the other.
void ExpectHeldCellsReserved()
{
    for (const cWorkPlace* pPlace : cWorkPlace::All()) {
        for (const auto [x, y] : BoxOf(*pPlace)) {
            // A place need not hold every cell of its box, so only those that it claims are
            // checked.
            if (pPlace->nType != WORKPLACE_Sign && pPlace->HoldsCell(x, y)) {
                EXPECT_TRUE(MapPass(x, y) & PASS_Reserved)
                    << "type " << +pPlace->nType << " at " << x << "," << y;
            }
        }
    }
}

class cFullColonyTest : public cWorksTest {
protected:
    void Settle(U32 nSeed = 1)
    {
        // The seed fixes the course of the colony, so a failure under some seed can be repeated.
        BuildMap(FullColonyMap(), nSeed);
        SettleFullColony();
    }

    // A file in which the first object of the class has been spoiled loads without that object.
    template <class T>
    void ExpectDropped(void (*Spoil)(T&))
    {
        // A fresh colony for each case, so that the damage done by one does not add to the next.
        // The ticks bring the places into the middle of their work before one is spoiled.
        Settle();
        Tick(400);
        const int nBefore = Count<T>();
        Spoil(*Find<T>());
        Load(ComposeSavedGame());
        EXPECT_EQ(Count<T>(), nBefore - 1) << typeid(T).name();
        // The others must get along without the dropped object, also those that referred to it.
        Tick(200);
    }
};

TEST_F(cFullColonyTest, EveryKindSavesAndLoadsAgainAtAnyMomentOfItsWork)
{
    Settle();
    std::set<int> types;
    for (const cWorkPlace* pPlace : cWorkPlace::All())
        if (!pPlace->IsGone() && pPlace->nState != WORKPLACE_STATE_Halted)
            types.insert(pPlace->nType);
    EXPECT_EQ(types.size(), 12u);

    // A hundred saves 47 ticks apart catch the works at many different stages. After these 4700
    // ticks the digging must be done and the bridge, ladder and lift finished, so loading may not
    // set the work back.
    for (int nSave = 0; nSave < 100 && !HasFailure(); ++nSave) {
        SaveAndReload();
        Tick(47);
    }
    EXPECT_EQ(Count<cDigPlace>() + Count<cCavePlace>(), 0);
    EXPECT_EQ(Find<cBridgePlace>()->nState, WORKPLACE_STATE_Complete);
    EXPECT_EQ(Find<cLadderPlace>(1)->nState, WORKPLACE_STATE_Complete);
    EXPECT_TRUE(Find<cLiftPlace>()->bBuilt);
    EXPECT_GT(Find<cMiningPlace>()->nOreMined, 0);
}

TEST_F(cFullColonyTest, RandomOrdersKeepEveryReservationWithItsOwner)
{
    for (U32 nSeed = 1; nSeed <= 5 && !HasFailure(); ++nSeed) {
        SCOPED_TRACE(nSeed);
        Settle(nSeed);
        for (int nRound = 1; nRound <= 400 && !HasFailure(); ++nRound) {
            PlaceAtRandom();
            // Any place may be picked, also one of the original colony or the one just added,
            // whether or not it was accepted.
            OrderAtRandom(Find<cWorkPlace>(Random(Count<cWorkPlace>())));
            Tick(Random(40));
            ExpectHeldCellsReserved();
            // Saved only now and then, so that long stretches of orders run without the fresh
            // start that a load gives.
            if (nRound % 50 == 0)
                SaveAndReload();
        }
    }
}

TEST_F(cFullColonyTest, ABlockWithAValueOutOfRangeIsDropped)
{
    // Most values lie outside the range of their field, some by just one, such as a count used as
    // an index.
    ExpectDropped<cDigPlace>([](auto& dig) { dig.nDigSide = DIR_Up; });
    ExpectDropped<cCavePlace>([](auto& cave) { cave.yWork = 200; });
    ExpectDropped<cMiningPlace>([](auto& mine) { mine.nOreKind = 200; });
    ExpectDropped<cMiningPlace>([](auto& mine) { mine.nPropMaterial = MATERIAL_NumOfSorts; });
    ExpectDropped<cGrowingPlace>([](auto& strip) { strip.nPlantIndex = 5; });
    ExpectDropped<cGrowingPlace>([](auto& strip) { strip.nStripCells = 33; });
    ExpectDropped<cLadderPlace>([](auto& ladder) { ladder.nAge = 255; });
    ExpectDropped<cBridgePlace>([](auto& bridge) { bridge.nMaterialKind = WAY_NumOfMaterials; });
    ExpectDropped<cLiftPlace>([](auto& stop) { stop.yDown = 200; });
    // Here each value is possible alone, but a lift stop that is built cannot still be pending.
    ExpectDropped<cLiftPlace>([](auto& stop) { stop.bBuilt = true, stop.nState = WORKPLACE_STATE_Pending; });
    ExpectDropped<cHaufenPlace>([](auto& heap) { heap.Contents[MATERIAL_Coal] = -1; });
    ExpectDropped<cEntryPlace>([](auto& entry) { entry.nLevel = TEMPLE_NumOfLevels + 1; });
    ExpectDropped<cPostIt>([](auto& note) { note.nAlarm = -1; });
    ExpectDropped<cSign>([](auto& sign) { sign.nSignState = SIGN_NumOfStates; });
}

TEST_F(cFullColonyTest, WorkGoesOnWhenTheWorkersAreMissingFromTheFile)
{
    Settle();
    // The cave must have a worker at this moment, so that the file holds a place that counts on
    // someone who is not there.
    ASSERT_TRUE(TickUntilState(Find<cCavePlace>(), WORKPLACE_STATE_Busy));
    // A row below the map makes the load drop every dwarf, while the places stay as they were.
    for (cDwarf* pDwarf : cDwarf::All())
        pDwarf->y = 255;
    Load(ComposeSavedGame());
    ASSERT_EQ(Count<cDwarf>(), 0);

    // Twelve new diggers in full mood; they know nothing of the works, which have to call for
    // workers again.
    for (int x = 20; x < 32; ++x)
        (new cDwarf(PROFESSION_Digger, x, 9))->nMood = MOOD_Max;
    EXPECT_TRUE(TickUntilGone<cCavePlace>() && TickUntilGone<cDigPlace>());
    EXPECT_TRUE(TickUntilState(Find<cBridgePlace>(), WORKPLACE_STATE_Complete));
}

TEST_F(cFullColonyTest, DeletingInAnyOrderLeavesTheMapAlone)
{
    for (U32 nSeed = 1; nSeed <= 4; ++nSeed) {
        Settle(nSeed);
        // Each seed is stopped at a later stage, from 300 to 1200 ticks.
        Tick(300 * nSeed);
        // A copy, because the image shows the live map and would change along with it.
        const std::vector<U8> aMap(CurrentMapImage().begin(), CurrentMapImage().end());
        // Find gives null once no object is left, which ends the loop.
        while (cInfo* pInfo = Find<cInfo>(Random(Count<cInfo>())))
            delete pInfo;
        EXPECT_TRUE(std::ranges::equal(CurrentMapImage(), aMap));
    }
    // The map keeps the reservations of the deleted places, which now have no owner, so the check
    // of the invariants would fail from here on.
    bCheckInvariants = false;
}

} // namespace
