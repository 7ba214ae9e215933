// The talker: a shaped button that blinks while talk requests wait, and opens the oldest when clicked.
#pragma once

#include "ui/framework/window.h"

class cTalkerWindow : public cWindowOf<cTalkerWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Talker"};
    static bool LoadShared();

    cTalkerWindow(HWND hParent, POINT ptPlace, int nId);

    void SetWaiting(bool bRequestsWait);
    void RestartBlinking() { nBlinkCount = BLINKS_UNTIL_DROPPED; }
    bool IsWaiting() const { return bWaiting; }

    bool HasToolHelp() override { return true; }
    int GetToolHelp(int /*x*/, int /*y*/, RECT& /*rcArea*/) override { return nCommandId; }
    void EnterJrMode() override { Show(false); }
    void LeaveJrMode() override { Show(true); }
    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int BLINKS_UNTIL_DROPPED = 180;

    static bool HitTest(POINT pt);
    void Show(bool bShow);
    void SetPressed(bool bNowPressed);
    void LetGo();
    void OnLButtonDown(POINT pt);
    void OnLButtonUp();
    int Blink();
    void Draw(HDC hdc);

    int nCommandId;
    int nBlinkCount = 0; // changes of picture until the oldest request is dropped
    bool bWaiting = false;
    bool bLit = false;  // the picture on the screen is one of waiting
    bool bHeld = false; // the left button went down on it
    bool bPressed = false;
};

inline cTalkerWindow* pTalkerWindow = nullptr;
