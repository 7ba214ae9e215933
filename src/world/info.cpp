/*
 * Keeps all world objects in one list in order of creation, with a count for each class and
 * sub-kind. Constructors append and count an object, and the destructor reverses both, so class
 * and sub-kind must not change in between without a recount. The searches walk that same list, so
 * their cost grows with the number of objects.
 */
#include "world/info.h"

#include "storage/blocks.h"
#include "world/hooks.h"
#include "world/orders.h"

#include <algorithm>

U32 nNextInfoId = 1;
S32 nInfoCount[INFO_NumOfClasses][INFO_NumOfSubKinds];
cInfo* cInfo::pFirst = nullptr;

namespace {

using cInfoList = cRingList2<cInfo>;

U32 TakeInfoId()
{
    // After the highest id the counter overflows to 0, which is skipped: the next object gets 1.
    if (nNextInfoId == 0)
        ++nNextInfoId;
    return nNextInfoId++;
}

bool IsOfKind(const cInfo* pInfo, InfoClass nClass, int nSubKind)
{
    return pInfo->nClass == nClass && (nClass == INFO_Dwarf || pInfo->nSubKind == nSubKind);
}

cInfo* FindOfKindFrom(cInfo* pInfo, InfoClass nClass, int nSubKind)
{
    while (pInfo && !IsOfKind(pInfo, nClass, nSubKind))
        pInfo = cInfoList::Next(pInfo);
    return pInfo;
}

} // namespace

cInfoInit::cInfoInit() : nId(TakeInfoId()) {}

cInfo::cInfo(InfoClass nOwnClass, U16 nOwnSubKind) : nClass(nOwnClass), nSubKind(nOwnSubKind)
{
    cInfoList::Append(pFirst, this);
    ++nInfoCount[nClass][nSubKind];
}

// The fields come from the file and index nInfoCount, so counting waits until they are checked. A
// bad object stays in the list with the expected class and sub-kind 0.
cInfo::cInfo(FromBlock, InfoClass nExpectedClass) : nClass(nExpectedClass), nSubKind(0)
{
    cInfoList::Append(pFirst, this);
    cInfo::Serialize(false);
    nSelected = 0;
    if (!ioExpect(nId != 0 && nClass == nExpectedClass && nSubKind < INFO_NumOfSubKinds)) {
        nClass = nExpectedClass;
        nSubKind = 0;
    }
    ++nInfoCount[nClass][nSubKind];
}

cInfo::~cInfo()
{
    --nInfoCount[nClass][nSubKind];
    cInfoList::Unlink(pFirst, this);
}

void cInfo::AnnounceDeletion()
{
    // The broadcast may wait for a window that still gives this object an order, so orders come last.
    NotifyInfoDelete(this);
    ForgetOrdersFor(this);
}

BlockType cInfo::Serialize(bool bSave)
{
    ioField(bSave, 1, nId);
    ioField(bSave, 2, nClass);
    ioField(bSave, 3, nSubKind);
    ioField(bSave, 4, nSelected);
    return BLOCK_None;
}

cInfo* FindFirstInfoOfKind(InfoClass nClass, int nSubKind)
{
    return FindOfKindFrom(cInfo::pFirst, nClass, nSubKind);
}

cInfo* FindFirstInfoLike(const cInfo* pInfo)
{
    return FindFirstInfoOfKind(pInfo->nClass, pInfo->nSubKind);
}

cInfo* FindNextInfoOfKind(const cInfo* pInfo)
{
    return FindOfKindFrom(cInfoList::Next(pInfo), pInfo->nClass, pInfo->nSubKind);
}

cInfo* FindPrevInfoOfKind(const cInfo* pInfo)
{
    cInfo* pBefore = cInfoList::Previous(pInfo);
    // Needs no null test: the list is a ring, so the walk at the latest comes back to pInfo
    // itself, which matches. An only one of its kind is its own predecessor.
    while (!IsOfKind(pBefore, pInfo->nClass, pInfo->nSubKind))
        pBefore = cInfoList::Previous(pBefore);
    return pBefore;
}

cInfo* FindInfoById(U32 nId)
{
    for (cInfo* pInfo : cInfo::All()) {
        if (pInfo->nId == nId)
            return pInfo;
    }
    return nullptr;
}

bool IsLiveInfo(const cInfo* pInfo)
{
    for (const cInfo* pLive : cInfo::All()) {
        if (pLive == pInfo)
            return true;
    }
    return false;
}

void ClearInfoCounts()
{
    for (auto& anCounts : nInfoCount)
        std::ranges::fill(anCounts, 0);
}

void RecountInfos()
{
    ClearInfoCounts();
    for (const cInfo* pInfo : cInfo::All())
        ++nInfoCount[pInfo->nClass][pInfo->nSubKind];
}
