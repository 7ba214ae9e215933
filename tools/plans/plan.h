// A temple's plan (assets/temples/NN.map): its rock, floors and ladders, and what the solver and the checks
// must know of it. The objects come from the level's script. docs/temples.md has the format.
#pragma once

#include "plans/steps.h"
#include "storage/map_format.h"

#include <optional>

constexpr int PLAN_SIZE = MAP_HEIGHT; // cells each way

// A value for every cell of a plan.
template <class T>
class cCellTable {
public:
    T& operator[](POINT pt) { return aValues[Index(pt)]; }
    const T& operator[](POINT pt) const { return aValues[Index(pt)]; }

private:
    std::array<T, PLAN_SIZE * PLAN_SIZE> aValues{};

    static unsigned Index(POINT pt)
    {
        return unsigned(pt.y) % PLAN_SIZE * PLAN_SIZE + unsigned(pt.x) % PLAN_SIZE;
    }
};

POINT Neighbour(POINT ptCell, int nDirection);

enum Ground : U8 { GROUND_Rock, GROUND_Air, GROUND_Floor };

struct PlanCell {
    Ground nGround = GROUND_Rock;
    bool bLadder = false;
    bool bLadderDown = false; // the ladder goes on in the cell below
    bool bWallRight = false;
    bool bClue = false; // the back wall points out what stands here
};

struct Condition {
    POINT ptCell;
    std::optional<int> nState; // of the object there; without one, a dwarf stands there
};

// A stage on the solver's way: a step to make as it stands, or conditions to bring about.
struct Hint {
    std::optional<Step> step;
    std::vector<Condition> aConditions;
};

struct TemplePlan {
    int nLevel = 0;
    POINT ptStart;
    int nParty = 1;
    cCellTable<PlanCell> cells;

    std::vector<POINT> aNeverShown;           // hidden bonuses that no rule reveals
    bool bStroll = false;                     // the rules leave no way to bar the winning switch
    std::vector<std::vector<Hint>> aHints{1}; // by visit

    bool IsRock(POINT pt) const { return cells[pt].nGround == GROUND_Rock; }
    bool HasFloor(POINT pt) const;
    bool IsClosed(POINT pt, int nDirection) const; // by rock, a wall or a floor; a ladder passes floors
    U8 PassBits(POINT pt) const;
};

std::string PlanName(int nLevel); // from the assets folder
bool HasPlan(int nLevel);
TemplePlan ReadPlan(int nLevel);

// For a plan that stands in no file: its lines, parted by semicolons.
TemplePlan ParsePlan(int nLevel, const std::string& sText);
