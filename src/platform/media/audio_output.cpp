#include "platform/media/audio_output.h"

#include "platform/system/lasting.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct Output {
    std::mutex mutex;
    std::vector<cVoice*> apVoices;
    std::vector<S32> aSum;
};

// Unchanged up to the knee; from there it nears the limit and never reaches it.
S16 Limit(S32 nSample)
{
    constexpr S64 KNEE = 24000;
    constexpr S64 HEADROOM = 32767 - KNEE;
    const S64 nExcess = std::abs(nSample) - KNEE;
    if (nExcess <= 0)
        return S16(nSample);
    const S64 nBent = KNEE + HEADROOM * nExcess / (HEADROOM + nExcess);
    return S16(nSample < 0 ? -nBent : nBent);
}

} // namespace

void cPlayingVoice::Start(std::unique_ptr<cVoice> pNewVoice)
{
    Stop();
    pVoice = std::move(pNewVoice);
    Output& output = Lasting<Output>();
    const std::scoped_lock lock(output.mutex);
    output.apVoices.push_back(pVoice.get());
}

void cPlayingVoice::Stop()
{
    Output& output = Lasting<Output>();
    const std::scoped_lock lock(output.mutex);
    std::erase(output.apVoices, pVoice.get());
    pVoice.reset();
}

void MixAudio(std::span<S16> aOut)
{
    Output& output = Lasting<Output>();
    const std::scoped_lock lock(output.mutex);
    output.aSum.assign(aOut.size(), 0);
    for (cVoice* pVoice : output.apVoices)
        pVoice->AddTo(output.aSum);
    std::ranges::transform(output.aSum, aOut.begin(), Limit);
}
