/*
 * Builds and connects a level's objects for its script. Each Add function creates one object,
 * which puts itself at the end of the object list, so the order of the calls is the order of the
 * list. The connecting functions write fields directly instead of calling SetState, so they make
 * no sound and set no change flags.
 */
#include "temple/script.h"

#include "core/random.h"
#include "world/grid.h"
#include "world/light.h"

cJrBonus* AddBonus(JrType nType, int x, int y)
{
    // Types from JR_Crystal24 on keep one of the images 1 to 3 for good; 0 makes cJrBonus::Draw
    // flicker instead.
    const int nImage = nType >= JR_Crystal24 ? 1 + Random(3) : 0;
    return new cJrBonus(x, y, 1, nType, 0, U8(nImage));
}

cJrBonus* AddHiddenGold(int x, int y, U8 nAppear)
{
    return new cJrBonus(x, y, 0, JrType(JR_Gold20 + Random(3)), nAppear, 0);
}

cJrBlocker* AddBlocker(JrType nType, int x, int y, JrState nState, U8 nLook)
{
    return new cJrBlocker(x, y, nState, nType, nLook);
}

cJrDoor* AddDoor(JrType nType, int x, int y, JrState nState, JrDoorLook look)
{
    return new cJrDoor(x, y, nState, nType, look.alt_look, look.look);
}

cJrElevator* AddElevator(int x, int yTop, JrState nState)
{
    return new cJrElevator(x, yTop, nState);
}

cJrLight* AddLight(JrType nType, int x, int y, JrState nState)
{
    return new cJrLight(x, y, nState, nType);
}

cJrPuzzlePiece* AddPiece(int x, int y)
{
    return new cJrPuzzlePiece(x, y);
}

cJrStone* AddStone(JrType nType, int x, int y, JrState nState)
{
    return new cJrStone(x, y, nState, nType);
}

cJrStop* AddStop(JrType nType, int x, int y, JrState nState)
{
    return new cJrStop(x, y, nState, nType);
}

cJrSwitch* AddSwitch(JrType nType, int x, int y, JrState nState)
{
    return new cJrSwitch(x, y, nState, nType, nType == JR_Turnstile ? DIR_Right : DIR_None);
}

void LeadTo(cJrDoor* pDoor, cJrDoor* pTarget)
{
    pDoor->target = pTarget;
    // The target's tile is copied, so a target moved later would need a new call.
    pDoor->target_x = pTarget->tile_x;
    pDoor->target_y = pTarget->tile_y;
}

void Pair(cJrDoor* pOne, cJrDoor* pOther)
{
    LeadTo(pOne, pOther);
    LeadTo(pOther, pOne);
}

void LeadNowhere(cJrDoor* pDoor)
{
    // Leading the door to itself fills in its own tile as the destination; only the pointer is
    // then cleared.
    LeadTo(pDoor, pDoor);
    pDoor->target = nullptr;
}

void MakeExit(cJrDoor* pDoor)
{
    pDoor->target = nullptr;
    pDoor->target_x = 0;
    pDoor->target_y = 0;
}

void Link(cJrObject* pSwitch, cJrObject* pFollower)
{
    pSwitch->link = pFollower;
}

void Hide(cJrBonus* pBonus, U8 nAppear)
{
    // ever_changed stays false, which cJrBonus::SetState requires before it lets the bonus appear.
    // With nAppear 0 it could not appear at all.
    pBonus->appear = nAppear;
    pBonus->state = 0;
}

void SpreadLight(const cJrObject* pFrom)
{
    lightFlood(pFrom->tile_x, pFrom->tile_y, 0);
}
