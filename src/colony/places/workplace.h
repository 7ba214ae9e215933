// cWorkPlace, the base of everything the colony builds or works on: a box of cells with a state and a
// countdown, which calls dwarfs and reacts to their reports.
#pragma once

#include "world/info.h"

#include <array>
#include <optional>

class cDwarf;
class cHousePlace;
enum DwarfCommand : U8;

enum WorkPlaceType : U8 {
    WORKPLACE_DigHorz = 1,
    WORKPLACE_Mining = 3,
    WORKPLACE_House = 4,
    WORKPLACE_Cave = 5,
    WORKPLACE_Haufen = 6,
    WORKPLACE_Ladder = 7,
    WORKPLACE_Bridge = 8,
    WORKPLACE_Growing = 9,
    WORKPLACE_Entry = 10,
    WORKPLACE_Lift = 11,
    WORKPLACE_PostIt = 12,
    WORKPLACE_Sign = 13,
};
constexpr int WORKPLACE_NumOfTypes = 16;

// cInfo::nSubKind of a workplace.
enum WorkPlaceSubKind : U16 {
    WORKPLACE_SUBKIND_Mine = 1,
    WORKPLACE_SUBKIND_Heap,
    WORKPLACE_SUBKIND_Store,
    WORKPLACE_SUBKIND_Dwelling,
    WORKPLACE_SUBKIND_Machine,
    WORKPLACE_SUBKIND_Entertainment,
    WORKPLACE_SUBKIND_Way,
    WORKPLACE_SUBKIND_Plantation,
    WORKPLACE_SUBKIND_Temple,
    WORKPLACE_SUBKIND_Dig,
    WORKPLACE_SUBKIND_Lift,
    WORKPLACE_SUBKIND_Note,
    WORKPLACE_SUBKIND_Sign,
};

enum WorkPlaceState : U8 {
    WORKPLACE_STATE_Waiting, // the countdown runs, then a worker is called
    WORKPLACE_STATE_Called,
    WORKPLACE_STATE_Working,
    WORKPLACE_STATE_Removed, // Delete follows in the next tick
    WORKPLACE_STATE_Halted,
    WORKPLACE_STATE_Complete,
    WORKPLACE_STATE_Busy,
    WORKPLACE_STATE_Climbing, // ladders only
    WORKPLACE_STATE_WaitMaterial,
    WORKPLACE_STATE_Pending, // bridges and lift stops only
    WORKPLACE_STATE_Cancelling,
    WORKPLACE_STATE_Delete,
    WORKPLACE_STATE_Reverse,
    WORKPLACE_STATE_Collapsing,
};

// Orders for Command. With WORKPLACE_CMD_Query added, an order only asks whether it would be accepted.
constexpr int WORKPLACE_CMD_Remove = 1;
constexpr int WORKPLACE_CMD_Cancel = 2;
constexpr int WORKPLACE_CMD_Wake = 4;
constexpr int WORKPLACE_CMD_Reverse = 6;
constexpr int WORKPLACE_CMD_Query = 4096;

// What a dwarf reports through WorkerEvent.
enum WorkerReport : U8 {
    WORKER_GaveUp,
    WORKER_Arrived,
    WORKER_Done,        // a dug cell, a work cycle or a stay
    WORKER_DoneUnhappy, // a stay, in low mood
    WORKER_Entered,     // to the house it went into, commander or not
    WORKER_Left,
};

enum MaterialSource : U8 { SOURCE_None, SOURCE_Place, SOURCE_Dwarf };

// In place of a profession, for the searches.
constexpr U8 CALL_AnyProfession = 255;
constexpr U8 CALL_PlacesOnly = 127; // FindMaterialSource looks at no dwarfs

constexpr U8 PROGRESS_None = 255;

extern std::array<class cWorkPlace*, WORKPLACE_NumOfTypes> pKindFirst;
extern int nWorkPlaceTickPhase; // 0..2

// Deleting a workplace touches neither the map nor other objects; Remove is what tidies up in play.
class cWorkPlace : public cInfo, public cRingList<cWorkPlace>, public cRingList3<cWorkPlace> {
public:
    static cWorkPlace* pFirst;
    static auto All() { return cRingList<cWorkPlace>::Walk(pFirst); }
    static auto AllOfType(WorkPlaceType nOfType) { return cRingList3<cWorkPlace>::Walk(pKindFirst[nOfType]); }

