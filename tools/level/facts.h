// What the solver tells the states of a level apart by. A state is a set of facts, each a hash: how one
// object stands, or in which zone a dwarf is.
#pragma once

#include "plans/plan.h"

class cJrObject;

// Cells between which a dwarf can walk at all times, setting nothing off, form one zone.
class cZones {
public:
    // The plan's level is running.
    explicit cZones(const TemplePlan& plan);

    int Of(POINT pt) const { return anZone[pt]; } // 0: rock or open air

    // A cell that is a zone of its own, because standing on it matters or may end badly.
    bool IsSpecial(POINT pt) const { return abSpecial[pt]; }

private:
    cCellTable<U16> anZone;
    cCellTable<bool> abSpecial;
};

// One for each object in list order, then the script's counter, then the dwarfs.
using Facts = std::vector<U64>;
Facts FactsOfLevel(const cZones& zones, bool bCounterRuns);

U64 Mix(U64 nOne, U64 nOther);
U64 KeyOf(const Facts& facts);

// Ranks states by what is new in them. Trying the new first gets through levels with many levers, whose
// combinations are far too many to try in turn.
class cNovelty {
public:
    // 1 if a fact that differs from the parent's was never seen at this stage, 2 if a pair with one was
    // never seen, else 3.
    int Rate(const Facts& facts, const Facts& parentFacts, U64 nStage);

private:
    std::vector<bool> abSeen = std::vector<bool>(1 << 26); // by hash; a collision only costs a rank

    bool See(U64 nHash);
};
