/*
 * Plays sound effects on a thread of their own, which WaveSystem runs from opening the mixer to
 * closing it. Other threads only post messages to it: PostSoundNotify turns a sound into a sample
 * number and posts that, and ServeRequests loads the wave if need be and plays it. The same loop
 * receives the notices of finished music and hands them to the playlist.
 */
#include "audio/sound.h"

#include "audio/music.h"
#include "core/application.h"
#include "core/trace.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/mixer.h"
#include "storage/library.h"

#include <array>
#include <unordered_map>

// All categories are on at first; SwitchSounds clears and sets their bits.
U32 SoundCategoryMask = ~0U;
U32 nSoundThreadId = 0;

namespace {

enum SoundMessage : UINT {
    SOUND_MSG_QUIT = WM_USER,
    SOUND_MSG_ACTIVATE, // wParam: take the device, or give it up
    SOUND_MSG_PLAY,     // wParam: the sample; lParam: the window to notify
};

constexpr int MIXER_CHANNELS = 8;
constexpr std::size_t MAX_WAVES = 1000;

// The samples of the logical sounds 1 to 66.
std::array SoundTable = {
    11001, 11002, 11004, 11005, 11007, 11009, 11011, 11013, 11014, 11017, 11021, //
    11022, 11023, 11027, 11032, 11036, 11040, 11044, 11047, 11051, 11055, 11060, //
    11065, 11068, 11070, 11073, 11075, 11077, 11078, 11082, 11084, 11086, 11087, //
    11088, 11089, 11091, 11093, 11095, 11097, 11098, 11102, 11106, 11107, 11108, //
    11110, 11112, 11116, 11120, 11122, 11128, 11130, 11131, 11133, 11136, 11146, //
    11148, 11149, 11150, 11154, 11157, 11158, 11159, 11164, 11166, 11170, 11172,
};

HMIXSESSION hMixer;
std::unordered_map<int, HMIXWAVE> waves; // by sample

bool IsLogicalSound(int nSound)
{
    return nSound >= 1 && nSound <= std::ssize(SoundTable);
}

// Loads a sample at its first use and keeps it until CloseMixer. Returns null when the load fails
// or 1000 waves are held; a failed load is not remembered, so the next request tries again.
HMIXWAVE GetWave(int nSample)
{
    DebugTrace("Sound(%d): ", nSample);
    if (const auto found = waves.find(nSample); found != waves.end()) {
        DebugTrace("Found %08x\n", found->second.nValue);
        return found->second;
    }
    DebugTrace("Load, ");
    if (waves.size() == MAX_WAVES) {
        DebugTrace("Not Found\n");
        return nullptr;
    }

    const HMIXWAVE hWave = WaveMixOpenWave(hMixer, FindSound(nSample));
    if (hWave)
        waves.emplace(nSample, hWave);
    DebugTrace("Loaded %08x\n", hWave.nValue);
    return hWave;
}

void ServeRequests()
{
    DebugTrace("WaveSystem: Enter Loop\r\n");
    // Ends on the quit message, or when GetMessageA returns zero, as it does for WM_QUIT.
    for (MSG message; GetMessageA(&message) && message.message != SOUND_MSG_QUIT;) {
        switch (message.message) {
        case MM_MCINOTIFY: OnMusicNotify(message.wParam); break;
        case SOUND_MSG_ACTIVATE: WaveMixActivate(hMixer, message.wParam != 0); break;
        case SOUND_MSG_PLAY:
            if (const HMIXWAVE hWave = GetWave(int(message.wParam)))
                WaveMixPlay({hMixer, hWave, FromParam<HWND>(message.lParam)});
            break;
        default: TranslateMessage(&message); DispatchMessageA(&message);
        }
    }
    DebugTrace("WaveSystem: Leave Loop\r\n");
}

void CloseMixer()
{
    // The channel is closed before the waves that may be playing on it are freed, and the session,
    // which both need, goes last.
    WaveMixCloseChannel(hMixer);
    for (const auto& [nSample, hWave] : waves)
        WaveMixFreeWave(hMixer, hWave);
    waves.clear();
    WaveMixCloseSession(hMixer);
    hMixer = nullptr;
}

} // namespace

void WaveSystem()
{
    if (WAVEMIXINFO info; WaveMixGetInfo(&info))
        hMixer = WaveMixConfigureInit({.wChannels = 2});
    // Without a mixer the thread ends at once, and the game goes on without effects.
    if (hMixer) {
        WaveMixActivate(hMixer, true);
        if (WaveMixOpenChannel(hMixer, MIXER_CHANNELS))
            ServeRequests();
        CloseMixer();
    }
    // From here on PostSoundNotify refuses requests instead of posting them to a thread that has
    // ended.
    nSoundThreadId = 0;
}

bool PostSound(int nSound, U32 nCategory)
{
    return PostSoundNotify(nSound, nullptr, nCategory);
}

bool PostSoundNotify(int nSound, HWND hNotify, U32 nCategory)
{
    // Logical sounds count from 1: sound 3 is entry 2, sample 11004. Any number outside 1 to 66,
    // such as SOUND_Click, is taken as a sample itself.
    const int nSample = IsLogicalSound(nSound) ? SoundTable[nSound - 1] : nSound;
    // One shared bit is enough. With SOUND_CAT_Background (0x3330) switched off, SOUND_CAT_Work
    // (0x10) is silent, while SOUND_CAT_Interface (0x1) still sounds.
    return (nCategory & SoundCategoryMask) && nSoundThreadId != 0 &&
           PostThreadMessageA(nSoundThreadId, SOUND_MSG_PLAY, nSample, ToParam(hNotify));
}

void ActivateSound(bool bActive)
{
    PostThreadMessageA(nSoundThreadId, SOUND_MSG_ACTIVATE, bActive);
}

void PreloadSound(int nSample)
{
    GetWave(nSample);
}

void SetSoundSample(int nSound, int nSample)
{
    // Zero stands for no sample and leaves the entry as it is.
    if (nSample == 0 || !IsLogicalSound(nSound))
        return;
    // Takes effect with the next request; the line below also records it in the settings file,
    // under the logical number.
    SoundTable[nSound - 1] = nSample;
    WritePrivateProfileStringA("Sounds", std::to_string(nSound).c_str(), std::to_string(nSample), szInitFile);
}
