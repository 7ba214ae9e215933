// cEntryPlace: a temple's entrance. It hides until its cell is explored, then gathers a party of dwarfs.
#pragma once

#include "colony/places/workplace.h"

constexpr int TEMPLE_NumOfLevels = 62;

// nWorkersWanted is the size of the party that the player has asked for.
class cEntryPlace : public cWorkPlace {
public:
    S32 nLevel = 1;
    U32 nTakenMask = 0; // the level's collectibles, in list order, that earlier visits took
    bool bFound = false;

    // Collected in this visit, and there at its start: two kinds of bonuses, then temple pieces.
    U8 nGot1 = 0;
    U8 nAll1 = 0;
    U8 nGot2 = 0;
    U8 nAll2 = 0;
    U8 nGot3 = 0;
    U8 nAll3 = 0;

    bool bDismiss = false; // the party is back, and all are sent away

    cEntryPlace(int x, int y);
    explicit cEntryPlace(FromBlock);

    BlockType Serialize(bool bSave) override;
    void Draw(int) override {}
    void EveryTickProcess() override;
    void WorkStep(cDwarf*, int) override {}
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;

    // Whether the dwarf waits inside, ready to go into the temple.
    bool IsInParty(const cDwarf* pDwarf) const;

private:
    void LookForExplorers();
    void Gather();
    void SendSurplusAway();
    void Receive(cDwarf* pDwarf);
};

// Whose temple bJrModeRequest asks for.
inline cEntryPlace* pEnteredTemple = nullptr;
