/*
 * Packs the level's changeable state into plain bytes and puts it back. Objects stay where they
 * are and have their fields overwritten, while dwarfs are deleted and made anew from short
 * records. The bytes carry no names or sizes, so a snapshot fits only the same running level and
 * the same nParty, read in the order in which it was written.
 */
#include "level/snapshot.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/entry.h"
#include "platform/bytes.h"
#include "temple/control.h"
#include "temple/driver.h"
#include "temple/script.h"
#include "world/orders.h"

namespace {

constexpr S16 STANDING_TICKS = 50;

struct DwarfRecord {
    bool bPresent = false;
    U8 x = 0;
    U8 y = 0;
    S8 nMood = 0;
};

// Each of these lists its fields once, for both directions: io either stores or loads what it is given.

void TransferOwnFields(cJrObject* pObject, auto io)
{
    if (pObject->IsDoor()) {
        auto* pDoor = static_cast<cJrDoor*>(pObject);
        io(pDoor->target, pDoor->target_x, pDoor->target_y);
    } else if (pObject->IsBonus()) {
        io(static_cast<cJrBonus*>(pObject)->appear);
    } else if (pObject->IsStone()) {
        auto* pStone = static_cast<cJrStone*>(pObject);
        io(pStone->pending, pStone->saved_down, MapPass(pStone->tile_x, pStone->tile_y),
           MapPass(pStone->tile_x2, pStone->tile_y2));
    } else if (pObject->IsBlocker()) {
        io(MapPass(pObject->tile_x, pObject->tile_y));
    } else if (pObject->type == JR_Elevator) {
        auto* pElevator = static_cast<cJrElevator*>(pObject);
        io(pElevator->tile_y, pElevator->height, pElevator->auto_ride, pElevator->wait, pElevator->stop_row);
        // Not stored but cleared in both directions, so taking a snapshot changes the elevator
        // too.
        pElevator->rider = nullptr;
        // The number of rows hangs on tile_y2, which is not among the loaded fields, so both
        // directions pass over equally many bytes.
        for (int y = 0; y < pElevator->tile_y2; ++y)
            io(MapPass(pElevator->tile_x, y));
    }
}

void TransferObjects(auto io)
{
    io(nJrScriptCounter, JrLevelState.end_countdown);
    for (cJrObject* pObject : cJrObject::All()) {
        // State 1, changed 0 and ever_changed 1 pack to 5. When storing, the lines below put the
        // same values back; when loading, io has replaced nBits by then. State must be 0 or 1, or
        // it would spill into the next flag.
        U8 nBits = U8(pObject->state | pObject->changed << 1 | pObject->ever_changed << 2);
        io(nBits, pObject->anim);
        pObject->state = nBits & 1;
        pObject->changed = nBits & 2;
        pObject->ever_changed = nBits & 4;
        TransferOwnFields(pObject, io);
    }
}

void MakeDwarf(const DwarfRecord& record, U32 nId)
{
    cDwarf* pDwarf = new cDwarf(PROFESSION_None, record.x, record.y);
    // The party's own number, not a new one, so that the player finds this dwarf again by its
    // place.
    pDwarf->nId = nId;
    pDwarf->nMood = record.nMood;
    pDwarf->nAction = ACTION_Wait;
    pDwarf->nTimer = STANDING_TICKS;
    pDwarf->nSteerDir = HoldingKeyAt({record.x, record.y});
}

} // namespace

Snapshot TakeSnapshot(const cPlayer& player, int nParty)
{
    Snapshot snapshot;
    const auto Store = [&](const auto&... fields) { (AppendBytes(snapshot, BytesOf(fields)), ...); };
    TransferObjects(Store);
    for (int nPlace = 1; nPlace <= nParty; ++nPlace) {
        const cDwarf* pDwarf = player.Dwarf(nPlace);
        // An absent dwarf still gets a record, which keeps the places after it at their offsets.
        Store(pDwarf ? DwarfRecord{true, U8(pDwarf->x), pDwarf->y, pDwarf->nMood} : DwarfRecord());
    }
    Store(player.nSelected);
    return snapshot;
}

void RestoreSnapshot(const Snapshot& snapshot, cPlayer& player, int nParty)
{
    ClearOrders();
    pJrActingDwarf = nullptr;
    // Ends only because deleting a dwarf takes it off the list and moves pFirst on. The acting
    // dwarf is let go first, so that it does not point at a deleted one.
    while (cDwarf::pFirst)
        delete cDwarf::pFirst;

    const U8* pNext = snapshot.data();
    // Copies bytes because the fields lie unaligned in the snapshot. Nothing checks for its end.
    const auto Load = [&](auto&... fields) {
        ((std::memcpy(&fields, pNext, sizeof fields), pNext += sizeof fields), ...);
    };
    TransferObjects(Load);
    for (int nPlace = 1; nPlace <= nParty; ++nPlace) {
        DwarfRecord record;
        Load(record);
        if (record.bPresent)
            MakeDwarf(record, player.IdOf(nPlace));
    }
    Load(player.nSelected);
    // Comes last, as the selected dwarf has to exist again.
    JrSelectDwarf(player.Dwarf(player.nSelected));
}
