// The start menu: the program's first window, which lives until the program ends.
#pragma once

#include "ui/framework/window.h"
#include "ui/menu/intro.h"

#include <array>

// The buttons of the main page, then those of the difficulty page.
enum MenuCommand : U8 {
    MENU_Intro = 100,
    MENU_NewGame,
    MENU_Load,
    MENU_Quit,
    MENU_Easy,
    MENU_Medium,
    MENU_Hard,
    MENU_Extreme,
};

// Unlike a game window it does not dispose of itself: start-up deletes it.
class cMenuWindow : public cWindowOf<cMenuWindow> {
public:
    static constexpr WindowClass CLASS = {.szName = "Delvmoor::Menu", .bTopLevel = true};
    static constexpr int BUTTONS_PER_PAGE = 4;
    static bool LoadShared();

    bool bGameStarted = false; // until the Window thread shows the menu again

    explicit cMenuWindow(const char* szTitle);

    // The client rectangle of a button of the current page; empty until the buttons have appeared.
    RECT ButtonRect(int nButton) const { return arcButton[nButton]; }

    LRESULT WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int NO_BUTTON = -1;
    enum ButtonState : U8 { BUTTON_Normal, BUTTON_Hover, BUTTON_Pressed, BUTTON_NumOfStates };

    void OnCreate();
    void ReduceSystemMenu();
    void FitToDesktop();
    void OnTimer(int nTimer);
    bool OnCommand(int nCommand);
    void LaunchGame();
    void StartIntro();
    void EndIntro();
    void OnEscape();

    int ButtonAt(POINT ptMouse) const;
    void LightButton(int nLit, ButtonState nState);
    void OnMouseMove(POINT ptMouse);
    void OnLButtonDown(POINT ptMouse);
    void OnLButtonUp(POINT ptMouse);

    // menu_draw.cpp
    static void LoadPictures();
    void OnEraseBackground(HDC hdc);
    void OnPaint() const;
    void DrawButtonPanel(HDC hdc, int nTop);
    void DrawButton(HDC hdc, int nButton, ButtonState nState) const;
    int RealizeMenuPalette(bool bBackground) const;

    cIntro Intro;
    bool bIntroShown = false; // its pictures are up, which they are before the first clip plays
    bool bFirstErase = true;
    bool bButtonsShown = false;
    int nPage = 0; // its first button: 0 or BUTTONS_PER_PAGE
    int nPressed = NO_BUTTON;
    std::array<ButtonState, BUTTONS_PER_PAGE> anButtonState{};
    std::array<RECT, BUTTONS_PER_PAGE> arcButton{};
    RECT rcDesktop;
};

inline cMenuWindow* pMenuWindow;
