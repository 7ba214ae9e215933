#include "game/save_blocks.h"

#include "colony/census.h"
#include "colony/creatures/dwarf.h"
#include "colony/creatures/monster.h"
#include "colony/events.h"
#include "colony/history.h"
#include "colony/places/bridge.h"
#include "colony/places/cave.h"
#include "colony/places/dig.h"
#include "colony/places/entry.h"
#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "colony/places/ladder.h"
#include "colony/places/lift.h"
#include "colony/places/mine.h"
#include "colony/places/plantation.h"
#include "colony/places/post_it.h"
#include "colony/places/sign.h"
#include "colony/places/site.h"
#include "colony/places/start.h"
#include "core/application.h"
#include "core/modes.h"
#include "game/map_blocks.h"
#include "platform/bytes.h"
#include "platform/messages.h"
#include "storage/library.h"
#include "storage/map_file.h"
#include "temple/pieces.h"
#include "ui/main/build_commands.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/popups/talk_queue.h"
#include "ui/view/camera.h"
#include "ui/view/main_view.h"
#include "ui/view/map_window.h"
#include "world/info_refs.h"

#include <algorithm>
#include <limits>

S32 nJrScriptNumber = 0;
POINT ptJrStart;

namespace {

BlockType SerializeTemplePieces(bool bSave)
{
    ioField(bSave, 32, qwPiecesShown);
    ioField(bSave, 33, qwPiecesSpare);
    ioField(bSave, 34, qwPiecesFound);
    qwPiecesShown &= PIECES_All;
    qwPiecesFound &= PIECES_All;
    return BLOCK_TemplePieces;
}

BlockType SerializeGameGlobals(bool bSave)
{
    auto anMenuOrder = MaterialMenuOrder;
    ioField(bSave, 32, nDifficulty);
    ioField(bSave, 33, nMeanMood);
    ioField(bSave, 34, bDisasterMode);
    ioField(bSave, 35, nStartDwarfPool[POOL_Farmers]);
    ioField(bSave, 36, nStartDwarfPool[POOL_Diggers]);
    ioField(bSave, 37, nStartDwarfPool[POOL_Plain]);
    ioField(bSave, 38, anMenuOrder);
    ioField(bSave, 39, nPlayMinutes);

    nDifficulty = std::clamp(nDifficulty, -DIFFICULTY_Limit, DIFFICULTY_Limit);
    nMeanMood = std::clamp(nMeanMood, 0, MOOD_Max);
    if (std::ranges::is_permutation(anMenuOrder, MaterialMenuOrder))
        MaterialMenuOrder = anMenuOrder;
    return BLOCK_GameGlobals;
}

BlockType SerializeMainWindow(bool bSave)
{
    return pMainWindow ? pMainWindow->SerializeRect(bSave) : BLOCK_None;
}

template <class T>
void WriteBlockOf(T* pObject)
{
    ioBeginBlock();
    ioWriteBlock(pObject ? pObject->Serialize(true) : BLOCK_None);
}

void WriteBlock(BlockType (*Serialize)(bool))
{
    ioBeginBlock();
    ioWriteBlock(Serialize(true));
}

// An object with a value out of range is dropped, as a damaged block is.
template <class T>
void ReadObject()
{
    const std::size_t nRefsBefore = ioCountRefs();
    const T* pObject = new T(FromBlock());
    if (ioBlockRejected()) {
        ioDropRefsFrom(nRefsBefore);
        delete pObject;
    }
}

void ReadBlock(BlockType nType)
{
    switch (nType) {
    case BLOCK_Dwarf: ReadObject<cDwarf>(); break;
    case BLOCK_DigPlace: ReadObject<cDigPlace>(); break;
    case BLOCK_MiningPlace: ReadObject<cMiningPlace>(); break;
    case BLOCK_HousePlace: ReadObject<cHousePlace>(); break;
    case BLOCK_CavePlace: ReadObject<cCavePlace>(); break;
    case BLOCK_HaufenPlace: ReadObject<cHaufenPlace>(); break;
    case BLOCK_LadderPlace: ReadObject<cLadderPlace>(); break;
    case BLOCK_BridgePlace: ReadObject<cBridgePlace>(); break;
    case BLOCK_GrowingPlace: ReadObject<cGrowingPlace>(); break;
    case BLOCK_EntryPlace: ReadObject<cEntryPlace>(); break;
    case BLOCK_LiftPlace: ReadObject<cLiftPlace>(); break;
    case BLOCK_PostIt: ReadObject<cPostIt>(); break;
    case BLOCK_Monster: ReadObject<cMonster>(); break;
    case BLOCK_Sign: ReadObject<cSign>(); break;

    case BLOCK_ViewScroll: SerializeViewScroll(false); break;
    case BLOCK_TemplePieces: SerializeTemplePieces(false); break;
    case BLOCK_History: LoadHistory(); break;
    case BLOCK_Toggles: SerializeToggles(false); break;
    case BLOCK_MapWindow: cMapWindow::ReadBlock(); break;
    case BLOCK_MainWindow: SerializeMainWindow(false); break;
    case BLOCK_GameGlobals: SerializeGameGlobals(false); break;
    case BLOCK_CameraWindow: cLoadWatchQueue::ReadBlock(); break;
    case BLOCK_MoodStats: SerializeEventCounters(false); break;

    case BLOCK_StartPoints: ReadStartPoints(); break;
    case BLOCK_Layers: SerializeLayers(false); break;
    case BLOCK_TempleEntry: ReadTempleEntry(); break;
    case BLOCK_JrScript: ReadJrScript(); break;
    case BLOCK_JrStart: ReadJrStart(); break;
    default: break;
    }
}

} // namespace

