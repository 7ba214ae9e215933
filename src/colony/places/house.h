// cHousePlace: every building, from its site through scaffold and four building passes to the running
// house, and its demolition.
#pragma once

#include "colony/places/house_sorts.h"
#include "colony/places/site.h"
#include "world/store.h"

enum HouseStage : U8 {
    HOUSE_STAGE_Site,
    HOUSE_STAGE_Scaffolding,
    HOUSE_STAGE_Building,
    HOUSE_STAGE_Unscaffolding,
    HOUSE_STAGE_Complete,
};

enum HouseRemovePhase : U8 {
    HOUSE_PHASE_Normal,
    HOUSE_PHASE_SwitchedOff, // by the player, or a power station whose shaft has one stop only
    HOUSE_PHASE_CallDynamite,
    HOUSE_PHASE_AwaitDynamite,
    HOUSE_PHASE_Fading,
};

// The frames before these are the building passes; the running house may have more than one.
constexpr S8 HOUSE_FRAME_Idle = 3;
constexpr S8 HOUSE_FRAME_Running = 4;

constexpr int HOUSE_PORTION = 20;    // of tools or medicine, for one dwarf
constexpr U8 HOUSE_FADE_Vanish = 14; // from this countdown on, a fading house is only dust
constexpr U8 HOUSE_STEP_Rest = 255;  // an nStepTime after which the next step needs no start-up stock

class cHousePlace : public cWorkPlace {
public:
    HouseSort SortOfHouse = HOUSE_TinyDwelling;
    S8 nFrame = 0;
    U8 nStepTime = 0; // ticks until the next production step
    HouseStage nStage = HOUSE_STAGE_Site;
    bool bRedraw = false;
    cDwarf* pBuilder = nullptr; // of the scaffold
    U16 xDoor = 0;
    U16 xSite = 0; // the site store's column; the start house counts its released dwarfs here
    cMaterialStore Store;
    HouseRemovePhase nRemovePhase = HOUSE_PHASE_Normal;
    U8 nCapacity = 0;
    U8 nBooked = 0; // residents, or visitors called

    cHousePlace(int nSort, int x, int y); // the top left cell
    explicit cHousePlace(FromBlock);

    static bool IsPossible(int xLeft, int yTop, int xRight, int yBottom, int nSort, bool bReserve);
    static cHousePlace* FindByDoor(int x, int y);

    BlockType Serialize(bool bSave) override;
    POINT GetPos() const override;
    int Command(int nCode) override;
    void AfterLoad() override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf* pDwarf, int nValue) override;
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;
    void Remove() override;
    bool HoldsCell(int x, int y) const override { return !IsGone() && Contains(x, y); }

    bool IsComplete() const { return nStage == HOUSE_STAGE_Complete; }
    bool IsRunning() const { return nFrame >= HOUSE_FRAME_Running; }
    bool IsBeingDemolished() const { return nRemovePhase >= HOUSE_PHASE_CallDynamite; }

    bool IsDwelling() const { return nSubKind == WORKPLACE_SUBKIND_Dwelling; }

    cMaterial GetNeeds() const; // for one step of the present stage
    bool Produce();
    int Visit(cDwarf* pDwarf); // returns the stay in ticks

    // The dwarf, standing at the free door, starts to go in.
    void LetIn(cDwarf* pDwarf);
    void CancelBooking(); // nBooked goes down, but not below 0

    U8 CountVisitors() const;
    U8 CountShowering() const;
    U8 CountSleeping() const;
    U8 CountOnTheWay() const;

    static void InitSortTables();
    static void FreeSortTables();
    static void SetFrameSound(int nSort, int nOfFrame, int nSound);

    // The scaffold goes up in a zigzag: in this row to the right (1) or to the left (-1), from this column.
    int RowStep(int y) const { return (x1 + y) % 2 == 0 ? 1 : -1; }
    int RowStart(int y) const { return RowStep(y) > 0 ? x1 : x2; }
    int RowEnd(int y) const { return RowStep(y) > 0 ? x2 : x1; }

private:
    // house.cpp
    void CheckLoaded() const;
    CellBox GetRow(int y) const { return {x1, y, x2, y}; }
    CellBox GetUpperRows() const { return {x1, y1, x2, y2 - 1}; }
    void OnGaveUp(cDwarf* pDwarf);
    void Stop();

    // house_construction.cpp
    void TickConstruction();
    void OnArrivalAtSite(cDwarf* pDwarf);
    bool PayNeeds();
    void AwaitMaterial();
    void CallToWorkCell();
    void TickBuilder();
    void RaiseScaffoldCell();
    void LowerScaffoldCell();
    void SendBuilderOn(bool bWilling);
    void BeginPasses();
    void TickPasses();
    void FinishPassRow();
    void BeginUnscaffolding();
    void FinishConstruction();
    void BuildScaffoldRow(int y);
    void RestoreInterior();

    // house_demolition.cpp
    void BeginDemolition();
    void TickDemolition();
    void CallDynamite();
    void TakeDynamite(cDwarf* pCarrier);
    void Fade();
    void DropLeftovers() const;

    // house_running.cpp
    void TickComplete();
    void CallCustomer();
    void TickRunning();
    void TickIdle();
    void CallVisitor();
    void CallStaff();
    void OnArrivalAtDoor(cDwarf* pDwarf);
    void OnEntered(cDwarf* pDwarf);
    void OnLeft(cDwarf* pDwarf);
    void ServeWorker(cDwarf* pDwarf);
    void OnVisitorGaveUp(cDwarf* pDwarf);

    // fetch.cpp
    void HandOut(cDwarf* pFetcher);

    // house_births.cpp
    void StepDwelling();
    void StepStartHouse();
    void GiveBirth();
    void ReleaseStartDwarf(int nCount);
    void GrantMissingMaterial();
    cDwarf* MakeDwarfInside(int nProfession, int nMoodRange);

    // house_sorts.cpp
    static void SetFootprintCell(int nSort, U8 nFlags);
    static void SetBuildCost(int nSort, const std::array<U8, 10>& aAmounts);
};

// Null for no object and for any other kind.
inline cHousePlace* AsHouse(cWorkPlace* pPlace)
{
    return pPlace && pPlace->nType == WORKPLACE_House ? static_cast<cHousePlace*>(pPlace) : nullptr;
}
