/*
 * Holds what the kinds of workplace share. Each constructor, for a new place or a loaded one,
 * fills the box and links the place into two rings, one of all places and one of its type, and the
 * destructor takes it out of both. TickAll gives every place its tick. A place goes in stages:
 * Remove unties its dwarfs, the kind sets the state Removed, and TickRemoval turns that into
 * Delete and in the following tick destroys the place under the game state lock.
 */
#include "colony/places/workplace.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "colony/places/routine.h"
#include "core/locks.h"
#include "core/trace.h"
#include "world/grid.h"
#include "world/info_refs.h"
#include "world/light.h"

#include <algorithm>

std::array<cWorkPlace*, WORKPLACE_NumOfTypes> pKindFirst{};
int nWorkPlaceTickPhase = 0;
cWorkPlace* cWorkPlace::pFirst = nullptr;

namespace {

constexpr int TICK_PHASES = 3;

U16 ClampColumn(int x)
{
    return U16(std::clamp(x, 0, nMapWidth - 1));
}

U16 ClampRow(int y)
{
    return U16(std::clamp(y, 0, MAP_HEIGHT - 1));
}

bool FitsType(int nSubKind, WorkPlaceType nType)
{
    switch (nType) {
    case WORKPLACE_DigHorz:
    case WORKPLACE_Cave: return nSubKind == WORKPLACE_SUBKIND_Dig;
    case WORKPLACE_Ladder:
    case WORKPLACE_Bridge: return nSubKind == WORKPLACE_SUBKIND_Way;
    case WORKPLACE_Mining: return nSubKind == WORKPLACE_SUBKIND_Mine;
    case WORKPLACE_Haufen: return nSubKind == WORKPLACE_SUBKIND_Heap;
    case WORKPLACE_Growing: return nSubKind == WORKPLACE_SUBKIND_Plantation;
    case WORKPLACE_Entry: return nSubKind == WORKPLACE_SUBKIND_Temple;
    case WORKPLACE_Lift: return nSubKind == WORKPLACE_SUBKIND_Lift;
    case WORKPLACE_PostIt: return nSubKind == WORKPLACE_SUBKIND_Note;
    case WORKPLACE_Sign: return nSubKind == WORKPLACE_SUBKIND_Sign;
    case WORKPLACE_House: return true; // it follows from the sort, which is read later
    }
    return false;
}

} // namespace

// With x = 10 and dx = -3 the box covers columns 7 to 10, the work cell is in column 10 and nDirX
// is -1. Clamping comes before the conversion to U16, where a negative column would turn into a
// huge one.
cWorkPlace::cWorkPlace(WorkPlaceType nOwnType, WorkPlaceSubKind nOwnSubKind, int x, int y, int dx, int dy)
    : cInfo(INFO_WorkPlace, nOwnSubKind), nType(nOwnType), x1(ClampColumn(std::min(x, x + dx))),
      y1(ClampRow(std::min(y, y + dy))), x2(ClampColumn(std::max(x, x + dx))),
      y2(ClampRow(std::max(y, y + dy))), xWork(ClampColumn(x)), yWork(ClampRow(y)), nDirX(dx < 0 ? -1 : 1),
      nDirY(dy < 0 ? -1 : 1)
{
    Link();
}

cWorkPlace::cWorkPlace(FromBlock, WorkPlaceType nExpectedType)
    : cInfo(FromBlock{}, INFO_WorkPlace), nType(nExpectedType)
{
    cWorkPlace::Serialize(false);
    // Must come before Link, which uses nType as an index into pKindFirst: a loaded value could
    // lie beyond the array, and the check puts the expected type in its place.
    CheckLoaded(nExpectedType);
    Link();
}

cWorkPlace::~cWorkPlace()
{
    // Relies on nType being the same as when the place was linked, so the type must not change in
    // between.
    cRingList3<cWorkPlace>::Unlink(pKindFirst[nType], this);
    cRingList<cWorkPlace>::Unlink(pFirst, this);
    AnnounceDeletion();
}

