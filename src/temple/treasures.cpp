/*
 * Handles the treasures of a temple: bonuses, which may wait hidden until a script reveals them,
 * and the two by two pieces of the temple picture. Taking one goes through SetState, which counts
 * the find in the temple's entry and moves its gauge. For both kinds anim counts down in Tick and
 * Draw picks its pictures by it, so the order and limits of the countdown tie the three methods
 * together. A piece draws its number in its first Tick, not in its constructor, and stays undrawn
 * until then.
 */
#include "temple/treasures.h"

#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/entry.h"
#include "core/modes.h"
#include "core/random.h"
#include "gfx/sprites.h"
#include "gfx/view.h"
#include "temple/control.h"
#include "temple/driver.h"
#include "temple/hooks.h"
#include "temple/pieces.h"

namespace {

constexpr U8 APPEAR_TICKS = 7;
constexpr int PIECE_FRAMES = 12;

// A taken piece's anim: it starts here, and the piece and then its background go when it is down to these.
constexpr U8 TAKE_Start = 13;
constexpr U8 TAKE_PieceGone = 8;
constexpr U8 TAKE_BackgroundGone = 5;
constexpr U8 TAKE_EffectGone = 1;

constexpr int SOUND_PieceTaken = 48;
constexpr int SOUND_PieceGone = 49;
constexpr int SOUND_Cheering = 11028;

// The same object of the same level always has the same seed.
U32 SeedOf(const cJrObject& object)
{
    // The factor 128 keeps tiles apart as long as tile_y is below 128.
    return object.tile_x * 128u + object.tile_y + U32(JrLevelState.temple->nLevel) * 255255u;
}

void CountFind(JrGauge nGauge, U8& nFound, int nTotal)
{
    ++nFound;
    // The gauge is in percent, rounded down: 2 of 3 gives 66.
    if (nTotal != 0)
        SetProgressBar(nGauge, nFound * 100 / nTotal);
}

void CheerEverybodyUp()
{
    // At nDifficulty 30 the dwarfs in this list get 90 and those in the colony's list 20.
    for (cDwarf* pDwarf : cDwarf::All())
        pDwarf->ChangeMood(120 - nDifficulty, EVENT_Mishap);
    for (cDwarf* pDwarf : cRingList<cDwarf>::Walk(JrLevelState.colony_dwarfs))
        pDwarf->ChangeMood(30 - nDifficulty / 3, EVENT_Mishap);
}

} // namespace

cJrBonus::cJrBonus(int x, int y, S32 nState, JrType nType, U8 nAppear, U8 nImage)
    : cJrObject(x, y, nState, nType), appear(nAppear), image(nImage)
{
}

void cJrBonus::Draw()
{
    // A non-zero appear with anim at rest means still hidden.
    if (appear != 0 && anim == 0)
        return;
    DrawPlain(!state ? 0 : image != 0 ? image : FlickerFrame(), redraw || state || appear != 0);
    // Each value of appear selects its own run of seven frames. With appear 1, anim 7 to 1 gives
    // frames 0 to 6; with appear 2, frames 7 to 13.
    if (appear != 0)
        gfxDrawSpriteInTile(tile_x - pCurView->nFirstCol, tile_y - pCurView->nFirstRow,
                            SpriteImage(JrTypeSprites(JR_BonusAppear), appear * APPEAR_TICKS - anim), true);
}

void cJrBonus::Tick()
{
    cJrObject::Tick();
    // Clearing appear ends the effect and makes the bonus one that can be taken.
    if (anim != 0 && --anim == 0)
        appear = 0;
}

void cJrBonus::SetState(U8 nValue, bool bSilent)
{
    if (anim != 0)
        return;
    // Any value but 1 takes a visible bonus, a toggle included; revealing a hidden one needs
    // exactly 1.
    if (state && nValue != state && appear == 0) {
        if (!bSilent)
            PlaySound(Sound());
        Reward();
        ChangeState(0);
    } else if (!state && nValue == 1 && appear != 0 && !ever_changed) {
        anim = APPEAR_TICKS;
        // Writing state directly leaves changed and ever_changed false, so appearing does not pass
        // for a change. ever_changed is kept for the taking, which the settling of the visit looks
        // for.
        state = 1;
    }
}

void cJrBonus::Reward()
{
    cEntryPlace* pTemple = JrLevelState.temple;
    if (IsGold()) {
        CountFind(GAUGE_Gold, pTemple->nGot1, pTemple->nAll1);
    } else if (IsCrystal()) {
        CountFind(GAUGE_Crystals, pTemple->nGot2, pTemple->nAll2);
    } else if (type == JR_Scroll) {
        PostPickBlauPause(SeedOf(*this));
    } else if (pJrActingDwarf) {
        // The mood goes to the acting dwarf alone; without one the bonus is used up for nothing.
        pJrActingDwarf->ChangeMood(25 + Random(25), EVENT_Mishap);
    }
}

