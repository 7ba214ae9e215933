// cDigPlace: the order to dig a level tunnel. Its box shrinks as the tunnel grows.
#pragma once

#include "colony/places/workplace.h"
#include "world/grid.h"

class cDigPlace final : public cWorkPlace {
public:
    Direction nDigSide = DIR_Right; // or DIR_Left

    // From the open cell (x, y), nLength cells to the right; to the left when it is negative.
    cDigPlace(WorkPlaceType newType, int x, int y, int nLength);
    explicit cDigPlace(FromBlock);

    // A length of 0 asks whether a tunnel may start at the cell. The type does not matter.
    static bool IsPossible(int nOfType, int x, int y, int nLength, bool bReserve);

    BlockType Serialize(bool bSave) override;
    void AfterLoad() override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    void Remove() override;
    bool HoldsCell(int x, int y) const override;

    // Whether it can be dug from its far end instead; bDo also sees to it.
    bool Reverse(bool bDo);

private:
    int NearColumn() const { return nDigSide == DIR_Right ? x1 : x2; }
    int FarColumn() const { return nDigSide == DIR_Right ? x2 : x1; }
    void StartCell(cDwarf* pDigger, int nLayer);
    void DigCell();
    void EndAfterThisCell();
};
