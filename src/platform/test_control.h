// The levers by which a test stands in for the host and the player. The caller is a game thread like any
// other. tests/support/machine.h sets the stage and adds what needs the test framework.
#pragma once

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/types.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Time

// From now on time passes only when all threads wait, and a deadlock ends the process with a report.
void UseVirtualClock();
// Lets the other threads run until all of them wait. No time passes.
void Settle();
// Lets that much time pass, and settles.
void AdvanceClock(U32 nMilliseconds);
// Lets time pass until the condition holds; false if it still doesn't at the limit. The condition is asked
// whenever the turn passes on, so it must be cheap and must not wait.
bool AdvanceUntil(const std::function<bool()>& condition, U32 nLimitMilliseconds);
// The names of all threads but the caller that have started and not ended.
std::vector<std::string> OtherThreads();

// Input. Points are in the host's window, which is the client area of the program's visible top-level.
// Each call settles.

enum MouseButton : U8 { MOUSE_Left = MK_LBUTTON, MOUSE_Right = MK_RBUTTON, MOUSE_Middle = MK_MBUTTON };

void MoveMouse(POINT pt);
void PressMouse(MouseButton nButton = MOUSE_Left);
void ReleaseMouse(MouseButton nButton = MOUSE_Left);
void Click(POINT pt, MouseButton nButton = MOUSE_Left);
void Drag(POINT ptFrom, POINT ptTo, MouseButton nButton = MOUSE_Left);
POINT MousePosition();
RECT RectInHost(HWND hWnd);
POINT CentreInHost(HWND hWnd);

void PressKey(U16 nVirtualKey, bool bRepeated = false); // down and up
void PressAltKey(char cLetter);
void TypeText(std::string_view sText); // Latin-1; "\r", "\t", "\b" and "\x1B" are their keys

void CloseHostWindow();
void ResizeHostWindow(SIZE size);
void ActivateHostWindow(bool bActive);
void SetDesktopSize(SIZE size); // 1024 x 768 unless set before the first window

// Output

struct Screenshot {
    SIZE size;
    std::vector<COLORREF> aPixels; // top row first

    COLORREF At(int x, int y) const { return aPixels.at(static_cast<std::size_t>(y) * size.cx + x); }
    Screenshot Part(const RECT& rc) const;
    bool WritePng(const std::string& sHostPath) const;
    bool operator==(const Screenshot&) const = default;
};

// What the host's window shows, with tips and dialogs.
Screenshot TakeScreenshot();
HWND HostedWindow(); // the top-level that fills it, or null
HWND OpenDialog();   // the box or file dialog that has the input, or null

// Dialogs. An answerer is asked on the thread that opens one; where it has no answer, the dialog opens.

struct ShownBox {
    std::string sText;
    std::string sCaption;
    U32 nType;
};

void SetBoxAnswerer(std::function<std::optional<BoxAnswer>(const ShownBox&)> answerer);
// The answer is a path, which may be relative to the dialog's first folder; the empty one cancels.
void SetFileDialogAnswerer(std::function<std::optional<std::string>(const OPENFILENAMEA&)> answerer);

// Files

// Moves the program, and the current folder with it. Resources are looked for there anew.
void SetProgramFolder(const std::string& sHostFolder);
// INI files of any folder are read and written in this one.
void RedirectProfiles(const std::string& sHostFolder);
// Takes the place of the machine's discs. A root may be a host path.
void OfferDiscs(std::vector<Drive> aDiscs);
// The disk is full after so many more bytes; nothing lifts the limit.
void FailWritesAfter(std::optional<std::size_t> nBytes);
