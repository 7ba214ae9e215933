/*
 * Opens the host's default sound device and lets it pull mixed samples through a callback for as
 * long as the object lives; the device number 0 means that there is none.
 */
#include "platform/host/audio_device.h"

#include "platform/media/audio_output.h"

#include <SDL.h>

namespace {

constexpr U16 BUFFER_FRAMES = 1024; // 46 ms, a third of a tick

void FillBuffer(void* /*pUser*/, U8* pBuffer, int nBytes)
{
    // The host counts bytes but the mixer samples, so 4096 bytes become 2048.
    MixAudio({reinterpret_cast<S16*>(pBuffer), nBytes / sizeof(S16)});
}

} // namespace

cAudioDevice::cAudioDevice()
{
    const SDL_AudioSpec wanted = {.freq = AUDIO_RATE,
                                  .format = AUDIO_S16SYS,
                                  .channels = AUDIO_CHANNELS,
                                  .samples = BUFFER_FRAMES,
                                  .callback = FillBuffer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        nDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // A device opens paused, and the callback gets to play only after this.
    if (nDevice != 0)
        SDL_PauseAudioDevice(nDevice, 0);
}

cAudioDevice::~cAudioDevice()
{
    if (nDevice != 0)
        SDL_CloseAudioDevice(nDevice);
}
