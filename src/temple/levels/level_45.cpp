// Temple 45: a maze for two. Each of its stones is open only while a dwarf stands on the plate before or
// behind it.
#include "temple/script.h"

#include <array>

namespace {

// Drives a set of stones from pairs of plates, and the doors around them from two levers and a
// turnstile. The stones keep no memory: each call works out every one afresh from its two plates,
// found through a table of indices. The doors change once and stay so. The way runs from the hall
// through the first pair of doors into the maze, and from its end through the second pair to the
// chamber with the piece's lever, which then makes all four doors exits.
cJrDoor *pHallDoor, *pChamberDoor, *pMazeEnd, *pMazeStart;
cJrPuzzlePiece* pPiece;
cJrSwitch *pPieceLever, *pDoorLever, *pTurnstile;
// The index is the key to aPlatesOfStone, which needs exactly one row for each stone, in the same
// order.
std::array<cJrStone*, 19> apStones;
// Two for each stone, and no plate serves two stones, so a plate never opens more than one.
std::array<cJrSwitch*, 38> apPlates;

// For each of apStones, its two places in apPlates.
constexpr int aPlatesOfStone[][2] = {
    {0, 1},   {10, 11}, {12, 14}, {13, 15}, {16, 17}, {18, 19}, {4, 5},   {9, 8},   {6, 7},   {2, 3},
    {32, 33}, {34, 35}, {28, 29}, {30, 31}, {26, 27}, {24, 25}, {20, 21}, {22, 23}, {36, 37},
};

void Build()
{
    AddBonus(JR_Gold22, 67, 56);
    AddBonus(JR_Gold22, 66, 58);
    AddBonus(JR_Gold22, 63, 58);
    AddBonus(JR_Gold22, 63, 61);
    AddBonus(JR_Gold22, 59, 60);
    AddBonus(JR_Gold21, 69, 65);
    AddBonus(JR_Gold21, 66, 67);
    AddBonus(JR_Gold20, 78, 65);
    AddBonus(JR_Gold22, 79, 63);
    AddBonus(JR_Gold22, 74, 60);
    AddBonus(JR_Gold20, 72, 64);
    AddBonus(JR_Gold20, 70, 71);
    AddBonus(JR_MoodBonus, 60, 66);
    AddBonus(JR_MoodBonus, 68, 70);
    AddBonus(JR_MoodBonus, 64, 68);
    AddBonus(JR_MoodBonus, 69, 66);
    AddBonus(JR_Crystal24, 74, 61);
    AddBonus(JR_Crystal24, 72, 56);
    AddBonus(JR_Crystal24, 79, 62);
    AddBonus(JR_Crystal24, 72, 63);
    AddBonus(JR_MoodBonus, 72, 62);
    AddBonus(JR_Crystal24, 70, 70);
    AddBonus(JR_Scroll, 58, 71);
    AddBonus(JR_Scroll, 60, 61);
    auto* pExit = AddDoor(JR_Door16, 48, 56, JR_Open);
    pHallDoor = AddDoor(JR_Door16, 53, 56, JR_Shut);
    pChamberDoor = AddDoor(JR_Door16, 53, 62, JR_Open);
    pMazeEnd = AddDoor(JR_Door16, 56, 72, JR_Shut);
    pMazeStart = AddDoor(JR_Door16, 56, 56, JR_Open);
    AddLight(JR_Light1, 51, 61);
    AddLight(JR_Light1, 50, 61);
    AddLight(JR_Light1, 51, 58);
    AddLight(JR_Light1, 50, 58);
    AddLight(JR_Light1, 52, 56);
    AddLight(JR_Light1, 59, 56);
    AddLight(JR_Light1, 61, 59);
    AddLight(JR_Light1, 59, 62);
    AddLight(JR_Light1, 59, 65);
    AddLight(JR_Light1, 64, 67);
    AddLight(JR_Light1, 65, 63);
    AddLight(JR_Light1, 67, 59);
    AddLight(JR_Light1, 69, 64);
    AddLight(JR_Light2, 74, 56);
    AddLight(JR_Light2, 69, 58);
    AddLight(JR_Light2, 69, 62);
    AddLight(JR_Light1, 76, 64);
    AddLight(JR_Light1, 77, 67);
    AddLight(JR_Light1, 70, 67);
    AddLight(JR_Light1, 73, 69);
    AddLight(JR_Light1, 73, 71);
    AddLight(JR_Light1, 78, 71);
    AddLight(JR_Light1, 70, 72);
    AddLight(JR_Light2, 59, 70);
    pPiece = AddPiece(50, 59);
    // The order of these numbers is free, but a stone that gets another number must take its row
    // in aPlatesOfStone with it. Stone 2, at 76, 57, has row {12, 14}: the plates at 75, 57 and
    // 78, 57, one on each side.
    apStones[0] = AddStone(JR_WallStone, 61, 72, JR_Shut);
    apStones[1] = AddStone(JR_WallStone, 76, 56, JR_Shut);
    apStones[2] = AddStone(JR_WallStone, 76, 57, JR_Shut);
    apStones[3] = AddStone(JR_WallStone, 76, 58, JR_Shut);
    apStones[4] = AddStone(JR_WallStone, 76, 59, JR_Shut);
    // This one is passed from above or below: its plates, 18 and 19, lie at 76, 61 and 76, 63.
    apStones[5] = AddStone(JR_WallStone, 75, 62, JR_Shut);
    apStones[6] = AddStone(JR_WallStone, 76, 66, JR_Shut);
    apStones[7] = AddStone(JR_WallStone, 73, 67, JR_Shut);
    apStones[8] = AddStone(JR_WallStone, 73, 68, JR_Shut);
    apStones[9] = AddStone(JR_WallStone, 74, 72, JR_Shut);
    apStones[10] = AddStone(JR_WallStone, 68, 57, JR_Shut);
    apStones[11] = AddStone(JR_WallStone, 69, 60, JR_Shut);
    apStones[12] = AddStone(JR_WallStone, 63, 56, JR_Shut);
    apStones[13] = AddStone(JR_WallStone, 61, 57, JR_Shut);
    apStones[14] = AddStone(JR_WallStone, 61, 64, JR_Shut);
    apStones[15] = AddStone(JR_WallStone, 61, 65, JR_Shut);
    apStones[16] = AddStone(JR_WallStone, 61, 68, JR_Shut);
    apStones[17] = AddStone(JR_WallStone, 61, 69, JR_Shut);
    // The plates of this one lie round a corner, 36 at 63, 70 and 37 at 65, 71.
    apStones[18] = AddStone(JR_WallStone, 63, 71, JR_Shut);
    pPieceLever = AddSwitch(JR_Lever4, 48, 62, JR_Off);
    // These numbers are the values in aPlatesOfStone. Swapping the two plates of one stone is
    // harmless, but moving one to another stone's pair opens the wrong stone.
    apPlates[0] = AddSwitch(JR_Plate9, 60, 72, JR_Off);
    apPlates[1] = AddSwitch(JR_Plate9, 63, 72, JR_Off);
    apPlates[2] = AddSwitch(JR_Plate9, 73, 72, JR_Off);
    apPlates[3] = AddSwitch(JR_Plate9, 76, 72, JR_Off);
    apPlates[4] = AddSwitch(JR_Plate9, 75, 66, JR_Off);
    apPlates[5] = AddSwitch(JR_Plate9, 78, 66, JR_Off);
    apPlates[6] = AddSwitch(JR_Plate9, 72, 68, JR_Off);
    apPlates[7] = AddSwitch(JR_Plate9, 75, 68, JR_Off);
    apPlates[8] = AddSwitch(JR_Plate9, 75, 67, JR_Off);
    apPlates[9] = AddSwitch(JR_Plate9, 72, 67, JR_Off);
    apPlates[10] = AddSwitch(JR_Plate9, 78, 56, JR_Off);
    apPlates[11] = AddSwitch(JR_Plate9, 75, 56, JR_Off);
    apPlates[12] = AddSwitch(JR_Plate9, 75, 57, JR_Off);
    apPlates[13] = AddSwitch(JR_Plate9, 75, 58, JR_Off);
    apPlates[14] = AddSwitch(JR_Plate9, 78, 57, JR_Off);
    apPlates[15] = AddSwitch(JR_Plate9, 78, 58, JR_Off);
    apPlates[16] = AddSwitch(JR_Plate9, 78, 59, JR_Off);
    apPlates[17] = AddSwitch(JR_Plate9, 75, 59, JR_Off);
    apPlates[18] = AddSwitch(JR_Plate9, 76, 61, JR_Off);
    apPlates[19] = AddSwitch(JR_Plate9, 76, 63, JR_Off);
    apPlates[20] = AddSwitch(JR_Plate9, 63, 68, JR_Off);
    apPlates[21] = AddSwitch(JR_Plate9, 60, 68, JR_Off);
    apPlates[22] = AddSwitch(JR_Plate9, 60, 69, JR_Off);
    apPlates[23] = AddSwitch(JR_Plate9, 63, 69, JR_Off);
    apPlates[24] = AddSwitch(JR_Plate9, 63, 65, JR_Off);
    apPlates[25] = AddSwitch(JR_Plate9, 60, 65, JR_Off);
    apPlates[26] = AddSwitch(JR_Plate9, 63, 64, JR_Off);
    apPlates[27] = AddSwitch(JR_Plate9, 60, 64, JR_Off);
    apPlates[28] = AddSwitch(JR_Plate9, 65, 56, JR_Off);
    apPlates[29] = AddSwitch(JR_Plate9, 62, 56, JR_Off);
    apPlates[30] = AddSwitch(JR_Plate9, 63, 57, JR_Off);
    apPlates[31] = AddSwitch(JR_Plate9, 60, 57, JR_Off);
    apPlates[32] = AddSwitch(JR_Plate9, 70, 57, JR_Off);
    apPlates[33] = AddSwitch(JR_Plate9, 67, 57, JR_Off);
    apPlates[34] = AddSwitch(JR_Plate9, 71, 60, JR_Off);
    apPlates[35] = AddSwitch(JR_Plate9, 68, 60, JR_Off);
    apPlates[36] = AddSwitch(JR_Plate9, 63, 70, JR_Off);
    apPlates[37] = AddSwitch(JR_Plate9, 65, 71, JR_Off);
    pDoorLever = AddSwitch(JR_Lever4, 57, 71, JR_Off);
    pTurnstile = AddSwitch(JR_Turnstile, 50, 56, JR_Off);

    MakeExit(pExit);
    // The hall's side starts shut and the maze's side open; the turnstile opens the former.
    Pair(pHallDoor, pMazeStart);
    // Here it is the maze's side that starts shut, so nobody can use this short way to the chamber
    // until the lever beside pMazeEnd has been pulled.
    Pair(pChamberDoor, pMazeEnd);
}

} // namespace

void JrLevelScript45(bool bStart)
{
    if (bStart)
        Build();

    // Runs on each call, not only when a plate changes, so a stone shuts again on the first call
    // that finds both its plates free. On the starting call all plates are off, which leaves the
    // stones shut as Build made them.
    for (std::size_t i = 0; i < apStones.size(); ++i) {
        const auto [nOne, nOther] = aPlatesOfStone[i];
        // Set shuts on true. One plate is enough to keep the stone open, so a dwarf can hold it
        // for the other, who then holds the far plate while the first follows.
        Set(apStones[i], IsOff(apPlates[nOne]) && IsOff(apPlates[nOther]));
    }

    if (TurnedOn(pPieceLever)) {
        Take(pPiece);
        // Replaces both pairs, so that a dwarf still in the maze can leave by either end without
        // going back to the hall. From then on these doors no longer join the maze to the hall and
        // the chamber.
        for (cJrDoor* pDoor : {pHallDoor, pChamberDoor, pMazeEnd, pMazeStart})
            MakeExit(pDoor);
    }
    // Putting the lever back doesn't shut the door.
    if (TurnedOn(pDoorLever))
        Open(pMazeEnd);
    if (TurnedOn(pTurnstile))
        Open(pHallDoor);
}
