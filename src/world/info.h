// cInfo, the base of all that stands in the world: dwarfs, monsters and workplaces.
#pragma once

#include "core/memory.h"
#include "core/ring_list.h"
#include "storage/map_format.h"

#include <string>

enum InfoClass : U16 { INFO_Dwarf = 1, INFO_WorkPlace = 2, INFO_Monster = 3 };
constexpr int INFO_NumOfClasses = 4;
constexpr int INFO_NumOfSubKinds = 14;

// The bits of cInfo::nSelected.
constexpr U8 MARK_JrSelected = 0x01;
constexpr U8 MARK_Hovered = 0x04;
constexpr U8 MARK_Shown = 0x08; // in the information panel
constexpr U8 MARK_Erase = 0x10; // the marking frame must be taken off the screen

// Picks the constructor that reads the object from the current block. Each class level hands it to its
// base, links itself into its lists and then calls its own Serialize(false).
struct FromBlock {};

extern U32 nNextInfoId;
extern S32 nInfoCount[INFO_NumOfClasses][INFO_NumOfSubKinds]; // live objects

// Gives an object its id before anything else of it is made.
class cInfoInit {
public:
    U32 nId; // never 0

    // Saving writes the base's fields and then this level's; loading reads this level's alone.
    virtual BlockType Serialize(bool /*bSave*/) { return BLOCK_None; }

protected:
    cInfoInit();
    virtual ~cInfoInit() = default;
};

// Objects own themselves: `new` puts one into its lists, `delete` takes it out.
class cInfo : public cManaged, public cRingList2<cInfo>, public cInfoInit {
public:
    static cInfo* pFirst;
    static auto All() { return cRingList2<cInfo>::Walk(pFirst); }

    InfoClass nClass;
    U16 nSubKind;
    U8 nSelected = 0;
    std::string sName; // made on first request (colony/names.h)

    ~cInfo() override;

    BlockType Serialize(bool bSave) override;
    virtual POINT GetPos() const = 0; // world pixels
    virtual bool HitTest(int px, int py) const = 0;
    virtual void SetSelected(U8 nMarks) { nSelected = nMarks; }
    virtual void Freeze(bool /*bFreeze*/) {}
    virtual int Command(int /*nCode*/) { return 0; }
    virtual void OnInfoTimer() {}

    // After a load, when all references are resolved: put right what a lost object has left behind.
    virtual void AfterLoad() {}

protected:
    cInfo(InfoClass nOwnClass, U16 nOwnSubKind);
    cInfo(FromBlock, InfoClass nExpectedClass);

    // Tells the windows and the order queues that the object goes. The destructors of cDwarf, cMonster
    // and cWorkPlace call it, since windows still read those levels' fields; the kind's own are gone.
    void AnnounceDeletion();
};

// For dwarfs the sub-kind does not count.
cInfo* FindFirstInfoOfKind(InfoClass nClass, int nSubKind);
cInfo* FindFirstInfoLike(const cInfo* pInfo);
cInfo* FindNextInfoOfKind(const cInfo* pInfo); // null at the end of the list
cInfo* FindPrevInfoOfKind(const cInfo* pInfo); // wraps around

// For posted messages, whose object may be gone when they arrive. Both walk the list.
cInfo* FindInfoById(U32 nId);
bool IsLiveInfo(const cInfo* pInfo);

void ClearInfoCounts();
void RecountInfos();
