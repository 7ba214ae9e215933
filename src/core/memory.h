// The memory manager: counted blocks, filled with 0x66, whose allocation never fails quietly.
#pragma once

#include "platform/types.h"

#include <memory>
#include <type_traits>

extern S32 nAllocCount; // live blocks
extern S32 nNullDeletes;
extern S32 nAllocated;
extern bool bLockHeap;

void* MultiNew(std::size_t nSize);
void MultiDelete(void* pBlock);
void* AllocMemory(std::size_t nSize);
void FreeMemory(void* pBlock);

// The base of every class whose objects come from the manager. Nothing is zeroed for them: give
// each field its initial value.
class cManaged {
public:
    static void* operator new(std::size_t nSize) { return MultiNew(nSize); }
    static void operator delete(void* pBlock) { MultiDelete(pBlock); }
};

struct MemoryReleaser {
    void operator()(void* pBlock) const { FreeMemory(pBlock); }
};

// The one owner of an array from AllocMemory.
template <class T>
using cBuffer = std::unique_ptr<T[], MemoryReleaser>;

template <class T>
requires std::is_trivially_copyable_v<T> cBuffer<T> AllocBuffer(std::size_t nCount)
{
    return cBuffer<T>(static_cast<T*>(AllocMemory(nCount * sizeof(T))));
}
