// The words in which the level scripts are written. docs/temples.md tells how to write one.
#pragma once

#include "temple/barriers.h"
#include "temple/door.h"
#include "temple/elevator.h"
#include "temple/levels.h"
#include "temple/switches.h"
#include "temple/treasures.h"

// An object's state at its creation, by what it means for the kind.
enum JrState : U8 {
    JR_Off = 0, // lights, switches and stops
    JR_On = 1,
    JR_Open = 0, // doors, stones and blockers
    JR_Shut = 1,
    JR_Down = 0, // elevators
    JR_Up = 1,
};

struct JrDoorLook {
    U8 look = 0;           // the group of frames
    bool alt_look = false; // the other shut picture, with its sounds
};

// For the script's own use. Only one level runs at a time, and its start call sets the value.
inline S32 nJrScriptCounter = 0;

// Creating. The order is part of every saved game, and some bonuses draw random numbers.

cJrBonus* AddBonus(JrType nType, int x, int y);
cJrBonus* AddHiddenGold(int x, int y, U8 nAppear); // of a random type
cJrBlocker* AddBlocker(JrType nType, int x, int y, JrState nState, U8 nLook = 0);
cJrDoor* AddDoor(JrType nType, int x, int y, JrState nState, JrDoorLook look = {});
cJrElevator* AddElevator(int x, int yTop, JrState nState);
cJrLight* AddLight(JrType nType, int x, int y, JrState nState = JR_On);
cJrPuzzlePiece* AddPiece(int x, int y);
cJrStone* AddStone(JrType nType, int x, int y, JrState nState);
cJrStop* AddStop(JrType nType, int x, int y, JrState nState);
cJrSwitch* AddSwitch(JrType nType, int x, int y, JrState nState);

// Connecting. None of this counts as a change.

void LeadTo(cJrDoor* pDoor, cJrDoor* pTarget); // one way; the target also follows the door's changes
void Pair(cJrDoor* pOne, cJrDoor* pOther);     // both ways
void LeadNowhere(cJrDoor* pDoor);              // as a new door does
void MakeExit(cJrDoor* pDoor);
void Link(cJrObject* pSwitch, cJrObject* pFollower);
void Hide(cJrBonus* pBonus, U8 nAppear);
void SpreadLight(const cJrObject* pFrom);

// Asking. A change is seen until the object's own tick, which follows the script's.

inline bool IsOn(const cJrObject* pObject)
{
    return pObject->state != 0;
}

inline bool IsOff(const cJrObject* pObject)
{
    return pObject->state == 0;
}

// In this visit or an earlier one. Not for a hidden bonus, which reads as taken until it appears.
inline bool IsTaken(const cJrObject* pTreasure)
{
    return IsOff(pTreasure);
}

inline bool HasChanged(const cJrObject* pObject)
{
    return pObject->changed;
}

inline bool TurnedOn(const cJrObject* pObject)
{
    return HasChanged(pObject) && IsOn(pObject);
}

inline bool TurnedOff(const cJrObject* pObject)
{
    return HasChanged(pObject) && IsOff(pObject);
}

// Acting. The verbs come down to Set with 0 or 1, and take their objects from left to right.

inline void Set(cJrObject* pObject, bool bState)
{
    pObject->SetState(bState, false);
}

inline void SetSilently(cJrObject* pObject, bool bState)
{
    pObject->SetState(bState, true);
}

inline void Toggle(cJrObject* pObject)
{
    pObject->SetState(JR_Toggle, false);
}

void TurnOn(auto*... pObjects)
{
    (Set(pObjects, JR_On), ...);
}

void TurnOff(auto*... pObjects)
{
    (Set(pObjects, JR_Off), ...);
}

void Open(auto*... pObjects)
{
    (Set(pObjects, JR_Open), ...);
}

void Shut(auto*... pObjects)
{
    (Set(pObjects, JR_Shut), ...);
}

void Raise(auto*... pElevators)
{
    (Set(pElevators, JR_Up), ...);
}

void Lower(auto*... pElevators)
{
    (Set(pElevators, JR_Down), ...);
}

void Reveal(auto*... pHiddenBonuses)
{
    (Set(pHiddenBonuses, true), ...);
}

inline void Take(cJrObject* pTreasure)
{
    Set(pTreasure, false);
}
