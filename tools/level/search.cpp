/*
 * Looks for a way to a goal by trying moves in the one running level. Each node keeps a saved
 * position, and Expand restores it, makes each listed move in turn and hands the outcome to Add.
 * Add reads the state from the live level, so it must be called before anything else changes that
 * level. A new state either ends the search or enters a queue that yields the most promising node
 * first.
 */
#include "level/search.h"

#include "colony/creatures/dwarf.h"
#include "temple/object.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <queue>
#include <unordered_set>

namespace {

constexpr int HURRY_COST = 500;     // in ticks: a calm way is taken even if it is that much longer
constexpr int PATIENCE = 4000;      // states tried after the last gain, once there is a solution
constexpr int CONDITION_WORTH = 64; // more than all treasures together

// Without a state to compare, the condition asks for any dwarf in the cell. Fail must not return,
// as the pointer is read right after it.
bool Holds(const Condition& condition)
{
    if (condition.nState) {
        const cJrObject* pObject = JrFindObjectAt(condition.ptCell.x, condition.ptCell.y);
        if (!pObject)
            Fail("a hint names " + CellText(condition.ptCell) + ", where no object is");
        return pObject->state == *condition.nState;
    }
    for (const cDwarf* pDwarf : cDwarf::All())
        if (CellOf(pDwarf) == condition.ptCell)
            return true;
    return false;
}

class cSearch {
public:
    cSearch(cMover& levelMover, const Goal& searchGoal, bool bWithHurry)
        : mover(levelMover), goal(searchGoal), bHurry(bWithHurry)
    {
    }

    SearchResult Run(const Position& start, std::chrono::seconds limit)
    {
        // The clock is looked at between expansions only, so a long expansion can overrun the
        // limit.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        mover.Restore(start);
        Add(nullptr, {}, 0);
        while (!open.empty() && !IsGoodEnough() && std::chrono::steady_clock::now() < deadline) {
            Node* pNode = &aNodes[open.top().nNode];
            open.pop();
            Expand(pNode);
        }

        result.nStates = int(aNodes.size());
        // The queue can also run empty in the very expansion that found an end, so this says "no
        // way" only when end is empty.
        result.bExhausted = open.empty();
        if (pBest)
            result.end = PositionWithWholeWay(pBest);
        return result;
    }

private:
    // The position's steps are only those made since the parent; PositionWithWholeWay joins them
    // up.
    struct Node {
        const Node* pParent;
        Position position;
        int nCost;
    };

    // The lowest comes first.
    struct Rank {
        // The order of these members is the order of comparison, so cost matters only between
        // nodes equal in the three above it. The index comes last and prefers the older node.
        int nNovelty;
        int nMinusProgress;
        int nDwarfsInside;
        int nCost;
        std::size_t nNode;

        auto operator<=>(const Rank&) const = default;
    };

    cMover& mover;
    const Goal& goal;
    const bool bHurry;
    const std::vector<cJrObject*> apCountables = Countables();

    // A deque, because adding at its end leaves references to its elements valid: pNode, pParent
    // and pBest all point into it while it grows.
    std::deque<Node> aNodes;
    std::priority_queue<Rank, std::vector<Rank>, std::greater<>> open;
    std::unordered_set<U64> keysSeen;
    cNovelty novelty;

    SearchResult result;
    const Node* pBest = nullptr;
    int nMostProgress = -1;
    int nExpanded = 0;
    int nExpandedAtGain = 0;

    // With conditions, any end will do. Otherwise a better one is sought until everything wanted
    // is taken or patience runs out: after a gain at expansion 1000, the search goes on through
    // expansion 6000.
    bool IsGoodEnough() const
    {
        return pBest && (!goal.aConditions.empty() || (result.nTaken & goal.nWanted) == goal.nWanted ||
                         nExpanded > 2 * nExpandedAtGain + PATIENCE);
    }

    // State 0 alone does not mean taken: the object must also have changed during this visit. Bit
    // i stands for apCountables[i], so there may be at most 32.
    U32 TakenMask() const
    {
        U32 nMask = 0;
        for (std::size_t i = 0; i < apCountables.size(); ++i)
            nMask |= U32(!apCountables[i]->state && apCountables[i]->ever_changed) << i;
        return nMask;
    }

