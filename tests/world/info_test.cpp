/*
 * Checks the list of cInfo objects, the two ways of giving them orders, and references read back
 * from a stream. Thing is a bare object that logs each command in anOrders. That log is shared by
 * the tests, and its sequence shows what ran and when.
 */
#include "core/modes.h"
#include "game/world.h"
#include "world/info_refs.h"
#include "world/orders.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<int> anOrders;

struct Thing : cInfo {
    explicit Thing(InfoClass nOfClass = INFO_WorkPlace, U16 nKind = 1) : cInfo(nOfClass, nKind) {}
    ~Thing() override { AnnounceDeletion(); }
    POINT GetPos() const override { return {}; }
    bool HitTest(int, int) const override { return false; }
    int Command(int nCode) override { return anOrders.emplace_back(nCode); }
};

struct OtherThing : Thing {};

} // namespace

TEST(Info, IdsSkipZeroAndKindsAreFoundInListOrder)
{
    // The first object takes 0xFFFFFFFF, the counter wraps, and the second must get 1 instead of
    // 0.
    nNextInfoId = 0xFFFFFFFF;
    Thing first, dwarf(INFO_Dwarf, 2), other(INFO_WorkPlace, 2), last;
    EXPECT_EQ(dwarf.nId, 1U);
    EXPECT_EQ(FindNextInfoOfKind(&first), &last);
    EXPECT_EQ(FindNextInfoOfKind(&last), nullptr);
    // Searching backwards wraps around the list and may come back to the object itself; searching
    // forwards ends with null.
    EXPECT_EQ(FindPrevInfoOfKind(&first), &last);
    EXPECT_EQ(FindPrevInfoOfKind(&dwarf), &dwarf);
    EXPECT_EQ(FindFirstInfoOfKind(INFO_Dwarf, 0), &dwarf);
    EXPECT_EQ(nInfoCount[INFO_WorkPlace][1], 2);
}

TEST(Orders, TheMailboxKeepsTheLastAndTheQueueAllButNeitherOutlivesItsObject)
{
    Thing place;
    PostPlaceCommand(&place, 1);
    PostPlaceCommand(&place, 2);
    RunPlaceCommand();
    RunPlaceCommand();

    // Order 4 runs while the object lives. Its deletion then voids order 5 and the waiting 3,
    // while 6 names no object and still runs.
    auto* pDoomed = new Thing;
    PostPlaceCommand(pDoomed, 3);
    QueueWorldChange(pDoomed, [=] { pDoomed->Command(4); });
    QueueWorldChange([=] { delete pDoomed; });
    QueueWorldChange(pDoomed, [=] { pDoomed->Command(5); });
    QueueWorldChange([&] { place.Command(6); });
    RunWorldChanges();
    RunPlaceCommand();
    EXPECT_THAT(anOrders, ElementsAre(2, 4, 6));
}

TEST(Orders, APausedGameKeepsTheMailboxButServesTheQueue)
{
    Thing place;
    // Entries of an earlier test would otherwise stay in the shared log.
    anOrders.clear();
    PostPlaceCommand(&place, 1);
    QueueWorldChange([&] { place.Command(2); });
    nIdleState = IDLE_Paused;
    TickObjects();
    EXPECT_THAT(anOrders, ElementsAre(2));
    nIdleState = IDLE_None;
    TickObjects();
    EXPECT_THAT(anOrders, ElementsAre(2, 1));
}

TEST(References, AnyNumberResolvesButNotToAMissingObjectOrAnotherClass)
{
    Thing thing;
    ioBeginStream();
    ioBeginBlock();
    ioWriteId(1, thing.nId);
    ioWriteId(2, thing.nId + 1);
    ioWriteBlock(BLOCK_Dwarf);
    const BlockStream stream = ioEndStream();
    ioOpenStream(stream.aBytes);
    ioNextBlock();

    std::vector<Thing*> apMany(70000);
    // Starts out set, so that null at the end proves the unknown id was resolved to nothing.
    Thing* pMissing = &thing;
    OtherThing* pWrongClass = nullptr;
    for (Thing*& pOne : apMany)
        ioRef(false, 1, pOne);
    ioRef(false, 2, pMissing);
    ioRef(false, 1, pWrongClass);
    ioResolveRefs();
    EXPECT_EQ(std::ranges::count(apMany, &thing), 70000);
    EXPECT_EQ(pMissing, nullptr);
    EXPECT_EQ(pWrongClass, nullptr);
}
