// Each kind of temple object, worked by rules and by real dwarfs.
#include "audio/sound.h"
#include "core/trace.h"
#include "gfx/view.h"
#include "platform/messages.h"
#include "platform/threads.h"
#include "temple/pieces.h"
#include "temple/temple_test.h"

namespace {

using Objects = cTempleTest;

// The stone is added at 12,10 but found at 13,10, so the light is the second object on that tile.
// The trace must equal one message exactly, which also proves that adding the stone was silent.
TEST_F(Objects, OnlyASecondOneOnATileIsTracedAndTheFirstIsFound)
{
    std::string sTrace;
    Start("floor 10-20,10");
    SetTraceListener([&](std::string_view sLine) { sTrace += sLine; });
    const cJrObject* pStone = AddStone(JR_WallStone, 12, 10, JR_Open);
    AddLight(JR_Light1, 13, 10);
    // The listener refers to the local sTrace and must be gone before the test returns.
    SetTraceListener({});
    EXPECT_EQ(sTrace, "DUPLICATE JR OBBJECT AT 13,10");
    EXPECT_EQ(JrFindObjectAt(13, 10), pStone);
}

TEST_F(Objects, ALightIsLitByUseBrightensItsCellAndStaysLit)
{
    cJrLight* pLight = nullptr;
    Start("floor 10-30,10", [&] { pLight = AddLight(JR_Light3, 25, 10, JR_Off); });
    // Set to a known lower value, so that the brightness read later can only come from the lamp.
    MapLight(25, 10) = LIGHT_EXPLORED;
    Play("select 1; click 25,10; wait 60");
    // The third kind of light gives 128 + 24 = 152.
    EXPECT_EQ(MapLight(25, 10), 128 + 8 * 3);
    // A direct request to go out, which a lit lamp has to ignore.
    TurnOff(pLight);
    EXPECT_TRUE(IsOn(pLight));
}

// The state is read from the stop that the switch is linked to, not from the switch, so each row
// tests the touch and the link together. The turnstile rows belong together: passing it to the
// right turns it on, coming back leaves it on, and passing to the right again turns it off.
TEST_F(Objects, ASwitchAnswersToItsOwnKindOfTouchAndPassesItsStateOn)
{
    const struct {
        JrType nType;
        const char* szSteps;
        bool bOn;
    } aCases[] = {
        {JR_Lever4, "click 13,10", true},
        {JR_Lever5, "click 13,10; use 13,10", false},
        {JR_Lever7, "click 15,10", false},
        {JR_Turnstile, "click 13,10", false},
        {JR_Turnstile, "click 15,10", true},
        {JR_Turnstile, "click 15,10; click 11,10", true},
        {JR_Turnstile, "click 15,10; click 11,10; click 14,10", false},
        {JR_Plate8, "click 13,10", true},
        {JR_Plate9, "click 14,10", false},
    };
    for (const auto& row : aCases) {
        const cJrObject* pFollower = nullptr;
        // Every row gets a new level, so no switch inherits a state from the row before.
        Start("floor 10-20,10", [&] {
            cJrSwitch* pSwitch = AddSwitch(row.nType, 13, 10, JR_Off);
            Link(pSwitch, AddStop(JR_Stop13, 19, 10, JR_Off));
            pFollower = pSwitch->link;
        });
        Play(std::string("select 1; ") + row.szSteps);
        EXPECT_EQ(IsOn(pFollower), row.bOn) << int(row.nType) << ": " << row.szSteps;
    }
}

// nTicks is the tick after the request at which the way opens. For the wall stone, seven ticks
// must leave the shut bits in place and the eighth must bring the open ones.
TEST_F(Objects, ABarrierClosesTheWayAtOnceAndOpensItOnlyWhenItHasGone)
{
    const struct {
        const char* szPlan;
        JrType nType;
        int nTicks;
        // The whole passage value is compared. A shut wall stone takes away the right side of the
        // cell, the slab over a ladder the way down, and the slab over air puts in a floor.
        U8 nShutBits; // of 12,10
        U8 nOpenBits;
    } aCases[] = {
        {"floor 10-14,10", JR_WallStone, 8, PASS_Left, PASS_Floor},
        {"floor 10-14,10; ladder 12,10-12", JR_Slab11, 8, PASS_Floor, PASS_Floor | PASS_Down},
        {"floor 10-14,10; air 12,10-12", JR_Slab12, 8, PASS_Floor, PASS_Floor | PASS_NoFloor},
        {"floor 10-14,10", JR_Blocker27, 7, PASS_Floor | PASS_Blocked, PASS_Floor},
    };
    for (const auto& row : aCases) {
        SCOPED_TRACE(int(row.nType));
        Start(row.szPlan);
        cJrObject* pBarrier = row.nType == JR_Blocker27
                                  ? static_cast<cJrObject*>(AddBlocker(row.nType, 12, 10, JR_Shut))
                                  : AddStone(row.nType, 12, 10, JR_Shut);
        Open(pBarrier);
        Tick(row.nTicks - 1);
        EXPECT_EQ(MapPass(12, 10), row.nShutBits);
        Tick();
        EXPECT_EQ(MapPass(12, 10), row.nOpenBits);
        // No tick follows before the check: shutting has to change the passage within the call
        // itself.
        Shut(pBarrier);
        EXPECT_EQ(MapPass(12, 10), row.nShutBits);
    }
}

// One character a tick: 'o' and 's' ask for open and shut before it, and the stone's state follows it.
TEST_F(Objects, AMovingStoneHoldsARequestAndTogglesByItselfAtRest)
{
    // '1' stands for shut. In the first row the request to open counts at once, so the string
    // begins with 0; the request to shut before the third tick is held while the stone moves, and
    // takes effect with the ninth character.
    const struct {
        JrState nStart;
        const char* szAsks;
        const char* szStates;
    } aCases[] = {
        {JR_Shut, "o.s.......", "0000000011"},
        {JR_Open, "sos.......", "1111111100"},                     // the second asks for where it goes
        {JR_Shut, "o.s.....s...........", "00000000111111110000"}, // met at rest, the held one stays
        {JR_Shut, "osssssssssssssssssssssssss", "00000000111111110000000001"}, // asked on every tick
    };
    for (const auto& row : aCases) {
        Start("floor 10-14,10");
        cJrStone* pStone = AddStone(JR_WallStone, 12, 10, row.nStart);
        std::string sStates;
        for (const char cAsk : std::string_view(row.szAsks)) {
            // A dot lets a tick pass without asking for anything.
            if (cAsk != '.')
                Set(pStone, cAsk == 's');
            Tick();
            sStates += IsOn(pStone) ? '1' : '0';
        }
        EXPECT_EQ(sStates, row.szStates) << row.szAsks;
    }
}

// The dwarf must end on the cell in front of the stop, on a ladder from above as well as from
// below. The second kind costs 20 points of mood, the others 5, and the last row shows that a mood
// of 3 falls to 0 and not below.
TEST_F(Objects, AStopTurnsADwarfBackAndCostsMood)
{
    const struct {
        JrType nType;
        POINT ptStop;
        const char* szSteps;
        const char* szEnd;
        int nMoodBefore;
        int nMoodAfter;
    } aCases[] = {
        {JR_Stop13, {13, 10}, "click 15,10", "12,10", 50, 45},
        {JR_Stop14, {13, 10}, "click 15,10", "12,10", 100, 80},
        {JR_LadderStop, {11, 12}, "click 11,14", "11,11", 50, 45},
        {JR_LadderStop, {11, 8}, "click 11,6", "11,9", 3, 0},
    };
    for (const auto& row : aCases) {
        Start("floor 10-20,10; ladder 11,6-14",
              [&] { AddStop(row.nType, row.ptStop.x, row.ptStop.y, JR_On); });
        Play("select 1");
        // Set between the two plays, so that the difference measures these steps alone.
        Dwarf()->nMood = S8(row.nMoodBefore);
        Play(row.szSteps);
        EXPECT_EQ(Where(), row.szEnd);
        EXPECT_EQ(Dwarf()->nMood, row.nMoodAfter) << row.szEnd;
    }
}

// The last row is the contrast: an ordinary stop is heard even if another view was drawn last.
TEST_F(Objects, ALadderStopIsHeardOnlyIfTheMainViewWasDrawnLast)
{
    constexpr int NONE = 0, MAIN = 1, OTHER = 2; // the view drawn last
    constexpr int SAMPLE_Repelled = 10012;
    const struct {
        JrType nType;
        POINT ptStop;
        const char* szSteps;
        int nDrawnLast;
        int nHeard;
    } aCases[] = {
        {JR_LadderStop, {11, 12}, "click 11,14", MAIN, 1},
        {JR_LadderStop, {11, 12}, "click 11,14", OTHER, 0},
        {JR_LadderStop, {11, 12}, "click 11,14", NONE, 0},
        {JR_Stop13, {13, 10}, "click 15,10", OTHER, 1},
    };
    for (const auto& row : aCases) {
        Start("floor 10-20,10; ladder 11,6-14",
              [&] { AddStop(row.nType, row.ptStop.x, row.ptStop.y, JR_On); });
        Play("select 1");
        cView mainView(0, 0, 96, 96), otherView(0, 0, 96, 96);
        mainView.bPrimary = true;
        // The order of the array must follow the constants NONE, MAIN and OTHER.
        pCurView = std::array<cView*, 3>{nullptr, &mainView, &otherView}[row.nDrawnLast];

        // Sounds are sent as messages to this thread, so the test names itself as the sound thread
        // and finds them in its own queue. It does so after the selection, to hear the steps
        // alone.
        nSoundThreadId = GetCurrentThreadId();
        Play(row.szSteps);
        nSoundThreadId = 0;
        int nHeard = 0;
        // Runs until the queue is empty, so nothing is left over for the next row. The sample's
        // number travels in wParam.
        for (MSG message; PeekMessageA(&message);)
            nHeard += message.wParam == SAMPLE_Repelled;
        EXPECT_EQ(nHeard, row.nHeard) << int(row.nType) << ", view " << row.nDrawnLast;
    }
}

// The two stretches of floor don't touch, so 30,20 can be reached through the doors alone. With
// either end shut the dwarf stays at 12,10.
TEST_F(Objects, ADoorCarriesADwarfOnlyIfBothEndsAreOpen)
{
    const struct {
        JrState nNear;
        JrState nFar;
        const char* szEnd;
    } aCases[] = {{JR_Open, JR_Open, "30,20"}, {JR_Shut, JR_Open, "12,10"}, {JR_Open, JR_Shut, "12,10"}};
    for (const auto& row : aCases) {
        Start("floor 10-14,10 29-31,20", [&] {
            cJrDoor* pNear = AddDoor(JR_Gate, 12, 10, row.nNear);
            Pair(pNear, AddDoor(JR_Portal, 30, 20, row.nFar));
        });
        Play("select 1; click 12,10");
        EXPECT_EQ(Where(), row.szEnd);
        // Both sides of the comparison must agree: the far end is lit if the dwarf arrived, and
        // stays unexplored if he did not.
        EXPECT_EQ(MapLight(30, 20) >= LIGHT_EXPLORED, Dwarf()->x == 30);
    }
}

TEST_F(Objects, AHiddenBonusAppearsOnceAndCanBeTakenWhenItHas)
{
    cJrBonus* pGold = nullptr;
    Start("floor 10-14,10", [&] { pGold = AddHiddenGold(12, 10, 2); });
    // Brings the dwarf to the spot while the gold is still hidden, so that the later use needs no
    // walk.
    Play("select 1; click 12,10");
    Reveal(pGold);
    // After six ticks the gold is still on its way and Take must count nothing; one tick more and
    // it can be taken.
    Tick(6);
    Take(pGold);
    EXPECT_EQ(pTemple->nGot1, 0);
    Play("wait 1; use 12,10");
    EXPECT_EQ(pTemple->nGot1, 1);
    // Revealing it again must not bring back what was taken.
    Reveal(pGold);
    EXPECT_TRUE(IsTaken(pGold));
}

// Number 17 is the single one missing, so a piece can draw either that or PIECE_NoneLeft. One draw
// may come out as none, so the test repeats it at 20 columns and asks that 17 turns up at least
// once.
TEST_F(Objects, APieceThatIsThereDrawsANumberThatIsStillMissing)
{
    int nTimesDrawn = 0;
    for (int x = 20; x < 40; ++x) {
        cJrPuzzlePiece* pPiece = nullptr;
        const auto AddTwo = [&] {
            AddPiece(x, 20);
            pPiece = AddPiece(x, 30);
        };
        // Whether or not a piece that was taken before lies in the level, the other has the same number.
        std::array<int, 2> anNumbers;
        // A mask of 1 marks the first piece as taken. That is the extra one which AddTwo puts in
        // front, so pPiece is the first piece in one round and the second in the other.
        for (const U32 nTaken : {0, 1}) {
            Start("floor 10-14,10", nTaken ? std::function(AddTwo) : [&] { pPiece = AddPiece(x, 30); },
                  {.nTakenMask = nTaken});
            // Set after the start and before the first tick, so that the draw finds exactly one
            // number left.
            qwPiecesFound = PIECES_All & ~PieceBit(17);
            Tick();
            anNumbers[nTaken] = pPiece->piece;
        }
        EXPECT_EQ(anNumbers[0], anNumbers[1]);
        EXPECT_TRUE(anNumbers[0] == 17 || anNumbers[0] == PIECE_NoneLeft);
        nTimesDrawn += anNumbers[0] == 17;
    }
    EXPECT_GT(nTimesDrawn, 0);
}

// With every number found, the piece gives mood instead: the selected dwarf goes to 100, while
// another member rises from 50 by 30 less a third of the difficulty. The division drops the
// remainder, so a difficulty of 10 gives 50 + 30 - 3 = 77.
TEST_F(Objects, ThePieceBeyondTheLastCheersEverybodyUp)
{
    cJrPuzzlePiece* pPiece = nullptr;
    Start("floor 10-14,10", [&] { pPiece = AddPiece(20, 20); });
    qwPiecesFound = PIECES_All;
    Play("select 1");
    Take(pPiece);
    Tick(5);
    EXPECT_EQ(Dwarf()->nMood, 100);
    EXPECT_EQ(visit->apParty[0]->nMood, 50 + 30 - nDifficulty / 3);
}

class Elevators : public cTempleTest {
protected:
    cJrElevator* pElevator = nullptr;