    bool MayLeave() const
    {
        const U32 nTaken = TakenMask();
        return goal.aConditions.empty() && (nTaken & goal.nNeeded) == goal.nNeeded &&
               (goal.nNeeded != 0 || goal.nWanted == 0 || (nTaken & goal.nWanted) != 0);
    }

    void Expand(Node* pNode)
    {
        ++nExpanded;
        mover.Restore(pNode->position);
        const Facts facts = mover.CurrentFacts();
        for (const Move& move : mover.ListMoves(MayLeave(), goal.aConditions)) {
            mover.Restore(pNode->position);
            // TicksRun is a running total, so its value before the move is subtracted here and the
            // one after it added below: a node of cost 200 with a count going from 5000 to 5120
            // gives 320.
            const int nCostBase = pNode->nCost - mover.TicksRun();
            if (!mover.Make(move))
                continue;
            // Must precede Settle, which lets the moving things come to rest and so loses this
            // state.
            if (bHurry && cDwarf::pFirst && AreAllDwarfsIdle() && !IsLevelAtRest())
                Add(pNode, facts, nCostBase + mover.TicksRun() + HURRY_COST);
            if (mover.Settle())
                Add(pNode, facts, nCostBase + mover.TicksRun());
        }
        // An expanded node is not restored again, so its large part can go. Its steps stay, since
        // its descendants' ways run through it.
        if (pNode != pBest)
            pNode->position.snapshot = Snapshot();
    }

    // The state in which the level is now.
    void Add(const Node* pParent, const Facts& parentFacts, int nCost)
    {
        const Facts facts = mover.CurrentFacts();
        const int nMet = int(std::ranges::count_if(goal.aConditions, Holds));
        // The first way found to a state is kept, whatever a later one would cost.
        if (!keysSeen.insert(KeyOf(facts) + nMet).second)
            return;
        const Node& node = aNodes.emplace_back(pParent, mover.Save(), nCost);

        // Two conditions met and three treasures taken make 2 * 64 + 3 = 131. A mask has 32 bits,
        // so treasures cannot outweigh a condition.
        const int nProgress =
            nMet * CONDITION_WORTH + std::popcount(TakenMask() & (goal.nWanted | goal.nNeeded));
        if (nProgress > nMostProgress) {
            nMostProgress = nProgress;
            nExpandedAtGain = nExpanded;
        }

        const int nInside = cRingList<cDwarf>::Count(cDwarf::pFirst);
        if (goal.aConditions.empty() ? nInside == 0 : nMet == std::ssize(goal.aConditions))
            ConsiderAsEnd(node);
        else
            open.push({novelty.Rate(facts, parentFacts, Mix(nProgress, nInside)), -nProgress, nInside, nCost,
                       aNodes.size() - 1});
    }

    void ConsiderAsEnd(const Node& node)
    {
        const U32 nTaken = TakenMask();
        if (pBest && std::popcount(nTaken & goal.nWanted) <= std::popcount(result.nTaken & goal.nWanted))
            return;
        pBest = &node;
        result.nTaken = nTaken;
        nExpandedAtGain = nExpanded;
    }

    static Position PositionWithWholeWay(const Node* pEnd)
    {
        Position position = pEnd->position;
        for (const Node* pNode = pEnd->pParent; pNode; pNode = pNode->pParent)
            position.aSteps.insert(position.aSteps.begin(), pNode->position.aSteps.begin(),
                                   pNode->position.aSteps.end());
        return position;
    }
};

} // namespace

SearchResult Search(cMover& mover, const Position& start, const Goal& goal, std::chrono::seconds limit)
{
    // A calm search that ran out of time is returned as it is; only an exhausted one is followed
    // by the second, which gets the full limit anew.
    const SearchResult calm = cSearch(mover, goal, false).Run(start, limit);
    return calm.end || !calm.bExhausted ? calm : cSearch(mover, goal, true).Run(start, limit);
}
