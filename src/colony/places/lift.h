// cLiftPlace: one stop of a lift. The stops of a column are chained by their rows, and share the power
// station that made the first of them.
#pragma once

#include "colony/places/workplace.h"
#include "world/hooks.h"

class cView;

class cLiftPlace final : public cWorkPlace {
public:
    U8 nLinkLook = 0; // the picture: 1 for a link upwards plus 2 for one downwards
    bool bBuilt = false;
    cHousePlace* pStation = nullptr;
    U8 yUp = 0; // the rows of the linked stops; 0 for none
    U8 yDown = 0;
    U8 nRedraw = 0;

    // With a station, the first stop of a shaft.
    cLiftPlace(int x, int y, cHousePlace* pOwnStation);
    explicit cLiftPlace(FromBlock);

    static bool IsPossible(int x, int y, bool bFirstStop, bool bReserve);

    BlockType Serialize(bool bSave) override;
    void AfterLoad() override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    void Remove() override;
    bool HoldsCell(int x, int y) const override { return !IsGone() && Contains(x, y); }

    // The station is demolished. Its built stops stay, unlinked.
    static void DetachStation(const cHousePlace* pOldStation);

    // None unless the station is running.
    static LiftNeighbours GetNeighbourStops(int x, int y);

    // The row at which a ride over nRepeats + 1 stops ends; 0 when there is no ride.
    static int RideTarget(int x, int y, int nDirection, int nRepeats);

    // For placing a stop: the nearest column in the view that has one in row y or above; 0 for none.
    static int FindNearestColumn(int x, int y, const cView* pView);

private:
    static cLiftPlace* FindAt(int x, int y);
    bool IsPowered() const;
    void CallBuilder();
    void Receive(cDwarf* pBuilder);
    void LinkIntoShaft();
    void UpdateLook();
};
