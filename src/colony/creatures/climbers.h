// The climbing dwarfs by column, so that one who wants a ladder need not look at the whole colony.
// The index holds only while dwarfTickAll runs.
#pragma once

#include "platform/types.h"

#include <span>

class cDwarf;

struct Climber {
    U16 x; // where it began to climb
    int nListPosition;
    const cDwarf* pDwarf;
};

void IndexClimbers();
void PassTurnToNextDwarf();

// The dwarf whose turn it is has begun a climb.
void AddClimber(const cDwarf* pDwarf);

// In list order. Among them are some who have finished, or have gone on in another column.
std::span<const Climber> ClimbersAround(int x);
