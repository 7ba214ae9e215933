/*
 * Splits a typed line into a word and up to two numbers, finds the word in a table by its checksum
 * and runs the function beside it. Switches and settings are written straight to their globals,
 * while changes to dwarfs and heaps go through the queue of world changes, so an OK does not say
 * that they have happened. Several words act on the object that the panel shows. The sound words
 * share one current sound number, and nothing is replayed or stepped while it is 0. A reply
 * without a value closes the console, an empty one does not.
 */
#include "ui/main/console.h"

#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/entry.h"
#include "colony/places/heap.h"
#include "colony/places/house_sorts.h"
#include "core/crc.h"
#include "core/modes.h"
#include "core/pace.h"
#include "core/text.h"
#include "platform/threads.h"
#include "scene/mini_map.h"
#include "scene/render.h"
#include "temple/control.h"
#include "ui/main/main_window.h"
#include "ui/main/palette.h"
#include "ui/view/view_window.h"
#include "world/orders.h"
#include "world/route.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The numbers are outside input. Each is cut to what the game can bear.
constexpr long MAX_NUMBER = 1'000'000;
constexpr int MAX_TICK_PERIOD = 1000;   // ms; the threads' handshakes time out after a few seconds
constexpr int MAX_CLONED_COLONY = 1000; // dwarfs

using Reply = std::optional<std::string>;
constexpr char REPLY_Done[] = "OK";
constexpr char REPLY_None[] = "";

// When on, an unknown word is answered with its checksum.
bool bEchoUnknown = false;
S32 nConsoleSound = 0;

// sWord points into the caller's line and must not outlive it.
struct ConsoleLine {
    std::string_view sWord;
    int n = 0;
    int m = 0;
};

// A missing separator is caught first, because npos + 1 wraps to 0 and would read the line from
// its start. Text without digits gives 0, so a command can't tell a missing number from a typed 0.
// The copy gives strtol the closing zero that a view lacks.
int NumberAfter(std::string_view sLine, std::size_t nSeparator)
{
    if (nSeparator == sLine.npos)
        return 0;
    const long nNumber = std::strtol(std::string(sLine.substr(nSeparator + 1)).c_str(), nullptr, 10);
    return int(std::clamp(nNumber, -MAX_NUMBER, MAX_NUMBER));
}

// "GIVE=5,20" gives the word GIVE, n 5 and m 20. For "GIVE" alone both searches end at npos: the
// word is the whole line and both numbers are 0.
ConsoleLine ParseLine(std::string_view sLine)
{
    const std::size_t nWordEnd = sLine.find_first_of("= ");
    return {sLine.substr(0, nWordEnd), NumberAfter(sLine, nWordEnd),
            NumberAfter(sLine, sLine.find(',', nWordEnd))};
}

// Switches and settings

template <bool& bSwitch>
Reply Toggle(int, int)
{
    // The switch is a template argument, so each instance fits the table's plain function pointer.
    bSwitch = !bSwitch;
    return bSwitch ? "On" : "Off";
}

// Without a number it flips the light switch and leaves the forced level alone. A negative number
// is cut to level 0, which can't be typed as 0.
Reply ForceLevel(int nLevel, int)
{
    if (nLevel == 0)
        return Toggle<bLightOff>(0, 0);
    nForceJrLevel = std::clamp(nLevel, 0, TEMPLE_NumOfLevels);
    return REPLY_Done;
}

// Without a number the period goes to 0 and fast mode flips. A number sets the period and ends
// fast mode: 5000 becomes 1000, and -5 becomes 1.
Reply SetSpeed(int nPeriod, int)
{
    if (nPeriod == 0) {
        nTickPeriod = 0;
        return Toggle<bFastMode>(0, 0);
    }
    nTickPeriod = std::clamp(nPeriod, 1, MAX_TICK_PERIOD);
    bFastMode = false;
    return REPLY_Done;
}

// No number rests, as does any number below resting.
Reply SetIdleState(int nState, int)
{
    nIdleState = std::clamp(nState, int(IDLE_Resting), int(IDLE_Paused));
    return REPLY_Done;
}

Reply SetDifficulty(int nPercent, int)
{
    nDifficulty = std::clamp(nPercent, 0, 100);
    return REPLY_Done;
}

