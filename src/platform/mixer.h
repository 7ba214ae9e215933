// The mixer for sound effects: a few channels, each of which plays one wave at a time. There is one session.
// Without a sound device it keeps time silently, so that notifications still come.
#pragma once

#include "platform/types.h"

#include <span>

using HMIXSESSION = Handle<struct MixSessionTag>;
using HMIXWAVE = Handle<struct MixWaveTag>;

struct WAVEMIXINFO {
    U32 nSampleRate = 0;
};

struct MIXCONFIG {
    U16 wChannels = 2;
};

// A wave takes the channel that was started longest ago, an idle one first, and replaces what plays there.
struct MIXPLAYPARAMS {
    HMIXSESSION hMixSession;
    HMIXWAVE hWave;
    HWND hWndNotify; // gets MM_WOM_DONE when the wave has ended or was cut off
};

bool WaveMixGetInfo(WAVEMIXINFO* pInfo);
HMIXSESSION WaveMixConfigureInit(const MIXCONFIG& config); // null unless stereo
void WaveMixCloseSession(HMIXSESSION hSession);

// An inactive session is silent: what plays is cut off, and so is what is started meanwhile.
void WaveMixActivate(HMIXSESSION hSession, bool bActive);

bool WaveMixOpenChannel(HMIXSESSION hSession, int nCount);
void WaveMixCloseChannel(HMIXSESSION hSession); // all of them

// A RIFF WAVE file of 8- or 16-bit PCM, used in place; null for anything else.
HMIXWAVE WaveMixOpenWave(HMIXSESSION hSession, std::span<const U8> aFile);
void WaveMixFreeWave(HMIXSESSION hSession, HMIXWAVE hWave);
bool WaveMixPlay(const MIXPLAYPARAMS& play);

// One of the desktop's named sounds. This desktop has none, so it is silent.
inline void PlaySoundA(const char* /*szAlias*/) {}
