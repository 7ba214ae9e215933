// The overview map: a pop-up over the main view that shows the explored world and jumps to a clicked cell.
// Dragged out of the game's own area it is detached: it then stays open, and is saved with the game.
#pragma once

#include "storage/map_format.h"
#include "ui/framework/window.h"

class cFrameWindow;

class cMapWindow : public cWindowOf<cMapWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Map", .bArrowCursor = false};
    static bool LoadShared();
    static void FreeShared();

    // Makes a map from the current block and asks the main window to open it.
    static void ReadBlock();

    explicit cMapWindow(POINT ptTopLeft); // in the main window's client; opens at once

    void Open();
    bool IsDetached() const;
    void CentreOn(POINT ptCell);
    BlockType Serialize(bool bSave); // BLOCK_None for a map that is not detached

    void EnterJrMode() override { HideForJr(true); }
    void LeaveJrMode() override { HideForJr(false); }
    void OnCloseGame(bool bKeep) override;
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    cMapWindow() = default;

    void OnCreate();
    void OnDestroy();
    void OnSize();
    void OnCommand(int nCommand);
    void OnLButtonDown(POINT pt);
    void OnRButtonDown(POINT pt);
    void HideForJr(bool bHide);
    void StoreRect();
    void ShowZoomButtons() const;

    POINT OriginCell() const;
    POINT SourceOffset() const;
    POINT CellAt(POINT pt) const;
    void ScrollBackground() const;
    void Redraw(HDC hdc) const;
    void Show(HDC hdc) const;

    cFrameWindow* pFrame = nullptr;
    bool bHiddenForJr = false;
    RECT rcWindow;  // in the main window's client, for opening and saving
    POINT ptCentre; // a cell
};

inline cMapWindow* pMapWindow = nullptr; // the open one
inline S32 nMapZoom = 0;                 // a cell is 2 << nMapZoom pixels wide

// Opens the map around the main view's cursor, or closes it. False without a main view.
bool ToggleMapWindow();
