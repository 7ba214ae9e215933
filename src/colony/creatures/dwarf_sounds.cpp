// The sounds that belong to frames of a dwarf's animations.
#include "audio/sound.h"
#include "colony/creatures/dwarf.h"
#include "core/random.h"

namespace {

// Picks sounds by the dwarf's action and the exact value of nTimer, so that they fall on fixed
// frames of the animation. Draw() calls PlayFrameSound() for the primary view; it handles digging
// and mine stays itself and leaves emotions to a table. Nothing is remembered between calls.
constexpr int SOUND_FirstPick = 11007; // three for each ground layer, overlapping by one
constexpr int SOUND_InMine = 10019;
constexpr int SOUND_InMineRare = 10020;

// One of nCount sounds from nFirst on.
struct SoundRange {
    int nFirst = 0; // 0: silence
    int nCount = 1;
};

struct EmotionSound {
    Emotion nEmotion;
    int nTimer;
    SoundRange usual;
    int nOneIn = 0; // how often the other is heard instead
    SoundRange other{};
};

constexpr EmotionSound aEmotionSounds[] = {
    {EMOTION_Teeter, 9, {}, 2, {11059}},
    {EMOTION_Angry, 6, {11055, 3}},
    {EMOTION_Cheer, 5, {11040, 4}},
    {EMOTION_Bored, 11, {11047, 4}},
    {EMOTION_Grumble, 3, {11058}},
    {EMOTION_Farm1, 5, {11108, 2}},
    {EMOTION_Farm2, 4, {11165, 2}},
    {EMOTION_Farm3, 7, {11154, 2}},
    {EMOTION_Stay1, 17, {11169}, 3, {11164, 5}},
    {EMOTION_Stay1, 11, {}, 2, {11164, 5}},
    {EMOTION_Stay2, 6, {11163, 2}, 3, {11152}},
    {EMOTION_Stay3, 5, {11157, 7}, 8, {11172}},
};

void PlayEmotionSound(int nEmotion, int nTimer, SoundCategory nCategory)
{
    for (const EmotionSound& sound : aEmotionSounds) {
        if (sound.nEmotion != nEmotion || sound.nTimer != nTimer)
            continue;
        // EMOTION_Stay1 at timer 17 plays 11169 two times in three, and otherwise one of 11164 to
        // 11168. An empty range on either side means silence: EMOTION_Teeter is heard every other
        // time on average.
        const SoundRange range = sound.nOneIn != 0 && Random(sound.nOneIn) == 0 ? sound.other : sound.usual;
        if (range.nFirst != 0)
            PostSound(range.nFirst + (range.nCount > 1 ? Random(range.nCount) : 0), nCategory);
    }
}

bool PickStrikes(int nDirection, int nTimer)
{
    switch (nDirection) {
    case DIR_Down: return nTimer == 9 || nTimer == 19;
    case DIR_Up: return nTimer == 4 || nTimer == 8 || nTimer == 12;
    default: return nTimer == 8 || nTimer == 13;
    }
}

} // namespace

void cDwarf::PlayFrameSound() const
{
    switch (nAction) {
    case ACTION_House:
        // The chance is drawn anew on each call, so the mine is heard now and then during a long
        // stay.
        if (IsOutOfSight() && nStayKind == STAY_Mine && RandomPercent(1))
            PostSound(Random(3) != 0 ? SOUND_InMine : SOUND_InMineRare, SOUND_CAT_Work);
        break;
    case ACTION_Dig:
        // Layer 0 uses 11007 to 11009 and layer 1 uses 11009 to 11011.
        if (PickStrikes(nDirection, nTimer))
            PostSound(SOUND_FirstPick + Random(3) + 2 * GroundLayer(x, y), SOUND_CAT_Work);
        break;
    case ACTION_Emotion: PlayEmotionSound(nEmotion, nTimer, SOUND_CAT_Voices); break;
    case ACTION_Emotion2: PlayEmotionSound(nEmotion, nTimer, SOUND_CAT_Work); break;
    default: break;
    }
}
