// A house on the screen: its picture, the scaffold while it is built, the dust when it falls.
#include "audio/sound.h"
#include "colony/places/house.h"
#include "colony/places/place_sprites.h"
#include "colony/places/site_draw.h"
#include "core/fatal.h"
#include "core/random.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "world/grid.h"

namespace {

// Also the countdown from which the dust is seen.
constexpr int DUST_FRAMES = 24;

// The countdowns of a fading house at which it is heard.
constexpr int FADE_Bang = 22;
constexpr int FADE_Rumble = 20;

constexpr int SOUND_Blast = 10007;
constexpr int SOUND_SmallCrash = 11015;  // and the next
constexpr int SOUND_ShortRumble = 11017; // and the next
constexpr int SOUND_BigCrash = 11019;
constexpr int SOUND_LongRumble = 11020;

// The frames of ScaffoldSprites. From PIECE_Whole on come variants of the finished piece.
constexpr int PIECE_None = -1;
// The order of these four matters, as GetWorkCellPiece() steps through them while a cell is built.
constexpr int PIECE_Tips = 0; // of the poles that stand in the row below
constexpr int PIECE_Poles = 1;
constexpr int PIECE_Braced = 2;
constexpr int PIECE_Whole = 3;
constexpr int PIECE_Ladder = 8;

void PlayFrameSound(const cHousePlace& house)
{
    // The sign of an entry picks the sound's category, and 0 is silence. The frame is tested
    // first, because it is -1 during the first pass and the list may be shorter than the
    // animation.
    const std::vector<S32>& aSounds = pHouseSortFrameSounds[house.SortOfHouse];
    if (house.nFrame < 0 || house.nFrame >= std::ssize(aSounds))
        return;
    const S32 nSound = aSounds[house.nFrame];
    if (nSound > 0)
        PostSound(nSound, SOUND_CAT_Machines);
    else if (nSound < 0)
        PostSound(-nSound, SOUND_CAT_Events);
}

// The row that the workers have finished last, and whose picture has therefore just changed.
bool IsFreshRow(const cHousePlace& house, int y)
{
    // FinishPassRow() has moved yWork on already, so the finished row lies one below it. If yWork
    // is back at the bottom, the finished row was the top one.
    if (house.nStage == HOUSE_STAGE_Building)
        return y == (house.yWork == house.y2 ? house.y1 : house.yWork + 1);
    return house.nStage == HOUSE_STAGE_Unscaffolding && y == house.y1 && house.yWork == house.y1;
}

int GetDrawFlags(const cHousePlace& house, int x, int y)
{
    if (IsFreshRow(house, y))
        return REDRAW_Terrain;
    const std::vector<U8>& aFootprint = pHouseSortFootprint[house.SortOfHouse];
    // Cells are numbered row by row: in a house 4 wide, the second cell of the third row is 9.
    const int nCell = (y - house.y1) * house.Width() + x - house.x1;
    if (!house.IsRunning() || nCell >= std::ssize(aFootprint))
        return REDRAW_IfChanged;
    // No wall covers the strip of floor in the bottom row.
    return y == house.y2 ? aFootprint[nCell] & ~REDRAW_NoTerrain : aFootprint[nCell];
}

void DrawPicture(const cHousePlace& house)
{
    // One view alone gives the sound, or several views would play it several times.
    if (pCurView->bPrimary)
        PlayFrameSound(house);
    for (const auto [x, y] : BoxOf(house)) {
        // Rows below the work row have been through the present pass and show the next frame. In
        // the first pass that is 0, while the rows above come out at -1 and are left undrawn.
        const bool bPassed = house.nStage == HOUSE_STAGE_Building && y > house.yWork;
        const int nFrame = house.nFrame + bPassed;
        if (nFrame >= 0)
            RedrawCellWith(x, y, HouseSprites[house.SortOfHouse].Image(nFrame, x - house.x1, y - house.y1),
                           true, GetDrawFlags(house, x, y));
    }
}

// Around the builder the scaffold changes, and is drawn in every frame.
bool IsNearBuilder(const cHousePlace& house, int x, int y)
{
    return house.nStage != HOUSE_STAGE_Building &&
           (y == house.yWork || y == house.yWork - 1 || (y == house.yWork + 1 && x == house.xWork));
}

// How much stands in the work cell: from PIECE_Tips to PIECE_Whole.
int GetWorkCellPiece(const cHousePlace& house)
{
    const int nLeft = house.nProgress;
    // With 14 to 9 ticks left the cell has not visibly changed; from 8, 6 and 4 on it moves one
    // piece further. The same steps are read backwards while the scaffold comes down. Without a
    // builder the cell stays at its first piece.
    const int nDone = !house.pBuilder || nLeft > 8 ? 0 : nLeft > 6 ? 1 : nLeft > 4 ? 2 : 3;
    constexpr int aRising[] = {PIECE_Tips, PIECE_Poles, PIECE_Braced, PIECE_Whole};
    return aRising[house.nStage == HOUSE_STAGE_Scaffolding ? nDone : 3 - nDone];
}

int GetScaffoldPiece(const cHousePlace& house, int x, int y)
{
    if (house.nStage == HOUSE_STAGE_Building || y > house.yWork)
        return PIECE_Whole;
    // Further along the row's own direction than the work cell: not built yet, or already taken
    // down.
    const bool bBeyond = (x - house.xWork) * house.RowStep(y) > 0;
    if (y == house.yWork) {
        if (x == house.xWork)
            return GetWorkCellPiece(house);
        // The poles of the row below reach into the unbuilt cells, but the ground row has nothing
        // below it.
        return !bBeyond ? PIECE_Whole : y == house.y2 ? PIECE_None : PIECE_Tips;
    }
    if (y < house.yWork - 1)
        return PIECE_None;
    // The row above runs the other way, so what is beyond there lies over the whole cells of the
    // work row, and their tips show.
    if (x != house.xWork)
        return bBeyond ? PIECE_Tips : PIECE_None;
    const bool bCellDone = house.pBuilder && house.nProgress <= 4;
    // Over the work cell itself the tips appear when the cell is nearly up, and vanish when it is
    // nearly down.
    return bCellDone == (house.nStage == HOUSE_STAGE_Scaffolding) ? PIECE_Tips : PIECE_None;
}

int GetWholeVariant(const cHousePlace& house, int x, int y)
{
    const int nPattern = TilePattern(x, y);
    // The top row may show the braced piece instead of a whole one, and uses none of the later
    // variants.
    return y == house.y1 ? PIECE_Braced + (nPattern != 0) : PIECE_Whole + nPattern;
}

void DrawScaffold(const cHousePlace& house)
{
    for (const auto [x, y] : BoxOf(house)) {
        const bool bNear = IsNearBuilder(house, x, y);
        if (!bNear && !IsCellChanged(x, y))
            continue;
        const int nPiece = GetScaffoldPiece(house, x, y);
        // PIECE_None is no frame, so it must not reach Image().
        if (nPiece != PIECE_None) {
            const int nFrame = nPiece == PIECE_Whole ? GetWholeVariant(house, x, y) : nPiece;
            DrawInCell(x, y, ScaffoldSprites.Image(nFrame), !bNear);
        }
    }
}

void EraseNearBuilder(const cHousePlace& house)
{
    // Used while the scaffold comes down: a smaller piece drawn over a larger one would leave the
    // old poles in sight.
    for (const auto [x, y] : BoxOf(house)) {
        if (IsNearBuilder(house, x, y))
            EraseCells({x, y, x, y});
    }
}

bool HasLadder(const cHousePlace& house, int x, int y)
{
    // A ladder leads up from the end of a row, and nothing lies above the top one.
    if (y == house.y1 || x != house.RowEnd(y))
        return false;
    if (house.nStage == HOUSE_STAGE_Building || y > house.yWork)
        return true;
    // In the work cell the ladder comes with the last ticks of building and goes after the first
    // ones of taking down.
    return x == house.xWork && y == house.yWork && house.pBuilder &&
           (house.nStage == HOUSE_STAGE_Scaffolding ? house.nProgress < 4 : house.nProgress > 9);
}

void DrawLadders(const cHousePlace& house)
{
    for (const auto [x, y] : BoxOf(house)) {
        const bool bNear = IsNearBuilder(house, x, y);
        if (!HasLadder(house, x, y) || (!bNear && !IsCellChanged(x, y)))
            continue;
        const U8* pLadder = ScaffoldSprites.Image(PIECE_Ladder + (TilePattern(x, y) != 0));
        if (IsCellDirty(x, y)) // or the terrain, which comes later, would cover it
            RedrawCellWith(x, y, pLadder, !bNear, REDRAW_Terrain);
        else
            DrawInCell(x, y, pLadder, !bNear);
    }
}

int ThisOrNext(int nSound)
{
    // Needs sounds that come in pairs with numbers in sequence.
    return RandomCoin() ? nSound : nSound + 1;
}

int ChooseBang(const cHousePlace& house)
{
    if (RandomCoin())
        return SOUND_Blast;
    // Reached half of the time, so a narrow house has each small crash in a quarter of the cases.
    return house.Width() > 4 ? SOUND_BigCrash : ThisOrNext(SOUND_SmallCrash);
}

// A bang, and for a wide house the rumble after it.
void PlayCollapseSounds(const cHousePlace& house)
{
    if (house.nCountdown == FADE_Bang)
        PostSound(ChooseBang(house), SOUND_CAT_Events);
    else if (house.nCountdown == FADE_Rumble && house.Width() >= 4)
        PostSound(RandomCoin() ? SOUND_LongRumble : ThisOrNext(SOUND_ShortRumble), SOUND_CAT_Events);
}

void DrawDust(const cHousePlace& house)
{
    for (const auto [x, y] : BoxOf(house)) {
        // There is a run of 24 frames for each tile pattern. With pattern 1 the countdown from 24
        // to 1 gives the frames 24 to 47. At 0 it would reach into the next run, which is why
        // Draw() stops before that.
        const int nFrame = (TilePattern(x, y) + 1) * DUST_FRAMES - house.nCountdown;
        DrawInCell(x, y, DustSprites.Image(nFrame), false);
    }
    if (pCurView->bPrimary)
        PlayCollapseSounds(house);
}

} // namespace

