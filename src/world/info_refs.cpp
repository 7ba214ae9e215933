#include "world/info_refs.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct PendingRef {
    U32 nId;
    std::function<void(cInfo*)> assign;
};

// Grows as needed: the header's 16-bit count of references is not relied on.
std::vector<PendingRef> aRefs;

} // namespace

void ioDeferRef(U32 nId, std::function<void(cInfo*)> assign)
{
    aRefs.push_back({nId, std::move(assign)});
}

std::size_t ioCountRefs()
{
    return aRefs.size();
}

void ioDropRefsFrom(std::size_t nCount)
{
    aRefs.resize(nCount);
}

void ioResolveRefs()
{
    std::unordered_map<U32, cInfo*> objects; // of two with one id, the first
    for (cInfo* pInfo : cInfo::All())
        objects.try_emplace(pInfo->nId, pInfo);

    for (const PendingRef& ref : std::exchange(aRefs, {})) {
        if (const auto found = objects.find(ref.nId); found != objects.end())
            ref.assign(found->second);
    }
}
