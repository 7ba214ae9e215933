// cDwarf, the colony's only worker. A command names its goal; the dwarf turns that into a queue of
// actions, and works the queue off tick by tick.
#pragma once

#include "colony/creatures/actions.h"
#include "world/grid.h"
#include "world/info.h"
#include "world/material.h"
#include "world/route.h"

class cHousePlace;
class cWorkPlace;
struct SpriteSet;
enum WorkerReport : U8;

enum Profession : U8 { PROFESSION_None, PROFESSION_Digger, PROFESSION_Farmer };
constexpr int PROFESSION_NumOfSorts = 3;

enum DwarfCommand : U8 {
    COMMAND_None,   // free time
    COMMAND_GoTo,   // walk to the target and report there
    COMMAND_Remove, // decide nothing more
    COMMAND_Work,   // wait for the commander to queue actions
    COMMAND_JrWalk, // walk to the target and use the temple object there
    COMMAND_Flee,   // get off a blocked cell
    COMMAND_Stay,   // stroll from column xTarget to xTarget + yTarget
    COMMAND_GoHome,
    COMMAND_AtHome, // free time too, but no workplace calls the dwarf
    COMMAND_Fetch,  // walk to the target and pick up something of nFetchMask
    COMMAND_Eat,    // until the pizza and the ice cream are gone
};

// The orders that cDwarf::Command takes from the windows.
constexpr int DWARF_CMD_GoHome = 7;
constexpr int DWARF_CMD_Deliver = 8;
constexpr int DWARF_CMD_Query = 4096; // added to an order: only ask whether it is possible

// nStayKind during ACTION_House.
constexpr U8 STAY_Mine = 0;
constexpr U8 STAY_Rest = 1; // in a temple entrance
constexpr U8 STAY_DoorRight = 2;
constexpr U8 STAY_DoorLeft = 3;
constexpr U8 STAY_DoorMirrored = 4;
constexpr U8 STAY_Lift = 5;

// nStayKind during ACTION_Work.
constexpr U8 WORK_BeforePause = 0;
constexpr U8 WORK_Pause = 1;
constexpr U8 WORK_AfterPause = 2;

// nStayKind during ACTION_Teleport.
constexpr U8 TELEPORT_Door = 0; // uses the temple object on the cell
constexpr U8 TELEPORT_Jump = 1; // to the target

constexpr int DOOR_TICKS = 6;                           // passing a door takes nTimer from 0 to this
constexpr int STAY_TIMER_End = 10000;                   // an nTimer that ends every stay
constexpr int STAY_TIMER_Shower = STAY_TIMER_End - 100; // the nTimer at which a sleeper at home gets up
constexpr int MOOD_Max = 100;
constexpr U8 STEPS_Unknown = 255;

class cDwarf final : public cInfo, public cRingList<cDwarf> {
public:
    static cDwarf* pFirst;
    static auto All() { return cRingList<cDwarf>::Walk(pFirst); }

    U8 nProfession = PROFESSION_None; // nSubKind stays what it was at birth
    U8 y = 0;
    U16 x = 0;

    DwarfCommand nCommand = COMMAND_None;
    U8 yTarget = 0;
    U16 xTarget = 0;
    S16 nJrShift = 0; // pixels by which a temple object has pushed the dwarf sideways
    U8 nStepsLeft = 0;
    cWorkPlace* pCommander = nullptr; // set only by SetCommand, which keeps the place's count
    cWorkPlace* pInside = nullptr;    // from the first step through the door to the last; null in a lift
    cHousePlace* pHome = nullptr;
    cMaterial matLoad;
    U32 nFetchMask = 0;
    U8 nSteerDir = 0; // where the player steers it in a temple

    S8 nOffsetX = 0; // pixels: of a pose, a shuffle or a turn; during a walk, where to turn back
    S8 nOffsetY = 0; // pixels: of a pose; during a lift ride, the row to get out at
    U32 nScriptSprite = 0;
    U8 nScriptFrame = 0;

    S16 nTimer = 0; // ticks; for moves, pixels from the cell's centre
    S16 nPhase = 0; // pixels dug, or the step of a work cycle
    U8 nSpeed = 4;  // pixels a tick
    S8 nMood = 50;
    S8 nMoodBoosts = 0; // rests that have raised the mood; new commands wear them off
    U8 nStayKind = 0;   // the running action's own state; during a fall, the mood it cost
    Action nAction = ACTION_None;
    U8 nDirection = 0;
    cActionFifo ActionFifo;
    U8 nFacing = 0; // a Direction: up shows the back, down the face
    U8 nWantFacing = 0;

    S32 xDrawn = 0; // world pixels
    S16 yDrawn = 0;
    bool bBusy = false; // drawn in the layer behind
    bool bFrozen = false;
    U8 nEmotion = EMOTION_None; // being shown, or to be shown when the queue runs out

    cDwarf(int nOwnProfession, int xCell, int yCell);
    explicit cDwarf(FromBlock);
    ~cDwarf() override;

    BlockType Serialize(bool bSave) override;
    void AfterLoad() override;
    POINT GetPos() const override;
    bool HitTest(int px, int py) const override;
    void Freeze(bool bFreeze) override;
    int Command(int nCode) override { return DoCommand(nCode); }