int cJrBonus::Sound() const
{
    switch (type) {
    case JR_Crystal23: return 35;
    case JR_Crystal24:
    case JR_MoodBonus: return 10006;
    case JR_Scroll: return 59;
    default: return 45;
    }
}

int JrPieceRandom(U32* pSeed, int nRange)
{
    return StepSeed(*pSeed, nRange);
}

cJrPuzzlePiece::cJrPuzzlePiece(int x, int y) : cJrObject(x, y, 1, JR_Piece)
{
    // The base constructor has set up a single tile; this widens the piece to two by two.
    ++tile_x2;
    ++tile_y2;
}

void cJrPuzzlePiece::Tick()
{
    cJrObject::Tick();
    if (++overlay_frame == PIECE_FRAMES)
        overlay_frame = 0;
    // This wraps to 1, so frame 0 does not come round again.
    if (++base_frame == PIECE_FRAMES)
        base_frame = 1;

    if (anim != 0) {
        redraw = true;
        if (--anim == TAKE_PieceGone && piece == PIECE_NoneLeft) {
            CheerEverybodyUp();
            PlaySound(SOUND_Cheering);
        }
    }

    // A piece that an earlier visit took must not keep a number from the level's other piece.
    if (piece == PIECE_NotDrawn && (state || ever_changed))
        DrawNumber();
}

void cJrPuzzlePiece::DrawNumber()
{
    U32 nSeed = SeedOf(*this);
    // Repeats until the number's bit is free in qwPiecesFound. The seed depends on place and
    // level, so the same set of found pieces gives the same number again. Claiming the bit at once
    // keeps another piece in the level from drawing it; PIECE_NoneLeft claims none, so more than
    // one piece may get it.
    do
        piece = U8(JrPieceRandom(&nSeed, PIECE_NoneLeft + 1));
    while (qwPiecesFound & PIECES_All & PieceBit(piece));
    if (piece != PIECE_NoneLeft)
        qwPiecesFound |= PieceBit(piece);
}

void cJrPuzzlePiece::SetState(U8 nValue, bool bSilent)
{
    // A taken piece refuses every value, so it cannot come back or be counted twice.
    if (!state || !ChangeState(nValue))
        return;
    if (!bSilent)
        PlaySound(SOUND_PieceTaken);
    if (cView* pView = cView::Primary())
        pView->EnsureVisible(tile_x2 * TILE_SIZE, tile_y2 * TILE_SIZE);
    anim = TAKE_Start;
    CountFind(GAUGE_Pieces, JrLevelState.temple->nGot3, JrLevelState.temple->nAll3);
}

void cJrPuzzlePiece::Draw()
{
    if ((!state && anim == 0) || piece == PIECE_NotDrawn)
        return;
    for (int nRow = 0; nRow < 2; ++nRow)
        for (int nCol = 0; nCol < 2; ++nCol)
            if (pCurView->ShowsCell(tile_x + nCol, tile_y + nRow))
                DrawQuarter(nCol, nRow);
    // Anim 9 is the last step that still shows the piece. Draw runs for the current view,
    // whichever it is, so only the primary one plays the sound.
    if (pCurView->bPrimary && anim == TAKE_PieceGone + 1)
        PlaySound(SOUND_PieceGone);
}

void cJrPuzzlePiece::DrawQuarter(int nCol, int nRow)
{
    const int c = tile_x + nCol - pCurView->nFirstCol;
    const int r = tile_y + nRow - pCurView->nFirstRow;
    const auto Quarter = [&](JrType nSet, int nFrame) {
        return SpriteImage(JrTypeSprites(nSet), nFrame, nCol, nRow);
    };

    // The background goes down first because the rest is drawn over it. After the taking it stays
    // while anim is 6 or more, and the piece itself while it is 9 or more.
    if (state || anim > TAKE_BackgroundGone)
        gfxRedrawTileWithSprite(c, r, Quarter(JR_PieceBackground, base_frame), true, REDRAW_Terrain);
    else
        EraseTile(tile_x + nCol, tile_y + nRow);

    if (state || anim > TAKE_PieceGone)
        gfxDrawSpriteInTile(c, r, Quarter(JR_Piece, piece), true);
    if (state)
        gfxDrawSpriteInTile(c, r, Quarter(JR_PieceSparkle, overlay_frame), true);
    else if (anim > TAKE_EffectGone)
        gfxDrawSpriteInTile(c, r, Quarter(JR_PiecePickUp, TAKE_Start - anim), true);
}
