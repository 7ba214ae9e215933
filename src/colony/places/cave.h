// cCavePlace: the order to hollow out the rock above a tunnel, column by column, with energy crystals.
#pragma once

#include "colony/places/site.h"
#include "colony/places/workplace.h"

class cCavePlace final : public cWorkPlace {
public:
    U8 nDigCount = 0; // ticks spent on the work cell
    U8 nOpenMask = 0; // its sides and corners that are to be opened
    cDwarf* pMyWorker = nullptr;

    // From the tunnel cell (x, y), where the work begins, to the opposite corner.
    cCavePlace(int x, int y, int dx, int dy);
    explicit cCavePlace(FromBlock);

    // Without any distance it asks whether a cave may start at the cell.
    static bool IsPossible(int x, int y, int dx, int dy, bool bReserve);

    BlockType Serialize(bool bSave) override;
    void AfterLoad() override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf*, int) override {}
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    void Remove() override;
    bool HoldsCell(int x, int y) const override;

private:
    int LastColumn() const { return nDirX > 0 ? x2 : x1; }
    CellBox WorkColumn() const { return {xWork, y1, xWork, y2}; }
    CellBox LaterColumns() const;

    void Dig();
    void StartCellAbove();
    void FinishColumn();
    void DismissWorker(WorkPlaceState nNewState);
    void FindOpenMask();
    void OpenWalls() const;
    static void OpenCellSides(int x, int y, U8 nBits);
};
