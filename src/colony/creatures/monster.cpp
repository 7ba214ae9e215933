/*
 * Runs each monster through a chain of states, one Tick() at a time. RunState() carries on the
 * present state; once that is complete, ChooseNextState() draws another from the monster's program
 * and PrepareState() readies it, or has it drawn again if it cannot start here. Energy links the
 * two: meals raise it, rage and attacks lower it, and it shifts the draw within the program. The
 * constructors put a monster into the ring list behind pFirst and the destructor takes it out. The
 * rage marks in the map must match the monsters in MONSTER_Rage.
 */
#include "colony/creatures/monster.h"

#include "colony/creatures/creature_view.h"
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/heap.h"
#include "colony/places/plantation.h"
#include "core/random.h"
#include "core/trace.h"
#include "storage/blocks.h"

#include <algorithm>

cMonster* cMonster::pFirst = nullptr;

namespace {

// The order matters: Reroll() reaches entries 0 to 7 at energy 0 and 8 to 15 at full energy. The
// split at the end needs an energy of at least 89.
constexpr MonsterProgram MonsterPrograms[MONSTER_NumOfKinds] = {{
    MONSTER_Wait,
    MONSTER_Wait,
    MONSTER_Fly,
    MONSTER_Eat,
    MONSTER_Wait,
    MONSTER_Fly,
    MONSTER_Fly,
    MONSTER_Eat,
    MONSTER_Rage,
    MONSTER_Wait,
    MONSTER_Fly,
    MONSTER_Wait,
    MONSTER_Fly,
    MONSTER_Fly,
    MONSTER_Eat,
    MONSTER_Split,
}};
constexpr int PROGRAM_LENGTH = std::tuple_size_v<MonsterProgram>;

constexpr U32 EDIBLE_MASK = MaterialBit(MATERIAL_Grain) | MaterialBit(MATERIAL_Berries) |
                            MaterialBit(MATERIAL_Mushrooms) | MaterialBit(MATERIAL_Bread);

// The most that PrepareFlight() can give, at energy 100: 8 + 3 + 2. Serialize() expects no more.
constexpr int MAX_SPEED = 13;
constexpr int ENERGY_ToSplit = 50;
constexpr int MAX_WHOLE_MEAL = 20; // of more, a monster eats half

// A program may have drifted so far that none of the states within reach can start.
constexpr int MAX_REROLLS = 100;

// The map's first and last row are closed to the outside.
U8 ClosedSides(int x, int y)
{
    return (MapWall(x, y) & SIDE_All) | (y == 0 ? SIDE_Up : 0) | (y == MAP_HEIGHT - 1 ? SIDE_Down : 0);
}

int EatFromHeap(cHaufenPlace& heap, U32 nEdibleMask)
{
    // One meal takes a single sort, the first edible one in stock: 20 are eaten whole, of 21 only
    // 10.
    for (int i = 0; i < MATERIAL_NumOfSorts; ++i) {
        S16& nThere = heap.Contents[i];
        if (nThere == 0 || !(nEdibleMask & MaterialBit(i)))
            continue;
        const int nEaten = nThere > MAX_WHOLE_MEAL ? nThere / 2 : nThere;
        nThere -= nEaten;
        DebugTrace("[Eat Heap%d:%d]", i, nEaten);
        return nEaten;
    }
    return 0;
}

int TakeFood(int x, int y, U32 nEdibleMask)
{
    if (cHaufenPlace* pHeap = cHaufenPlace::FindAt(x, y))
        return EatFromHeap(*pHeap, nEdibleMask);

    for (cWorkPlace* pPlace : cWorkPlace::AllOfType(WORKPLACE_Growing)) {
        if (!pPlace->Contains(x, y))
            continue;
        auto& plantation = static_cast<cGrowingPlace&>(*pPlace);
        const bool bEdible = nEdibleMask & MaterialBit(plantation.nPlantType);
        const int nEaten = bEdible ? plantation.FeedMonster(x - plantation.x1) : 0;
        DebugTrace("[Eat Plantage%d:%d]", plantation.nPlantType, nEaten);
        return nEaten;
    }
    DebugTrace("[Nothing to eat]");
    return 0;
}

// In one call and without a string, since a tick allocates nothing.
void TraceProgram(const MonsterProgram& program)
{
    const auto State = [&](int i) { return int(program[i]); };
    DebugTrace("Prog(%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d/%d)", State(0), State(1), State(2),
               State(3), State(4), State(5), State(6), State(7), State(8), State(9), State(10), State(11),
               State(12), State(13), State(14), State(15));
}

} // namespace

cMonster::cMonster(int nOwnKind, int xCell, int yCell, U32 nOwnId)
    : cInfo(INFO_Monster, U16(nOwnKind)), nKind(U8(nOwnKind)), y(U8(yCell)), x(U16(WrapColumn(xCell))),
      nEdibleMask(EDIBLE_MASK), Program(MonsterPrograms[nOwnKind])
{
    // nState is still MONSTER_None, so the first Tick() goes straight on to ChooseNextState().
    if (nOwnId != 0)
        nId = nOwnId;
    cRingList<cMonster>::Append(pFirst, this);
}

