/*
 * Adds up the playing voices in 32 bits and bends the sums into 16-bit samples. A cPlayingVoice
 * owns its voice and enters a plain pointer to it in the shared list that MixAudio goes through.
 * One mutex is held for the whole mix and for each change to the list, so a voice is not destroyed
 * while it is adding samples.
 */
#include "platform/media/audio_output.h"

#include "platform/system/lasting.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct Sounding {
    cVoice* pVoice;
    VoiceKind nKind;
};

struct Output {
    std::mutex mutex;
    std::vector<Sounding> aVoices;
    std::vector<S32> aSum;

    void Add(VoiceKind nKind)
    {
        for (const Sounding& sounding : aVoices) {
            if (sounding.nKind == nKind)
                sounding.pVoice->AddTo(aSum);
        }
    }
};

// Unchanged up to the knee; from there it nears the limit and never reaches it.
S16 Limit(S32 nSample)
{
    constexpr S64 KNEE = 24000;
    constexpr S64 HEADROOM = 32767 - KNEE;
    const S64 nExcess = std::abs(nSample) - KNEE;
    if (nExcess <= 0)
        return S16(nSample);
    // At 32767 the excess is 8767, as large as the headroom, so half the headroom is used: 24000 +
    // 4383 = 28383. The product can exceed 32 bits, hence S64.
    const S64 nBent = KNEE + HEADROOM * nExcess / (HEADROOM + nExcess);
    return S16(nSample < 0 ? -nBent : nBent);
}

} // namespace

void cPlayingVoice::Start(std::unique_ptr<cVoice> pNewVoice, VoiceKind nKind)
{
    Stop();
    pVoice = std::move(pNewVoice);
    Output& output = Lasting<Output>();
    const std::scoped_lock lock(output.mutex);
    output.aVoices.push_back({pVoice.get(), nKind});
}

void cPlayingVoice::Stop()
{
    Output& output = Lasting<Output>();
    const std::scoped_lock lock(output.mutex);
    // Taken off the list before it is destroyed, all under the lock, so the mixer finds no
    // dangling pointer.
    std::erase_if(output.aVoices,
                  [this](const Sounding& sounding) { return sounding.pVoice == pVoice.get(); });
    pVoice.reset();
}

void MixAudio(std::span<S16> aOut)
{
    Output& output = Lasting<Output>();
    const std::scoped_lock lock(output.mutex);
    output.aSum.assign(aOut.size(), 0);
    output.Add(VOICE_Music);
    // The music has been rendered by now and is wiped, so its voice still moves on. Hence it must
    // be added before the other kinds.
    if (std::ranges::count(output.aVoices, VOICE_SoundTrack, &Sounding::nKind) > 0)
        std::ranges::fill(output.aSum, 0);
    output.Add(VOICE_SoundTrack);
    output.Add(VOICE_Effect);
    std::ranges::transform(output.aSum, aOut.begin(), Limit);
}
