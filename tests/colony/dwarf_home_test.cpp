/*
 * Follows a dwarf with a tiny dwelling: finding it, sleeping in it, being sent there and being put
 * back at its door. The fixture builds the house at once with bInstantBuild, which is switched off
 * again so that later places are built normally. Tests that need a resident call Book instead of
 * waiting for the dwarf to choose a home.
 */
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "support/colony.h"

namespace {

class cDwarfHomeTest : public cColonyTest {
protected:
    cHousePlace* pDwelling = nullptr;

    void SetUp() override
    {
        cColonyTest::SetUp();
        Build({"##############", "#..........###", "#..........###", "#..........###", "#.h......Pa#b#"});
        bInstantBuild = true;
        pDwelling = new cHousePlace(HOUSE_TinyDwelling, At('h').x,
                                    At('h').y + 1 - GetHouseSize(HOUSE_TinyDwelling).cy);
        bInstantBuild = false;
    }

    // A booking has two sides, the dwarf's home and the count at the house, which have to be
    // changed together.
    void Book()
    {
        Dwarf()->pHome = pDwelling;
        ++pDwelling->nBooked;
    }
};

TEST_F(cDwarfHomeTest, AnIdleDwarfFindsAHomeButNotFromATemple)
{
    const auto HasHome = [] { return Dwarf()->pHome != nullptr; };
    pDwelling->nFrame = HOUSE_FRAME_Running;
    bJrMode = true;
    for (int i = 0; i < 3000; ++i)
        dwarfTickAll();
    bJrMode = false;
    EXPECT_FALSE(HasHome());

    ASSERT_TRUE(TickUntil(HasHome));
    ASSERT_TRUE(TickUntil([] { return Dwarf()->IsCountedInside(); }));
    // While it is inside, a hit at its own position must not find it.
    EXPECT_FALSE(Dwarf()->HitTest(Dwarf()->GetPos().x, Dwarf()->GetPos().y));

    // It sleeps on, unless it is wanted.
    const auto IsOut = [] { return !Dwarf()->pInside; };
    EXPECT_FALSE(TickUntil(IsOut, 110));
    Dwarf()->SetCommand(nullptr, COMMAND_GoTo, At('a').x, At('a').y);
    EXPECT_TRUE(TickUntil(IsOut, 110));
}

TEST_F(cDwarfHomeTest, OrdersSendItToDeliverAndHome)
{
    EXPECT_FALSE(Dwarf()->Command(DWARF_CMD_GoHome));
    EXPECT_FALSE(Dwarf()->Command(DWARF_CMD_Deliver));
    Book();
    Dwarf()->matLoad[MATERIAL_Logs] = 4;
    // With the query flag the order is only judged, so the dwarf still has no command afterwards.
    EXPECT_TRUE(Dwarf()->Command(DWARF_CMD_Deliver + DWARF_CMD_Query));
    EXPECT_TRUE(Dwarf()->Command(DWARF_CMD_GoHome + DWARF_CMD_Query));
    EXPECT_EQ(Dwarf()->nCommand, COMMAND_None);

    // A heap answers only every other search.
    cHaufenPlace::MakeStore(At('a').x, At('a').y, MaterialBit(MATERIAL_Logs), MaterialBit(MATERIAL_Logs));
    for (int i = 0; i < 20; ++i)
        Dwarf()->Command(DWARF_CMD_Deliver);
    ASSERT_EQ(Dwarf()->pCommander, Find<cHaufenPlace>());
    // It begins at 50, so the twenty orders together cost a single point.
    EXPECT_EQ(Dwarf()->nMood, 49);

    EXPECT_TRUE(Dwarf()->Command(DWARF_CMD_GoHome));
    // Going home has to take back the call at the heap, or the heap would go on counting a worker
    // that is not coming.
    EXPECT_EQ(Find<cHaufenPlace>()->nWorkersCalled, 0);
    EXPECT_TRUE(TickUntil([&] { return Dwarf()->pInside == pDwelling; }, 200));
}

TEST_F(cDwarfHomeTest, WalledInItIsPutAtItsDoor)
{
    Book();
    // Column b is shut in by rock on both sides, so there is no way home on foot.
    Dwarf()->x = U16(At('b').x);
    Tick();
    EXPECT_EQ(CellOf(Dwarf()), (POINT{pDwelling->xDoor, pDwelling->y2}));
}

} // namespace
