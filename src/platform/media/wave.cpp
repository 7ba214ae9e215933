#include "platform/media/wave.h"

#include "platform/media/riff.h"

#include <algorithm>

namespace {

constexpr U32 ID_Wave = FourCC("WAVE");
constexpr U32 ID_Format = FourCC("fmt ");
constexpr U32 ID_Samples = FourCC("data");

class cWaveVoice : public cVoice {
public:
    cWaveVoice(const Wave& played, U64 nFirstFrame) : wave(played), nPosition(nFirstFrame * AUDIO_RATE) {}

    void AddTo(std::span<S32> aSum) override
    {
        const std::size_t nFrames = wave.Frames();
        for (std::size_t nOut = 0; nOut + 1 < aSum.size() && nPosition / AUDIO_RATE < nFrames; nOut += 2) {
            const std::size_t nFrame = nPosition / AUDIO_RATE;
            const std::size_t nNext = std::min(nFrame + 1, nFrames - 1);
            const int nShare = int(nPosition % AUDIO_RATE);
            for (int nChannel = 0; nChannel < AUDIO_CHANNELS; ++nChannel) {
                const int nSample = Sample(nFrame, nChannel);
                aSum[nOut + nChannel] += nSample + (Sample(nNext, nChannel) - nSample) * nShare / AUDIO_RATE;
            }
            nPosition += wave.format.nRate;
        }
    }

private:
    int Sample(std::size_t nFrame, int nChannel) const
    {
        const std::size_t nIndex = nFrame * wave.format.nChannels + nChannel % wave.format.nChannels;
        if (wave.format.nBits == 8)
            return (wave.aSamples[nIndex] - 128) * 256;
        return S16(wave.aSamples[2 * nIndex] | wave.aSamples[2 * nIndex + 1] << 8);
    }

    Wave wave;
    U64 nPosition; // in frames of the wave, times AUDIO_RATE
};

} // namespace

bool PcmFormat::IsPlayable() const
{
    constexpr U32 MIN_RATE = 1000, MAX_RATE = 192000;
    return nTag == 1 && (nChannels == 1 || nChannels == 2) && (nBits == 8 || nBits == 16) &&
           nFrameBytes == nChannels * nBits / 8 && nRate >= MIN_RATE && nRate <= MAX_RATE;
}

Wave WaveOf(std::span<const S16> anSamples)
{
    return {{}, {reinterpret_cast<const U8*>(anSamples.data()), anSamples.size_bytes()}};
}

std::optional<Wave> ReadWave(std::span<const U8> aFile)
{
    const auto aChunks = FindChunk(aFile, ID_Wave);
    const auto format = ReadRecord<PcmFormat>(FindChunk(aChunks, ID_Format), 0);
    if (!format || !format->IsPlayable())
        return std::nullopt;
    return Wave{*format, FindChunk(aChunks, ID_Samples)};
}

std::vector<U8> EncodeWave(const Wave& wave)
{
    std::vector<U8> aChunks;
    AppendChunk(aChunks, ID_Format, BytesOf(wave.format));
    AppendChunk(aChunks, ID_Samples, wave.aSamples);
    return ComposeRiffFile(ID_Wave, aChunks);
}

std::unique_ptr<cVoice> MakeWaveVoice(const Wave& wave, U64 nFromMilliseconds)
{
    return std::make_unique<cWaveVoice>(wave, nFromMilliseconds * wave.format.nRate / 1000);
}