void WriteSaveBlocks()
{
    for (cInfo* pInfo : cInfo::All())
        WriteBlockOf(pInfo);
    WriteBlock(SerializeMainWindow);
    WriteBlock(SerializeViewScroll);
    WriteBlock(SerializeLayers);
    WriteBlockOf(pHistory.get());
    WriteBlockOf(pMapWindow);
    WriteBlock(SerializeToggles);
    WriteBlock(SerializeTemplePieces);
    SerializeCameraWindows();
    WriteBlock(SerializeGameGlobals);
    WriteBlock(SerializeEventCounters);
}

std::vector<U8> ComposeSavedGame()
{
    ioBeginStream();
    WriteSaveBlocks();
    const BlockStream stream = ioEndStream();

    MapFileHeader header = CurrentMapHeader();
    header.nNextInfoId = S32(nNextInfoId);
    header.nReferences = U16(std::min<std::size_t>(stream.nReferences, std::numeric_limits<U16>::max()));
    header.nStamp = Library1Stamp();
    header.nFileSize = header.nStreamOffset + S32(stream.aBytes.size());

    std::vector<U8> aFile;
    aFile.reserve(header.nFileSize);
    AppendBytes(aFile, BytesOf(header));
    AppendBytes(aFile, CurrentMapImage().first(header.nStreamOffset).subspan(sizeof header));
    AppendBytes(aFile, stream.aBytes);
    return aFile;
}

void ResetGameState(bool bTemple)
{
    AllCloseGame(bTemple);
    qwPiecesShown = qwPiecesSpare = qwPiecesFound = 0;
    if (!bTemple)
        ClearEventCounters();
    nMeanMood = MOOD_Neutral;
    ClearTalkQueue();
    cLoadWatchQueue::Clear();
    pHistory.reset();
}

void ReadSaveBlocks(bool bTemple)
{
    const MapFileHeader header = CurrentMapHeader();
    nNextInfoId = U32(header.nNextInfoId) + 1;
    ResetGameState(bTemple);

    ioDropRefsFrom(0);
    ioOpenStream(CurrentMapImage().subspan(header.nStreamOffset));
    while (const BlockType nType = ioNextBlock())
        ReadBlock(nType);

    ioResolveRefs();
    for (cInfo* pInfo : cInfo::All())
        pInfo->AfterLoad();
    if (!bTemple) {
        FreeUnownedCells();
        monRestoreRageMarks();
    }
    PostMessageA(hMainWnd, MSG_RESTORE_CAMERAS);
}
