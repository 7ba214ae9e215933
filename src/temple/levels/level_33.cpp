// Temple 33: a pyramid with a stop at each end of every floor. The last stop yields only to two levers that
// are put back.
#include "temple/script.h"

namespace {

// Six levers start on, and the links made in Build tie each of them to a stop. pTopLeftStop has no
// link, so only the script releases it, by watching two of those same levers. Build stores the
// pointers that the test uses, so the first call must have bStart set.
cJrStop* pTopLeftStop;
cJrSwitch *pMiddleRightLever, *pHighLever;

void Build()
{
    AddBonus(JR_Scroll, 30, 62);
    AddDoor(JR_Door16, 22, 70, JR_Open);
    auto* pExit = AddDoor(JR_Door17, 32, 59, JR_Open);
    AddLight(JR_Light2, 22, 57);
    AddLight(JR_Light2, 42, 57);
    AddLight(JR_Light2, 22, 61);
    AddLight(JR_Light2, 22, 66);
    AddLight(JR_Light2, 42, 61);
    AddLight(JR_Light2, 42, 66);
    AddLight(JR_Light2, 32, 60);
    auto* pPiece = AddPiece(34, 57);
    auto* pLowLeftStop = AddStop(JR_Stop14, 24, 68, JR_On);
    auto* pLowRightStop = AddStop(JR_Stop14, 40, 68, JR_On);
    auto* pMiddleLeftStop = AddStop(JR_Stop14, 25, 66, JR_On);
    auto* pMiddleRightStop = AddStop(JR_Stop14, 39, 66, JR_On);
    AddStop(JR_Stop14, 26, 64, JR_On);
    auto* pHighRightStop = AddStop(JR_Stop14, 38, 64, JR_On);
    pTopLeftStop = AddStop(JR_Stop14, 28, 59, JR_On);
    auto* pTopRightStop = AddStop(JR_Stop14, 36, 59, JR_On);
    auto* pLowLever = AddSwitch(JR_Lever5, 32, 68, JR_On);
    auto* pCornerLever = AddSwitch(JR_Lever5, 41, 70, JR_On);
    auto* pHallLever = AddSwitch(JR_Lever5, 31, 70, JR_On);
    pMiddleRightLever = AddSwitch(JR_Lever5, 31, 66, JR_On);
    pHighLever = AddSwitch(JR_Lever5, 30, 64, JR_On);
    auto* pMiddleLeftLever = AddSwitch(JR_Lever5, 29, 66, JR_On);
    auto* pPieceLever = AddSwitch(JR_Lever7, 30, 59, JR_Off);

    MakeExit(pExit);
    Link(pLowLever, pLowLeftStop);
    Link(pCornerLever, pLowRightStop);
    Link(pHallLever, pMiddleLeftStop);
    Link(pMiddleRightLever, pHighRightStop);
    Link(pHighLever, pTopRightStop);
    Link(pMiddleLeftLever, pMiddleRightStop);
    Link(pPieceLever, pPiece);
}

} // namespace

void JrLevelScript33(bool bStart)
{
    if (bStart)
        Build();

    // Both levers start on, so pHighLever must be pulled off and then on again, and that second
    // pull counts only if pMiddleRightLever is on at that moment. Putting pMiddleRightLever back
    // last does nothing. Nothing here turns the stop on again.
    if (IsOn(pMiddleRightLever) && TurnedOn(pHighLever))
        TurnOff(pTopLeftStop);
}
