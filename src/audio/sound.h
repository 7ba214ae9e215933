// Sound effects. Any thread asks for one; the Sound thread mixes them, and nobody waits.
#pragma once

#include "platform/types.h"

enum SoundCategory : U32 {
    SOUND_CAT_Interface = 0x1, // also speech and the temples
    SOUND_CAT_Work = 0x10,
    SOUND_CAT_Voices = 0x20,
    SOUND_CAT_Machines = 0x100,
    SOUND_CAT_Events = 0x200,
    SOUND_CAT_Hover = 0x1000,
    SOUND_CAT_Background = 0x3330, // all that the background-sound switch silences
};
extern U32 SoundCategoryMask;

inline void SwitchSounds(U32 nCategories, bool bOn)
{
    SoundCategoryMask = bOn ? SoundCategoryMask | nCategories : SoundCategoryMask & ~nCategories;
}

constexpr int SOUND_Click = 10009;

// Numbers below 10000 go through SoundTable; larger ones are samples of Library4. The result says
// whether a request was posted.
bool PostSound(int nSound, U32 nCategory);
bool PostSoundNotify(int nSound, HWND hNotify, U32 nCategory);

inline void PlayClick()
{
    PostSound(SOUND_Click, SOUND_CAT_Interface);
}

void ActivateSound(bool bActive);
void PreloadSound(int nSample);
void SetSoundSample(int nSound, int nSample);

// The Sound thread: its body, and its id while it runs. It ends on WM_USER.
void WaveSystem();
extern U32 nSoundThreadId;
