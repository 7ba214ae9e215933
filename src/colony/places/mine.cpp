/*
 * Sets up mines in ore-bearing tunnel cells and runs them until the rock is exhausted or the mine
 * is closed. EveryTickProcess first calls a builder, and once bBuilt is set it keeps calling
 * diggers until nWorkersCalled reaches nWorkersWanted. Receive turns the props a dwarf brings into
 * the stock that LetIn spends on each visit, and EndVisit either sends the miner in again or lets
 * it go. Visits wear down nRichness; at 0, as on an order to remove a built mine, Close stops the
 * calling of miners and those inside leave as their visits end.
 */
#include "colony/places/mine.h"

#include "colony/creatures/dwarf.h"
#include "colony/places/heap.h"
#include "colony/places/place_sprites.h"
#include "colony/places/routine.h"
#include "colony/places/site_draw.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/trace.h"
#include "storage/blocks.h"
#include "world/hooks.h"

#include <utility>

namespace {

constexpr int RICHNESS_WorthAMine = 5;
// A rich mine starts at 14 or more but keeps its picture down to 7; one that starts at 13 is plain
// from the outset.
constexpr int RICHNESS_StaysRich = 7;
constexpr int RICHNESS_StartsRich = 14;
constexpr int RICHNESS_Max = 20;
// One point of richness lasts 16 visits, so a mine at the maximum of 20 lasts 320.
constexpr int VISITS_PER_RICHNESS = 16;

// What an ore's raw richness must exceed to be the first, second... on offer.
constexpr int aOfferThresholds[ORE_NumOfKinds] = {0, 3, 5, 5, 5};

// A stock of 50 props lasts 17 visits, the last of which gets by on 2.
constexpr int PROPS_PER_VISIT = 3;
constexpr int PROPS_Enough = 50;

constexpr U8 PAUSE_Builder = 67;
constexpr U8 PAUSE_MinerFound = 43;
constexpr U8 PAUSE_NoMiner = 87;
constexpr int DOOR_WAIT = 10;

int StartingRichness(int nRaw)
{
    // A raw 13 becomes 19 below Easy, stays 13 in between and becomes 6 above Hard.
    const int nAdjusted = nDifficulty < DIFFICULTY_Easy   ? nRaw + nRaw / 2
                          : nDifficulty > DIFFICULTY_Hard ? nRaw / 2
                                                          : nRaw;
    return std::min(nAdjusted, RICHNESS_Max);
}

bool HasMineNearby(int x, int y)
{
    for (const cWorkPlace* pMine : cWorkPlace::AllOfType(WORKPLACE_Mining)) {
        const int dx = pMine->x1 - x;
        const int dy = pMine->y1 - y;
        const int nSquared = dx * dx + dy * dy;
        // This bars mines up to two cells away in a straight line or one cell diagonally; an
        // offset of 2 and 1 gives 5 and is allowed. The cell itself, at 0, is skipped.
        if (nSquared > 0 && nSquared <= 4)
            return true;
    }
    return false;
}

void DropLoad(cDwarf* pDwarf)
{
    cHaufenPlace::DropLoad(pDwarf->x, pDwarf->y, pDwarf->matLoad);
}

} // namespace

cMiningPlace::cMiningPlace(int nSort, int x, int y)
    : cWorkPlace(WORKPLACE_Mining, WORKPLACE_SUBKIND_Mine, x, y), nOreKind(nSort / MINE_NumOfVariants),
      nRichness(StartingRichness(RawRichness(x1, y1)[nOreKind])),
      nPropMaterial(nOreKind < MATERIAL_Crystals ? MATERIAL_Logs : MATERIAL_SteelGirders)
{
    // The variant within nSort is ignored: the richness settles the picture.
    SetVariant(nRichness >= RICHNESS_StartsRich ? MINE_Rich : MINE_Plain);
    nWorkersWanted = 1;
    if (!IsPossible(x, y, true)) {
        DebugTrace("ERROR!!! MiningPlace not reservable!!!");
        nState = WORKPLACE_STATE_Delete;
    }
    NotifyInfoCreated(this);
}

