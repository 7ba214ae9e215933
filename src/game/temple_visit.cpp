#include "game/temple_visit.h"

#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/history.h"
#include "colony/places/entry.h"
#include "core/application.h"
#include "core/locks.h"
#include "core/modes.h"
#include "core/text.h"
#include "game/save_blocks.h"
#include "game/world.h"
#include "gfx/tiles.h"
#include "gfx/view.h"
#include "platform/messages.h"
#include "storage/map_file.h"
#include "temple/driver.h"
#include "temple/object.h"
#include "temple/pieces.h"
#include "ui/commands.h"
#include "ui/framework/window.h"
#include "ui/popups/blueprints.h"
#include "ui/view/main_view.h"

#include <utility>

S32 nTempleNumber = 0;

namespace {

// What a level must neither see nor change.
struct ColonyStash {
    cInfo* pInfos = nullptr;
    cDwarf* pDwarfs = nullptr;
    cMonster* pMonsters = nullptr;
    cWorkPlace* pPlaces = nullptr;
    decltype(pKindFirst) apKinds{};
    std::unique_ptr<cHistory> pColonyHistory;

    U32 nNextId = 0;
    U64 qwShown = 0;
    U64 qwSpare = 0;
    POINT ptScroll;

    // The stash and the live lists are never both in use, so one exchange serves both ways.
    void ExchangeLists()
    {
        std::swap(pInfos, cInfo::pFirst);
        std::swap(pDwarfs, cDwarf::pFirst);
        std::swap(pMonsters, cMonster::pFirst);
        std::swap(pPlaces, cWorkPlace::pFirst);
        std::swap(apKinds, pKindFirst);
        std::swap(pColonyHistory, pHistory);
    }
};

ColonyStash stash;

void BringColonyBack()
{
    stash.ExchangeLists();
    nNextInfoId = stash.nNextId;
    qwPiecesShown = stash.qwShown;
    qwPiecesSpare = stash.qwSpare;
    qwPiecesFound = qwSavedPiecesFound;
    RecountInfos();
}

void FreeTileCaches()
{
    const cLockGuard lock(GameStateLock);
    for (cView* pView : cView::All())
        gfxFreeTileCache(pView);
}

} // namespace

void SetColonyAside()
{
    JrDeleteObjects();
    stash.ExchangeLists();
    stash.nNextId = nNextInfoId;
    stash.qwShown = qwPiecesShown;
    stash.qwSpare = qwPiecesSpare;
    qwSavedPiecesFound = qwPiecesFound;
    stash.ptScroll = MainViewScroll();
    CollectBlauPausen();
    bJrMode = true;
}

void EnterTemple()
{
    SetColonyAside();
    nTempleNumber = nForceJrLevel != 0 ? nForceJrLevel : pEnteredTemple->nLevel;
    if (nForceJrLevel != 0)
        pEnteredTemple->nTakenMask = 0;

    if (ReadJrLevelFile(Format("JR-%03d.DM", nTempleNumber)))
        AllEnterJrMode();
    else
        bLeaveJrMode = true;
}

void StartTempleLevel()
{
    JrStartLevel(U8(nJrScriptNumber), U16(ptJrStart.x), U8(ptJrStart.y), pEnteredTemple, stash.pDwarfs);
}

void LeaveTemple()
{
    JrCloseLevel();
    DeleteWorld();
    BringColonyBack();

    if (!bJrEmergencyExit)
        ApplyBlauPausen();
    if (qwPiecesFound != qwPiecesShown && qwPiecesFound == PIECES_All)
        PostMessageA(hMainWnd, WM_COMMAND, CMD_STONES_LATER);

    FreeTileCaches();
    UnmapJrLevelFile();
    bJrMode = false;
    AllLeaveJrMode();
    ScrollMainViewTo(stash.ptScroll);
}