cMonster::cMonster(FromBlock) : cInfo(FromBlock{}, INFO_Monster)
{
    cRingList<cMonster>::Append(pFirst, this);
    cMonster::Serialize(false);
}

cMonster::~cMonster()
{
    DebugTrace("cMonster::~cMonster()\n");
    cRingList<cMonster>::Unlink(pFirst, this);
    AnnounceDeletion();
}

BlockType cMonster::Serialize(bool bSave)
{
    if (bSave)
        cInfo::Serialize(bSave);
    ioField(bSave, 32, nKind);
    ioField(bSave, 33, y);
    ioField(bSave, 34, x);
    ioField(bSave, 41, nEdibleMask);
    ioField(bSave, 43, nOffsetX);
    ioField(bSave, 44, nOffsetY);
    ioField(bSave, 47, nTimer);
    ioField(bSave, 49, nSpeed);
    ioField(bSave, 50, nEnergy);
    ioField(bSave, 52, nState);
    ioField(bSave, 53, nFlyDir);
    ioField(bSave, 57, xDrawn);
    ioField(bSave, 58, yDrawn);
    ioField(bSave, 59, nLayer);
    ioField(bSave, 60, bHeld);
    ioField(bSave, 61, Program);

    // Later code relies on these: nKind picks the program and the sprites, nFlyDir the point of
    // cell change in Fly(), and nSpeed is a divisor in CurrentFrame().
    ioExpect(nKind < MONSTER_NumOfKinds && nSubKind == nKind);
    ioExpect(x < nMapWidth && IsMapRow(y) && IsWorldPixel(xDrawn) && nFlyDir <= DIR_Down);
    ioExpect(nSpeed > 0 && nSpeed <= MAX_SPEED && nEnergy >= 0 && nEnergy <= MONSTER_MAX_ENERGY);
    return BLOCK_Monster;
}

void cMonster::MoveBy(int dx, int dy)
{
    x = U16(WrapColumn(x + dx));
    y = U8((y + dy) & nMapYMask);
}

void cMonster::AttackDwarf(cDwarf* pDwarf)
{
    // A mood of 60 makes a blow of 21: the dwarf loses 21 of mood and the monster 10 of energy.
    const int nBlow = pDwarf->nMood / 3 + 1;
    nEnergy = S8(std::max(nEnergy - nBlow / 2, 0));
    pDwarf->ChangeMood(-nBlow, EVENT_Mishap);

    const U8 nPass = MapPass(x, y);
    if ((nPass & PASS_Right) && (RandomCoin() || !(nPass & PASS_Left)))
        pDwarf->PushAction(ACTION_Walk, MoveParameter(DIR_Right, MAX_REPEATS));
    else if (nPass & PASS_Left)
        pDwarf->PushAction(ACTION_Walk, MoveParameter(DIR_Left, MAX_REPEATS));
}

void monTickAll()
{
    // Tick() may delete the monster and Split() may append one, so the walk has to bear both.
    for (cMonster* pMonster : cMonster::All())
        pMonster->Tick();
}

void monRestoreRageMarks()
{
    for (int x = 0; x < nMapWidth; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y)
            MapCell(x, y, MAP_PLANE_Flags) &= ~MAPFLAG_Rage;
    }
    for (const cMonster* pMonster : cMonster::All()) {
        if (pMonster->nState == MONSTER_Rage)
            MapCell(pMonster->x, pMonster->y, MAP_PLANE_Flags) |= MAPFLAG_Rage;
    }
}

void cMonster::Tick()
{
    if (bHeld)
        return;
    ptJitter.reset();

    if (nState != MONSTER_Remove) {
        if (RunState())
            ChooseNextState();
    } else if (nTimer == 0) {
        // The first tick only sets nTimer, which RunState() left at 0; the second deletes. Nothing
        // may touch the object after that.
        nTimer = 1;
    } else {
        DebugTrace("[Remove] .\r\n");
        delete this;
    }
}

bool cMonster::RunState()
{
    switch (nState) {
    case MONSTER_None:
        DebugTrace("[None]");
        TraceProgram(Program);
        break;
    case MONSTER_Wait:
        if (!CountDown())
            return false;
        DebugTrace("[Wait]");
        break;
    case MONSTER_Fly:
        if (!Fly())
            return false;
        DebugTrace("[Fly]");
        break;
    case MONSTER_Rage:
        if (!CountDown())
            return false;
        EndRage();
        break;
    case MONSTER_Eat: Eat(); break;
    case MONSTER_Split: Split(); break;
    default: DebugTrace("[OTHER!!]");
    }
    // Flight counts pixels up from 0 and removal waits for a 0, so a finished state clears the
    // timer before the next is prepared.
    nTimer = 0;
    return true;
}

bool cMonster::CountDown()
{
    return nTimer == 0 || --nTimer == 0;
}

