// cWayPlace: what ladders and bridges share. A way is a line of cells that one digger at a time builds
// from its start to its far end. Complete, it ages and is repaired; removed, it collapses.
#pragma once

#include "colony/places/site.h"
#include "colony/places/workplace.h"
#include "world/material.h"

enum WayMaterial : U8 { WAY_Bamboo, WAY_Wood, WAY_Steel, WAY_NumOfMaterials };

constexpr int WAY_NumOfLooks = 3; // new, worn and broken

constexpr int WAY_AGE_Breaking = 80; // from here on it has holes, and cannot be repaired
constexpr int WAY_AGE_Max = 100;

// nProgress counts the failed searches of a waiting way, and times the wear of a complete one.
class cWayPlace : public cWorkPlace {
public:
    WayMaterial nMaterialKind = WAY_Bamboo;
    U8 nAge = 0;
    cDwarf* pMyWorker = nullptr; // the builder, once it has arrived

    int BuildingMaterial() const;

    void AfterLoad() override;
    int Command(int nCode) override;
    void EveryTickProcess() override;
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    bool HoldsCell(int x, int y) const override { return HeldCells().Contains(x, y); }

    // Whether it can be built from its far end instead; bDo also sees to it.
    bool Reverse(bool bDo);

    // Of a complete way: the direction in which its repairers pass along it.
    void SetHeading(Direction nHeading);

    // Sets the passage bits of its sound cells within the box again, after another way has gone.
    void ApplyPassages(const CellBox& box) const;

    // The first complete ladder or bridge that runs through the cell, or null.
    static cWayPlace* FindComplete(WorkPlaceType nOfType, int x, int y);

protected:
    cWayPlace(WorkPlaceType nOwnType, int x, int y, int dx, int dy, int nMaterial);
    cWayPlace(FromBlock, WorkPlaceType nExpectedType);
    void SerializeWay(bool bSave); // the last fields of both kinds

    bool IsLadder() const { return nType == WORKPLACE_Ladder; }
    Direction Heading() const; // from the start to the far end
    POINT StartCell() const;
    POINT FarCell() const;
    POINT WorkCell() const { return {xWork, yWork}; }
    POINT NextCell() const;
    CellBox BuiltPart() const { return CellBox::Between(StartCell(), WorkCell()); }
    bool IsUnderConstruction() const;
    bool IsStanding() const; // not yet taken away

    // Building.
    bool HasGivenUp() const; // searching for a builder
    bool IsNextSideOpen() const;
    bool Pay(cDwarf* pBuilder, int nAmount) const; // false when it had nothing to pay with
    void Employ(cDwarf* pBuilder);
    void DismissBuilder(WorkPlaceState nNewState);
    void StartDigging();
    void MoveToNextCell();

    // The four outcomes of Remove.
    void StartCollapse();
    void Abandon();
    void CompleteAtWorkCell();
    void EndAtNextCell();

    // way_wear.cpp. With bAgeing only the old cells break; without, the way is taken away.
    void Break(bool bAgeing);
    int LookAt(int x, int y) const; // which of the nine sprite sets shows the cell
    void DrawCollapse(int nLayer) const;

    virtual bool IsBegun() const = 0; // there is work in the start cell that a reversal would strand
    virtual bool CanCancel() const { return true; }
    virtual void OnBuilderCalled() {}
    virtual void Build() = 0; // one tick in a state of the kind's own
    virtual void ReceiveBuilder(cDwarf* pDwarf, WorkerReport nCode) = 0;
    virtual U8 PassagesLostAt(int x, int y) const = 0; // when the way is taken away

private:
    CellBox HeldCells() const; // from the work cell on, until the far end is reached
    void SetWorkCell(POINT ptCell);
    void CallBuilder();
    void CutAt(POINT ptEnd);

    void Age();
    void AgeOneStep();
    int WearInterval() const;
    void CallRepairers();
    void ReceiveRepairer(cDwarf* pDwarf);
    void Repair();
    bool IsRepairable() const { return nAge > 0 && nAge < WAY_AGE_Breaking; }
    int WearAt(int x, int y) const;
    void Collapse();
};