Reply ShowPlanes(int nPlanes, int nFlipMask)
{
    bRedrawRequest = true;
    nDebugPlanes = nPlanes;
    nDebugFlipMask = nFlipMask;
    return REPLY_Done;
}

// No number breaks into the debugger at once; a positive one starts the countdown instead. A
// negative one sets the countdown to 0.
Reply Break(int nCensuses, int)
{
    if (nCensuses != 0)
        nBreakCountdown = std::max(nCensuses, 0);
    else
        DebugBreak();
    return REPLY_None;
}

// Sounds

Reply EditHouseSound(int nRequest, int nArgument)
{
    nHouseSoundCmd = nRequest;
    nHouseSoundArg = std::max(nArgument, 0);
    return "READY";
}

// The step is added before playing: after SOUND=12,3 a NEXT plays 13, and a REPLAY then plays 13
// again.
void PlayConsoleSound(int nStep)
{
    if (nConsoleSound != 0) {
        nConsoleSound += nStep;
        PostSound(nConsoleSound, SOUND_CAT_Interface);
    }
}

Reply AssignSound(int nSound, int nSample)
{
    nConsoleSound = std::max(nSound, 0);
    SetSoundSample(nConsoleSound, std::max(nSample, 0));
    PostSound(nConsoleSound, SOUND_CAT_Interface);
    return REPLY_Done;
}

Reply ReplaySound(int, int)
{
    PlayConsoleSound(0);
    return Format("SND %d", nConsoleSound);
}

template <int nStep>
Reply StepSound(int, int)
{
    PlayConsoleSound(nStep);
    return REPLY_None;
}

// Changes to the colony

cDwarf* DwarfInPanel()
{
    return dynamic_cast<cDwarf*>(ObjectInPanel());
}

// Takes away no more than is there: with 5 held, -8 is raised to -5 and leaves 0.
void AddMaterial(cMaterial& materials, int nMaterial, int nAmount)
{
    materials.Add(nMaterial, std::max<int>(nAmount, -materials[nMaterial]));
}

// The material is typed in and later used as an index, so it is checked first. A dwarf's load is
// emptied before the amount is added, so 20 leaves him with 20 of this one material; a heap gets
// 20 more. The reply is OK even if neither is in the panel.
Reply GiveMaterial(int nMaterial, int nAmount)
{
    if (!IsMaterial(nMaterial))
        return REPLY_Done;
    if (cDwarf* pDwarf = DwarfInPanel()) {
        QueueWorldChange(pDwarf, [=] {
            pDwarf->matLoad.Clear();
            AddMaterial(pDwarf->matLoad, nMaterial, nAmount);
        });
    } else if (auto* pHeap = dynamic_cast<cHaufenPlace*>(ObjectInPanel())) {
        QueueWorldChange(pHeap, [=] { AddMaterial(pHeap->Contents, nMaterial, nAmount); });
    }
    return REPLY_Done;
}

// For the one dwarf; with none, for all that there are before the first is changed.
void QueueForDwarfs(cDwarf* pOnly, std::function<void(cDwarf*)> change)
{
    // The dwarfs are gathered first because a change may make new ones, which could join the list
    // during the walk and be cloned in turn. A single dwarf is looked up among the living too, so
    // nothing happens if he is no longer there.
    QueueWorldChange(pOnly, [=] {
        std::vector<cDwarf*> apDwarfs;
        for (cDwarf* pDwarf : cDwarf::All()) {
            if (!pOnly || pDwarf == pOnly)
                apDwarfs.push_back(pDwarf);
        }
        std::ranges::for_each(apDwarfs, change);
    });
}

Reply ChangeMood(int nDelta, int)
{
    QueueForDwarfs(DwarfInPanel(), [=](cDwarf* pDwarf) { pDwarf->ChangeMood(nDelta, EVENT_Mishap); });
    return REPLY_Done;
}

