// The way of mouse and keys from the host to a window. An event finds its window only when its thread asks
// for the next message, since the one before may have changed the capture, the focus or the layout.
#pragma once

#include "platform/messages.h"

#include <optional>

// Points are in the host's window.
constexpr POINT POINTER_OUTSIDE = {-1, -1};
void PutMouseMove(POINT ptHost);
void PutMouseButton(U32 nButton, bool bDown); // one MK_ flag
void PutMouseWheel(int nSteps);

struct KeyStroke {
    U16 nVirtualKey = VK_OTHER;
    char cTyped = 0;
    bool bAlt = false;
    bool bRepeated = false;
};

void PutKeyDown(const KeyStroke& stroke);
void PutKeyUp(const KeyStroke& stroke);

// The next input message, if the window that takes the input is that thread's.
std::optional<MSG> TakeInput(U32 nThreadId);

// Another window may now lie under the pointer, or take the input.
void NoteLayoutChange();

// The MK_ flags as of the last input message.
U32 HeldButtons();

// Where the host's pointer must be for the program's to be at that point of the host's window.
POINT HostPointerFor(POINT pt);
// Where the host is to put its pointer, once.
std::optional<POINT> TakePointerWarp();