cMiningPlace::cMiningPlace(FromBlock) : cWorkPlace(FromBlock{}, WORKPLACE_Mining)
{
    Serialize(false);
    if (nPropMaterial == 0)
        nPropMaterial = MATERIAL_Logs;
    ioExpect(Width() == 1 && Height() == 1 && Contains(xWork, yWork));
    ioExpect(nOreKind < ORE_NumOfKinds && nMineSort / MINE_NumOfVariants == nOreKind);
    ioExpect(nRichness >= 0 && nRichness <= RICHNESS_Max && nProps >= 0 && IsMaterial(nPropMaterial));
}

bool cMiningPlace::IsPossible(int x, int y, bool bReserve)
{
    if (!IsPlainTunnelCell(x, y) || HasMineNearby(x, y) ||
        std::ranges::max(RawRichness(x, y)) < RICHNESS_WorthAMine)
        return false;
    if (bReserve)
        MapPass(x, y) |= PASS_Reserved;
    return true;
}

std::array<U8, ORE_NumOfKinds> cMiningPlace::RankKinds(int x, int y)
{
    // Iron ore stays first if nothing is on offer.
    std::array<U8, ORE_NumOfKinds> aKinds{MATERIAL_IronOre, ORE_None, ORE_None, ORE_None, ORE_None};
    auto aRichness = RawRichness(x, y);
    for (int nRank = 0; nRank < ORE_NumOfKinds; ++nRank) {
        const auto pBest = std::ranges::max_element(aRichness);
        // Raw values of 4, 9, 0, 6 and 5 give kind 1 (9 > 0) and kind 3 (6 > 3), then end the
        // list, as 5 is not above 5. Of equal values the lower kind comes first.
        if (*pBest <= aOfferThresholds[nRank])
            break;
        aKinds[nRank] = pBest - aRichness.begin();
        *pBest = 0;
    }
    return aKinds;
}

// Each further miner adds less, since all pass the one door.
int cMiningPlace::GetOutput() const
{
    const int nMiners = nWorkersWanted;
    if (nMiners == 0)
        return 0;
    // At richness 10 the output is 30 for one miner, 90 for four, 100 for five, 130 for eight and
    // 135 for nine.
    if (nMiners <= 4)
        return nRichness * (2 * nMiners + 1);
    if (nMiners <= 8)
        return nRichness * (nMiners + 5);
    return nRichness * (nMiners + 18) / 2;
}

BlockType cMiningPlace::Serialize(bool bSave)
{
    if (bSave)
        cWorkPlace::Serialize(true);
    ioField(bSave, 64, nMineSort);
    ioField(bSave, 65, bBuilt);
    ioField(bSave, 66, bClosing);
    ioField(bSave, 67, nOreKind);
    ioField(bSave, 68, nOreMined);
    ioField(bSave, 69, nRichness);
    ioField(bSave, 71, nProps);
    ioField(bSave, 73, nPropMaterial);
    ioField(bSave, 72, nVisits);
    return BLOCK_MiningPlace;
}

void cMiningPlace::AfterLoad()
{
    cWorkPlace::AfterLoad();
    if (!bBuilt)
        ForgetLostWorkers(*this);
}

int cMiningPlace::Command(int nCode)
{
    if (OrderOf(nCode) == WORKPLACE_CMD_Remove)
        return RemoveOnOrder(*this, nCode, IsRemovable(*this) && !bClosing);
    return cWorkPlace::Command(nCode);
}

void cMiningPlace::Remove()
{
    // A built mine, or one at which work is going on, is only marked as closing. An unbuilt one
    // whose builder then gives up is removed by EveryTickProcess.
    if (bBuilt || nState == WORKPLACE_STATE_Working) {
        Close();
        return;
    }
    cWorkPlace::Remove();
    MapPass(x1, y1) &= ~PASS_Reserved;
    nState = WORKPLACE_STATE_Removed;
}

void cMiningPlace::Close()
{
    bClosing = true;
    nWorkersWanted = 0;
}

void cMiningPlace::SetVariant(MineVariant nVariant)
{
    const U8 nSort = nOreKind * MINE_NumOfVariants + nVariant;
    // Setting the same sort again marks nothing dirty, so a closed mine may set its variant every
    // tick.
    if (std::exchange(nMineSort, nSort) != nSort)
        MarkDirty();
}