// The room is counted anew for each dwarf, so the copies stop at the limit. With 990 dwarfs and 5
// copies each, the first two get 5 and the rest none. No number, or a negative one, means one
// copy.
Reply CloneDwarfs(cDwarf* pOnly, int nCopies)
{
    QueueForDwarfs(pOnly, [=](const cDwarf* pDwarf) {
        const int nRoom = MAX_CLONED_COLONY - cRingList<cDwarf>::Count(cDwarf::pFirst);
        for (int nCopy = 0; nCopy < std::min(std::max(nCopies, 1), nRoom); ++nCopy)
            new cDwarf(pDwarf->nSubKind, pDwarf->x, pDwarf->y);
    });
    return REPLY_Done;
}

Reply CloneAll(int nCopies, int)
{
    return CloneDwarfs(nullptr, nCopies);
}

// With no dwarf in the panel it must stop here, since null would mean every dwarf to
// QueueForDwarfs.
Reply CloneShown(int nCopies, int)
{
    return DwarfInPanel() ? CloneDwarfs(DwarfInPanel(), nCopies) : REPLY_None;
}

Reply CauseDisaster(int, int)
{
    QueueWorldChange([] {
        for (cInfo* pInfo : cInfo::All()) {
            for (const int nOrder :
                 {WORKPLACE_CMD_Wake, DWARF_CMD_GoHome, WORKPLACE_CMD_Reverse, WORKPLACE_CMD_Cancel}) {
                // The same order raised by WORKPLACE_CMD_Query asks first, and the order itself is
                // given only to an object that accepts it.
                if (pInfo->Command(WORKPLACE_CMD_Query + nOrder))
                    pInfo->Command(nOrder);
            }
        }
        for (cDwarf* pDwarf : cDwarf::All())
            pDwarf->matLoad.Clear();
        bDisasterMode = true;
    });
    return "Oh-Oh!";
}

Reply CloseConsole(int, int)
{
    return std::nullopt;
}

// The program holds only the checksum of a word.
struct ConsoleWord {
    U32 nCrc;
    Reply (*pfnRun)(int n, int m);

    // consteval forces the checksum to be computed while compiling, so the word's text is not
    // needed at run time.
    consteval ConsoleWord(std::string_view sWord, Reply (*pfnCommand)(int, int))
        : nCrc(crcCompute(sWord)), pfnRun(pfnCommand)
    {
    }
};

// The first entry with a matching checksum wins. Words must be in capitals, as the edit field
// delivers them, or their checksums would not match.
constexpr ConsoleWord aConsoleWords[] = {
    {"FREE", Toggle<bAllCommandsFree>},
    {"ROUTESOUND", Toggle<bRoutSound>},
    {"ROUTEMAP", Toggle<bShowRouteMap>},
    {"FRAMES", Toggle<bDebugUpdateFrames>},
    {"FILL", Toggle<bDebugUpdateFill>},
    {"INSTANT", Toggle<bInstantBuild>},
    {"TITLE", Toggle<bShowDebugTitle>},
    {"TELEPORT", Toggle<bJrTeleportClick>},
    {"ECHO", Toggle<bEchoUnknown>},
    {"LEVEL", ForceLevel},
    {"SPEED", SetSpeed},
    {"IDLE", SetIdleState},
    {"DIFFICULTY", SetDifficulty},
    {"PLANES", ShowPlanes},
    {"HOUSESOUND", EditHouseSound},
    {"SOUND", AssignSound},
    {"REPLAY", ReplaySound},
    {"NEXT", StepSound<+1>},
    {"PREVIOUS", StepSound<-1>},
    {"BREAK", Break},
    {"GIVE", GiveMaterial},
    {"MOOD", ChangeMood},
    {"CLONEALL", CloneAll},
    {"CLONE", CloneShown},
    {"DISASTER", CauseDisaster},
    {"CHAOS", CauseDisaster},
    {"PANIC", CauseDisaster},
    {"CLOSE", CloseConsole},
};

} // namespace

std::optional<std::string> RunConsoleLine(std::string_view sLine)
{
    const ConsoleLine line = ParseLine(sLine);
    const U32 nCrc = crcCompute(line.sWord);
    for (const ConsoleWord& word : aConsoleWords) {
        if (word.nCrc == nCrc)
            return word.pfnRun(line.n, line.m);
    }
    return bEchoUnknown ? Format("%8u", nCrc) : REPLY_None;
}
