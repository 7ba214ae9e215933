// A dwarf in a saved game.
#include "colony/creatures/creature_view.h"
#include "colony/creatures/dwarf.h"
#include "colony/places/house.h"
#include "world/info_refs.h"

#include <algorithm>

namespace {

constexpr int MAX_SPEED = 8;

// A reference that is resolved only to a place which can play that part.
template <class T>
void ioPlaceRef(bool bSave, U32 nTag, T*& pTarget, bool (*Fits)(const cWorkPlace&))
{
    if (bSave)
        return ioRef(bSave, nTag, pTarget);
    // The place may be read later than the dwarf, so the pointer is set afterwards. It is written
    // through a reference to the member, so the dwarf must still be there at that time. A wrong
    // type or an unfit place gives null.
    ioDeferRef(ioReadId(nTag), [&pTarget, Fits](cInfo* pInfo) {
        T* pPlace = dynamic_cast<T*>(pInfo);
        pTarget = pPlace && Fits(*pPlace) ? pPlace : nullptr;
    });
}

bool HasDoor(const cWorkPlace& place)
{
    return place.nType == WORKPLACE_House || place.nType == WORKPLACE_Mining ||
           place.nType == WORKPLACE_Entry;
}

bool IsDwelling(const cWorkPlace& place)
{
    return place.nSubKind == WORKPLACE_SUBKIND_Dwelling;
}

// Under any other command a dwarf would take a new job without leaving the old one.
bool IsGivenByPlaces(DwarfCommand nCommand)
{
    constexpr DwarfCommand anCommands[] = {COMMAND_GoTo,   COMMAND_Work,   COMMAND_Stay,
                                           COMMAND_GoHome, COMMAND_AtHome, COMMAND_Fetch};
    return std::ranges::count(anCommands, nCommand) > 0;
}

// The other places let a dwarf go without stopping such work.
bool HasDiggingOrWork(const cWorkPlace* pPlace)
{
    constexpr WorkPlaceType anTypes[] = {WORKPLACE_DigHorz, WORKPLACE_Ladder, WORKPLACE_Bridge,
                                         WORKPLACE_Mining, WORKPLACE_Lift};
    // Null counts as unable, so AfterLoad handles a dwarf without a commander like one whose place
    // has no such work.
    return pPlace && std::ranges::count(anTypes, pPlace->nType) > 0;
}

bool IsSoundEntry(ActionEntry entry)
{
    // Direction gives 0 for waits and emotions, whose parameter is a length, so any length passes.
    return entry.nAction < ACTION_NumOfSorts && entry.Direction() <= DIR_Down;
}

} // namespace

BlockType cDwarf::Serialize(bool bSave)
{
    // On loading, the constructor has already passed the block to cInfo.
    if (bSave)
        cInfo::Serialize(bSave);
    ioField(bSave, 32, nProfession);
    ioField(bSave, 33, y);
    ioField(bSave, 34, x);
    ioField(bSave, 35, nCommand);
    ioField(bSave, 36, yTarget);
    ioField(bSave, 37, xTarget);
    ioField(bSave, 38, nJrShift);
    ioField(bSave, 62, nStepsLeft);
    // nCommand has to be read before this, because it decides whether a commander follows. Under
    // any other command pCommander is neither saved nor loaded, and stays null in a loaded dwarf.
    if (IsGivenByPlaces(nCommand))
        ioRef(bSave, 39, pCommander);
    ioPlaceRef(bSave, 63, pInside, HasDoor);
    ioPlaceRef(bSave, 64, pHome, IsDwelling);
    ioField(bSave, 40, matLoad);
    ioField(bSave, 41, nFetchMask);
    ioField(bSave, 42, nSteerDir);
    ioField(bSave, 43, nOffsetX);
    ioField(bSave, 44, nOffsetY);
    ioField(bSave, 45, nScriptSprite);
    ioField(bSave, 46, nScriptFrame);
    ioField(bSave, 47, nTimer);
    ioField(bSave, 48, nPhase);
    ioField(bSave, 49, nSpeed);
    ioSharedTagField(bSave, 50, nMood);
    ioSharedTagField(bSave, 50, nMoodBoosts);
    ioField(bSave, 51, nStayKind);
    ioField(bSave, 52, nAction);
    ioField(bSave, 53, nDirection);
    ioField(bSave, 54, ActionFifo);
    ioField(bSave, 55, nFacing);
    ioField(bSave, 56, nWantFacing);
    ioField(bSave, 57, xDrawn);
    ioField(bSave, 58, yDrawn);
    ioField(bSave, 59, bBusy);
    ioField(bSave, 60, bFrozen);
    ioField(bSave, 61, nEmotion);
    // The references may not be resolved yet, so IsSound looks just at plain values and AfterLoad
    // deals with the places.
    if (!bSave)
        ioExpect(IsSound());
    return BLOCK_Dwarf;
}

bool cDwarf::IsSound() const
{
    const bool bKnown = nSubKind < PROFESSION_NumOfSorts && nProfession < PROFESSION_NumOfSorts;
    const bool bOnMap = x < nMapWidth && IsMapRow(y) && IsWorldPixel(xDrawn);
    const bool bDirections = std::max({nSteerDir, nDirection, nFacing, nWantFacing}) <= DIR_Down;
    const bool bActions =
        nAction < ACTION_NumOfSorts && std::ranges::all_of(ActionFifo.Entries(), IsSoundEntry);
    // A speed of 0 would keep a walk from ever ending, since Advance wants nTimer to be at least 0
    // and yet below nPixels.
    const bool bAmounts = nMood >= 0 && nMood <= MOOD_Max && nSpeed > 0 && nSpeed <= MAX_SPEED &&
                          nPhase >= 0 && nPhase <= TILE_SIZE && !matLoad.HasNegative();
    return bKnown && bOnMap && bDirections && bActions && bAmounts;
}

void cDwarf::AfterLoad()
{
    // A lift ride is a stay without a place, so a null pInside is right there; in any other stay
    // the place was not found.
    const bool bLostHouse = nAction == ACTION_House && !pInside && nStayKind != STAY_Lift;
    const bool bMayWork = HasDiggingOrWork(pCommander);
    if (bLostHouse || (!bMayWork && NeedsCommander(nAction)))
        StopAction();
    // One entry that needs a commander empties the whole queue, not just its own place.
    if (!bMayWork && std::ranges::any_of(ActionFifo.Entries(), NeedsCommander, &ActionEntry::nAction))
        ActionFifo.Clear();

    if (!pCommander) {
        // These commands depend on a commander, so the dwarf is set free. One that was walking to
        // a target keeps it, even without the place.
        if (nCommand == COMMAND_Work || nCommand == COMMAND_AtHome || nCommand == COMMAND_Stay)
            Release();
    } else if (pCommander->nType == WORKPLACE_Haufen && nCommand != COMMAND_Fetch) {
        xTarget = pCommander->x1; // a heap takes nothing from afar
        yTarget = U8(pCommander->y1);
    }
}
