// The real program on the virtual clock, played as a player would: by clicks and keys. The functions fail
// the test where the player would be stuck.
#pragma once

#include "colony/places/workplace.h"
#include "support/machine.h"
#include "ui/commands.h"
#include "ui/menu/menu_window.h"

#include <gtest/gtest.h>

class cFingerWindow;

// Starts the program and waits for the menu's buttons. Afterwards it quits whatever still runs, and expects
// a clean exit with all memory given back.
class cProgramTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string sCommandLine = "/nosound"; // a derived fixture's constructor may change it

private:
    HANDLE hProgram;
    int nExitCode = -1;
    S32 nAllocsBefore = 0;
};

// The same, with a new game of medium difficulty running.
class cGameTest : public cProgramTest {
protected:
    void SetUp() override;
};

// Games

void ClickMenuButton(MenuCommand nButton); // one of the page that is shown
void StartNewGame(MenuCommand nDifficultyButton = MENU_Medium);
void LoadFromMenu(const std::string& sFile);
void QuitToMenu();

// By F2 and F3. The names are relative to the dialogs' first folder.
void SaveByKey(const std::string& sFile);
void LoadByKey(const std::string& sFile);

// Time

void PlayTicks(int nTicks);
// The condition is asked between ticks. False if it still does not hold after that many.
bool PlayUntil(const std::function<bool()>& condition, int nMaxTicks);

// Palettes and buttons

cFingerWindow* PaletteOf(int nCommand); // the one that has the item or group; pop-ups come first
cFingerWindow* OpenPopUp();             // null when there is none
std::vector<int> ShownItems(const cFingerWindow* pPalette);

// Opens the item's palette, steps to its group and puts the mouse on it. Pop-up menus work too.
void PointAtItem(int nCommand);
void PickItem(int nCommand, MouseButton nButton = MOUSE_Left);

HWND FindControl(int nId); // a visible one, anywhere in the main window; null if there is none
void ClickControl(int nId);

// Types a line into the developer console, which is opened for it and closed again. Returns the reply.
std::string UseConsole(const std::string& sLine);

// The main view. Those that take a cell scroll to it if it is not well in sight.

void LookAt(POINT ptCell);
POINT CellInHost(POINT ptCell); // its centre
void ClickCell(POINT ptCell, MouseButton nButton = MOUSE_Left);
void DragCells(POINT ptFrom, POINT ptTo);
void ClickObject(const cInfo* pInfo, MouseButton nButton = MOUSE_Left);

// The colony

cHousePlace* StartHouse();
cWorkPlace* NewestPlace(WorkPlaceType nType); // null if there is none

// The cell nearest to the start house that passes the test.
POINT FindCell(const std::function<bool(int x, int y)>& suits);

// The workplace that the clicks have ordered; null if none came of them.
cWorkPlace* PlaceMadeBy(WorkPlaceType nType, const std::function<void()>& play);

// The whole way from the palette to the new workplace, which is returned; null if none came of it.
cWorkPlace* BuildHouse(int nCommand); // on the nearest free site
cWorkPlace* BuildTunnel(POINT ptFrom, POINT ptTo);
cWorkPlace* BuildLadder(POINT ptFrom, POINT ptTo, int nMaterialCommand = CMD_MATERIAL_BAMBOO);
