// A hand that clicks, drags and types at random in the real program (support/game.h). It aims at what is on
// the screen, or it would hardly ever get past the main view.
#pragma once

#include "platform/test_control.h"
#include "random_orders.h"

class cRandomInput {
public:
    Tally tally; // "inputs" counts the clicks, drags and keys

    // Answers or opens all boxes and file dialogs from now on. A box that no player should see is a failure.
    explicit cRandomInput(int nRun);

    void MakeMove(); // a few inputs that belong together, and perhaps some time
    void Finish();   // leaves no dialog open, and gives them back to the test

private:
    cDice dice;
    cRandomOrders orders{dice};
    int nMovesInTemple = 0;

    void Tap(POINT pt, MouseButton nButton = MOUSE_Left);
    void Pull(POINT ptFrom, POINT ptTo, MouseButton nButton = MOUSE_Left);
    void Press(U16 nKey);
    void Type(std::string_view sText);
    MouseButton AnyButton();
    POINT PointIn(const RECT& rc);
    POINT PointInView();
    HWND AnyWindow(HWND hParent);
    void Note(const std::string& sWhat) { ++tally[sWhat]; }

    void WorkDialog();
    void WorkMenu();
    void WorkGame();

    void ClickAnywhere();
    void ClickWindow();
    void ClickPanel();
    void ClickIn(HWND hWindow);
    void DragWindow();
    void HoldButton();
    void Hover();
    void PressAnyKey();
    void UseDesktop();
    void UseConsole();
    void UseFiles();
    void ClosePopUps();

    void UsePalette();
    void UsePopUp();
    void ClickObject();
    void LetColonyGrow();
    void EnterTemple();
    void Steer();
};
