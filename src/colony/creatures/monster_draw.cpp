// Where a monster is to be seen, and how it flutters and buzzes.
#include "audio/sound.h"
#include "colony/creatures/creature_view.h"
#include "colony/creatures/monster.h"
#include "core/random.h"
#include "world/grid.h"

namespace {

constexpr U32 aSpriteIds[MONSTER_NumOfKinds] = {2001054};
constexpr int SOUND_Buzz = 11021;
constexpr int FRAME_Buzz = 3;

std::array<const SpriteSet*, MONSTER_NumOfKinds> pMonsterSprites;

// Sideways while it is level with its cell, else up and down while it is in line with it.
POINT RollJitter(const cMonster& monster)
{
    // Half of the rolls give no jitter at all; the others go up to 12 pixels either way, or 8 when
    // up and down.
    if (monster.nOffsetY == 0)
        return RandomCoin() ? POINT{12 - Random(25), 0} : POINT{};
    if (monster.nOffsetX == 0)
        return RandomCoin() ? POINT{0, 8 - Random(17)} : POINT{};
    return {};
}

bool Buzzes(MonsterState nState, int nFrame)
{
    // Several views may draw the same monster, so only the primary one buzzes in flight, or each
    // view would add a chance.
    if (nState == MONSTER_Fly)
        return pCurView->bPrimary && nFrame == FRAME_Buzz && Random(3) == 0;
    return nState == MONSTER_Rage && (nFrame == FRAME_Buzz || (nFrame == 0 && RandomCoin()));
}

} // namespace

void monLoadSprites()
{
    // Draw() passes over a kind whose pointer is null.
    for (int nKind = 0; nKind < MONSTER_NumOfKinds; ++nKind)
        pMonsterSprites[nKind] = FindSprite(aSpriteIds[nKind]);
}

void monDrawAll(int nLayer)
{
    for (cMonster* pMonster : cMonster::All()) {
        if (IsNearCurView(pMonster->x, pMonster->y) && pMonster->nLayer == nLayer)
            pMonster->Draw();
    }
}

void monInvalidateAll()
{
    for (const cMonster* pMonster : cMonster::All()) {
        if (IsNearCurView(pMonster->x, pMonster->y))
            pMonster->Invalidate();
    }
}

POINT cMonster::GetPos() const
{
    const POINT ptCentre = CellCentre(x, y);
    return {ptCentre.x + nOffsetX, ptCentre.y + nOffsetY};
}

bool cMonster::HitTest(int px, int py) const
{
    // Before its first Tick() a new monster cannot be hit.
    return !IsInactive() && HitsCreature({px, py}, x, y, GetPos());
}

int cMonster::CurrentFrame(int nFrames) const
{
    // Rage shows its frames in no order, so the buzz that Buzzes() ties to them comes at random
    // too.
    if (nState == MONSTER_Rage)
        return Random(nFrames);
    // In flight nTimer counts pixels, and dividing by nSpeed gives ticks: 24 pixels at speed 6 are
    // 4 ticks. So a fast monster flaps no faster.
    return (nState == MONSTER_Fly ? nTimer / nSpeed : nTimer) % nFrames;
}

void cMonster::Draw()
{
    const SpriteSet* pSprites = pMonsterSprites[nKind];
    if (bHeld || !pSprites || (nState != MONSTER_Wait && nState != MONSTER_Fly && nState != MONSTER_Rage))
        return;

    if (!ptJitter)
        ptJitter = RollJitter(*this);
    // Stored even if the sprite falls outside this view. Invalidate() erases here and not at
    // GetPos(), which knows no jitter.
    xDrawn = x * TILE_SIZE + nOffsetX + ptJitter->x;
    yDrawn = S16(y * TILE_SIZE + nOffsetY + ptJitter->y);

    const int nFrame = CurrentFrame(pSprites->nFrames);
    if (Buzzes(nState, nFrame))
        PostSound(SOUND_Buzz, SOUND_CAT_Work);

    const POINT pt = pCurView->ToBuffer({xDrawn, yDrawn});
    if (pCurView->ShowsSprite(pt.x, pt.y))
        gfxDrawSprite(pt.x, pt.y, pSprites->Image(nFrame), Random(3) != 0);
}

void cMonster::Invalidate() const
{
    EraseCreature({xDrawn, yDrawn});
}
