// cPlayer: carries out the steps of a solution in the running level, through the player's own controls and
// nothing else. It serves a cVisit and the whole program alike.
#pragma once

#include "plans/steps.h"
#include "world/grid.h"

class cDwarf;

class cPlayer {
public:
    int nSelected = 0; // the dwarf's place in the party, from 1

    // The level has started. tick lets one tick of the game pass.
    explicit cPlayer(std::function<void()> tick);

    // Empty if all went well; else it names the step that could not be made. The level ends a few ticks
    // after the step by which the last dwarf leaves.
    std::string Play(const Steps& aSteps);

    bool Perform(const Step& step);

    // Waits until nothing moves any more.
    bool Rest();

    // The nth of the party; null before it has entered and after it has left.
    cDwarf* Dwarf(int nPlace) const;
    U32 IdOf(int nPlace) const { return anPartyIds.at(nPlace - 1); }

private:
    std::function<void()> tickGame;
    std::vector<U32> anPartyIds;

    void Tick();
    bool TickUntil(const std::function<bool()>& isDone, int nMaxTicks);
    void HoldTheOthers();

    bool Select(int nPlace);
    bool Steer(POINT ptTarget);
    bool StepInto(POINT ptNext, Direction nDirection);
    void Halt();
    bool Wait(int nTicks);
    bool Finish();
};

// An arrow key that points at a wall or ceiling keeps a dwarf where it is, also when another one is
// selected. DIR_None where the cell has no such side.
Direction HoldingKeyAt(POINT ptCell);

bool AreAllDwarfsIdle();
bool IsLevelAtRest();

// A dwarf stands on a platform that will soon leave by itself.
bool IsRideDue();