void cHousePlace::Draw(int nLayer)
{
    // The sort is an index into the tables and sprites used below.
    if (!Verify(SortOfHouse < HOUSE_NumOfSorts, {"HOUSE", 625}, "SortOfHouse<HOUSE_NumOfSorts"))
        return;
    const bool bDusty = nRemovePhase == HOUSE_PHASE_Fading && nCountdown <= DUST_FRAMES;
    // From a countdown of 24 to 15 the house is seen through the dust; from 14 on there is dust
    // alone.
    const bool bStanding = nStage != HOUSE_STAGE_Site && !(bDusty && nCountdown <= HOUSE_FADE_Vanish);
    const bool bScaffolded = bStanding && !IsComplete();

    if (nLayer == PLACE_LAYER_Back) {
        // Dust changes with the countdown, so the old picture has to be wiped before the house and
        // the dust are drawn again.
        if (bRedraw || bDusty || nState == WORKPLACE_STATE_Removed)
            EraseCells(BoxOf(*this));
        if (nStage == HOUSE_STAGE_Unscaffolding)
            EraseNearBuilder(*this);
        if (bStanding && nStage >= HOUSE_STAGE_Building)
            DrawPicture(*this);
        if (bScaffolded)
            DrawLadders(*this);
    } else if (nLayer == PLACE_LAYER_Front) {
        // The scaffold and the dust belong in front, while the picture and the ladders are drawn
        // in the back layer.
        if (bScaffolded)
            DrawScaffold(*this);
        if (bDusty && nCountdown > 0)
            DrawDust(*this);
    }
}
