/*
 * Turns the player's input into orders for the selected dwarf, and settles what a dwarf does with
 * the object on its tile. Steering, clicks and selections are queued as small functions, which
 * look up pJrSelectedDwarf only when they run. JrUseObject is the dwarf's side and works in two
 * steps: without bUse it pushes the action that suits the object, with bUse it operates the object
 * and then pushes a wait. A dwarf can be deleted in that second step, which the result reports.
 */
#include "temple/control.h"

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/hooks.h"
#include "core/modes.h"
#include "core/trace.h"
#include "gfx/view.h"
#include "temple/door.h"
#include "temple/driver.h"
#include "temple/treasures.h"
#include "world/grid.h"
#include "world/light.h"
#include "world/orders.h"

namespace {

// Passing a door is ACTION_Teleport too, so nStayKind has to tell the two apart.
bool IsJumping(const cDwarf* pDwarf)
{
    return pDwarf->nAction == ACTION_Teleport && pDwarf->nStayKind != TELEPORT_Door;
}

void DropPlans(cDwarf* pDwarf)
{
    if (pDwarf->nCommand != COMMAND_None)
        pDwarf->Release();
    else if (pDwarf->nAction == ACTION_Wait)
        pDwarf->nTimer = 0;

    // A scripted dwarf keeps the head of its queue, and just the actions behind it are dropped.
    if (pDwarf->nAction == ACTION_Scripted)
        pDwarf->ActionFifo.KeepHeadOnly();
    else
        pDwarf->ActionFifo.Clear();
}

// Gives the same order as a click, with the dwarf's own tile as the goal.
void UseOwnTile()
{
    JrSetDirection(DIR_None);
    if (cDwarf* pDwarf = pJrSelectedDwarf)
        pDwarf->SetCommand(nullptr, COMMAND_JrWalk, pDwarf->x, pDwarf->y);
}

void WalkTo(U16 x, U8 y)
{
    cDwarf* pDwarf = pJrSelectedDwarf;
    DebugTrace("JrProcessClick %d", int(reinterpret_cast<std::intptr_t>(pDwarf)));
    if (!pDwarf)
        return;
    JrSetDirection(DIR_None);
    if (!IsJumping(pDwarf))
        pDwarf->SetCommand(nullptr, COMMAND_JrWalk, x, y);
    PlayClick();
    // The jump clears the walk command given above, so with the switch on the dwarf does not also
    // walk there.
    if (bJrTeleportClick)
        JrTeleportDwarf(pDwarf, x, y);
}

void FlipCell(int x, int y)
{
    // Bit 0 of nDebugPlanes stands for the first plane listed, bit 1 for the next: 5 flips Pass
    // and Open. Flipping twice with the same mask restores the cell.
    int nPlaneBit = 1;
    for (MapPlane nPlane : {MAP_PLANE_Pass, MAP_PLANE_Wall, MAP_PLANE_Open, MAP_PLANE_Pass2}) {
        if (nDebugPlanes & nPlaneBit)
            MapCellUnchecked(x, y, nPlane) ^= U8(nDebugFlipMask);
        nPlaneBit <<= 1;
    }
}

void QueueSteering(Direction nDirection)
{
    QueueWorldChange([nDirection] { JrSetDirection(nDirection); });
}

// What a dwarf does on arriving at the object, or at a tile without one.
Action ActionAt(const cJrObject* pObject)
{
    if (!pObject)
        return ACTION_Wait;
    // State 0 alone is not enough: while the door still moves, the dwarf waits.
    if (pObject->IsDoor())
        return !pObject->state && pObject->anim == 0 ? ACTION_Teleport : ACTION_Wait;
    if (pObject->IsBonus())
        return pObject->state && static_cast<const cJrBonus*>(pObject)->appear == 0 ? ACTION_Use
                                                                                    : ACTION_Wait;
    return pObject->IsLever() || (pObject->IsLight() && !pObject->state) ? ACTION_Use : ACTION_Wait;
}

void PassDoor(cDwarf* pDwarf, const cJrDoor* pDoor)
{
    // The dwarf stays on its tile, and JrUseObject goes on to push a wait.
    if (pDoor->target && pDoor->target->state)
        return;
    lightFlood(pDoor->target_x, pDoor->target_y, 0);

    cView* pView = cView::Primary();
    // This must come before x and y change: the view follows only if the tile that the dwarf
    // leaves is in sight.
    if (pDwarf == pJrSelectedDwarf && pView && pView->ShowsCell(pDwarf->x, pDwarf->y)) {
        const POINT pt = CellCentre(pDoor->target_x, pDoor->target_y);
        pView->EnsureVisible(pt.x, pt.y);
    }
    pDwarf->x = pDoor->target_x;
    pDwarf->y = pDoor->target_y;
}

// False if the dwarf has left the level by it.
bool Operate(cDwarf* pDwarf, cJrObject* pObject)
{
    if (pObject->IsLight()) {
        pObject->SetState(1, false);
    } else if (pObject->IsLever()) {
        pObject->SetState(JR_Toggle, false);
    } else if (pObject->IsBonus()) {
        pObject->SetState(0, false);
    } else if (pObject->IsDoor()) {
        const auto* pDoor = static_cast<const cJrDoor*>(pObject);
        if (pDoor->IsExit()) {
            // The dwarf is deleted here, so after false the pointer must not be used again.
            JrLeaveLevel(pDwarf);
            return false;
        }
        PassDoor(pDwarf, pDoor);
    }
    return true;
}

} // namespace

