#include "platform/media/song_player.h"

#include "platform/host/synthesizer.h"

#include <algorithm>
#include <utility>

namespace {

constexpr U64 RING_OUT = 1000; // ms after the last message

class cSongVoice : public cVoice {
public:
    explicit cSongVoice(std::span<const MidiMessage> aMessages) : aRest(aMessages) {}

    void AddTo(std::span<S32> aSum) override
    {
        if (!IsSynthesizerReady())
            return;
        if (nFramesPlayed == 0)
            ResetSynthesizer();
        while (!aSum.empty()) {
            SendDueMessages();
            const auto aStep = aSum.first(std::min(aSum.size(), STEP_FRAMES * AUDIO_CHANNELS));
            AddSynthesizerOutput(aStep);
            nFramesPlayed += aStep.size() / AUDIO_CHANNELS;
            aSum = aSum.subspan(aStep.size());
        }
    }

private:
    static constexpr std::size_t STEP_FRAMES = 128; // no message is later than this

    void SendDueMessages()
    {
        const U64 nNow = nFramesPlayed * 1'000'000 / AUDIO_RATE;
        for (; !aRest.empty() && aRest.front().nMicroseconds <= nNow; aRest = aRest.subspan(1))
            SendToSynthesizer(aRest.front());
    }

    std::span<const MidiMessage> aRest;
    U64 nFramesPlayed = 0;
};

} // namespace

void cSongPlayer::Play(std::optional<std::size_t> /*nFrom*/, HWND hNotify)
{
    voice.Start(std::make_unique<cSongVoice>(song.aMessages), VOICE_Music);
    const Instant nEnd = Now() + song.nMicroseconds / 1000 + RING_OUT;
    Run([nEnd] { return Now() < nEnd ? nEnd : NEVER; }, hNotify);
}