    void SetCommand(cWorkPlace* pPlace, DwarfCommand nNewCommand, int xCell = 0, int yCell = 0);
    void Release() { SetCommand(nullptr, COMMAND_None); }
    void Recall();    // is released at any moment: work that is under way stops
    void GiveUpJob(); // tells the commander, if there is one, and is released
    bool DoCommand(int nCode);
    void PushAction(Action nNewAction, int nParameter = 0) { ActionFifo.Push(nNewAction, nParameter); }
    void SetScripted(U32 nSprite, int nFrame, int dx, int dy, Action nThen, int nParameter, int nNewTimer,
                     bool bDropCommand);
    void MoveBy(int dx, int dy);

    // Keeps the mood within 0..MOOD_Max and counts the change that was made (colony/events.h).
    void ChangeMood(int nDelta, int nEventCode, int nEventSub = 0);

    bool IsAt(int xCell, int yCell) const { return x == xCell && y == yCell; }
    bool IsOutOfSight() const;
    bool IsCountedInside() const; // in pInside->nInside: it has passed the door, and not left yet
    bool IsInDoor() const;        // it holds pInside->bDoorBusy
    bool IsLeavingHouse() const { return nFacing == DIR_Down; }
    bool IsVisiting() const { return nCommand == COMMAND_GoHome || nCommand == COMMAND_AtHome; }
    int RestEnd() const { return 300 + 4 * nMood; } // the nTimer at which a rest in a temple's entrance ends

    // Takes the free door of the place on its cell, or lets go of it again before it is through.
    void Enter(cWorkPlace* pPlace, U8 nKindOfStay);
    void TurnBackAtDoor();

    // Into pCurView.
    void Draw();
    void Invalidate() const;
    int GetAnimDir(Action nOfAction, int nOfDirection) const;

private:
    enum Progress { STEP_Running, STEP_Done, STEP_Deleted };

    friend void dwarfTickAll();
    void Tick(); // the dwarf may be deleted when this returns

    // dwarf.cpp
    bool IsAtHome() const;
    bool HasTravelCommand() const;
    void Report(WorkerReport nCode);
    void ReportWorkStep(int nValue);
    void MaybeTire(int nEventCode);
    void DropLoadIfOnFloor();
    void QueueEmotion(int nNewEmotion);
    void GoHome();
    void Deliver();
    U8 PassHere() const;

    // dwarf_blocks.cpp
    bool IsSound() const;

    // dwarf_actions.cpp: one tick of the running action. The bool ones say whether it is done.
    Progress StepAction();
    void StopAction();
    bool StepWait();
    bool StepWalk();
    void StepOutAndBack();
    bool StepClimb();
    bool StepFall();
    bool StepTurn();
    Progress StepUse();
    Progress StepTeleport();
    void AppearAtTarget();
    int ClimbStep() const;

    // dwarf_work.cpp
    bool HasCommanderOrStops(int nCheckLine);
    bool StepDig();
    bool TryToDig();
    void EnterDugCell();
    bool StepWork();
    bool StepHouse();
    void PassDoorInwards();
    int StepStay();
    void LeaveHouse();

    // dwarf_emotions.cpp
    static int EmotionLength(int nOfEmotion);
    bool StepEmotion();
    bool StepEmotion2();
    void Recover(int nUpToMood, int nStrength);
    void Shuffle();
    void Nap();
    void Land();
    void DoEmotionWork();
    void CryOut() const;

    // dwarf_decisions.cpp: what comes after an action.
    void Decide();
    void ReactToGround();
    void Fall();
    void Flee();
    void FleeFromRagingMonsters();
    void DropInterruptedEntry();
    int WalkingSpeed() const;
    bool FollowCommand();
    void Arrive();
    void FollowRoute(Route route);
    void CheckWayAhead();
    void RideLiftOrStop();
    void ShyAway(bool bFromHole);
    void UpdateFacings();
    bool TurnsFirst();
    void TakeNextAction();
    int LengthOf(ActionEntry entry);

    // dwarf_free_time.cpp
    void SpendFreeTime();
    void EscapeFromClosedCell();
    void Wander(U8 nWays);
    void QueueWalk(U8 nWays);
    void QueueClimb(int nClimbDirection);
    void Idle();
    void LookForHome();
    void Stroll();
    void Eat();

    // dwarf_traffic.cpp
    bool GivesWayOnLadder();
    U8 CheckLadderTraffic();
    std::optional<int> KeepDistanceTo(const cDwarf& other, bool bFresh);
    std::optional<int> TimeToLetPass(const cDwarf& other) const;
    void StepAside(int nTicks);

    // dwarf_draw.cpp
    const SpriteSet* CurrentSprites() const;
    POINT MoveOffset() const;
    POINT CentreOfMove() const;
    POINT SpriteCorner() const;
    int CurrentFrame(int nFrames) const;
    void DrawMarker(POINT pt);

    // dwarf_sounds.cpp
    void PlayFrameSound() const;
};

extern cDwarf* pJrSelectedDwarf; // the one that the player steers in a temple
extern U8 nDwarfBlink;           // 0..15, for the markers

void dwarfTickAll();
void dwarfLoadSprites();
void dwarfDrawAll(int nLayer); // 1: the busy dwarfs, 0: the others
void dwarfInvalidateAll();
