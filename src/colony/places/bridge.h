// cBridgePlace: a way along one row, across a gap.
#pragma once

#include "colony/places/way.h"

// The work on one cell, in order.
enum SegmentStage : U8 {
    SEGMENT_Anchor, // in the start cell only
    SEGMENT_FirstBeam,
    SEGMENT_SecondBeam,
    SEGMENT_Railing, // not in the start cell, nor with BRIDGE_LOOK_Bare
    SEGMENT_Deck,
    SEGMENT_Done,
};

constexpr U8 BRIDGE_LOOK_Bare = 0;
constexpr int BRIDGE_NumOfLooks = 4;

class cBridgePlace final : public cWayPlace {
public:
    U8 nStageTicks = 0;
    SegmentStage nSegmentStage = SEGMENT_Anchor;
    U8 nLook = BRIDGE_LOOK_Bare;

    // From column x to column xEnd, of bamboo, boards or steel girders.
    cBridgePlace(int x, int xEnd, int y, int nMaterial);
    explicit cBridgePlace(FromBlock);

    // A length of 0 asks whether a bridge may start at the cell. pSelf is not in its own way.
    static bool IsPossible(int x, int y, int nLength, bool bReserve, const cBridgePlace* pSelf = nullptr);
    static bool AnyOverlaps(const CellBox& box, const cBridgePlace* pExcept = nullptr);

    BlockType Serialize(bool bSave) override;
    void Draw(int nLayer) override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void Remove() override;

private:
    bool IsBegun() const override { return nStageTicks != 0; }
    bool CanCancel() const override { return WorkCell() != FarCell(); }
    void OnBuilderCalled() override { nProgress = 0; }
    void Build() override;
    void ReceiveBuilder(cDwarf* pDwarf, WorkerReport nCode) override;
    U8 PassagesLostAt(int x, int y) const override;

    bool IsBeamStage() const
    {
        return nSegmentStage == SEGMENT_FirstBeam || nSegmentStage == SEGMENT_SecondBeam;
    }
    U32 BuilderPose() const;
    void FinishStage();
    void FinishCell();
    void Advance();

    // bridge_draw.cpp
    int ShownStage() const;
    int WorkCellImage() const;
    int NextCellImage() const;
    void DrawSite() const;
    void DrawSiteImage(int x, int nImage) const;
    void DrawSegments() const;
    int SegmentImage(int x) const;
};