void JrOnCommand(int nCommand, LPARAM lParam)
{
    switch (nCommand) {
    case JRCMD_EmergencyExit: bJrEmergencyExit = true; break;
    case JRCMD_Right: QueueSteering(DIR_Right); break;
    case JRCMD_Left: QueueSteering(DIR_Left); break;
    case JRCMD_Up: QueueSteering(DIR_Up); break;
    case JRCMD_Down: QueueSteering(DIR_Down); break;
    case JRCMD_Use: QueueWorldChange(UseOwnTile); break;
    case JRCMD_FlipCell:
        // An lParam of 0x0005000C means column 12, row 5.
        if (nDebugPlanes != 0)
            QueueWorldChange([lParam] { FlipCell(U16(lParam), U16(lParam >> 16)); });
        break;
    }
}

void JrProcessClick(U16 x, U8 y)
{
    QueueWorldChange([x, y] { WalkTo(x, y); });
}

void JrRequestSelect(cDwarf* pDwarf)
{
    QueueWorldChange(pDwarf, [pDwarf] { JrSelectDwarf(pDwarf); });
}

void JrSelectDwarf(cDwarf* pDwarf)
{
    // The old mark goes first, so that selecting the same dwarf again leaves it marked.
    if (pJrSelectedDwarf)
        pJrSelectedDwarf->SetSelected(0);
    pJrSelectedDwarf = pDwarf;
    if (pDwarf)
        pDwarf->SetSelected(MARK_JrSelected);
    if (cView* pView = cView::Primary())
        pView->TrackIfVisible(pDwarf);
}

void JrSetDirection(int nDirection)
{
    cDwarf* pDwarf = pJrSelectedDwarf;
    if (!pDwarf)
        return;
    // DIR_None ends the steering but leaves commands and queued actions alone.
    if (nDirection != DIR_None) {
        DropPlans(pDwarf);
        const bool bMoving = pDwarf->nAction == ACTION_Walk || pDwarf->nAction == ACTION_Climb;
        // A dwarf turned back in mid-step has its timer negated, 6 becoming -6, so it goes back
        // from where it is.
        if (bMoving && Opposite(nDirection) == pDwarf->nDirection) {
            pDwarf->nDirection = U8(nDirection);
            pDwarf->nTimer = S16(-pDwarf->nTimer);
        }
    }
    pDwarf->nSteerDir = U8(nDirection);
}

void JrTeleportDwarf(cDwarf* pDwarf, U16 x, U8 y)
{
    if (!pDwarf || IsJumping(pDwarf))
        return;
    const POINT pt = pDwarf->GetPos();
    const POINT ptCentre = CellCentre(pDwarf->x, pDwarf->y);
    // The dwarf's x and y stay as they are here. The goal is stored beside the present offset from
    // the cell centre, as the dwarf may be between two tiles.
    pDwarf->xTarget = x;
    pDwarf->yTarget = y;
    pDwarf->nOffsetX = S8(pt.x - ptCentre.x);
    pDwarf->nOffsetY = S8(pt.y - ptCentre.y);
    pDwarf->nJrShift = 0;
    pDwarf->nCommand = COMMAND_None;
    pDwarf->nAction = ACTION_Teleport;
    pDwarf->nStayKind = TELEPORT_Jump;
    pDwarf->nFacing = pDwarf->nWantFacing = DIR_Down;
    pDwarf->nDirection = DIR_None;
    pDwarf->nTimer = 0;
}

bool JrUseObject(cDwarf* pDwarf, int x, int y, bool bUse)
{
    pJrActingDwarf = pDwarf;
    // With a zero column or row nothing is pushed, but the acting dwarf has been noted.
    if (x == 0 || y == 0)
        return true;
    cJrObject* pObject = JrFindObjectAt(x, y);
    if (bUse && pObject && !Operate(pDwarf, pObject))
        return false;
    pDwarf->PushAction(bUse ? ACTION_Wait : ActionAt(pObject));
    return true;
}
