// The strip of a temple's party: for each dwarf its name, a live portrait and its mood. Clicks and keys
// choose the dwarf that the player steers.
#pragma once

#include "ui/framework/window.h"

#include <array>
#include <span>

class cDwarf;
class cViewWindow;

class cJrViewWindow : public cWindowOf<cJrViewWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::JrView"};
    static constexpr int SLOTS = 9;
    static bool LoadShared();
    static void FreeShared();

    cJrViewWindow(HWND hParent, const RECT& rcPlace);

    void EnterJrMode() override;
    void LeaveJrMode() override;
    void OnInfoCreated(cInfo* pInfo) override;
    void OnInfoDelete(cInfo* pInfo) override;
    void OnInfoSelect(cInfo* pInfo) override;
    void SetValue(int nCommand, int nCode) override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    // A slot whose dwarf has gone keeps its portrait until the posted removal arrives.
    struct Slot {
        cDwarf* pDwarf = nullptr;
        cViewWindow* pPortrait = nullptr;
    };

    Slot* SlotOf(const cInfo* pInfo);
    void AddDwarf(cInfo* pInfo);
    static void ForgetDwarf(Slot& slot);
    void RemoveVacantPortraits();

    bool OnPortraitClick(const cViewWindow* pPortrait);
    void OnLButtonDown(POINT pt);
    void SelectOrCentre(cDwarf* pDwarf);
    void SelectNeighbour(int nStep);
    void Select(cDwarf* pDwarf) const;

    void OnEraseBackground(HDC hdc) const;
    void OnPaint() const;

    std::array<Slot, SLOTS> aSlots;
};