bool cMonster::Fly()
{
    // The offset at which the monster counts as being in the next cell, by direction.
    static constexpr int aChangeAt[] = {TILE_SIZE, 24, 8, 24, 40};

    const int nForwards = StepX(nFlyDir) + StepY(nFlyDir);
    S8& nOffset = StepX(nFlyDir) != 0 ? nOffsetX : nOffsetY;
    nOffset += nForwards * nSpeed;
    // The cell changes under way, and taking a tile off the offset keeps the monster at the same
    // pixel. This must happen before the flight ends, because the offset is dropped there.
    if (nOffset * nForwards >= aChangeAt[nFlyDir]) {
        MoveBy(StepX(nFlyDir), StepY(nFlyDir));
        nOffset -= nForwards * TILE_SIZE;
    }

    nTimer += nSpeed;
    if (nTimer < TILE_SIZE)
        return false;
    nOffsetX = nOffsetY = 0;
    return true;
}

void cMonster::EndRage()
{
    DebugTrace("[Rage]");
    // The monster has not moved since PrepareRage() set this mark, and no second one can start a
    // rage on a marked cell.
    MapCell(x, y, MAP_PLANE_Flags) &= ~MAPFLAG_Rage;
    if (nEnergy > 0)
        --nEnergy;
}

void cMonster::Eat()
{
    nEnergy = S8(std::clamp(nEnergy + TakeFood(x, y, nEdibleMask), 0, MONSTER_MAX_ENERGY));
}

void cMonster::Split()
{
    DebugTrace("[Split]");
    // It flies off even without the energy to split. As this counts as flying, ChooseNextState()
    // skips the first reroll and the chance of removal.
    nState = MONSTER_Fly;
    if (nEnergy < ENERGY_ToSplit)
        return;

    auto* pChild = new cMonster(nKind, x, y);
    pChild->Program = Program;
    // Two draws alter the child: an entry of the kind's own program, then one of the parent's,
    // each copied to a random position.
    for (const MonsterProgram& source : {MonsterPrograms[nKind], Program}) {
        const int nPosition = Random(PROGRAM_LENGTH);
        pChild->Program[nPosition] = source[Random(PROGRAM_LENGTH)];
    }
    // The odd point stays with the parent: 51 becomes 25 and 26.
    pChild->nEnergy = nEnergy / 2;
    nEnergy -= pChild->nEnergy;
    DebugTrace("[ok.]");
}

void cMonster::ChooseNextState()
{
    const bool bFlying = nState == MONSTER_Fly;
    // PrepareFlight() searches until it finds an open side, so a monster closed in all round must
    // not get that far.
    if (ClosedSides(x, y) == SIDE_All || (!bFlying && Random(1000) == 0)) {
        nState = MONSTER_Remove;
        return;
    }

    if (!bFlying)
        Reroll();
    // MONSTER_Wait can always start, so falling back to it ends the loop.
    for (int nRerolls = 0; !PrepareState(); ++nRerolls) {
        if (nRerolls < MAX_REROLLS)
            Reroll();
        else
            nState = MONSTER_Wait;
    }
    DebugTrace(" -> %d (%d)\r\n", nState, nEnergy);
}

void cMonster::Reroll()
{
    nState = Program[(Random(100) + nEnergy) * PROGRAM_LENGTH / (100 + MONSTER_MAX_ENERGY)];
    nFlyDir = DIR_None;
    DebugTrace("(Reroll:%d)", nState);
}

bool cMonster::PrepareState()
{
    switch (nState) {
    case MONSTER_Wait: nTimer = U16(10 + Random(120 - nEnergy)); return true;
    case MONSTER_Fly: return PrepareFlight();
    case MONSTER_Rage: return PrepareRage();
    default: return true;
    }
}

bool cMonster::PrepareFlight()
{
    nSpeed = U8(Random(nEnergy / 20 + 4) + nEnergy / 30 + 2);
    // The direction is still set after a flight, since only Reroll() clears it. One time in five,
    // or above a heap, the flying ends and another state is drawn; otherwise it mostly goes
    // straight on.
    if (nFlyDir != DIR_None) {
        if (Random(5) == 0 || cHaufenPlace::FindAt(x, y))
            return false;
        if (Random(5) == 0)
            nFlyDir = U8(DIR_Right + Random(4));
    }
    while (nFlyDir == DIR_None || (ClosedSides(x, y) & SideBit(nFlyDir)))
        nFlyDir = U8(DIR_Right + Random(4));
    return true;
}

bool cMonster::PrepareRage()
{
    if (nEnergy == 0) {
        DebugTrace("[rage without energy!]");
        nState = MONSTER_Remove;
        return true;
    }

    DebugTrace("[start rage with energy!]");
    U8& nFlags = MapCell(x, y, MAP_PLANE_Flags);
    // No rage without a floor or on a cell already marked; false makes ChooseNextState() draw
    // again.
    if ((MapPass(x, y) & PASS_NoFloor) || (nFlags & MAPFLAG_Rage))
        return false;
    nFlags |= MAPFLAG_Rage;
    nTimer = U16(30 + Random(nEnergy + 100));
    return true;
}
