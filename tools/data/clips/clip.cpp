/*
 * Turns a clip's script into the bytes of an AVI file. The stage composes frames on demand: one in
 * seven is composed first, only to choose the palette, then all of them in order to be mapped and
 * written. The palette has to be ready before the writer, which takes its colours at the start.
 * The sound is mixed last and handed over as the file is finished.
 */
#include "data/clips/clip.h"

#include "data/clips/clip_palette.h"
#include "data/clips/stage.h"

#include <algorithm>

namespace {

constexpr std::size_t PALETTE_SampleEvery = 7; // frames

constexpr float GAIN_Effects = 0.7f;
constexpr float GAIN_Music = 1.6f;
constexpr float GAIN_BeneathSpeech = 0.5f;
constexpr float DUCKING_Loudness = 0.03f;
constexpr float DUCKING_Attack = 1.f / SamplesIn(0.05f);
constexpr float DUCKING_Release = 1.f / SamplesIn(0.6f);
constexpr std::size_t EDGE_Samples = SamplesIn(0.02f);

// Music and effects step back while someone speaks.
void DuckBeneath(Samples& aTrack, const Samples& aSpeech)
{
    float fLoudness = 0;
    for (std::size_t n = 0; n < aTrack.size(); ++n) {
        const float fNow = n < aSpeech.size() ? std::abs(aSpeech[n]) : 0;
        // The level climbs with the fast rate and falls with the slow one, so the track does not
        // surge up between words. At a level of 0.015, half of DUCKING_Loudness, the gain is 0.75;
        // from 0.03 on it stays at 0.5.
        fLoudness = std::lerp(fLoudness, fNow, fNow > fLoudness ? DUCKING_Attack : DUCKING_Release);
        aTrack[n] *= std::lerp(1.f, GAIN_BeneathSpeech, std::min(fLoudness / DUCKING_Loudness, 1.f));
    }
}

Samples MixSoundTrack(const ClipScript& script)
{
    Samples aTrack;
    MixInto(aTrack, script.aMusic, 0, GAIN_Music);
    MixInto(aTrack, script.aEffects, 0, GAIN_Effects);
    DuckBeneath(aTrack, script.aSpeech);
    // Added after the ducking, or the speech would lower itself.
    MixInto(aTrack, script.aSpeech, 0);
    if (aTrack.empty())
        return aTrack;

    // Soft edges, or it would click where one clip follows another.
    aTrack.resize(SamplesIn(script.fSeconds));
    // Both ends fade at once; with n at 0 the first and the last sample become zero.
    for (std::size_t n = 0; n < EDGE_Samples; ++n) {
        aTrack[n] *= float(n) / EDGE_Samples;
        aTrack[aTrack.size() - 1 - n] *= float(n) / EDGE_Samples;
    }
    return aTrack;
}

cClipPalette ChoosePalette(const cStage& stage)
{
    std::vector<Canvas> aSamples;
    for (std::size_t nFrame = 0; nFrame < stage.Frames(); nFrame += PALETTE_SampleEvery)
        aSamples.push_back(stage.Compose(nFrame));
    return cClipPalette(aSamples);
}

} // namespace

Bytes MakeClip(const std::string& sSource)
{
    const ClipScript script = ReadClipScript(sSource);
    const cStage stage(script);
    cClipPalette palette = ChoosePalette(stage);
    cAviWriter writer(script.size, script.nRate, palette.Colours());
    for (std::size_t nFrame = 0; nFrame < stage.Frames(); ++nFrame)
        writer.AddFrame(palette.Map(stage.Compose(nFrame)).aPixels);
    return writer.Finish(WaveOf(ToPcm(MixSoundTrack(script))));
}
