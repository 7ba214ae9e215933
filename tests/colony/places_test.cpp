// Calls, heaps, temple entrances and notes.
#include "colony/places/entry.h"
#include "colony/places/post_it.h"
#include "support/houses.h"

namespace {

using cPlaceTest = cHallTest;

TEST_F(cPlaceTest, TheCallGoesToTheNearestFreeDwarfByWay)
{
    // Seen from column 5, dwarf 0 is four cells away and dwarf 3 five. Dwarf 2 is four away but
    // will carry coal, P is nearer but no digger, and the D right below has no way up. So the
    // calls must give dwarf 0, then dwarf 3, then nobody.
    Build({"############", "#D...a.P.DD#", "############", "#....D.....#"});
    cWorkPlace* pPlace = new cEntryPlace(At('a').x, At('a').y);
    const auto CallDigger = [&] {
        return pPlace->CallWorker(PROFESSION_Digger, At('a').x, At('a').y, COMMAND_GoTo, 0, true);
    };
    Dwarf(2)->matLoad[MATERIAL_Coal] = 1;

    nIdleState = IDLE_Resting;
    EXPECT_EQ(CallDigger(), nullptr);
    nIdleState = IDLE_None;
    EXPECT_EQ(CallDigger(), Dwarf(0));
    EXPECT_EQ(CallDigger(), Dwarf(3));
    EXPECT_EQ(CallDigger(), nullptr);

    Dwarf(1)->nMood = 0;
    // Repeated, because a single refusal could be mere chance.
    for (int nTry = 0; nTry < 100; ++nTry)
        EXPECT_EQ(pPlace->CallWorker(CALL_AnyProfession, At('a').x, At('a').y, COMMAND_GoTo), nullptr);
}

TEST_F(cPlaceTest, OnlyStoresAndMachinesLookFarForHeaps)
{
    BuildHall(0);
    const cWorkPlace* pPub = Erect(HOUSE_Pub, 2);
    const cWorkPlace* pStore = Erect(HOUSE_SmallStore, 6);
    Drop({26, FLOOR}, MATERIAL_Coal, 5);
    const auto EverFinds = [](const cWorkPlace* pAsker, int x) {
        POINT ptSource;
        // One search may miss the heap, so it is repeated; the first hit decides, and it must be
        // the right cell.
        for (int nTry = 0; nTry < 30; ++nTry) {
            if (pAsker->FindMaterialSource(MaterialBit(MATERIAL_Coal), x, FLOOR, ptSource, CALL_PlacesOnly))
                return ptSource == POINT{26, FLOOR};
        }
        return false;
    };
    // From column 3 the heap is 23 cells away and within the pub's reach; from column 2 it is 24
    // and out of it. The store finds it from there.
    EXPECT_TRUE(EverFinds(pPub, 3));
    EXPECT_FALSE(EverFinds(pPub, 2));
    EXPECT_TRUE(EverFinds(pStore, 2));
}

TEST_F(cPlaceTest, LoadsJoinOneHeapWhichKeepsNoToolsAndNeverOverflows)
{
    BuildHall(0);
    cMaterial load = Amounts({{MATERIAL_Pickaxes, 5}, {MATERIAL_Dynamite, 5}, {MATERIAL_Water, 5}});
    cHaufenPlace::DropLoad(5, FLOOR, load);
    // None of these three materials is kept on a heap, so not even an empty heap may appear.
    EXPECT_EQ(Count<cHaufenPlace>(), 0);
    for (int i = 0; i < 2; ++i) {
        // Twice 20000 coal would be 40000; the heap stops at 32767, the largest signed 16-bit
        // number. The logs add up to 6 and the pizza is lost.
        load = Amounts({{MATERIAL_Coal, 20000}, {MATERIAL_Logs, 3}, {MATERIAL_Pizza, 5}});
        cHaufenPlace::DropLoad(5, FLOOR, load);
    }
    EXPECT_EQ(Count<cHaufenPlace>(), 1);
    EXPECT_EQ(LyingAndCarried(), Amounts({{MATERIAL_Coal, 32767}, {MATERIAL_Logs, 6}}));
    // The load is emptied completely, including what the heap did not take.
    EXPECT_EQ(load, cMaterial{});
}

TEST_F(cPlaceTest, PlainHeapsSpoilButForStones)
{
    BuildHall(0);
    nDifficulty = DIFFICULTY_Hardest;
    Drop({5, FLOOR}, MATERIAL_Berries, 300);
    Drop({5, FLOOR}, MATERIAL_Stones, 300);
    Drop({6, FLOOR}, MATERIAL_Berries, 300);
    cHaufenPlace::MakeStore(6, FLOOR, 0, HEAP_StoreBit);
    // The reference follows the first heap, the plain one in column 5; the one in column 6 is a
    // store by now.
    const cMaterial& plain = Find<cHaufenPlace>()->Contents;
    ASSERT_TRUE(TickUntil([&] { return plain[MATERIAL_Berries] < 300; }));
    // Spoiling goes in large steps: the first one seen takes at least 200 of the 300 berries.
    EXPECT_LE(plain[MATERIAL_Berries], 100);
    Tick(20000);
    EXPECT_EQ(LyingAndCarried(), Amounts({{MATERIAL_Stones, 300}, {MATERIAL_Berries, 300}}));
}

TEST_F(cPlaceTest, AHeapOnAStoresDoorstepIsHauledInAndThenGoes)
{
    BuildHall(1);
    Drop({10, FLOOR}, MATERIAL_Coal, 15);
    cHaufenPlace* pHeap = Find<cHaufenPlace>();
    cHousePlace* pStore = Erect(HOUSE_SmallStore, 10);
    pStore->nWorkersWanted = 0; // so that it does not fetch by itself
    // The wake command stands before the && so that it is given again at each poll until the dwarf
    // has taken the job.
    ASSERT_TRUE(WorkUntil([&] { return pHeap->Command(WORKPLACE_CMD_Wake) && Dwarf()->pCommander; }));
    ASSERT_TRUE(WorkUntil([&] { return pHeap->Contents.IsEmpty(); }));
    // Once empty, the heap still answers to waking but can no longer be removed by hand; it goes
    // by itself.
    EXPECT_TRUE(pHeap->Command(WORKPLACE_CMD_Wake));
    EXPECT_FALSE(pHeap->Command(WORKPLACE_CMD_Remove));
    Tick(120);
    EXPECT_EQ(StockOf(pStore), Amounts({{MATERIAL_Coal, 15}}));
    EXPECT_EQ(pStore->nWorkersCalled, 0);
    EXPECT_EQ(Count<cHaufenPlace>(), 0);
}

TEST_F(cPlaceTest, AnEntranceGathersItsPartyOnceFoundAndDismissesIt)
{
    BuildHall(5);
    auto* pEntry = new cEntryPlace(8, FLOOR);
    pEntry->nWorkersWanted = 3;
    const auto PartySize = [&] {
        int nSize = 0;
        for (const cDwarf* pDwarf : cDwarf::All())
            nSize += pEntry->IsInParty(pDwarf);
        return nSize;
    };

    // One step short of explored, the entrance must neither be found nor command anyone.
    MapLight(8, FLOOR) = LIGHT_EXPLORED - 1;
    EXPECT_FALSE(WorkUntil([&] { return pEntry->bFound || pEntry->nCommanded > 0; }, 200));
    MapLight(8, FLOOR) = LIGHT_EXPLORED;
    ASSERT_TRUE(WorkUntil([&] { return PartySize() == 3; }));
    EXPECT_EQ(pEntry->nCommanded, 3);

    pEntry->nWorkersWanted = 2;
    ASSERT_TRUE(WorkUntil([&] { return pEntry->nCommanded == 2; }, 80));

    // With nobody wanted, no new dwarf is called while the party leaves. The dismissal flag may
    // drop only when nobody is commanded or inside any more.
    pEntry->nWorkersWanted = pEntry->nCountdown = 0;
    pEntry->bDismiss = true;
    ASSERT_TRUE(WorkUntil([&] { return !pEntry->bDismiss; }, 80));
    EXPECT_EQ(pEntry->nCommanded + pEntry->nInside, 0);
}

TEST_F(cPlaceTest, ANotesAlarmAsksForThePanelOnceAndNotAfterItsEnd)
{
    BuildHall(0);
    auto* pNote = new cPostIt(5, 1, nullptr);
    // An alarm of 421 goes off on tick 420, not 419. The ten ticks after that cover the end of the
    // countdown, which must not ask again.
    pNote->nAlarm = 421;
    Tick(419);
    EXPECT_FALSE(bShowPostIt);
    Tick();
    // The request is read and cleared in one go, so that a second one would be noticed.
    EXPECT_TRUE(std::exchange(bShowPostIt, false));
    Tick(10);
    EXPECT_FALSE(bShowPostIt);
    EXPECT_EQ(pPostItToShow, pNote);

    pNote->Command(WORKPLACE_CMD_Remove);
    Tick(2);
    // The pointer must not outlive the note it points to.
    EXPECT_EQ(pPostItToShow, nullptr);
}

TEST_F(cPlaceTest, ANoteIsHitOnItsPaperOnly)
{
    struct Case {
        bool bPinned;
        int y;
        int nAlarm;
        int nFirstLine;
        int nLastLine;
    };
    const Case aCases[] = {
        {false, FLOOR, 0, 16, 47},   {true, FLOOR, 0, 16, 39},    {true, FLOOR, 9, 8, 39},
        {true, FLOOR + 1, 0, 8, 31}, {true, FLOOR + 1, 9, 8, 39},
    };
    for (const Case& note : aCases) {
        BuildHall(0);
        auto* pNote = new cPostIt(10, note.y, note.bPinned ? Order(HOUSE_TinyDwelling, 10) : nullptr);
        pNote->nAlarm = note.nAlarm;
        // Begins one line above the tile and ends one line below it, so hits beyond either edge
        // are caught too.
        for (int nLine = -1; nLine <= TILE_SIZE; ++nLine)
            EXPECT_EQ(pNote->HitTest(10 * TILE_SIZE, note.y * TILE_SIZE + nLine),
                      nLine >= note.nFirstLine && nLine <= note.nLastLine)
                << "case " << &note - aCases << ", line " << nLine;
    }
}

TEST_F(cPlaceTest, APinnedNoteStaysBesideItsPlaceAndGoesWithIt)
{
    BuildHall(1);
    cHousePlace* pSite = Order(HOUSE_TinyDwelling, 10);
    EXPECT_TRUE(cPostIt::IsPossible(9, FLOOR + 1, pSite));
    EXPECT_FALSE(cPostIt::IsPossible(pSite->x2 + 1, FLOOR, pSite));
    EXPECT_FALSE(cPostIt::IsPossible(2, FLOOR, Dwarf()));
    (new cPostIt(9, FLOOR + 1, pSite))->sText = "Hier\r\nwohnen";
    EXPECT_FALSE(cPostIt::IsPossible(9, FLOOR + 1, nullptr));
    new cPostIt(20, FLOOR, nullptr);

    SaveAndReload();
    EXPECT_EQ(Find<cPostIt>()->sText, "Hier\r\nwohnen");
    EXPECT_TRUE(Find<cPostIt>()->bBelow);
    // Reloading replaces the objects, so the site is looked up again instead of going through
    // pSite.
    Find<cHousePlace>()->Command(WORKPLACE_CMD_Remove);
    Tick(4);
    ASSERT_EQ(Count<cPostIt>(), 1);
    // The survivor is the note in column 20, which was pinned to nothing.
    EXPECT_EQ(Find<cPostIt>()->x1, 20);
}

} // namespace
