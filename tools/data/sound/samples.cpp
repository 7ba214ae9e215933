/*
 * Mixes, echoes and levels sounds held as floats, and converts them to 16-bit samples at the end.
 * Level measures the finished mix, so it belongs after MixInto and AddEchoes.
 */
#include "data/sound/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float COMMON_LOUDNESS = 0.14f; // root mean square
constexpr float HIGHEST_PEAK = 0.7f;
constexpr float SILENCE = 0.001f;

// Slides a window of 0.08 seconds in steps of a quarter of its length. Windows cut short by the
// end are still divided by the full length, so a brief tail does not count as loud.
float LoudestMoment(const Samples& aSound)
{
    constexpr std::size_t MOMENT = SamplesIn(0.08f);
    float fLoudest = 0;
    for (std::size_t nAt = 0; nAt < aSound.size(); nAt += MOMENT / 4) {
        const auto aMoment = std::span(aSound).subspan(nAt, std::min(MOMENT, aSound.size() - nAt));
        fLoudest =
            std::max(fLoudest, std::inner_product(aMoment.begin(), aMoment.end(), aMoment.begin(), 0.f));
    }
    return std::sqrt(fLoudest / MOMENT);
}

} // namespace

void MixInto(Samples& aTrack, const Samples& aSound, std::size_t nAt, float fGain)
{
    aTrack.resize(std::max(aTrack.size(), nAt + aSound.size()));
    for (const float fSample : aSound)
        aTrack[nAt++] += fSample * fGain;
}

// Walls at four distances, each of which dulls what it throws back.
void AddEchoes(Samples& aSound, float fShare)
{
    constexpr float FEEDBACK = 0.62f, DULLING = 0.45f;
    // All four walls hear this copy; aSound itself already holds the earlier echoes after the
    // first round. The extra 0.7 seconds give the echoes room to die away.
    Samples aDry = aSound;
    aDry.resize(aDry.size() + SamplesIn(0.7f));
    for (const std::size_t nDelay : {743, 977, 1279, 1601}) {
        Samples aEcho(aDry.size());
        for (std::size_t nAt = nDelay; nAt < aEcho.size(); ++nAt)
            aEcho[nAt] =
                std::lerp(aDry[nAt - nDelay] + FEEDBACK * aEcho[nAt - nDelay], aEcho[nAt - 1], DULLING);
        MixInto(aSound, aEcho, 0, fShare / 2);
    }
}

void Level(Samples& aSound, float fDecibels)
{
    const float fPeak =
        std::abs(std::ranges::max(aSound, {}, [](float fSample) { return std::abs(fSample); }));
    // The smaller gain wins, so a sound with sharp peaks stays below the common loudness. With 2
    // decibels the target is 0.14 * 1.26 = 0.176. The sound needs at least one sample.
    const float fGain = std::min(COMMON_LOUDNESS * std::pow(10.f, fDecibels / 20) / LoudestMoment(aSound),
                                 HIGHEST_PEAK / fPeak);
    for (float& fSample : aSound)
        fSample *= fGain;
    // Cut after scaling, so the threshold applies to the sound as it will be heard.
    while (!aSound.empty() && std::abs(aSound.back()) < SILENCE)
        aSound.pop_back();
}

std::vector<S16> ToPcm(const Samples& aSound)
{
    std::vector<S16> anPcm;
    anPcm.reserve(aSound.size());
    for (const float fSample : aSound)
        anPcm.push_back(S16(std::lround(std::clamp(fSample, -1.f, 1.f) * 32767)));
    return anPcm;
}
