/*
 * Replaces, ticks and deletes the objects of the colony and of a temple. BuildWorld empties the
 * world first, so it can be called over an existing one, and loads the graphics before
 * ReadSaveBlocks makes the new objects.
 */
#include "game/world.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/history.h"
#include "colony/places/workplace.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/trace.h"
#include "game/save_blocks.h"
#include "gfx/tiles.h"
#include "temple/driver.h"
#include "temple/object.h"
#include "world/orders.h"

namespace {

// One at a time and always the head, since a deletion may take others with it.
template <class T>
void DeleteAll(const char* szTrace)
{
    DebugTrace("%s\r\n", szTrace);
    while (T::pFirst) {
        // Taken anew for each deletion, so that another thread can get the lock in between. The
        // loop ends only if the destructor takes its object off the list.
        const cLockGuard lock(GameStateLock);
        delete T::pFirst;
    }
}

} // namespace

void DeleteWorld()
{
    DeleteAll<cWorkPlace>("Workplaces");
    DeleteAll<cDwarf>("Dwarfs");
    DeleteAll<cMonster>("Monsters");
    DebugTrace("Objects\r\n");
    JrDeleteObjects();
    pHistory.reset();
}

void BuildWorld(bool bTemple)
{
    DeleteWorld();
    ClearInfoCounts();
    dwarfLoadSprites();
    monLoadSprites();
    cWorkPlace::LoadGraphics();
    gfxInitTunnels();
    ReadSaveBlocks(bTemple);
}

void TickObjects()
{
    RunWorldChanges();
    if (nIdleState == IDLE_Paused)
        return;
    RunPlaceCommand();
    dwarfTickAll();
    monTickAll();
    cWorkPlace::TickAll();
    if (bJrMode)
        JrTick();
}
