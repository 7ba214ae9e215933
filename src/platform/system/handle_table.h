// The owner of all objects of one kind, by handle.
#pragma once

#include "platform/types.h"

#include <unordered_map>
#include <utility>

template <class HandleType, class Object>
class cHandleTable {
public:
    HandleType Add(Object object)
    {
        objects.emplace(++nLastNumber, std::move(object));
        return HandleType(nLastNumber);
    }

    // Null for a stale handle. An object stays where it is until it is removed.
    Object* Find(HandleType hObject)
    {
        const auto found = objects.find(hObject.nValue);
        return found != objects.end() ? &found->second : nullptr;
    }

    void Remove(HandleType hObject) { objects.erase(hObject.nValue); }

private:
    std::unordered_map<U32, Object> objects;
    U32 nLastNumber = 0;
};
