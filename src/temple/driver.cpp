/*
 * Runs a temple level from the first entry to the settling of the visit. Party members stay in the
 * colony's list: for each one that enters, a new dwarf with the same id and mood is made, and its
 * mood is copied back when it leaves or is fetched out. Each tick moves the animation phases on,
 * calls the script, lets the party in, checks for the end, and then ticks the objects.
 * JrStartLevel must come first, and JrCloseLevel drops what is left.
 */
#include "temple/driver.h"

#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/entry.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"
#include "temple/control.h"
#include "temple/elevator.h"
#include "temple/levels.h"
#include "temple/pieces.h"
#include "temple/results.h"
#include "world/light.h"

#include <algorithm>

namespace {

constexpr int LONGEST_EMPTY_WAIT = 35; // ticks for which a level stays empty while somebody is to come
constexpr int ARRIVAL_TIMER = 7;       // the second half of a teleport
constexpr int MOOD_GaveUp = -15;

JrScript pJrScript = nullptr;

// The script gets true here, once, and false on each later tick. The sprite table is emptied
// first, so no entries carry over from an earlier level.
void JrStartLevelScript()
{
    pJrTypeSprites = {};
    if (pJrScript)
        pJrScript(true);
}

cDwarf* FirstPartyMemberFrom(cDwarf* pStart)
{
    for (cDwarf* pDwarf : cRingList<cDwarf>::Walk(pStart))
        if (JrLevelState.temple->IsInParty(pDwarf))
            return pDwarf;
    return nullptr;
}

// Without a door on the start tile the way never counts as free.
bool IsWayInFree()
{
    for (const cDwarf* pDwarf : cDwarf::All())
        if (pDwarf->IsAt(JrLevelState.start_x, JrLevelState.start_y))
            return false;
    const cJrObject* pDoor = JrFindObjectAt(JrLevelState.start_x, JrLevelState.start_y);
    return pDoor && pDoor->IsDoor() && pDoor->state == 0;
}

void Enter(const cDwarf* pTwin)
{
    cDwarf* pDwarf = new cDwarf(pTwin->nProfession, JrLevelState.start_x, JrLevelState.start_y);
    pDwarf->nId = pTwin->nId;
    pDwarf->nMood = pTwin->nMood;
    pDwarf->nAction = ACTION_Teleport;
    pDwarf->nStayKind = TELEPORT_Door;
    pDwarf->nTimer = ARRIVAL_TIMER;
    pDwarf->bBusy = true;
    if (!pJrSelectedDwarf)
        JrSelectDwarf(pDwarf);
}

// Twice drawn, so that short gaps are the likelier ones; they grow with the party.
int DrawGapBetweenEntries()
{
    // With one dwarf entered, the limit is drawn below 70, so the gap is at most 15 + 68 = 83
    // ticks.
    const int nLimit = Random(30 * JrLevelState.entered + 40);
    return 15 + Random(nLimit);
}

void LetPartyIn()
{
    JrLevel& level = JrLevelState;
    if (level.spawn_countdown != 0) {
        --level.spawn_countdown;
        if (!cDwarf::pFirst)
            level.spawn_countdown = std::min(level.spawn_countdown, LONGEST_EMPTY_WAIT);
        // The tick that brings the countdown to 0 ends here too, and the entry is tried on the
        // next.
        return;
    }

    // The candidate may be outside the party, as at the start it is simply the head of the
    // colony's list.
    level.next_candidate = FirstPartyMemberFrom(level.next_candidate);
    if (level.next_candidate && IsWayInFree()) {
        Enter(level.next_candidate);
        ++level.entered;
        level.next_candidate = FirstPartyMemberFrom(cRingList<cDwarf>::Next(level.next_candidate));
    }
    // A gap is drawn even if the way in was barred, so the same candidate tries again after it.
    if (level.next_candidate)
        level.spawn_countdown = DrawGapBetweenEntries();
}

// Returns the twin, or null if there is none.
cDwarf* HandMoodToTwin(const cDwarf* pDwarf)
{
    for (cDwarf* pTwin : cRingList<cDwarf>::Walk(JrLevelState.colony_dwarfs)) {
        if (pTwin->nId == pDwarf->nId) {
            pTwin->nMood = pDwarf->nMood;
            return pTwin;
        }
    }
    return nullptr;
}

// The objects tick on after a dwarf has gone, so none may keep hold of it.
void DeleteLevelDwarf(cDwarf* pDwarf)
{
    for (cJrObject* pObject : cJrObject::All())
        if (auto* pElevator = dynamic_cast<cJrElevator*>(pObject); pElevator && pElevator->rider == pDwarf)
            pElevator->rider = nullptr;
    if (pJrActingDwarf == pDwarf)
        pJrActingDwarf = nullptr;
    delete pDwarf;
}

// Finds dwarfs only after an emergency exit, since otherwise the level must be empty to get this
// far. The mood is handed over first, so the loss comes on top of it.
void FetchDwarfsOut()
{
    if (pJrSelectedDwarf)
        JrSelectDwarf(nullptr);
    while (cDwarf* pDwarf = cDwarf::pFirst) {
        cDwarf* pTwin = HandMoodToTwin(pDwarf);
        if (pTwin && JrLevelState.temple->nAll3 != 0)
            pTwin->ChangeMood(MOOD_GaveUp, EVENT_Mishap);
        DebugTrace("delete cDwarf::pFirst;\n");
        DeleteLevelDwarf(pDwarf);
    }
}

void JrLevelTick()
{
    if (pJrScript)
        pJrScript(false);
    LetPartyIn();
    if (!bJrEmergencyExit && (cDwarf::pFirst || JrLevelState.next_candidate))
        return;

    FetchDwarfsOut();
    // A countdown of 10 lets ten empty ticks pass and settles on the eleventh. An emergency exit
    // skips the wait.
    if (!bJrEmergencyExit && JrLevelState.end_countdown-- > 0)
        return;
    bLeaveJrMode = true;
    JrSettleVisit();
}

void AdvancePhases()
{
    // The three start one step apart and stay so.
    for (S32& nPhase : nJrPhase3)
        nPhase = (nPhase + 1) % 3;
    nJrPhase4 = (nJrPhase4 + 1) % 4;
    nJrPhase8 = (nJrPhase8 + 1) % 8;
}

} // namespace

