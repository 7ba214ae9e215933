// cMiningPlace: a mine in a tunnel cell. Diggers bring it props and carry one of the five ores out.
#pragma once

#include "colony/places/ore.h"
#include "colony/places/workplace.h"
#include "world/material.h"

constexpr U8 ORE_None = 255;

// A mine's sort is its ore kind * MINE_NumOfVariants + its variant.
enum MineVariant : U8 { MINE_Plain, MINE_Rich, MINE_Closed };
constexpr int MINE_NumOfVariants = 3;
constexpr int MINE_FULL_OUTPUT = 320; // of GetOutput: where its gauges end

class cMiningPlace final : public cWorkPlace {
public:
    U8 nMineSort = 0; // picks name and picture
    bool bBuilt = false;
    bool bClosing = false; // removed or exhausted; a closed mine stays on the map
    U8 nOreKind = 0;
    S16 nOreMined = 0;
    S16 nRichness = 0; // ore a visit
    S16 nProps = 0;
    Material nPropMaterial = MATERIAL_Logs;
    S16 nVisits = 0;

    cMiningPlace(int nSort, int x, int y); // the sort's variant does not matter
    explicit cMiningPlace(FromBlock);

    static bool IsPossible(int x, int y, bool bReserve);

    // The ore kinds on offer at the cell, best first, then ORE_None.
    static std::array<U8, ORE_NumOfKinds> RankKinds(int x, int y);

    // The yield figure of the information panel.
    int GetOutput() const;

    BlockType Serialize(bool bSave) override;
    void AfterLoad() override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    void Remove() override;
    bool HoldsCell(int x, int y) const override { return !IsGone() && Contains(x, y); }

private:
    void SetVariant(MineVariant nVariant);
    void Close();
    void CallBuilder();
    void CallMiner();
    bool CallPropsBringer();
    void LoseWorker();
    void Receive(cDwarf* pDwarf);
    void LetIn(cDwarf* pMiner);
    void EndVisit(cDwarf* pMiner, bool bWilling);
    void Deplete();
};
