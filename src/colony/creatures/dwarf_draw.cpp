// Where a dwarf is to be seen, and as which sprite.
#include "colony/creatures/creature_view.h"
#include "colony/creatures/dwarf.h"
#include "core/modes.h"
#include "gfx/sprites.h"
#include "gfx/view.h"

#include <algorithm>

namespace {

// Turns a dwarf's action, timer, phase and facing into a place in the world and a frame of a
// sprite set. CentreOfMove() is the common base: GetPos() builds on it for hit tests and
// SpriteCorner() for drawing, and they differ at doors and in a shuffle. Draw() picks the set,
// plays the frame's sound, notes the world position for Invalidate() to erase later, and then
// draws sprite and marker. dwarfLoadSprites() has to run before a marker can be drawn.
constexpr U32 SPRITE_Markers = 2001031;
constexpr int MARKER_Frames = 4;
enum MarkerGroup { MARKER_JrSelected = 1, MARKER_Shown = 2, MARKER_Hovered = 6 };

const SpriteSet* pMarkerSprite = nullptr;

// A load shows only where a set has been drawn for it.
const SpriteSet* dwarfFindSprite(Material nLoad, Action nAction, int nDirection, int nFacing, int nEmotion)
{
    // Emotion, direction and facing take four bits each, with the action above them and the load
    // from bit 16 on. Action 2, emotion 3, direction 1 and facing 2 give 8192 + 768 + 16 + 2 =
    // 8978; material 0 adds 65536. Values of 16 or more would run into the next field.
    const U32 nPlainId = nAction * 4096 + nEmotion * 256 + nDirection * 16 + nFacing;
    const SpriteSet* pLoaded = IsMaterial(nLoad) ? FindSprite((nLoad + 1) * 65536 + nPlainId) : nullptr;
    return pLoaded ? pLoaded : FindSprite(nPlainId);
}

// The dwarf goes to and fro at its machine, by the steps of the cycle.
int WorkShift(int nStep)
{
    // Steps 0 to 2 give 4, 12, 20; steps 3 to 6 give -6, -14, -22, -30; steps 7 to 9 come back by
    // -22, -14, -6; and 10 to 12 give 20, 12, 4.
    if (nStep <= 2)
        return 8 * nStep + 4;
    if (nStep <= 5)
        return 18 - 8 * nStep;
    return nStep <= 9 ? 8 * nStep - 78 : 100 - 8 * nStep;
}

// Towards a door that is not in the middle of its cell.
int DoorSide(int nStayKind)
{
    return (nStayKind == STAY_DoorLeft) - (nStayKind == STAY_DoorMirrored);
}

int Modulo(int nValue, int nCount)
{
    // The remainder of a negative number is negative in C++. Adding the count once more mends
    // that: -5 of 20 becomes 15.
    return (nValue % nCount + nCount) % nCount;
}

POINT Towards(int nDirection, int nPixels)
{
    return {StepX(nDirection) * nPixels, StepY(nDirection) * nPixels};
}

} // namespace

void dwarfLoadSprites()
{
    pMarkerSprite = FindSprite(SPRITE_Markers);
}

void dwarfDrawAll(int nLayer)
{
    for (cDwarf* pDwarf : cDwarf::All()) {
        // bBusy serves as the layer number, so a dwarf is drawn in the pass that equals it.
        if (IsNearCurView(pDwarf->x, pDwarf->y) && pDwarf->bBusy == nLayer)
            pDwarf->Draw();
    }
}

void dwarfInvalidateAll()
{
    for (const cDwarf* pDwarf : cDwarf::All()) {
        if (IsNearCurView(pDwarf->x, pDwarf->y))
            pDwarf->Invalidate();
    }
}