    // The shaft rises from 12,10, with a landing two rows up.
    void StartWith(JrState nState)
    {
        Start("floor 10-12,10 13-14,8; air 12,4-9", [&] { pElevator = AddElevator(12, 8, nState); });
    }

    // Looks at the shaft above row 10, which has a floor of its own. An empty result means that
    // the platform is at the bottom or between stops.
    static std::vector<int> RowsWithFloor()
    {
        std::vector<int> anRows;
        for (int y = 4; y < 10; ++y)
            if (!HasPass(12, y, PASS_NoFloor))
                anRows.push_back(y);
        return anRows;
    }
};

// Two rows in 24 ticks make 12 a row. The check after 23 ticks pins the moment: the floor may
// appear at row 8 with the last tick and not before.
TEST_F(Elevators, CarryADwarfTwoRowsIn24TicksAndTakeTheFloorAlong)
{
    StartWith(JR_Down);
    Play("select 1; go 12,10");
    Raise(pElevator);
    Tick(23);
    EXPECT_TRUE(RowsWithFloor().empty());
    Tick();
    EXPECT_EQ(RowsWithFloor(), std::vector{8});
    Play("wait 1; click 14,8");
    EXPECT_EQ(Where(), "14,8");
    Lower(pElevator);
    // One tick of the way down is enough to take the floor away again.
    Tick();
    EXPECT_TRUE(RowsWithFloor().empty());
}

TEST_F(Elevators, RideByThemselvesAfterThirtyTicks)
{
    StartWith(JR_Down);
    pElevator->auto_ride = true;
    Play("select 1; wait 1; go 12,10");
    EXPECT_EQ(Where(), "12,8");
    // The dwarf is up and the elevator still rests. The 40 ticks that follow make 60 in all,
    // enough for a rest of 30 and a ride of 24.
    Tick(20);
    EXPECT_TRUE(IsOn(pElevator));
    Tick(40);
    EXPECT_EQ(Where(), "12,10");
}

// Levels count upwards from row 10, so level 3 is row 7 and level 5 is row 5. A floor is taken
// along only after a tick at rest: sent off at once from row 5, the elevator leaves that floor
// behind and adds one at row 7; one tick later it moves the floor.
TEST_F(Elevators, TakeTheFloorAlongOnlyFromTheStopRowThatTheyRestAt)
{
    struct Move {
        int nTicksBefore;
        int nLevel;
    };
    // Placed at row 5, it is sent to a level so many ticks later; level 3 is row 7.
    const struct {
        std::vector<Move> aMoves;
        std::vector<int> anFloors;
    } aCases[] = {
        {{{0, 3}}, {5, 7}},         // before it has stood at all
        {{{1, 3}}, {7}},            // while it rests
        {{{0, 3}, {4, 4}}, {5, 6}}, // and again during the ride
        {{{1, 5}}, {5}},            // to where it is
    };
    for (const auto& row : aCases) {
        StartWith(JR_Up);
        pElevator->PlaceAt(5);
        for (const Move& move : row.aMoves) {
            Tick(move.nTicksBefore);
            pElevator->MoveTo(move.nLevel);
        }
        // Ample for these rides: the longest goes from row 5 to row 7, which takes 24 ticks.
        Tick(48);
        // The rows have no names, so the failure message gives the index, taken from the row's
        // address.
        EXPECT_EQ(RowsWithFloor(), row.anFloors) << "case " << &row - aCases;
    }
}

// Level 2 is row 8. The new order comes 24 ticks into the ride from row 5, and a single tick must
// then be enough to put the floor there and leave the elevator without a rider.
TEST_F(Elevators, ArriveWhenSentToTheRowThatTheyArePassing)
{
    StartWith(JR_Down);
    Play("select 1; go 12,10");
    pElevator->PlaceAt(5);
    Raise(pElevator);
    Tick(24);
    pElevator->MoveTo(2);
    Tick();
    EXPECT_EQ(RowsWithFloor(), std::vector{8});
    EXPECT_EQ(pElevator->rider, nullptr);
}

TEST_F(Elevators, LetGoOfARiderWhoTakesTheEmergencyExit)
{
    StartWith(JR_Down);
    Play("select 1; click 12,10");
    Raise(pElevator);
    // Well within the ride of 24 ticks, so the dwarf leaves from a moving elevator. Neither the
    // elevator nor pJrActingDwarf may still refer to him one tick later.
    Tick(5);
    JrOnCommand(JRCMD_EmergencyExit, 0);
    Tick();
    EXPECT_EQ(pElevator->rider, nullptr);
    EXPECT_EQ(pJrActingDwarf, nullptr);
}

} // namespace
