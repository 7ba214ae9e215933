// Emotions: short animations, some of which do something on the way.
#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/hooks.h"
#include "colony/places/workplace.h"
#include "core/modes.h"
#include "core/random.h"

#include <algorithm>

namespace {

constexpr int SOUND_FirstCry = 10014; // the later ones are for deeper falls

// The values of nTimer at which something happens. It counts down, so a higher one plays a part again.
constexpr int TIMER_LastTick = 1;
constexpr int BREATHER_Start = 8; // it helps in this tick and the next
constexpr int PLAYFUL_LoopStart = 11;
constexpr int NAP_Undecided = 31;
constexpr int NAP_LoopStart = 20;
constexpr int NAP_LoopEnd = 6;
constexpr int WORK_Stroke = 5;
constexpr int FRIGHT_Cry = 3;
constexpr int LANDING_Impact = 17;
constexpr int LANDING_LoopStart = 18;
constexpr int LANDING_LoopEnd = 7;

// The moods up to which a rest helps.
constexpr int BREATHER_UpToMood = 40;
constexpr int NAP_UpToMood = 60;

constexpr int SHUFFLE_Leash = 12; // pixels
constexpr int SHUFFLE_Tug = 3;

} // namespace

int cDwarf::EmotionLength(int nOfEmotion)
{
    static constexpr U8 aLengths[EMOTION_Last + 1] = {
        10, 38, 11, 6,  14, 30, 8, 10, 13, 14, 6, 5, 12, 2, 22, 27, // ACTION_Emotion
        9,  17, 23, 31, 39, 0,  8, 8,  12, 19, 9, 8, 0,             // ACTION_Emotion2
    };
    if (nOfEmotion == EMOTION_Shuffle)
        return aLengths[nOfEmotion] + Random(20);
    if (nOfEmotion == EMOTION_Puzzled && !RandomCoin())
        return 3 + Random(18);
    return aLengths[nOfEmotion];
}

bool cDwarf::StepEmotion()
{
    switch (nEmotion) {
    case EMOTION_Shuffle: Shuffle(); break;
    case EMOTION_Nap: Nap(); break;
    case EMOTION_Breather:
        if (nTimer == BREATHER_Start || nTimer == BREATHER_Start - 1)
            Recover(BREATHER_UpToMood, 2);
        break;
    case EMOTION_Playful:
        if (nTimer == TIMER_LastTick && 50 + Random(60) < nMood)
            nTimer = PLAYFUL_LoopStart;
        break;
    }

    if (!StepWait())
        return false;
    nEmotion = EMOTION_None;
    return true;
}

void cDwarf::Shuffle()
{
    if (nTimer == TIMER_LastTick)
        DropLoadIfOnFloor();

    // The leash shortens towards the end, which brings the dwarf back to the centre.
    const int nLeash = std::min<int>(SHUFFLE_Leash, nTimer);
    nOffsetX += Random(5) - 2;
    if (nOffsetX < -nLeash)
        nOffsetX += SHUFFLE_Tug;
    if (nOffsetX > nLeash)
        nOffsetX -= SHUFFLE_Tug;
}

void cDwarf::Nap()
{
    if (nTimer == NAP_Undecided && RandomCoin())
        nTimer = 0;
    if (nTimer != NAP_LoopEnd)
        return;
    Recover(NAP_UpToMood, 1);
    if (nIdleState == IDLE_Resting || Random(50) > nMood)
        nTimer = NAP_LoopStart;
}

// A rest helps less, the more of them the dwarf has had since its last jobs.
void cDwarf::Recover(int nUpToMood, int nStrength)
{
    if ((nUpToMood - nMood) / 5 < nMoodBoosts)
        return;
    ChangeMood(nDifficulty < DIFFICULTY_Easy ? 2 * nStrength : nStrength, EVENT_Contentment);
    nMoodBoosts += nStrength;
}

bool cDwarf::StepEmotion2()
{
    if (IsWorkEmotion(nEmotion) && nTimer == WORK_Stroke && pCommander)
        DoEmotionWork();
    else if (nEmotion == EMOTION_Landing)
        Land();
    else if (nEmotion == EMOTION_Fright && nTimer == FRIGHT_Cry)
        CryOut();

    if (nEmotion == EMOTION_Stretch || nEmotion == EMOTION_Daydream)
        StepWait();
    else
        nTimer = S16(std::max(nTimer - 1, 0));
    if (nTimer != 0)
        return false;

    if (nEmotion == EMOTION_Fright)
        nAction = ACTION_Fall;
    nEmotion = EMOTION_None;
    return true;
}

void cDwarf::DoEmotionWork()
{
    MaybeTire(pCommander->nSubKind == WORKPLACE_SUBKIND_Plantation ? EVENT_Farming : EVENT_Work);
    ReportWorkStep(1);
    if (Random(20) > nMood)
        GiveUpJob();
}

// The more mood the fall has cost, the longer the dwarf stays down.
void cDwarf::Land()
{
    if (nTimer == LANDING_Impact)
        DropLoadIfOnFloor();
    if (nTimer == LANDING_LoopEnd && nStayKind > 2) {
        if (--nStayKind > 4)
            --nStayKind;
        nTimer = LANDING_LoopStart;
    }
}

void cDwarf::CryOut() const
{
    int nCry = 1;
    if (nStayKind >= 9)
        nCry = 4;
    else if (nStayKind > 2)
        nCry = (nStayKind - 1 + RandomCoin()) / 2;
    PostSound(SOUND_FirstCry + nCry, SOUND_CAT_Voices);
    SetCrashSite(x, y);
}