void cMiningPlace::EveryTickProcess()
{
    if (TickRemoval())
        return;
    if (!bBuilt) {
        if (nState == WORKPLACE_STATE_Waiting && bClosing)
            Remove(); // the builder who was to finish it has left
        else if (nState == WORKPLACE_STATE_Waiting && CountDown())
            CallBuilder();
    } else if (bClosing) {
        if (nWorkersCalled == 0)
            SetVariant(MINE_Closed);
    } else if (nWorkersCalled < nWorkersWanted && CountDown()) {
        CallMiner();
    }
}

bool cMiningPlace::CallPropsBringer()
{
    return CallWorkerWithMaterial(MaterialBit(nPropMaterial), PROFESSION_Digger, x1, y1);
}

void cMiningPlace::CallBuilder()
{
    if (CallPropsBringer())
        nState = WORKPLACE_STATE_Called;
    nCountdown = PAUSE_Builder;
}

void cMiningPlace::CallMiner()
{
    // A digger with props is sought while fewer than 50 are in stock. One without props is called
    // only if that failed or was not needed, and only while there is a prop left to use.
    const bool bFound = (nProps < PROPS_Enough && CallPropsBringer()) ||
                        (nProps > 0 && CallWorker(PROFESSION_Digger, x1, y1, COMMAND_GoTo));
    nWorkersCalled += bFound;
    nCountdown = bFound ? PAUSE_MinerFound : PAUSE_NoMiner;
}

void cMiningPlace::WorkStep(cDwarf* pDwarf, int nValue)
{
    nProgress = nValue;
    Verify(pDwarf, {"SOURCES\\INC\\MINING", 283}, "who");
}

void cMiningPlace::WorkerEvent(cDwarf* pDwarf, WorkerReport nCode)
{
    switch (nCode) {
    case WORKER_GaveUp: LoseWorker(); break;
    case WORKER_Arrived: Receive(pDwarf); break;
    case WORKER_Done:
    case WORKER_DoneUnhappy:
        if (bBuilt) {
            EndVisit(pDwarf, nCode == WORKER_Done);
        } else {
            pDwarf->Release();
            nState = WORKPLACE_STATE_Complete;
            bBuilt = true;
        }
        break;
    default: break;
    }
}

void cMiningPlace::LoseWorker()
{
    if (bBuilt)
        ForgetCalledWorker();
    else
        nState = WORKPLACE_STATE_Waiting;
}

void cMiningPlace::Receive(cDwarf* pDwarf)
{
    // The props are taken before DropLoad, or they would be dropped with the rest of the load.
    nProps += std::exchange(pDwarf->matLoad[nPropMaterial], 0);
    nState = WORKPLACE_STATE_Working;
    DropLoad(pDwarf);

    if (bClosing || nProps == 0) {
        Dismiss(pDwarf, 0);
        LoseWorker();
    } else if (!bBuilt) {
        pDwarf->PushAction(ACTION_Work);
    } else if (bDoorBusy) {
        pDwarf->PushAction(ACTION_Wait, DOOR_WAIT);
    } else {
        pDwarf->SetCommand(this, COMMAND_Work);
        LetIn(pDwarf);
    }
}

void cMiningPlace::LetIn(cDwarf* pMiner)
{
    pMiner->Enter(this, STAY_Mine);
    nProps = std::max(nProps - PROPS_PER_VISIT, 0);
}

void cMiningPlace::EndVisit(cDwarf* pMiner, bool bWilling)
{
    // Deplete comes before the test below, because it may close the mine and clear nProps, which
    // makes this miner leave.
    if (++nVisits % VISITS_PER_RICHNESS == 0 && nRichness > 0)
        Deplete();
    if (!bWilling || bClosing || nProps == 0 || nWorkersWanted < nWorkersCalled) {
        pMiner->Release();
        ForgetCalledWorker();
        return;
    }
    LetIn(pMiner);
    DropLoad(pMiner);
}

void cMiningPlace::Deplete()
{
    if (--nRichness < RICHNESS_StaysRich)
        SetVariant(MINE_Plain);
    if (nRichness == 0) {
        Close();
        nProps = 0;
    }
}

void cMiningPlace::Draw(int nLayer)
{
    const U8* pPicture = MineSprites.Image(nMineSort);
    if (!bBuilt)
        DrawInstallation(*this, nLayer, pPicture);
    else if (nLayer == PLACE_LAYER_Back)
        RedrawCellWith(x1, y1, pPicture, true, REDRAW_IfChanged);
}
