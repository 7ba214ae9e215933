// cSign: makes one cell of a complete ladder or bridge one-way, or closes it, through its passage bits.
#pragma once

#include "colony/places/workplace.h"

enum SignState : S8 {
    SIGN_Reapply = -2, // only a request to SetState: the way has aged
    SIGN_Removed = -1,
    SIGN_Open,
    SIGN_RightOrUp,
    SIGN_LeftOrDown,
    SIGN_Closed,
    SIGN_NumOfStates,
};

class cSign final : public cWorkPlace {
public:
    SignState nSignState = SIGN_Open;
    bool bVertical = false; // on a ladder
    U8 nRedraw = 0;

    cSign(int x, int y);
    explicit cSign(FromBlock);

    static bool IsPossible(int x, int y, bool bReserve);

    BlockType Serialize(bool bSave) override;
    bool HitTest(int px, int py) const override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf*, int) override {}
    void WorkerEvent(cDwarf*, WorkerReport) override {}
    void Remove() override { SetState(SIGN_Removed); }
    bool HoldsCell(int x, int y) const override { return !IsGone() && Contains(x, y); }

    // A one-way state on a cell that is not plain way comes out as SIGN_Closed.
    void SetState(SignState nNewState);

private:
    std::optional<POINT> GetFlagShift() const override;

    U8 WayPassages() const;
    U8 BitsOfOthers() const;
    U8 MakeOneWay(SignState nOneWay) const;
};
