// A visit from the party's entry to its pay, and the player's controls.
#include "temple/pieces.h"
#include "temple/results.h"
#include "temple/temple_test.h"
#include "ui/popups/talk_queue.h"

namespace {

class Visits : public cTempleTest {
protected:
    cJrPuzzlePiece* pPiece = nullptr;

    // The taken mask's bits, from the lowest: gold, gold, crystal, mood, piece.
    void StartWithTreasures(int nParty, VisitSetup setup = {})
    {
        // The tests read the talk request that their own visit leaves, so one left over from an
        // earlier visit must not be in the queue.
        ClearTalkQueue();
        // The order of these calls gives each treasure its bit, and the masks in the tests rely on
        // it. The piece stands on 20,20, away from the floor, so the tests take it by a direct
        // call.
        const auto AddTreasures = [&] {
            AddBonus(JR_Gold20, 12, 10);
            AddBonus(JR_Gold22, 13, 10);
            AddBonus(JR_Crystal23, 14, 10);
            AddBonus(JR_MoodBonus, 15, 10);
            pPiece = AddPiece(20, 20);
        };
        Start("floor 10-16,10; party " + std::to_string(nParty), AddTreasures, setup);
    }

    int Carried(Material nMaterial) const
    {
        int nSum = 0;
        // The twins outlast the level's dwarfs, so their loads can still be summed when the party
        // has left.
        for (const cDwarf* pTwin : visit->apParty)
            nSum += pTwin->matLoad[nMaterial];
        return nSum;
    }
};

TEST_F(Visits, BeginAndEndAfterAShortWhile)
{
    // For each seed the dwarf must come in after more than 5 ticks and at most 15, and the level
    // must be left after more than 9 and at most 19 from the end of the steps.
    for (U32 nSeed = 1; nSeed <= 20; ++nSeed) {
        StartWithTreasures(1, {.nSeed = nSeed});
        Tick(5);
        ASSERT_EQ(Dwarf(), nullptr);
        Tick(10);
        ASSERT_NE(Dwarf(), nullptr);
        ASSERT_EQ(pJrSelectedDwarf, Dwarf());

        Play("select 1; use 10,10");
        Tick(9);
        ASSERT_FALSE(bLeaveJrMode);
        Tick(10);
        ASSERT_TRUE(bLeaveJrMode);
    }
}

TEST_F(Visits, LetTheNextDwarfInOnlyOnAFreeDoorAndPassTheSelectionOn)
{
    StartWithTreasures(2);
    // The first dwarf stays on the entry cell, and even 300 ticks do not let the second one in.
    Play("select 1; wait 300");
    EXPECT_EQ(Dwarf(2), nullptr);
    // Once the first has stepped aside the second can enter, be selected and leave. The selection
    // then falls back to the first, who is still inside, so the visit does not end.
    Play("go 11,10; select 2; use 10,10");
    EXPECT_EQ(pJrSelectedDwarf, Dwarf(1));
    EXPECT_FALSE(cVisit::TickToEnd());
}

TEST_F(Visits, PayAndRecordWhatWasCollected)
{
    StartWithTreasures(1);
    Play("select 1; click 12,10; click 13,10; click 14,10; click 15,10");
    Take(pPiece);
    // Read before he leaves, because the level's dwarf is gone when the pay is compared with his
    // mood.
    const int nMood = Dwarf()->nMood;
    EXPECT_GE(nMood, 75);
    Play("click 10,10");
    ASSERT_TRUE(cVisit::TickToEnd());

    // Two pieces of gold at 5 each make 10, and the one crystal makes 2.
    EXPECT_EQ(Carried(MATERIAL_Gold), 10);
    EXPECT_EQ(Carried(MATERIAL_EnergyCrystals), 2);
    EXPECT_EQ(visit->apParty[0]->nMood, nMood);
    // The timer grows with the mood: a mood of 75 gives 75 * 4 + 290 = 590.
    EXPECT_EQ(visit->apParty[0]->nTimer, nMood * 4 + 290);
    EXPECT_EQ(pTemple->nTakenMask, 0b11111u);
    EXPECT_EQ(qwSavedPiecesFound, PieceBit(pPiece->piece));
    EXPECT_TRUE(pTemple->bDismiss);
    EXPECT_EQ(TakeTalkRequest().value().nTopic, TOPIC_PieceWon);
}

TEST_F(Visits, GiveTheSurplusToTheFirstOfThePartyAndAShareAtMostToTheOthers)
{
    for (U32 nSeed = 1; nSeed <= 10; ++nSeed) {
        StartWithTreasures(3, {.nSeed = nSeed});
        // A full share is 5 gold or 10 crystals, and the two others could take one each: 20 - 2 *
        // 5 = 10 gold and 35 - 2 * 10 = 15 crystals are left for the first.
        pTemple->nGot1 = 20; // 10 more than two full shares
        pTemple->nGot2 = 35; // 15 more
        JrSettleVisit();

        for (const cDwarf* pTwin : visit->apParty) {
            const bool bFirst = pTwin == visit->apParty[0];
            // Loads are turned back into pieces and the first one's surplus is taken off, so that
            // the same bounds of one share hold for all three.
            const int nGold = pTwin->matLoad[MATERIAL_Gold] / 5 - (bFirst ? 10 : 0);
            const int nCrystals = pTwin->matLoad[MATERIAL_EnergyCrystals] / 2 - (bFirst ? 15 : 0);
            EXPECT_TRUE(nGold >= 0 && nGold <= 5) << nGold;
            EXPECT_TRUE(nCrystals >= 0 && nCrystals <= 10) << nCrystals;
            // The first has a part in both kinds, each of the others in exactly one.
            EXPECT_EQ((nGold > 0) + (nCrystals > 0), bFirst ? 2 : 1);
        }
        // Settling takes what it hands out off the counters, so the difference from the start is
        // what the party must carry.
        EXPECT_EQ(Carried(MATERIAL_Gold), (20 - pTemple->nGot1) * 5);
        EXPECT_EQ(Carried(MATERIAL_EnergyCrystals), (35 - pTemple->nGot2) * 2);
    }
}

TEST_F(Visits, WinNothingByTheEmergencyExit)
{
    StartWithTreasures(2);
    Play("select 1; click 12,10; select 2; click 15,10");
    Take(pPiece);
    JrOnCommand(JRCMD_EmergencyExit, 0);
    Tick();

    EXPECT_TRUE(bLeaveJrMode);
    EXPECT_EQ(cDwarf::pFirst, nullptr);
    EXPECT_EQ(visit->apParty[0]->nMood, 50 - 15);
    EXPECT_EQ(Carried(MATERIAL_Gold), 0);
    // Of what was picked up only the mood bonus counts as taken. The bits of the gold and the
    // piece stay clear.
    EXPECT_EQ(pTemple->nTakenMask, 0b01000u);
    EXPECT_EQ(qwSavedPiecesFound, 0u);
    EXPECT_EQ(TakeTalkRequest().value().nTopic, TOPIC_GaveUp);
}

TEST_F(Visits, FindGoneWhatAnEarlierOneTook)
{
    StartWithTreasures(1, {.nTakenMask = 0b00101});
    // The mask has the first gold and the crystal, so one gold and no crystal are left to count.
    EXPECT_EQ(std::vector<int>({pTemple->nAll1, pTemple->nAll2, pTemple->nAll3}), std::vector({1, 0, 1}));
    Play("select 1; click 12,10; click 14,10; click 10,10");
    ASSERT_TRUE(cVisit::TickToEnd());
    EXPECT_EQ(Carried(MATERIAL_Gold) + Carried(MATERIAL_EnergyCrystals), 0);
    EXPECT_EQ(pTemple->nTakenMask, 0b00101u);
    EXPECT_EQ(TakeTalkRequest().value().nTopic, TOPIC_PieceMissed);
}

using Controls = cTempleTest;

TEST_F(Controls, TakeEffectBetweenTicksAndTheOppositeKeyTurnsAStepBack)
{
    Start("floor 10-16,10");
    Play("select 1; go 13,10");
    JrOnCommand(JRCMD_Right, 0);
    // No tick has passed since the command, so it must not steer him yet.
    EXPECT_NE(Dwarf()->nSteerDir, DIR_Right);
    // Waits until he is well into a step, since the turn has to happen between two cells.
    while (Dwarf()->nAction != ACTION_Walk || Dwarf()->nTimer < 12)
        Tick();
    const int px = Dwarf()->GetPos().x;
    JrOnCommand(JRCMD_Left, 0);
    Tick();
    EXPECT_EQ(Dwarf()->GetPos().x, px - Dwarf()->nSpeed);
    // One press is enough to keep him walking, back to the left end of the floor.
    Tick(100);
    EXPECT_EQ(Where(), "10,10");
}

TEST_F(Controls, AKeyAgainstTheCeilingKeepsAnUnselectedDwarfOnItsPlate)
{
    const cJrSwitch* pPlate = nullptr;
    // The plate is added through the callback because the visit must exist first.
    Start("floor 10-16,10; party 2", [&] { pPlate = AddSwitch(JR_Plate8, 13, 10, JR_Off); });
    Play("select 1; go 13,10; select 2");
    for (int i = 0; i < 1000; ++i) {
        Tick();
        // Checked after each tick, as a step off the plate and back would escape a single check at
        // the end.
        ASSERT_TRUE(IsOn(pPlate));
    }
}

TEST_F(Controls, TheDeveloperSwitchesJumpAndFlipCells)
{
    // The two floors do not meet, so only a jump can bring him to 31,20.
    Start("floor 10-12,10 30-32,20");
    Play("select 1");
    bJrTeleportClick = true;
    Play("click 31,20");
    bJrTeleportClick = false;
    EXPECT_EQ(Where(), "31,20");

    nDebugPlanes = 1;
    nDebugFlipMask = PASS_Blocked;
    // The row is in the high word and the column in the low one: this is cell 11,10.
    JrOnCommand(JRCMD_FlipCell, 10 << 16 | 11);
    Tick();
    nDebugPlanes = 0;
    EXPECT_EQ(MapPass(11, 10), PASS_Floor | PASS_Blocked);
}

} // namespace
