// The tool tip. It follows the Window thread's messages and asks the window under the mouse for a text.
#pragma once

#include "ui/framework/window.h"

class cToolHelp : public cWindowOf<cToolHelp> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::ToolHelp", .bAnnounced = false};
    static bool LoadShared();
    static void FreeShared();

    explicit cToolHelp(HWND hOwner);

    void Follow(HWND hWindow, POINT ptMouse);
    void Hide();

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    void Retarget(HWND hWindow);
    void Show(POINT ptScreen);
    void DrawBackground(HDC hdc) const;
    void OnPaint() const;

    HWND hTipTarget;      // the window under the mouse
    bool bAsking = false; // it gives tips, and the mouse has not left it
    RECT rcTipArea;       // where in it the current tip holds; empty: only at the point asked
    int nTipId = 0;
    bool bTipShown = false;
};

inline cToolHelp* pToolHelp;
inline bool bToolHelp = true;
inline HBRUSH hYellowBrush; // the paper of tips and of notes

void SetToolHelp(bool bOn); // and remembers it for the next run

// Sees every message of the Window thread before it is dispatched.
void ToolHelpFilter(const MSG& message);
