// cHaufenPlace: the materials that lie on one cell, as a plain heap or as a building site's store.
#pragma once

#include "colony/places/workplace.h"
#include "world/store.h"

constexpr U32 HEAP_AllFree = 0xFFFFFFFF;
constexpr U32 HEAP_StoreBit = 0x80000000; // no material: withheld, it makes a heap a site store

class cHaufenPlace : public cWorkPlace {
public:
    cMaterial Contents{};
    U32 nWantedMask = 0;          // what carriers are asked to bring
    U32 nFreeMask = HEAP_AllFree; // what others may take away

    cHaufenPlace(int x, int y, const cMaterial& materials);
    explicit cHaufenPlace(FromBlock);

    BlockType Serialize(bool bSave) override;
    POINT GetPos() const override;
    bool HitTest(int px, int py) const override;
    int Command(int nCode) override;
    void Draw(int nLayer) override;
    void EveryTickProcess() override;
    void WorkStep(cDwarf*, int) override {}
    void WorkerEvent(cDwarf* pDwarf, WorkerReport nCode) override;

    bool IsSiteStore() const { return nFreeMask != HEAP_AllFree; }

    // The contents and the wishes as slots, to be shown to the player.
    cMaterialStore AsStore() const;

    static cHaufenPlace* FindAt(int x, int y);
    static bool IsFloorCell(int x, int y);

    // Empties the load. What keeps on the ground joins the cell's heap, or starts one.
    static void DropLoad(int x, int y, cMaterial& load);

    // Both make a heap where there is none. SetupSiteStore consumes the needs if all of them are there.
    static void MakeStore(int x, int y, U32 nWanted, U32 nBlocked);
    static bool SetupSiteStore(int x, int y, const cMaterial& needs, U32 nCostMask);

    // A dwarf with COMMAND_Fetch has reached its source (fetch.cpp).
    static void ServeFetcher(cDwarf* pDwarf);

private:
    std::optional<POINT> GetFlagShift() const override;

    void Haul();
    U32 GetWish() const;
    void Spoil();
    void Vanish();
    void DrawPile() const;
    void DrawSiteStore() const;

    static cHaufenPlace* FindOrMake(int x, int y);
    static bool TakeLoad(cDwarf* pDwarf);
    static bool EnterStore(cDwarf* pDwarf);
};
