/*
 * Checks what a monster does in single states: eating, splitting, flying, raging and dying. The
 * fixture sets the current state, fills the whole program with the state to follow, and sets the
 * energy; the game is then ticked and the monster's energy, its place and the things around it are
 * compared. Filling the program with waiting keeps later steps from disturbing the result.
 */
#include "colony/creatures/monster.h"
#include "colony/places/heap.h"
#include "support/colony.h"

#include <algorithm>
#include <set>

namespace {

class cMonsterTest : public cColonyTest {
protected:
    static cMonster* Monster(int nIndex = 0) { return Find<cMonster>(nIndex); }

    // It does this next, and from then on that.
    static void Program(MonsterState nNext, MonsterState nThen, int nEnergy)
    {
        Monster()->nState = nNext;
        Monster()->Program.fill(nThen);
        Monster()->nEnergy = S8(nEnergy);
    }
};

TEST_F(cMonsterTest, EatsTheFirstFoodOfAHeap)
{
    // Of 30 berries half are eaten, of 20 all, of 100 half. A berry gives one point of energy, but
    // the sum stops at 100: 90 + 50 ends there although 50 berries are gone.
    const struct {
        int nBerries;
        int nEnergy;
        int nBerriesLeft;
        int nEnergyAfter;
    } aCases[] = {{30, 0, 15, 15}, {20, 5, 0, 25}, {100, 90, 50, 100}};
    for (const auto& test : aCases) {
        Build({"####", "#M.#"});
        Drop(At('M'), MATERIAL_Coal, 5);
        Drop(At('M'), MATERIAL_Berries, test.nBerries);
        // The larger pile of bread must stay out of the meal; eating from it would show in the
        // energy.
        Drop(At('M'), MATERIAL_Bread, 200);
        Program(MONSTER_Eat, MONSTER_Wait, test.nEnergy);
        monTickAll();
        EXPECT_EQ(Find<cHaufenPlace>()->Contents[MATERIAL_Berries], test.nBerriesLeft);
        EXPECT_EQ(Monster()->nEnergy, test.nEnergyAfter);
    }
}

TEST_F(cMonsterTest, SplitsOnlyWhenWellFed)
{
    Build({"####", "#M.#"});
    Program(MONSTER_Split, MONSTER_Wait, 49);
    Tick();
    EXPECT_EQ(Count<cMonster>(), 1);

    Program(MONSTER_Split, MONSTER_Wait, 51);
    Tick();
    ASSERT_EQ(Count<cMonster>(), 2);
    // The 51 points are divided without loss, 26 and 25.
    EXPECT_EQ(Monster(0)->nEnergy, 26);
    EXPECT_EQ(Monster(1)->nEnergy, 25);
    EXPECT_GE(std::ranges::count(Monster(1)->Program, MONSTER_Wait), 15);
}

TEST_F(cMonsterTest, FliesSmoothlyThroughEveryHollowCellAndNoOther)
{
    Build({"#####", "#M..#", "#.#.#", "#...#"});
    // Without a state to finish, the monster takes up its program at once, and that holds nothing
    // but flying.
    Program(MONSTER_None, MONSTER_Fly, 60);
    std::set<std::pair<int, int>> visited;
    for (int i = 0; i < 1000; ++i) {
        const POINT ptBefore = Monster()->GetPos();
        Tick();
        const POINT pt = Monster()->GetPos();
        ASSERT_LE(std::abs(pt.x - ptBefore.x) + std::abs(pt.y - ptBefore.y), 10);
        ASSERT_NE(MapOpen(Monster()->x, Monster()->y), 0);
        visited.emplace(Monster()->x, Monster()->y);
    }
    // The hollow cells form a ring around one rock: three above, two at the sides, three below.
    EXPECT_EQ(visited.size(), 8u);
}

TEST_F(cMonsterTest, ARageChasesADwarfOffAndThenEnds)
{
    Build({"########", "#M....a#"});
    Program(MONSTER_None, MONSTER_Rage, 12);
    Tick();
    // The rage is already running, so this changes only what comes after it.
    Monster()->Program.fill(MONSTER_Wait);
    (new cDwarf(PROFESSION_None, 1, 1))->nMood = 60;
    Tick();
    EXPECT_EQ(Dwarf()->nMood, 60 - 21);
    // The attack costs the monster 10 of its 12 points.
    EXPECT_EQ(Monster()->nEnergy, 2);
    EXPECT_TRUE(TickUntil([&] { return CellOf(Dwarf()) == At('a'); }, 40));

    ASSERT_TRUE(TickUntil([] { return Monster()->nState == MONSTER_Wait; }));
    EXPECT_EQ(MapCell(1, 1, MAP_PLANE_Flags), 0);
}

TEST_F(cMonsterTest, AProgramOfRagesThatCannotStartDoesNotHangTheGame)
{
    Build({"###", "#M#", "#.#"});
    Program(MONSTER_None, MONSTER_Rage, 50);
    Tick();
    // Looking further through a program of nothing but rages would never end, so the monster falls
    // back to waiting.
    EXPECT_EQ(Monster()->nState, MONSTER_Wait);
}

TEST_F(cMonsterTest, DiesWalledInOrRagingOnAnEmptyStomach)
{
    // The first monster has room to rage but no energy, while the second is walled in and keeps
    // its own program. Both must survive two ticks and be gone after the third.
    Build({"######", "#M.#M#"});
    Program(MONSTER_None, MONSTER_Rage, 0);
    Tick(2);
    EXPECT_EQ(Count<cMonster>(), 2);
    Tick();
    EXPECT_EQ(Count<cMonster>(), 0);
}

} // namespace
