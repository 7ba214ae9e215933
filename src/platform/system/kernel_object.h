// What a HANDLE names: a thread, an event, a mutex or a file.
#pragma once

#include "platform/types.h"

#include <memory>

class cKernelObject {
public:
    virtual ~cKernelObject() = default;

    // False if data was lost.
    virtual bool Close() { return true; }
};

HANDLE AddKernelObject(std::shared_ptr<cKernelObject> pObject);
std::shared_ptr<cKernelObject> FindKernelObject(HANDLE hObject);

// Null if the handle is stale or names another kind.
template <class Kind>
std::shared_ptr<Kind> FindKernelObjectOf(HANDLE hObject)
{
    return std::dynamic_pointer_cast<Kind>(FindKernelObject(hObject));
}
