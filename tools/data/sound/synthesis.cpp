/*
 * Turns the numbers of a Layer into samples. Synthesize hands a layer of several strokes to
 * Strokes, which calls Single with an altered copy for each stroke; any other layer goes straight
 * to Single. Single picks a source of sound by sKind, and Render calls that source once a sample
 * with the pitch, phase and noise of the moment. Some sources keep filter state from one sample to
 * the next, so the moments must come in order and each sound needs filters of its own.
 */
#include "data/sound/synthesis.h"

#include "data/noise.h"
#include "data/sources.h"

#include <algorithm>
#include <array>
#include <map>
#include <numbers>

namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float HIGHEST_PITCH = AUDIO_RATE * 0.45f;

// The partials of things that are struck, as multiples of the lowest.
const std::map<std::string, std::vector<float>> bodies = {
    {"wood", {1, 2.57f, 4.2f}},
    {"stone", {1, 1.47f, 2.09f, 2.83f, 3.7f}},
    {"iron", {1, 2.76f, 3.9f, 5.4f, 6.8f}},
    {"bell", {1, 2, 2.4f, 3, 4.2f}},
    {"glass", {1, 2.32f, 4.25f}},
    {"drum", {1, 1.59f}},
};

// The mouth's three resonances, for a small and chesty speaker.
using Formants = std::array<float, 3>;
const std::map<char, Formants> vowels = {{'a', {800, 1300, 2700}}, {'e', {480, 2100, 2800}},
                                         {'i', {320, 2400, 3100}}, {'o', {480, 850, 2700}},
                                         {'u', {340, 750, 2500}},  {'m', {260, 1000, 2200}}};

// A state-variable filter. Its two states carry over between calls, so the centre may move with
// each sample. At the centre the output is as strong as the input whatever fNarrow is, because the
// band is divided by it at the end.
class cBandPass {
public:
    float Filter(float fInput, float fCentre, float fNarrow)
    {
        // The tangent runs off to infinity at half the sample rate. The centre therefore stops at
        // 0.45 of the rate, where g is about 6.3.
        const float g = std::tan(TURN / 2 * std::min(fCentre, HIGHEST_PITCH) / AUDIO_RATE);
        const float fBand = (fBandState + g * (fInput - fLowState)) / (1 + g * (g + 1 / fNarrow));
        fLowState += 2 * g * fBand;
        fBandState = 2 * fBand - fBandState;
        return fBand / fNarrow;
    }

private:
    float fBandState = 0;
    float fLowState = 0;
};

// One moment of a layer.
struct Moment {
    float fTime;  // seconds
    float fShare; // of the length
    float fPitch;
    float fPhase; // turns
    float fNoise;
};

template <class Source>
Samples Render(const Layer& layer, Source source)
{
    constexpr float WAVERING = 0.04f, RELEASE = 0.015f;
    Samples aSound(SamplesIn(layer.fSeconds));
    double fPhase = 0;
    for (std::size_t nAt = 0; nAt < aSound.size(); ++nAt) {
        const float fTime = float(nAt) / AUDIO_RATE;
        const float fShare = fTime / layer.fSeconds;
        // The pitch glides by equal ratios, not equal steps: from 400 to 100 hertz it is at 200
        // halfway. fFrom must not be 0, as the ratio divides by it.
        const float fPitch = layer.fFrom * std::pow(layer.fTo / layer.fFrom, fShare) *
                             (1 + WAVERING * std::sin(TURN * layer.fShake * fTime));
        // Adding up the pitch keeps the wave unbroken while the pitch moves; pitch times time
        // would not. The sum is never wrapped to one turn, since a partial at 2.57 times the phase
        // would jump at each wrap.
        fPhase += fPitch / AUDIO_RATE;
        // The smallest of the two ramps and 1 counts, so a sound starts from 0 and is back near 0
        // at its end, without a click. With fFade at 5 the exponential alone ends at about 0.007.
        const float fStrength = std::min({fTime / layer.fRise, (layer.fSeconds - fTime) / RELEASE, 1.f}) *
                                std::exp(-layer.fFade * fShare);
        aSound[nAt] = fStrength * source(Moment{fTime, fShare, fPitch, float(fPhase),
                                                2 * Scatter(int(nAt), 0, layer.nSeed) - 1});
    }
    return aSound;
}

// A sawtooth without the overtones that the rate cannot hold.
float Saw(const Moment& now)
{
    float fSum = 0;
    for (int nOvertone = 1; nOvertone <= 24 && nOvertone * now.fPitch < HIGHEST_PITCH; ++nOvertone)
        fSum += std::sin(TURN * nOvertone * now.fPhase) / nOvertone;
    return fSum;
}