// DIR_None means that the action has no facing of its own, and TurnsFirst() then starts no turn
// for it.
int cDwarf::GetAnimDir(Action nOfAction, int nOfDirection) const
{
    switch (nOfAction) {
    case ACTION_Walk: return nOfDirection == DIR_Right ? DIR_Right : DIR_Left;
    case ACTION_Climb:
    case ACTION_House:
    case ACTION_Use: return DIR_Up;
    case ACTION_Dig:
        if (nOfDirection == DIR_Right || nOfDirection == DIR_Down)
            return DIR_Right;
        return nOfDirection == DIR_Left ? DIR_Left : DIR_Up;
    case ACTION_Work: return DIR_Down;
    case ACTION_Teleport: return nStayKind == TELEPORT_Door ? DIR_Up : DIR_Down;
    case ACTION_Emotion:
        if (nEmotion == EMOTION_Shuffle)
            return DIR_None;
        return nEmotion == EMOTION_Sulk ? DIR_Up : DIR_Down;
    case ACTION_Emotion2: return IsWorkEmotion(nEmotion) ? DIR_Up : DIR_Down;
    default: return DIR_None;
    }
}

// From the cell's centre, as far as the sprite and GetPos agree on it.
POINT cDwarf::MoveOffset() const
{
    switch (nAction) {
    case ACTION_Walk: return Towards(nDirection == DIR_Right ? DIR_Right : DIR_Left, nTimer);
    case ACTION_Climb: return Towards(nDirection == DIR_Down ? DIR_Down : DIR_Up, nTimer);
    case ACTION_Fall: return Towards(DIR_Down, nTimer);
    case ACTION_Dig:
        // Sideways digging adds up to 4 pixels of the current stroke: phase 6 gives 8 at timer 2
        // and 10 from timer 4 on. Up and down only the phase counts.
        return Towards(nDirection, nPhase + (StepX(nDirection) != 0 ? std::min<int>(nTimer, 4) : 0));
    case ACTION_Work: return {nStayKind == WORK_Pause ? 0 : WorkShift(nPhase), 0};
    case ACTION_Scripted: return {nOffsetX, nOffsetY};
    case ACTION_TurnCcw:
    case ACTION_TurnCw: return {nOffsetX, 0};
    default: return {};
    }
}

POINT cDwarf::CentreOfMove() const
{
    const POINT ptCentre = CellCentre(x, y);
    const POINT ptOffset = MoveOffset();
    return {ptCentre.x + ptOffset.x + (bJrMode ? nJrShift : 0), ptCentre.y + ptOffset.y};
}

POINT cDwarf::GetPos() const
{
    POINT pt = CentreOfMove();
    if (nAction == ACTION_House && nTimer >= 0) {
        // Going in, the shift grows from 3 at timer 0 to 24 at timer 7 and stays there. Coming
        // out, it shrinks from 18 to 0 at timer 6. A door in the middle has a side of 0 and so no
        // shift.
        const int nDepth = nFacing == DIR_Up ? std::min(3 * nTimer + 3, 24) : std::max(18 - 3 * nTimer, 0);
        pt.x += DoorSide(nStayKind) * nDepth + nOffsetX;
    }
    return pt;
}

bool cDwarf::HitTest(int px, int py) const
{
    return !IsOutOfSight() && HitsCreature({px, py}, x, y, GetPos());
}

// In world pixels.
POINT cDwarf::SpriteCorner() const
{
    POINT pt = CentreOfMove();
    // The sprite is three pixels further from the middle than GetPos() says, 6 going in and 21
    // coming out at timer 0, and has no limits.
    if (nAction == ACTION_House && !IsOutOfSight())
        pt.x += DoorSide(nStayKind) * (nFacing == DIR_Up ? 3 * nTimer + 6 : 21 - 3 * nTimer);
    if (nAction == ACTION_Emotion && nEmotion == EMOTION_Shuffle)
        pt.x += nOffsetX;
    return {pt.x - TILE_SIZE / 2, pt.y - TILE_SIZE / 2};
}

