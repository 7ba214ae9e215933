// References between objects in a file. They are saved as ids and become pointers after the last block.
#pragma once

#include "storage/blocks.h"
#include "world/info.h"

#include <functional>

// Calls assign with the object of that id, if there is one, when the stream has been read.
void ioDeferRef(U32 nId, std::function<void(cInfo*)> assign);

// A loaded reference is null until then, and stays so if its object is missing or of another class.
template <class T>
void ioRef(bool bSave, U32 nTag, T*& pTarget)
{
    if (bSave) {
        if (pTarget)
            ioWriteId(nTag, pTarget->nId);
        return;
    }
    pTarget = nullptr;
    if (const U32 nId = ioReadId(nTag))
        ioDeferRef(nId, [&pTarget](cInfo* pInfo) { pTarget = dynamic_cast<T*>(pInfo); });
}

// For the loader, which takes back the references of a block that it rejects.
std::size_t ioCountRefs();
void ioDropRefsFrom(std::size_t nCount);
void ioResolveRefs();
