// What the talk and the blueprint window have in common: a frame over the middle of the main view, and
// the game standing still for as long as it is up.
#pragma once

#include "platform/types.h"

class cHaltingFrame {
public:
    // Makes the frame and takes GameStateLock. There must be a main view.
    explicit cHaltingFrame(SIZE innerSize);

    HWND Handle() const { return hFrame; }
    const RECT& InnerRect() const { return rcInner; }

    // For the child's WM_DESTROY: the game goes on, and the frame follows the child.
    void Release() const;

private:
    RECT rcInner;
    HWND hFrame;
};

// The game cannot end while one of the two is open.
void CloseHaltingWindows();
