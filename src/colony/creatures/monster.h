// cMonster, the colony's pest. It flies about, eats from heaps and plantations, rages and splits, as a
// program of sixteen states tells it: the more energy it has, the later the entry it draws.
#pragma once

#include "world/info.h"

#include <array>
#include <optional>

class cDwarf;

enum MonsterState : U8 {
    MONSTER_None,
    MONSTER_Wait,
    MONSTER_Remove = 32,
    MONSTER_Fly,
    MONSTER_Rage,
    MONSTER_Eat,
    MONSTER_Split,
};

constexpr int MONSTER_NumOfKinds = 1;
constexpr int MONSTER_MAX_ENERGY = 100;

using MonsterProgram = std::array<MonsterState, 16>;

class cMonster final : public cInfo, public cRingList<cMonster> {
public:
    static cMonster* pFirst;
    static auto All() { return cRingList<cMonster>::Walk(pFirst); }

    U8 nKind = 0;
    U8 y = 0;
    U16 x = 0;
    U32 nEdibleMask = 0;
    S8 nOffsetX = 0; // pixels from the cell's centre
    S8 nOffsetY = 0;
    U16 nTimer = 0; // ticks left, or pixels flown
    U8 nSpeed = 3;  // pixels a tick
    S8 nEnergy = 0;
    MonsterState nState = MONSTER_None;
    U8 nFlyDir = 0;
    S32 xDrawn = 0; // world pixels
    S16 yDrawn = 0;
    U8 nLayer = 0;
    bool bHeld = false; // neither acts nor is drawn
    MonsterProgram Program{};

    cMonster(int nOwnKind, int xCell, int yCell, U32 nOwnId = 0); // 0: the next free id
    explicit cMonster(FromBlock);
    ~cMonster() override;

    BlockType Serialize(bool bSave) override;
    POINT GetPos() const override;
    bool HitTest(int px, int py) const override;

    void MoveBy(int dx, int dy);
    bool IsInactive() const { return nState == MONSTER_None; }
    void AttackDwarf(cDwarf* pDwarf);

    // The monster may be deleted when this returns.
    void Tick();

    // Into pCurView.
    void Draw();
    void Invalidate() const;

private:
    // Rolled once a tick: every view must show the monster at the one place that is erased afterwards.
    std::optional<POINT> ptJitter;

    // The bool ones say whether the state is complete.
    bool RunState();
    bool CountDown();
    bool Fly();
    void EndRage();
    void Eat();
    void Split();

    void ChooseNextState();
    void Reroll();
    bool PrepareState(); // false: another state must be drawn
    bool PrepareFlight();
    bool PrepareRage();

    int CurrentFrame(int nFrames) const;
};

void monTickAll();

// After a load: the rage of a monster that was dropped would keep dwarfs off its cell for good.
void monRestoreRageMarks();

void monLoadSprites();
void monDrawAll(int nLayer);
void monInvalidateAll();