void cWorkPlace::Link()
{
    cRingList<cWorkPlace>::Append(pFirst, this);
    cRingList3<cWorkPlace>::Append(pKindFirst[nType], this);
}

void cWorkPlace::CheckLoaded(WorkPlaceType nExpectedType)
{
    ioExpect(nType == nExpectedType && FitsType(nSubKind, nExpectedType));
    nType = nExpectedType; // a rejected place still needs a list to leave
    ioExpect(nState <= WORKPLACE_STATE_Collapsing);
    ioExpect(IsBoxOnMap(x1, y1, x2, y2));
}

BlockType cWorkPlace::Serialize(bool bSave)
{
    if (bSave)
        cInfo::Serialize(true);
    ioField(bSave, 32, nType);
    ioField(bSave, 33, nState);
    ioField(bSave, 34, x1);
    ioField(bSave, 35, y1);
    ioField(bSave, 36, x2);
    ioField(bSave, 37, y2);
    ioField(bSave, 38, xWork);
    ioField(bSave, 39, yWork);
    ioField(bSave, 40, nDirX);
    ioField(bSave, 41, nDirY);
    ioField(bSave, 42, nReserved32);
    ioField(bSave, 43, nProgress);
    ioField(bSave, 44, nCountdown);
    ioField(bSave, 45, nSpare67);
    ioField(bSave, 46, nWorkersWanted);
    ioField(bSave, 47, nWorkersCalled);
    ioField(bSave, 48, nSpare76);
    ioField(bSave, 49, nInside);
    ioField(bSave, 50, bDoorBusy);
    ioField(bSave, 51, nCommanded);
    ioRef(bSave, 52, pLastWorker);
    return BLOCK_WorkPlace;
}

void cWorkPlace::AfterLoad()
{
    // The counts are taken anew from the dwarfs themselves, and the saved one only serves to show
    // whether some are missing. With 3 saved and 2 found, nWorkersCalled is cut to 2 at most. If
    // none is left, a Called place goes back to Waiting and can call again.
    const U8 nSavedCommanded = nCommanded;
    nCommanded = nInside = 0;
    bDoorBusy = false;
    for (const cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->pCommander == this)
            ++nCommanded;
        if (pDwarf->pInside == this) {
            nInside += pDwarf->IsCountedInside();
            bDoorBusy |= pDwarf->IsInDoor();
        }
    }

    // A dwarf that was lost will never report.
    if (nCommanded < nSavedCommanded) {
        nWorkersCalled = std::min(nWorkersCalled, nCommanded);
        if (nCommanded == 0 && nState == WORKPLACE_STATE_Called)
            nState = WORKPLACE_STATE_Waiting;
    }
}

POINT cWorkPlace::GetPos() const
{
    if (nType == WORKPLACE_DigHorz)
        return CellCentre(xWork, yWork);
    // The middle of the box in pixels: for columns 4 to 5 it is 5 * TILE_SIZE, the border between
    // the two.
    return {(x1 + x2 + 1) * TILE_SIZE / 2, (y1 + y2 + 1) * TILE_SIZE / 2};
}

bool cWorkPlace::HitTest(int px, int py) const
{
    // Division rounds towards 0, so without the sign tests a point just left of the map would hit
    // column 0.
    return px >= 0 && py >= 0 && Contains(px / TILE_SIZE, py / TILE_SIZE);
}

int cWorkPlace::Command(int nCode)
{
    if (OrderOf(nCode) != WORKPLACE_CMD_Wake || nState != WORKPLACE_STATE_Waiting)
        return 0;
    // At 0 the next CountDown returns true, so the place can act in its next tick.
    if (!IsQuery(nCode))
        nCountdown = 0;
    return 1;
}

void cWorkPlace::Draw(int /*nLayer*/)
{
    DebugTrace("cWorkPlace::Draw(S8) -> dummy \"pure virtual\" function!");
}

void cWorkPlace::EveryTickProcess()
{
    DebugTrace("cWorkPlace::EveryTickProcess() -> dummy \"pure virtual\" function!");
}

