// Temple 31: a field of levers between stops. Each lever stills a stop elsewhere, and most of those have a
// twin.
#include "temple/script.h"

#include <vector>

namespace {

// Describes the level's wiring as a table of coordinates and lays it once the objects are in
// place. LayWires finds each lever and stop by position, links them, and records the pairs in
// which a second stop must copy the first. The script then repeats that copying on each call, so a
// lever needs a link to one stop only. The order is fixed: objects, then wires, then copying.
struct Wire {
    POINT ptLever, ptStop;
    int xTwin = 0; // the stop in the same row that follows it
};

// The first entry links the lever at 36, 61 to the stop at 27, 64, and the stop at 29, 64 follows.
// Twins stand 2 columns apart, to the right except for those at 23. The positions must match the
// ones in Build exactly. The levers at 32, 61 and 40, 58 have no entry, nor do five of the stops.
constexpr Wire aWires[] = {
    {{36, 61}, {27, 64}, 29}, {{28, 61}, {31, 64}, 33}, {{32, 58}, {35, 64}, 37}, {{24, 64}, {27, 61}, 29},
    {{32, 64}, {35, 61}, 37}, {{24, 61}, {27, 58}, 29}, {{40, 64}, {31, 58}, 33}, {{40, 61}, {35, 58}, 37},
    {{36, 66}, {39, 61}, 41}, {{28, 58}, {39, 64}, 41}, {{36, 64}, {25, 58}, 23}, {{28, 64}, {25, 61}, 23},
    {{28, 66}, {25, 64}, 23}, {{24, 58}, {41, 55}},     {{36, 58}, {23, 55}},     {{40, 55}, {25, 55}},
    {{26, 55}, {39, 55}},     {{38, 55}, {27, 55}},
};

struct Twins {
    cJrObject *pLeader, *pFollower;
};

// Filled by LayWires and read by the script. The pointers belong to the objects of the current
// start.
std::vector<Twins> aTwins;

void LayWires()
{
    // The list outlives a start, so without this a second Build would leave pairs pointing at the
    // earlier objects.
    aTwins.clear();
    for (const auto& [ptLever, ptStop, xTwin] : aWires) {
        // Kept in a variable because the stop is used twice: as the target of the link and as the
        // leader of its twin.
        cJrObject* pStop = JrFindObjectAt(ptStop.x, ptStop.y);
        Link(JrFindObjectAt(ptLever.x, ptLever.y), pStop);
        // Zero can mean no twin because the stops stand in columns 23 to 41. The last five entries
        // leave it out and get the default.
        if (xTwin != 0)
            aTwins.push_back({pStop, JrFindObjectAt(xTwin, ptStop.y)});
    }
}

void Build()
{
    AddBonus(JR_Gold21, 35, 55);
    AddBonus(JR_Gold20, 30, 55);
    AddBonus(JR_Crystal24, 29, 55);
    AddBonus(JR_MoodBonus, 34, 55);
    AddBonus(JR_Scroll, 40, 66);
    AddBonus(JR_Scroll, 24, 66);
    AddDoor(JR_Door16, 32, 66, JR_Open);
    auto* pTopDoor = AddDoor(JR_Door16, 32, 55, JR_Open);
    auto* pChamberDoor = AddDoor(JR_Door16, 31, 74, JR_Open);
    auto* pExit = AddDoor(JR_Door17, 30, 74, JR_Open);
    AddLight(JR_Light2, 32, 72);
    AddLight(JR_Light2, 22, 53);
    AddLight(JR_Light2, 24, 56);
    AddLight(JR_Light2, 32, 56);
    AddLight(JR_Light2, 24, 59);
    AddLight(JR_Light2, 32, 59);
    AddLight(JR_Light2, 24, 62);
    AddLight(JR_Light2, 32, 62);
    AddLight(JR_Light2, 24, 65);
    AddLight(JR_Light2, 32, 65);
    AddLight(JR_Light2, 42, 53);
    AddLight(JR_Light2, 40, 56);
    AddLight(JR_Light2, 40, 59);
    AddLight(JR_Light2, 40, 62);
    AddLight(JR_Light2, 40, 65);
    auto* pPiece = AddPiece(30, 72);
    AddStop(JR_Stop14, 25, 64, JR_On);
    AddStop(JR_Stop14, 27, 64, JR_On);
    AddStop(JR_Stop14, 29, 64, JR_On);
    AddStop(JR_Stop14, 31, 64, JR_On);
    AddStop(JR_Stop14, 33, 64, JR_On);
    AddStop(JR_Stop14, 35, 64, JR_On);
    AddStop(JR_Stop14, 37, 64, JR_On);
    AddStop(JR_Stop14, 39, 64, JR_On);
    AddStop(JR_Stop14, 25, 61, JR_On);
    AddStop(JR_Stop14, 27, 61, JR_On);
    AddStop(JR_Stop14, 29, 61, JR_On);
    AddStop(JR_Stop14, 31, 61, JR_On);
    AddStop(JR_Stop14, 33, 61, JR_On);
    AddStop(JR_Stop14, 35, 61, JR_On);
    AddStop(JR_Stop14, 37, 61, JR_On);
    AddStop(JR_Stop14, 39, 61, JR_On);
    AddStop(JR_Stop14, 25, 58, JR_On);
    AddStop(JR_Stop14, 27, 58, JR_On);
    AddStop(JR_Stop14, 29, 58, JR_On);
    AddStop(JR_Stop14, 31, 58, JR_On);
    AddStop(JR_Stop14, 33, 58, JR_On);
    AddStop(JR_Stop14, 35, 58, JR_On);
    AddStop(JR_Stop14, 37, 58, JR_On);
    AddStop(JR_Stop14, 39, 58, JR_On);
    AddStop(JR_Stop14, 23, 55, JR_On);
    AddStop(JR_Stop14, 41, 55, JR_On);
    AddStop(JR_Stop14, 39, 55, JR_On);
    AddStop(JR_Stop14, 25, 55, JR_On);
    AddStop(JR_Stop14, 37, 55, JR_On);
    AddStop(JR_Stop14, 27, 55, JR_On);
    AddStop(JR_Stop14, 41, 58, JR_On);
    AddStop(JR_Stop14, 41, 61, JR_On);
    AddStop(JR_Stop14, 41, 64, JR_On);
    AddStop(JR_Stop14, 23, 58, JR_On);
    AddStop(JR_Stop14, 23, 61, JR_On);
    AddStop(JR_Stop14, 23, 64, JR_On);
    AddSwitch(JR_Lever5, 24, 64, JR_On);
    AddSwitch(JR_Lever5, 28, 64, JR_On);
    AddSwitch(JR_Lever5, 32, 64, JR_On);
    AddSwitch(JR_Lever5, 36, 64, JR_On);
    AddSwitch(JR_Lever5, 40, 64, JR_On);
    AddSwitch(JR_Lever5, 24, 61, JR_On);
    AddSwitch(JR_Lever5, 28, 61, JR_On);
    AddSwitch(JR_Lever5, 32, 61, JR_On);
    AddSwitch(JR_Lever5, 36, 61, JR_On);
    AddSwitch(JR_Lever5, 40, 61, JR_On);
    AddSwitch(JR_Lever5, 24, 58, JR_On);
    AddSwitch(JR_Lever5, 28, 58, JR_On);
    AddSwitch(JR_Lever5, 32, 58, JR_On);
    AddSwitch(JR_Lever5, 36, 58, JR_On);
    AddSwitch(JR_Lever5, 40, 58, JR_On);
    AddSwitch(JR_Lever5, 28, 66, JR_On);
    AddSwitch(JR_Lever5, 36, 66, JR_On);
    AddSwitch(JR_Lever5, 40, 55, JR_On);
    AddSwitch(JR_Lever5, 26, 55, JR_On);
    AddSwitch(JR_Lever5, 38, 55, JR_On);
    auto* pPieceLever = AddSwitch(JR_Lever4, 32, 74, JR_Off);

    LeadTo(pTopDoor, pChamberDoor);
    MakeExit(pExit);
    Link(pPieceLever, pPiece);
    // Has to come after the stops and levers have been added, since the wires look them up by
    // position.
    LayWires();
}

} // namespace

void JrLevelScript31(bool bStart)
{
    if (bStart)
        Build();

    // Copies the state on each call instead of waiting for a change, so a follower set otherwise
    // is brought back in line. If the lever at 36, 61 stills the stop at 27, 64, the one at 29, 64
    // goes off here.
    for (const auto& [pLeader, pFollower] : aTwins)
        Set(pFollower, IsOn(pLeader));
}
