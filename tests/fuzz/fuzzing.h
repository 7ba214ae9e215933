// What the fuzz tests share. Each names its seeds and what must survive any input. An ordinary build tries
// the seeds and a fixed set of mutations; in the fuzz preset libFuzzer takes over (./check fuzz).
#pragma once

#include "platform/types.h"

#include <functional>
#include <random>
#include <span>
#include <vector>

using Bytes = std::vector<U8>;

// Chance for the mutations, which leaves the game's generator alone.
class cDice {
public:
    explicit cDice(U32 nSeed) : engine(nSeed) {}

    std::size_t Below(std::size_t nLimit) { return engine() % nLimit; }
    auto& OneOf(auto& aItems) { return aItems[Below(std::size(aItems))]; }
    S32 Boundary(); // a number at which some range is likely to end

private:
    std::mt19937 engine;
};

void MutateBytes(Bytes& aInput, cDice& dice);

struct FuzzTarget {
    std::vector<Bytes> aSeeds;
    std::function<void(std::span<const U8>)> Try; // fails the test, crashes or hangs on a fault
    void (*Mutate)(Bytes&, cDice&) = MutateBytes;
    int nFixedMutations = 0; // without libFuzzer
};

void Fuzz(const FuzzTarget& target);
