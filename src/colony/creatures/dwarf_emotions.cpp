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

// nTimer counts down, so setting it higher plays a part again.
bool cDwarf::StepEmotion()
{
    switch (nEmotion) {
    case EMOTION_Shuffle: Shuffle(); break;
    case EMOTION_Nap: Nap(); break;
    case EMOTION_Breather:
        if (nTimer == 7 || nTimer == 8)
            Recover(40, 2);
        break;
    case EMOTION_Playful:
        if (nTimer == 1 && 50 + Random(60) < nMood)
            nTimer = 11;
        break;
    }

    if (!StepWait())
        return false;
    nEmotion = EMOTION_None;
    return true;
}

void cDwarf::Shuffle()
{
    if (nTimer == 1)
        DropLoadIfOnFloor();

    // The leash shortens towards the end, which brings the dwarf back to the centre.
    const int nLeash = std::min<int>(12, nTimer);
    nOffsetX += Random(5) - 2;
    if (nOffsetX < -nLeash)
        nOffsetX += 3;
    if (nOffsetX > nLeash)
        nOffsetX -= 3;
}

void cDwarf::Nap()
{
    if (nTimer == 31 && RandomCoin())
        nTimer = 0;
    if (nTimer != 6)
        return;
    Recover(60, 1);
    if (nIdleState == IDLE_Resting || Random(50) > nMood)
        nTimer = 20;
}

// A rest helps less, the more of them the dwarf has had since its last jobs.
void cDwarf::Recover(int nUpToMood, int nStrength)
{
    if ((nUpToMood - nMood) / 5 < nMoodBoosts)
        return;
    ChangeMood(nDifficulty < 30 ? 2 * nStrength : nStrength, EVENT_Contentment);
    nMoodBoosts += nStrength;
}

bool cDwarf::StepEmotion2()
{
    if (nEmotion >= EMOTION_Farm1 && nEmotion <= EMOTION_Stay3 && nTimer == 5 && pCommander)
        DoEmotionWork();
    else if (nEmotion == EMOTION_Landing)
        Land();
    else if (nEmotion == EMOTION_Fright && nTimer == 3)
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
    if (nTimer == 17)
        DropLoadIfOnFloor();
    if (nTimer == 7 && nStayKind > 2) {
        if (--nStayKind > 4)
            --nStayKind;
        nTimer += 11;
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
