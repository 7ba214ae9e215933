// The tree of windows, as the layer itself sees it. Any sent message may destroy any window, so a pointer
// is looked up again after one.
#pragma once

#include "platform/drawing/region.h"
#include "platform/drawing/surface.h"
#include "platform/window.h"

#include <memory>
#include <string>
#include <vector>

class cControl;

// Top-levels lie in this order, from the back.
enum WindowLevel : U8 {
    LEVEL_Hosted,   // fills the host's window; also every child
    LEVEL_Owned,    // floats where its owner puts it
    LEVEL_Modeless, // the layer's dialogs float in the middle
    LEVEL_Modal,
};

struct Window {
    RECT ClientRect() const { return {0, 0, rc.Width(), rc.Height()}; }
    bool IsTopLevel() const { return pParent && !pParent->pParent; }
    bool IsVisible() const { return (nStyle & WS_VISIBLE) && (!pParent || pParent->IsVisible()); }
    Window& TopLevel() { return IsTopLevel() || !pParent ? *this : pParent->TopLevel(); }
    POINT OriginOnScreen() const { return pParent ? pParent->OriginOnScreen() + TopLeft(rc) : POINT{}; }
    POINT OriginOnSurface() { return OriginOnScreen() - TopLevel().OriginOnScreen(); }

    // The pixels of its top-level's surface that it shows: with its children's, and without.
    cRegion CoveredRegion();
    const cRegion& OwnRegion();

    HWND hWnd;
    std::string sClass;
    WNDCLASSA windowClass; // a copy, whose procedure SubclassWindow replaces
    U32 nStyle = 0;
    int nId = 0;
    std::string sText;
    LPARAM nUserData = 0;
    U32 nThreadId = 0;
    bool bDying = false;
    std::shared_ptr<cControl> pControl; // of a window that the layer itself runs

    RECT rc;                        // in the parent
    Window* pParent = nullptr;      // the desktop for a top-level
    std::vector<Window*> aChildren; // topmost first

    cRegion invalid;
    bool bEraseDue = false;
    bool bPaintBegun = false;
    RECT rcErasing;
    cRegion ownRegion;
    U64 nOwnRegionLayout = 0;

    // Of a top-level only.
    HWND hOwner;
    WindowLevel nLevel = LEVEL_Hosted;
    Surface surface;
    HWND hFocus;
    std::vector<int> aSystemMenu;
};

Window& Desktop();
Window* FindWindow(HWND hWnd);

// Takes a window that is filled in but for its handle into the tree, and sends the messages of creation.
HWND AddWindow(Window window, void* pParameter = nullptr);

// Makes a change of place, order or visibility, and sees to everything that it uncovers.
void ChangeLayout(Window& window, const std::function<void()>& change);
void MoveInOrder(Window& window, bool bToTop);

// The region is on the surface of the window's top-level.
void InvalidateTree(Window& window, const cRegion& region, bool bErase);
// The first of a thread's windows that is to be painted: parents before their children.
Window* FindInvalidWindow(U32 nThreadId);
void PaintWindow(HWND hWnd);

// The thread in whose name the caller acts: inside a sent message, the window's.
U32 ActingThreadId();

// The mouse's work on a child window's border, until the left button is up.
void DragWindow(HWND hWnd, HitTest nGrip);
