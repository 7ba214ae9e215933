// The fold-out palettes at the right edge, and the pop-up menus, which are palettes that close for good.
#pragma once

#include "storage/map_format.h"
#include "ui/framework/window.h"

#include <vector>

// One picture button. An item with sub-items is a group: the handle of a palette and its row.
class cFingerItems {
public:
    int nId;      // its command, picture and tool tip
    bool bLocked; // for a toggle: off
    bool bToggle;
    std::vector<cFingerItems> aSubItems;

    explicit cFingerItems(int nCommand, bool bAvailable = true, bool bOnOff = false)
        : nId(nCommand), bLocked(!bAvailable), bToggle(bOnOff)
    {
    }

    void AddSubItem(cFingerItems item) { aSubItems.push_back(std::move(item)); }
    bool CanBePicked() const;
};

constexpr U32 FINGER_OPEN = 0x80000000;
constexpr U32 FINGER_PICKED = 0x40000000; // hovering does not open it again until the mouse has left
constexpr U32 FINGER_POPUP = 0x20000000;
constexpr U32 FINGER_SMALL = 0x10000000;

class cFingerWindow : public cWindowOf<cFingerWindow>, public cRingList<cFingerWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Finger"};
    static inline cFingerWindow* pFirst = nullptr;
    static auto All() { return cRingList<cFingerWindow>::Walk(pFirst); }
    static bool LoadShared();

    std::vector<cFingerItems> aGroups; // never empty

    // nFlags: FINGER_POPUP and FINGER_SMALL. A pop-up opens at once; the others appear with the colony.
    cFingerWindow(HWND hParent, POINT ptPlace, std::vector<cFingerItems> aOwnGroups, U32 nFlags);

    bool IsOpen() const { return dwState & FINGER_OPEN; }
    bool IsPopup() const { return dwState & FINGER_POPUP; }
    const cFingerItems& ShownGroup() const { return aGroups[nGroup]; }

    // Client rectangles. The cell after the shown group's last item steps to the next group.
    RECT HandleCell() const;
    RECT ItemCell(std::size_t nItem) const;

    bool HasToolHelp() override { return true; }
    int GetToolHelp(int x, int y, RECT& rcArea) override;
    void EnterJrMode() override;
    void LeaveJrMode() override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    enum OpenMode : U8 { OPEN_No, OPEN_Yes, OPEN_Anew }; // anew: laid out again even if it is open

    bool IsSmall() const { return dwState & FINGER_SMALL; }
    bool HasNextGroupCell() const { return IsOpen() && aGroups.size() > 1; }
    RECT NextGroupCell() const { return ItemCell(ShownGroup().aSubItems.size()); }
    SIZE GetSize(bool bOpen) const;
    POINT KeepInsideParent(HWND hParent, POINT ptPlace) const;
    const cFingerItems* ItemAt(POINT ptMouse) const;

    void SetOpen(OpenMode nMode);
    void Unfold();
    void Fold();
    void CloseOtherPalettes();
    void FitWindow(bool bKeepLeft);
    void Pick(const cFingerItems& item, bool bRightButton);
    void OnMouseMove(POINT ptMouse);
    void OnClick(POINT ptMouse, bool bRightButton);
    void OnHandleClick();
    void OnTimer(int nTimer);
    void OnDestroy();

    // palette_draw.cpp
    void OnPaint();
    void OnEraseBackground(HDC hdc) const;
    void DrawFrame(HDC hdc) const;
    void DrawHoverMark(HDC hdc, const RECT& rcCell, bool bHandle) const;
    void DrawCell(HDC hdc, const cFingerItems& item, const RECT& rcCell, bool bHandle) const;
    void DrawNextGroupCell(HDC hdc) const;

    U32 dwState;
    std::size_t nGroup = 0;
    const cFingerItems* pHover = nullptr;
    HBITMAP hBackBuffer; // the last painted image, which also erases the background
};

inline bool bAllCommandsFree; // developer switch: locked items can be picked

// These address the first palette item with that command. Without one they return false.
bool IsCommandUnlocked(int nCommand);
bool UnlockCommand(int nCommand);
bool LockCommand(int nCommand);

// Every item's lock. Loading leaves the switches of sounds and music as they are.
BlockType SerializeToggles(bool bSave);