Samples Hiss(const Layer& layer)
{
    // The filter lives in the lambda, hence mutable, and each sound starts with a fresh one.
    return Render(layer, [&layer, band = cBandPass()](const Moment& now) mutable {
        return band.Filter(now.fNoise, now.fPitch, layer.fNarrow) *
               (1 + 0.8f * std::cos(TURN * layer.fShake * now.fTime));
    });
}

// Higher partials die sooner, and the blow itself is a breath of noise.
Samples Strike(const Layer& layer, const std::vector<float>& afPartials)
{
    return Render(layer, [&](const Moment& now) {
        // The noise is down to about a fiftieth after 10 milliseconds.
        float fSum = 0.6f * now.fNoise * std::exp(-now.fTime * 400);
        for (std::size_t nPartial = 0; nPartial < afPartials.size(); ++nPartial) {
            if (afPartials[nPartial] * now.fPitch < HIGHEST_PITCH)
                fSum += std::sin(TURN * afPartials[nPartial] * now.fPhase) *
                        std::exp(-2.f * nPartial * now.fShare) / (1 + 0.5f * nPartial);
        }
        return fSum;
    });
}

// The mouth glides through the vowels.
Samples Cry(const Layer& layer, const std::string& sVowels)
{
    return Render(layer, [&, aBands = std::array<cBandPass, 3>()](const Moment& now) mutable {
        // With "aou" and a share of 0.75 the place is 1.5, halfway from o to u. A single vowel
        // stays at place 0, and the clamp below makes it its own successor.
        const float fPlace = now.fShare * float(sVowels.size() - 1);
        const Formants& from = vowels.at(sVowels[int(fPlace)]);
        const Formants& to = vowels.at(sVowels[std::min<std::size_t>(int(fPlace) + 1, sVowels.size() - 1)]);
        const float fThroat = Saw(now) + 0.15f * now.fNoise;
        float fSum = 0;
        for (std::size_t nBand = 0; nBand < aBands.size(); ++nBand)
            fSum += aBands[nBand].Filter(fThroat, std::lerp(from[nBand], to[nBand], fPlace - int(fPlace)), 7);
        return fSum;
    });
}

Samples Single(const Layer& layer)
{
    if (layer.sKind == "tone")
        return Render(layer, [](const Moment& now) { return std::sin(TURN * now.fPhase); });
    if (layer.sKind == "buzz")
        return Render(layer, Saw);
    if (layer.sKind == "hiss")
        return Hiss(layer);
    if (bodies.contains(layer.sKind))
        return Strike(layer, bodies.at(layer.sKind));
    // The size is tested because a bare "~" would leave Cry no vowel to start from. The letters
    // must be the keys of vowels, which Cry looks up with at().
    if (layer.sKind.size() > 1 && layer.sKind.find_first_not_of("aeioum", 1) == std::string::npos &&
        layer.sKind[0] == '~')
        return Cry(layer, layer.sKind.substr(1));
    Fail("unknown kind of sound " + layer.sKind);
}

// Even strokes are a ratchet or a scale; scattered ones thin out, like falling rubble.
Samples Strokes(const Layer& layer)
{
    Samples aSound;
    for (int nStroke = 0; nStroke < layer.nCount; ++nStroke) {
        const auto Chance = [&](int nWhich) { return Scatter(nStroke, nWhich, layer.nSeed); };
        const float fShare = layer.bScattered ? Chance(1) * Chance(2) : float(nStroke) / layer.nCount;
        // The last stroke lands exactly on fTo: five strokes from 200 to 800 hertz have 200, 283,
        // 400, 566 and 800. Synthesize comes here only with more than one stroke, so the divisor
        // is not 0.
        const float fPitchShare = layer.bScattered ? Chance(3) : float(nStroke) / (layer.nCount - 1);
        Layer stroke = layer;
        // Each stroke lasts twice the spacing and rings into the next. Four even strokes in 1
        // second start 0.25 apart and last 0.5, so the last ends at 1.25.
        stroke.fSeconds = std::max(layer.fSeconds / layer.nCount * 2, 0.05f);
        stroke.fFrom = stroke.fTo = layer.fFrom * std::pow(layer.fTo / layer.fFrom, fPitchShare);
        stroke.nSeed += nStroke;
        MixInto(aSound, Single(stroke), SamplesIn(fShare * layer.fSeconds),
                layer.bScattered ? (1 - fShare) * (0.3f + Chance(4)) : 1);
    }
    return aSound;
}

} // namespace

Samples Synthesize(const Layer& layer)
{
    Samples aSound = layer.nCount > 1 ? Strokes(layer) : Single(layer);
    // The larger swing to either side sets the scale: samples from -0.5 to 0.25 become -1 to 0.5.
    const auto [fLowest, fHighest] = std::ranges::minmax(aSound);
    for (float& fSample : aSound)
        fSample /= std::max(-fLowest, fHighest);
    return aSound;
}
