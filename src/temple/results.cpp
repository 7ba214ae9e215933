#include "temple/results.h"

#include "colony/creatures/dwarf.h"
#include "colony/hooks.h"
#include "colony/places/entry.h"
#include "core/random.h"
#include "temple/driver.h"
#include "temple/hooks.h"
#include "temple/pieces.h"
#include "temple/treasures.h"

#include <algorithm>

namespace {

// How many finds of a group a dwarf draws for, and what one is worth.
struct Wage {
    int nShare;
    Material nMaterial;
    int nWorth;
};
constexpr Wage GOLD_WAGE = {5, MATERIAL_Gold, 5};
constexpr Wage CRYSTAL_WAGE = {10, MATERIAL_EnergyCrystals, 2};

constexpr int HOMECOMING_Ticks = 10; // from the end of a visit to the end of the party's rest

// Gives each bonus and piece its bit of the entrance's nTakenMask; beyond the 32nd that is 0.
template <class Visitor>
void ForEachCountable(Visitor visit)
{
    U32 nBit = 1;
    for (cJrObject* pObject : cJrObject::All()) {
        if (pObject->IsCountable()) {
            visit(pObject, nBit);
            nBit <<= 1;
        }
    }
}

void Remove(cJrObject* pObject)
{
    pObject->state = 0;
    if (pObject->IsBonus())
        static_cast<cJrBonus*>(pObject)->appear = 0;
}

void RecordFinds(cEntryPlace* pTemple)
{
    ForEachCountable([pTemple](cJrObject* pObject, U32 nBit) {
        if (pObject->state || !pObject->ever_changed)
            return;
        const int nPiece = pObject->IsBonus() ? PIECE_NotDrawn : static_cast<cJrPuzzlePiece*>(pObject)->piece;

        // What has raised the mood is used up, however the visit ends.
        if (bJrEmergencyExit && pObject->type != JR_MoodBonus && nPiece != PIECE_NoneLeft)
            return;
        pTemple->nTakenMask |= nBit;
        if (nPiece < PIECE_NumOfPieces)
            qwSavedPiecesFound |= PieceBit(nPiece);
    });
}

// What is left of the finds if all the others get a full share; negative if they cannot.
int Surplus(const Wage& wage, int nFound, int nParty)
{
    return nFound - wage.nShare * (nParty - 1);
}

int PayShare(cDwarf* pDwarf, const Wage& wage, U8& nFound, int nParty)
{
    const int nDrawn = std::max(0, Surplus(wage, nFound, nParty)) + 1 + Random(wage.nShare);
    const int nPaid = std::min<int>(nDrawn, nFound);
    nFound = U8(nFound - nPaid);
    pDwarf->matLoad.Add(wage.nMaterial, nPaid * wage.nWorth);
    return nPaid;
}

// Two dwarfs in three get gold and the rest crystals, but all take from a group that has a surplus.
void Pay(cDwarf* pDwarf, cEntryPlace* pTemple)
{
    const int nParty = pTemple->nInside;
    bool bGold = Random(3) != 0;
    if (bGold || Surplus(GOLD_WAGE, pTemple->nGot1, nParty) >= 0)
        bGold = PayShare(pDwarf, GOLD_WAGE, pTemple->nGot1, nParty) != 0;
    if (!bGold || Surplus(CRYSTAL_WAGE, pTemple->nGot2, nParty) >= 0)
        PayShare(pDwarf, CRYSTAL_WAGE, pTemple->nGot2, nParty);
}

void SendPartyHome(cEntryPlace* pTemple)
{
    for (cDwarf* pDwarf : cRingList<cDwarf>::Walk(JrLevelState.colony_dwarfs)) {
        if (!pTemple->IsInParty(pDwarf))
            continue;
        pDwarf->nTimer = S16(pDwarf->RestEnd() - HOMECOMING_Ticks);
        if (!bJrEmergencyExit)
            Pay(pDwarf, pTemple);
    }
}

void CommentOnVisit(const cEntryPlace* pTemple)
{
    if (bJrEmergencyExit) {
        if (pTemple->nAll3 != 0)
            AddTalkRequest(TOPIC_GaveUp, nullptr);
    } else if (pTemple->nGot3 < pTemple->nAll3) {
        AddTalkRequest(TOPIC_PieceMissed, nullptr);
    } else if (pTemple->nGot3 != 0 && qwSavedPiecesFound != PIECES_All) {
        AddTalkRequest(TOPIC_PieceWon, nullptr);
    }
}

} // namespace

void JrTakeStock()
{
    cEntryPlace* pTemple = JrLevelState.temple;
    pTemple->nAll1 = pTemple->nAll2 = pTemple->nAll3 = 0;
    ForEachCountable([pTemple](cJrObject* pObject, U32 nBit) {
        if (nBit == 0 || (pTemple->nTakenMask & nBit))
            Remove(pObject);
        else if (pObject->IsGold())
            ++pTemple->nAll1;
        else if (pObject->IsCrystal())
            ++pTemple->nAll2;
        else if (pObject->type == JR_Piece)
            ++pTemple->nAll3;
    });

    SetProgressBar(GAUGE_Gold, pTemple->nAll1 != 0 ? 0 : -1);
    SetProgressBar(GAUGE_Crystals, pTemple->nAll2 != 0 ? 0 : -1);
    SetProgressBar(GAUGE_Pieces, pTemple->nAll3 != 0 ? 0 : -1);
    pTemple->nGot1 = pTemple->nGot2 = pTemple->nGot3 = 0;
}

void JrSettleVisit()
{
    cEntryPlace* pTemple = JrLevelState.temple;
    pTemple->nWorkersWanted = 0;
    pTemple->bDismiss = true;
    pTemple->nCountdown = 0;
    RecordFinds(pTemple);
    SendPartyHome(pTemple);
    CommentOnVisit(pTemple);
}
