/*
 * Hands out counted, filled blocks from malloc and takes them back, under HeapLock while bLockHeap
 * is set. MultiNew and AllocMemory check the size and share Allocate.
 */
#include "core/memory.h"

#include "core/fatal.h"
#include "core/locks.h"

#include <cstdlib>
#include <cstring>
#include <optional>

S32 nAllocCount = 0;
S32 nNullDeletes = 0;
S32 nAllocated = 0;
bool bLockHeap = false;

namespace {

constexpr char MODULE[] = "WINDOWS\\MULTINEW";
constexpr int FILL_BYTE = 0x66;

// The lock lasts as long as the returned value, so the caller must keep it in a variable.
std::optional<cLockGuard> LockHeap()
{
    if (!bLockHeap)
        return std::nullopt;
    return std::optional<cLockGuard>(std::in_place, HeapLock);
}

void* Allocate(std::size_t nSize, int nFailureLine)
{
    // The inner function releases the lock before a failure is reported, so the fatal box does not
    // hold up the heap while it waits.
    void* pBlock = [nSize] {
        const auto lock = LockHeap();
        return std::malloc(nSize);
    }();
    if (!pBlock) {
        QuitOutOfMemory({MODULE, nFailureLine});
        return nullptr;
    }
    ++nAllocCount;
    return std::memset(pBlock, FILL_BYTE, nSize);
}

} // namespace

void* MultiNew(std::size_t nSize)
{
    Verify(nSize != 0, {MODULE, 17}, "size");
    // Rounds up to a multiple of 4: 5 bytes become 8.
    return Allocate((nSize + 3) & ~std::size_t(3), 46);
}

void* AllocMemory(std::size_t nSize)
{
    Verify(nSize != 0, {MODULE, 55}, "size");
    return Allocate(nSize, 82);
}

void FreeMemory(void* pBlock)
{
    if (pBlock)
        --nAllocCount;
    else
        ++nNullDeletes;
    const auto lock = LockHeap();
    std::free(pBlock);
}

void MultiDelete(void* pBlock)
{
    FreeMemory(pBlock);
}
