// cVisit: a party in a temple, with the real runtime and real dwarfs, but no colony, window or data.
#pragma once

#include "plans/plan.h"
#include "storage/library_index.h"

class cDwarf;
class cEntryPlace;
class cJrObject;

constexpr U32 TAKEN_All = 0xFFFFFFFF;

struct VisitSetup {
    U32 nSeed = 1;
    U32 nTakenMask = 0; // by earlier visits
    int nMood = 50;
    const cLibraryIndex* pTiles = nullptr; // for a level that is to be drawn
};

// The level has had its start call and no tick. There is one visit at a time.
class cVisit {
public:
    cEntryPlace* pTemple;
    std::vector<cDwarf*> apParty; // the twins, who stay in the entrance

    explicit cVisit(const TemplePlan& plan, VisitSetup setup = {});
    ~cVisit();
    cVisit(const cVisit&) = delete;
    cVisit& operator=(const cVisit&) = delete;

    static void Tick();

    // False if the level is not over after a while.
    static bool TickToEnd();
};

POINT CellOf(const cDwarf* pDwarf);
POINT CellOf(const cJrObject* pObject); // its first

// The running level's bonuses and pieces; the index is the bit of a taken mask.
std::vector<cJrObject*> Countables();
