// cLadderPlace: a way up or down one column, through open space and through rock.
#pragma once

#include "colony/places/way.h"

class cLadderPlace final : public cWayPlace {
public:
    U8 nRungCount = 0;   // ticks spent on the rung under way
    S8 nClimbOffset = 0; // pixels that the builder has climbed towards the next cell
    U8 nFloorCut = 0;    // not 0 while the opening in the floor is drawn

    // From row y to row yEnd, of bamboo, boards or steel girders.
    cLadderPlace(int x, int y, int yEnd, int nMaterial);
    explicit cLadderPlace(FromBlock);

    // A length of 0 asks whether a ladder may start at the cell.
    static bool IsPossible(int x, int y, int nLength, bool bReserve);

    BlockType Serialize(bool bSave) override;
    void Draw(int nLayer) override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void Remove() override;

private:
    bool IsBegun() const override { return nRungCount != 0; }
    void Build() override;
    void ReceiveBuilder(cDwarf* pDwarf, WorkerReport nCode) override;
    U8 PassagesLostAt(int x, int y) const override;

    bool IsDownward() const { return nDirY > 0; }
    void PoseBuilder(int nFrame, int dy) const;
    void MakeRung();
    void PoseAtRung() const;
    bool GoesOn() const;
    void HeadForNextCell();
    void Climb();
    void AdvanceRung();

    void DrawRungs() const;
    void DrawRungUnderWay() const;
    void DrawFloorOpening() const;
    int RungImage(int y) const;
};