void cWorkPlace::Remove()
{
    // The walk over the dwarfs is skipped when none can be tied to the place. A house always needs
    // it, as it may be the home of dwarfs who are neither inside nor called.
    if (nState == WORKPLACE_STATE_Called || nWorkersCalled > 0 || nInside > 0 || nType == WORKPLACE_House) {
        for (cDwarf* pDwarf : cDwarf::All())
            Untie(pDwarf);
    }
    if (nState == WORKPLACE_STATE_Called)
        nState = WORKPLACE_STATE_Waiting;
    nWorkersWanted = nWorkersCalled = 0;
}

// Undoes whatever ties the dwarf to this place.
void cWorkPlace::Untie(cDwarf* pDwarf)
{
    // The three ties are independent, and one dwarf may have them all, so each is tested by
    // itself.
    if (pDwarf->pInside == this) {
        if (pDwarf->IsCountedInside())
            pDwarf->nTimer = STAY_TIMER_End;
        else
            pDwarf->TurnBackAtDoor();
    }
    if (pDwarf->pCommander == this)
        pDwarf->Recall();
    if (pDwarf->pHome == this) {
        // The booking is cancelled through pHome, so the pointer is cleared only afterwards.
        pDwarf->pHome->CancelBooking();
        pDwarf->pHome = nullptr;
    }
}

bool cWorkPlace::IsBoxOnMap(int xLeft, int yTop, int xRight, int yBottom)
{
    return xLeft >= 0 && xLeft <= xRight && xRight < nMapWidth && yTop <= yBottom && IsMapRow(yTop) &&
           IsMapRow(yBottom);
}

cDwarf* cWorkPlace::GetWorker()
{
    for (cDwarf* pDwarf : cDwarf::All()) {
        if (pDwarf->pCommander == this && !pDwarf->IsVisiting())
            return pDwarf;
    }
    // Finding none also resets the count, so that the place does not go on waiting for dwarfs it
    // no longer commands.
    nWorkersCalled = 0;
    return nullptr;
}

void cWorkPlace::ForgetCalledWorker()
{
    if (nWorkersCalled > 0)
        --nWorkersCalled;
}

bool cWorkPlace::CountDown()
{
    // A count of 2 gives false, false and then true: the place acts one tick after the count has
    // reached 0.
    if (nCountdown == 0)
        return true;
    --nCountdown;
    return false;
}

bool cWorkPlace::TickRemoval()
{
    if (!IsGone())
        return false;
    // The tick in between leaves the place in the list as Removed, the state in which DrawCollapse
    // still erases a way's cells.
    if (nState == WORKPLACE_STATE_Removed)
        nState = WORKPLACE_STATE_Delete;
    else
        DeleteSelf();
    return true;
}

void cWorkPlace::DeleteSelf()
{
    // Only a damaged file leaves dwarfs with a place that has come this far.
    if (nCommanded > 0 || nInside > 0 || bDoorBusy || nType == WORKPLACE_House) {
        for (cDwarf* pDwarf : cDwarf::All()) {
            // Untie only ends the stay of a dwarf who is counted inside, who would then leave
            // later, when the place no longer exists.
            if (pDwarf->pInside == this)
                pDwarf->TurnBackAtDoor();
            Untie(pDwarf);
        }
    }

    // Windows run while this waits for the lock. Taken first, it keeps them from a half-destroyed place.
    const cLockGuard lock(GameStateLock);
    // The guard is a local variable, so it outlives the place and releases the lock without using
    // any member.
    delete this;
}

void cWorkPlace::TickAll()
{
    // Moves on before the first place has its tick, so all places see the same phase within one
    // round.
    nWorkPlaceTickPhase = (nWorkPlaceTickPhase + 1) % TICK_PHASES;
    for (cWorkPlace* pPlace : All())
        pPlace->EveryTickProcess();
}

void cWorkPlace::RevealArea(int x, int y)
{
    lightRevealArea(x, y);
}
