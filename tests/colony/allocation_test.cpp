// Once a colony has run a while, a tick allocates memory only for the objects that it creates.
#include "game/world.h"
#include "support/colony.h"
#include "support/full_colony.h"

#include <cstdlib>
#include <new>

namespace {

bool bCountAllocations = false;
int nAllocations = 0;

} // namespace

// For this test program as a whole; it counts only while a tick runs under the test below.
void* operator new(std::size_t nSize)
{
    nAllocations += bCountAllocations;
    if (void* pMemory = std::malloc(nSize ? nSize : 1))
        return pMemory;
    throw std::bad_alloc();
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
#pragma GCC diagnostic pop

namespace {

TEST_F(cColonyTest, ATickAllocatesOnlyForTheObjectsThatItCreates)
{
    BuildMap(FullColonyMap());
    SettleFullColony();
    Tick(300);

    int nTicksThatAllocated = 0;
    for (int i = 0; i < 3000; ++i) {
        const U32 nIdsBefore = nNextInfoId;
        nAllocations = 0;
        bCountAllocations = true;
        TickObjects();
        bCountAllocations = false;
        nTicksThatAllocated += nAllocations > 0 && nNextInfoId == nIdsBefore;
    }
    EXPECT_EQ(nTicksThatAllocated, 0);
}

} // namespace
