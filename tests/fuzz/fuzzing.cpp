/*
 * Damages inputs at random and, where libFuzzer is not in charge, feeds them to a target. Fuzz
 * tries the seeds as they are, then changed copies, until a test fails. The dice are seeded with
 * the mutation's number, so the number in the trace is enough to repeat a failure.
 */
#include "fuzz/fuzzing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

S32 cDice::Boundary()
{
    constexpr S32 anLimits[] = {0, 0, 0, 4, 32, 48, 64, 100, 128, 256, 2048, 0x8000, 0x10000};
    // One in three is a small number from 0 to 31. Of the rest one in eight is an extreme of S32,
    // and the others lie within two of a limit: 254 to 258 for 256.
    if (Below(3) == 0)
        return S32(Below(32));
    if (Below(8) == 0)
        return Below(2) ? std::numeric_limits<S32>::max() : std::numeric_limits<S32>::min();
    const S32 nLimit = OneOf(anLimits);
    return nLimit + S32(Below(5)) - 2;
}

void MutateBytes(Bytes& aInput, cDice& dice)
{
    if (aInput.empty())
        aInput.push_back(0);
    const std::size_t nAt = dice.Below(aInput.size());
    const S32 nValue = dice.Boundary();
    switch (dice.Below(8)) {
    case 0: aInput.resize(nAt); break;
    case 1: aInput.insert(aInput.begin() + nAt, U8(nValue)); break;
    case 2: aInput[nAt] ^= 1 << dice.Below(8); break;
    // Five cases in eight overwrite one to four bytes, cut short at the end of the input: at byte
    // 8 of 10, two at most.
    default: std::memcpy(&aInput[nAt], &nValue, std::min(aInput.size() - nAt, 1 + dice.Below(sizeof nValue)));
    }
}

#ifndef DELVMOOR_LIBFUZZER

void Fuzz(const FuzzTarget& target)
{
    for (const Bytes& aSeed : target.aSeeds)
        target.Try(aSeed);

    for (int nMutation = 0; nMutation < target.nFixedMutations && !testing::Test::HasFailure(); ++nMutation) {
        SCOPED_TRACE("mutation " + std::to_string(nMutation));
        cDice dice(nMutation);
        Bytes aInput = dice.OneOf(target.aSeeds);
        for (std::size_t nSteps = 1 + dice.Below(4); nSteps > 0; --nSteps)
            target.Mutate(aInput, dice);
        target.Try(aInput);
    }
}

#endif