void JrStartLevel(U8 nScript, U16 xStart, U8 yStart, cEntryPlace* pTemple, cDwarf* pColonyDwarfs)
{
    JrLevelState = {.temple = pTemple,
                    .colony_dwarfs = pColonyDwarfs,
                    .next_candidate = pColonyDwarfs,
                    .start_x = xStart,
                    .start_y = yStart};
    pJrScript = JrGetLevelScript(nScript);
    bJrEmergencyExit = false;
    qwPiecesFound = qwSavedPiecesFound;
    JrStartLevelScript();
    JrTakeStock();

    JrLevelState.spawn_countdown = 5 + Random(10);
    JrLevelState.end_countdown = 10 + Random(10);
    // Set directly, because JrSelectDwarf would unmark the old dwarf, which may have been deleted
    // with its level.
    pJrSelectedDwarf = nullptr;
    lightFlood(xStart, yStart, 1);
}

void JrTick()
{
    AdvancePhases();
    JrLevelTick();
    for (cJrObject* pObject : cJrObject::All())
        pObject->Tick();
}

void JrLeaveLevel(cDwarf* pDwarf)
{
    HandMoodToTwin(pDwarf);
    if (pDwarf == pJrSelectedDwarf) {
        // A dwarf that is alone in the ring is its own predecessor, and then nobody is selected.
        cDwarf* pPrevious = cRingList<cDwarf>::Previous(pDwarf);
        JrSelectDwarf(pPrevious == pDwarf ? nullptr : pPrevious);
    }
    DeleteLevelDwarf(pDwarf);
    // The next one comes within 27 ticks if the level is now empty.
    if (!cDwarf::pFirst)
        JrLevelState.spawn_countdown = std::min(JrLevelState.spawn_countdown, 7 + Random(21));
}

void JrCloseLevel()
{
    // With the objects gone first, no elevator can still hold a dwarf deleted below. Moods are not
    // handed to the twins here.
    JrDeleteObjects();
    while (cDwarf::pFirst)
        DeleteLevelDwarf(cDwarf::pFirst);
    pJrScript = nullptr;
    JrLevelState = {};
}