const SpriteSet* cDwarf::CurrentSprites() const
{
    const Material nLoad = matLoad.GetLargest();
    if (bFrozen || nAction == ACTION_Wait) {
        // Without a floor to either side the waiting dwarf hangs on a ladder and is shown from
        // behind, facing up.
        const bool bOnLadder = !(PassHere() & PASS_Floor);
        return dwarfFindSprite(nLoad, ACTION_Wait, DIR_None, bOnLadder ? DIR_Up : DIR_None, 0);
    }

    switch (nAction) {
    case ACTION_Scripted: return FindSprite(nScriptSprite);
    case ACTION_House:
    case ACTION_TurnCcw:
    case ACTION_TurnCw: return dwarfFindSprite(nLoad, nAction, nDirection, nFacing, 0);
    case ACTION_Emotion:
    case ACTION_Emotion2:
        // The sprite id has room for 16 emotions. Those of ACTION_Emotion2 start at 16, so 18
        // becomes 2, and the action keeps the two groups apart.
        return dwarfFindSprite(nLoad, nAction, nDirection, GetAnimDir(nAction, nDirection), nEmotion % 16);
    default: return dwarfFindSprite(nLoad, nAction, nDirection, GetAnimDir(nAction, nDirection), 0);
    }
}

// The set wraps a frame beyond its last.
int cDwarf::CurrentFrame(int nFrames) const
{
    if (bFrozen)
        return 0;

    // A negative timer is a move that still has to reach the cell's centre; wrapping it keeps the
    // frame number from going below 0.
    const int nPixelsMoved = nTimer < 0 ? Modulo(nTimer, TILE_SIZE) : nTimer;
    switch (nAction) {
    case ACTION_Walk:
    case ACTION_Climb: return nPixelsMoved / 2;
    case ACTION_Fall: return nPixelsMoved / 8;
    case ACTION_Work:
        if (nStayKind == WORK_Pause)
            return 0;
        return nStayKind == WORK_AfterPause ? nFrames - 1 - Modulo(nTimer, nFrames) : nTimer;
    case ACTION_Emotion:
    // The timer counts down while the frames run forward. Of 6 frames, timer 6 shows frame 0 and
    // timer 1 frame 5; timer 7 shows frame 5 of the round before.
    case ACTION_Emotion2: return nFrames - 1 - Modulo(nTimer - 1, nFrames);
    case ACTION_Scripted: return nScriptFrame;
    default: return nTimer;
    }
}

void cDwarf::Draw()
{
    const SpriteSet* pSprites = nAction != ACTION_None ? CurrentSprites() : nullptr;
    if (!pSprites)
        return;

    // A dwarf seen in several views is heard once, and a held one not on every frame.
    if (pCurView->bPrimary && !bFrozen)
        PlayFrameSound();

    const POINT ptWorld = SpriteCorner();
    // Kept in world pixels and before the visibility test below, so that Invalidate() does not
    // depend on the view.
    xDrawn = ptWorld.x;
    yDrawn = S16(ptWorld.y);

    const POINT pt = pCurView->ToBuffer(ptWorld);
    // This comes after the sound on purpose: a dwarf out of sight in a mine can still be heard.
    if ((nAction == ACTION_House && IsOutOfSight()) || !pCurView->ShowsSprite(pt.x, pt.y))
        return;
    gfxDrawSprite(pt.x, pt.y, pSprites->Image(CurrentFrame(pSprites->nFrames)), true);
    DrawMarker(pt);
}

void cDwarf::DrawMarker(POINT pt)
{
    static constexpr U8 aFrameByBlink[16] = {0, 1, 2, 3, 3, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1};

    // The erase mark alone must not show a marker, so it goes before the test for 0.
    nSelected &= ~MARK_Erase;
    if (nSelected == 0 || !pCurView->bPrimary)
        return;
    MarkerGroup nGroup = (nSelected & MARK_Hovered) ? MARKER_Hovered : MARKER_Shown;
    if (this == pJrSelectedDwarf)
        nGroup = MARKER_JrSelected;
    // A set holds its groups one after another, four frames each: a hovered dwarf at blink 2 gets
    // image 6 * 4 + 2 = 26. The blink must stay within 0 to 15.
    gfxDrawSprite(pt.x, pt.y, SpriteImage(pMarkerSprite, nGroup * MARKER_Frames + aFrameByBlink[nDwarfBlink]),
                  false);
}

void cDwarf::Invalidate() const
{
    EraseCreature({xDrawn, yDrawn});
}