    WorkPlaceType nType;
    WorkPlaceState nState = WORKPLACE_STATE_Waiting;
    U16 x1 = 0; // the box, all four inclusive
    U16 y1 = 0;
    U16 x2 = 0;
    U16 y2 = 0;
    U16 xWork = 0; // where workers are sent
    U16 yWork = 0;
    S8 nDirX = 1; // from the anchor cell towards the far corner
    S8 nDirY = 1;
    S32 nReserved32 = 0;
    U8 nProgress = PROGRESS_None;
    U8 nCountdown = 0;
    U8 nSpare67 = 0;
    U8 nWorkersWanted = 0;
    U8 nWorkersCalled = 0;
    U8 nInside = 0;
    U8 nCommanded = 0; // this and pLastWorker are kept by cDwarf::SetCommand
    cDwarf* pLastWorker = nullptr;
    U8 nSpare76 = 0;
    bool bDoorBusy = false;

    ~cWorkPlace() override;

    BlockType Serialize(bool bSave) override;
    POINT GetPos() const override;
    bool HitTest(int px, int py) const override;
    int Command(int nCode) override;
    void AfterLoad() override;

    virtual void Draw(int nLayer);
    virtual void EveryTickProcess();
    virtual void WorkStep(cDwarf* pDwarf, int nValue) = 0;
    virtual void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) = 0;
    virtual void Remove();

    // Whether the cell's PASS_Reserved is this place's.
    virtual bool HoldsCell(int /*x*/, int /*y*/) const { return false; }

    int Width() const { return x2 - x1 + 1; }
    int Height() const { return y2 - y1 + 1; }
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool IsGone() const { return nState == WORKPLACE_STATE_Removed || nState == WORKPLACE_STATE_Delete; }

    // Site checks begin with this: a box lies neither across the map's seam nor beyond its rows.
    static bool IsBoxOnMap(int xLeft, int yTop, int xRight, int yBottom);

    cDwarf* GetWorker();
    void ForgetCalledWorker(); // nWorkersCalled goes down, but not below 0
    void MarkDirty() const;

    static void TickAll();
    static void RevealArea(int x, int y);

    // The searches (calls.cpp). Those that call a dwarf return it, or null.
    cDwarf* CallWorker(U8 nProfession, int x, int y, DwarfCommand nCommand, int nMoodTarget = 0,
                       bool bForce = false);
    cDwarf* CallWorkerWithMaterial(U32 nMask, U8 nProfession, int x, int y);
    MaterialSource FindMaterialSource(U32 nMask, int x, int y, POINT& ptSource, U8 nProfession) const;
    static cWorkPlace* FindMaterialTarget(int nMaterial, int x, int y);
    static cHousePlace* FindFreeDwelling(int x, int y); // books a place in it

    // Drawing into pCurView (workplace_draw.cpp).
    bool OverlapsCurView() const;
    void DrawFlag(int nLayer);
    static void DrawAllOfType(int nLayer, WorkPlaceType nOfType);
    static void DrawAllWaitIcons(int nMode);
    static void DrawAllFlags(int nLayer);
    static const U8* GetProgressSprite(int x, int y, int nKind, bool bForward, int nStep); // null if missing

    // Once a game, and at the program's end (start.cpp).
    static void LoadGraphics();
    static void FreeTables();
    static void CreateStartHouse(int x, int y);

protected:
    // The box reaches from the anchor cell (x, y), which is also the work cell, to (x + dx, y + dy). It is
    // cut to the map, so a kind checks its site with the values that it was given.
    cWorkPlace(WorkPlaceType nOwnType, WorkPlaceSubKind nOwnSubKind, int x, int y, int dx = 0, int dy = 0);

    // Checks type, sub-kind (but a house's), state and that the box lies on the map. The work cell is
    // the kind's to check.
    cWorkPlace(FromBlock, WorkPlaceType nExpectedType);

    // Counts nCountdown down. True when it was at 0 already: the place may act.
    bool CountDown();

    // Removed becomes Delete, and Delete deletes the place. After true the tick must return at once.
    bool TickRemoval();

    void DeleteSelf();
    static void MarkCellsDirty(int xLeft, int yTop, int xRight, int yBottom);

    // For a one-cell place that is drawn off the grid: by how many pixels its marking frame moves along.
    virtual std::optional<POINT> GetFlagShift() const { return std::nullopt; }

private:
    void Link();
    void CheckLoaded(WorkPlaceType nExpectedType);
    void Untie(cDwarf* pDwarf);
};
