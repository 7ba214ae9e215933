#include "colony/places/bridge.h"

#include "colony/places/place_sprites.h"
#include "colony/places/site_draw.h"

namespace {

// The images of a construction set, as a bridge built to the right uses them.
enum SiteImage {
    SITE_None = -1,
    SITE_FirstBeam,
    SITE_BeamOut, // from the start cell
    SITE_BeamIn,  // into the cell
    SITE_Beams,
    SITE_Railing,
    SITE_Swing1, // the second beam swings into the next cell
    SITE_Swing2,
};
constexpr int SITE_SwingLeft = 2; // added to the two images of the swing
constexpr int SITE_Bare = 8;      // added to the three images of beams

// The ticks of a stage at which its result shows.
constexpr int TICK_BeamShows = 13;
constexpr int TICK_PartShows = 10;

// The images of each look in a segment set.
constexpr int IMAGE_LeftEnd = 0;
constexpr int IMAGE_Middle = 1; // three variants
constexpr int IMAGE_RightEnd = 4;
constexpr int IMAGE_Hatch = 5; // for a ladder: at the left end, in the middle, at the right end
constexpr int IMAGES_PER_LOOK = 8;

} // namespace

void cBridgePlace::Draw(int nLayer)
{
    if (nLayer == PLACE_LAYER_Erase) {
        if (nState == WORKPLACE_STATE_Busy)
            EraseCells(CellBox::Between(WorkCell(), NextCell()));
    } else if (nLayer == PLACE_LAYER_Back) {
        if (nState == WORKPLACE_STATE_Working)
            DrawDigProgress(xWork, yWork, Heading(), nProgress);
        if (nState == WORKPLACE_STATE_Busy && nStageTicks < 2 && nSegmentStage < SEGMENT_SecondBeam)
            ForgetOccluders({xWork, yWork, xWork, yWork});
    } else if (nLayer == PLACE_LAYER_Front) {
        if (IsUnderConstruction())
            DrawSite();
        if (IsStanding())
            DrawSegments();
    }
    DrawCollapse(nLayer);
}

int cBridgePlace::ShownStage() const
{
    return nSegmentStage + (nStageTicks >= (IsBeamStage() ? TICK_BeamShows : TICK_PartShows));
}

int cBridgePlace::WorkCellImage() const
{
    const bool bAtStart = WorkCell() == StartCell();
    switch (ShownStage()) {
    case SEGMENT_Anchor: return bAtStart ? SITE_None : SITE_BeamIn;
    case SEGMENT_FirstBeam:
    case SEGMENT_SecondBeam: return bAtStart ? SITE_FirstBeam : SITE_BeamIn;
    case SEGMENT_Railing: return bAtStart ? SITE_BeamOut : SITE_Beams;
    case SEGMENT_Deck:
        if (bAtStart || WorkCell() == FarCell())
            return bAtStart ? SITE_BeamOut : SITE_BeamIn;
        return nLook == BRIDGE_LOOK_Bare ? SITE_Beams : SITE_Railing;
    default: return SITE_None;
    }
}

int cBridgePlace::NextCellImage() const
{
    const int nStage = ShownStage();
    if (nStage < SEGMENT_SecondBeam || WorkCell() == FarCell())
        return SITE_None;
    if (nStage > SEGMENT_SecondBeam)
        return SITE_BeamIn;
    return nStageTicks == TICK_BeamShows       ? SITE_Swing1
           : nStageTicks == TICK_BeamShows + 1 ? SITE_Swing2
                                               : SITE_FirstBeam;
}

void cBridgePlace::DrawSite() const
{
    DrawSiteImage(xWork, WorkCellImage());
    DrawSiteImage(NextCell().x, NextCellImage());
}

void cBridgePlace::DrawSiteImage(int x, int nImage) const
{
    if (nImage == SITE_None)
        return;
    if (nDirX < 0 && (nImage == SITE_BeamOut || nImage == SITE_BeamIn))
        nImage = SITE_BeamOut + SITE_BeamIn - nImage;
    else if (nDirX < 0 && nImage >= SITE_Swing1)
        nImage += SITE_SwingLeft;
    if (nLook == BRIDGE_LOOK_Bare && nImage >= SITE_BeamOut && nImage <= SITE_Beams)
        nImage += SITE_Bare;
    DrawInCell(x, yWork, BridgeSiteSprites[nMaterialKind].Image(nImage), true);
}

void cBridgePlace::DrawSegments() const
{
    const bool bWorkCellDone = !IsUnderConstruction() || ShownStage() >= SEGMENT_Done;
    for (const auto [x, y] : BuiltPart())
        if ((x != xWork || bWorkCellDone) && IsCellUpdated(x, y))
            DrawInCell(x, y,
                       BridgeSegmentSprites[LookAt(x, y)].Image(IMAGES_PER_LOOK * nLook + SegmentImage(x)),
                       true, true);
}

int cBridgePlace::SegmentImage(int x) const
{
    if (MapPass(x, y1) & PASS_Down)
        return IMAGE_Hatch + (x == x1 ? 0 : x == x2 ? 2 : 1);
    return x == x1 ? IMAGE_LeftEnd : x == x2 ? IMAGE_RightEnd : IMAGE_Middle + TilePattern(x, y1);
}
