/*
 * Draws numbers from the calling thread's generator, or from a given seed where the result must be
 * repeatable.
 */
#include "core/random.h"

#include "platform/threads.h"

namespace {

U32 nNameSeed = 0;

} // namespace

int Random(int nRange)
{
    const int nDraw = ThreadRandom();
    return nRange > 0 ? nDraw % nRange : 0;
}

bool RandomCoin()
{
    return ThreadRandom() & 1;
}

void SeedRandomFromClock()
{
    SeedThreadRandom(GetTickCount());
}

int StepSeed(U32& nSeed, int nRange)
{
    nSeed = nSeed * 45965 + 453816691;
    // Scales the seed's upper 16 bits to the range: 32768 with a range of 6 gives 196608 >> 16 =
    // 3.
    return int(U32(nRange) * (nSeed >> 16) >> 16);
}

void NameSeed(U32 nValue)
{
    nNameSeed = ~(nValue * 1025);
}

int NameRandom(int nRange)
{
    return StepSeed(nNameSeed, nRange);
}
