// Where all sound meets: effects, music and the clips' sound tracks are voices, added up for the device.
// Voices keep no time for anyone; their owners do that on the scheduler's clock.
#pragma once

#include "platform/types.h"

#include <memory>
#include <span>

constexpr int AUDIO_RATE = 22050;
constexpr int AUDIO_CHANNELS = 2; // samples are interleaved, left first

class cVoice {
public:
    virtual ~cVoice() = default;

    // Adds the next samples to aSum. Runs on the device's thread.
    virtual void AddTo(std::span<S32> aSum) = 0;
};

// Music goes on unheard while a clip has its sound track on, since that brings its own.
enum VoiceKind : U8 { VOICE_Effect, VOICE_Music, VOICE_SoundTrack };

// A voice sounds for as long as this holds it.
class cPlayingVoice {
public:
    cPlayingVoice() = default;
    ~cPlayingVoice() { Stop(); }
    cPlayingVoice(const cPlayingVoice&) = delete;
    cPlayingVoice& operator=(const cPlayingVoice&) = delete;

    void Start(std::unique_ptr<cVoice> pNewVoice, VoiceKind nKind = VOICE_Effect);
    void Stop();

private:
    std::unique_ptr<cVoice> pVoice;
};

// For the device, or a test in its place. Loud passages are bent below the limit instead of being cut.
void MixAudio(std::span<S16> aOut);
