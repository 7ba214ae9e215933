/*
 * Builds the sound library from two tables. Reading them only registers a recipe per id; the sound
 * is made when its recipe is called, by MakeSound alone or by MakeSoundLibrary for all ids in
 * parallel. Effects are mixed from synthesised layers and sentences are spoken, and both end in
 * Finished. The recipes are built once on first use and only read after that, so the threads can
 * share them.
 */
#include "data/sound/sound_library.h"

#include "data/catalogue.h"
#include "data/library_file.h"
#include "data/sound/speech.h"
#include "data/sound/synthesis.h"
#include "platform/media/wave.h"

#include <cmath>
#include <map>

namespace {

constexpr float TAKE_INTERVAL = 1.07f; // between the pitches of an effect's takes
constexpr float SPEECH_ECHO = 0.06f;

using Options = std::map<std::string, float>;
using Recipes = std::map<U32, std::function<Samples()>>;

// Each id is one take of the same effect. The layers stay as table rows because every take reads
// them with its own tuning and seed.
struct Effect {
    std::vector<U32> anIds;
    Options options;
    std::vector<Words> aLayers;
};

// Words of the form name=number, or a name alone for 1.
Options ReadOptions(std::span<const std::string> aWords, Options options)
{
    // The options passed in serve both as defaults and as the list of permitted names. If a name
    // is repeated, the last one counts.
    for (const std::string& sWord : aWords) {
        const Words aParts = SplitAt(sWord, '=');
        if (!options.contains(aParts[0]))
            Fail("unknown option " + sWord);
        options[aParts[0]] = aParts.size() > 1 ? std::stof(aParts[1]) : 1;
    }
    return options;
}

// A row holds the kind, start, length, gain and pitch, and then options; MakeTake reads the start
// and the gain itself. A pitch "440>220" glides, while "440" is both front and back and so stays
// level. Rise, fade and narrow fall back to the defaults of Layer.
Layer ReadLayer(const Words& aRow, float fTuning, int nSeed)
{
    Layer layer{.sKind = aRow[0], .fSeconds = std::stof(aRow.at(2)), .nSeed = nSeed};
    const Words aPitches = SplitAt(aRow.at(4), '>');
    layer.fFrom = std::stof(aPitches.front()) * fTuning;
    layer.fTo = std::stof(aPitches.back()) * fTuning;

    const Options options = ReadOptions(std::span(aRow).subspan(5), {{"rise", layer.fRise},
                                                                     {"fade", layer.fFade},
                                                                     {"shake", 0},
                                                                     {"narrow", layer.fNarrow},
                                                                     {"count", 1},
                                                                     {"scattered", 0}});
    layer.fRise = options.at("rise");
    layer.fFade = options.at("fade");
    layer.fShake = options.at("shake");
    layer.fNarrow = options.at("narrow");
    layer.nCount = int(options.at("count"));
    layer.bScattered = options.at("scattered") != 0;
    return layer;
}

// Echoes come first, since they change the loudness that Level measures and leave a tail for it to
// trim.
Samples Finished(Samples aSound, float fEcho, float fDecibels = 0)
{
    if (fEcho > 0)
        AddEchoes(aSound, fEcho);
    Level(aSound, fDecibels);
    return aSound;
}

Samples MakeTake(const Effect& effect, std::size_t nTake)
{
    // Centres the takes on the written pitch: three takes get the exponents -1, 0 and 1, so about
    // 0.935, 1 and 1.07 times that pitch.
    const float fTuning = std::pow(TAKE_INTERVAL, nTake - (effect.anIds.size() - 1) / 2.f);
    // The seed depends only on id and layer, so each build repeats the same sound. For id 12 the
    // first layers get 12100 and 12200.
    int nSeed = int(effect.anIds[nTake]) * 1000;
    Samples aSound;
    for (const Words& aRow : effect.aLayers)
        MixInto(aSound, Synthesize(ReadLayer(aRow, fTuning, nSeed += 100)), SamplesIn(std::stof(aRow.at(1))),
                std::stof(aRow.at(3)));
    return Finished(std::move(aSound), effect.options.at("echo"), effect.options.at("level"));
}

// Effects and sentences share one set of ids, so a clash between the two tables is caught here as
// well.
void AddRecipe(Recipes& recipes, U32 nId, std::function<Samples()> make)
{
    if (!recipes.emplace(nId, std::move(make)).second)
        Fail("the sound " + std::to_string(nId) + " is there twice");
}

void ReadEffects(Recipes& recipes)
{
    std::vector<Effect> aEffects;
    ReadTable("sound/effects.table", [&](const Words& aRow) {
        if (aRow[0] == "sound")
            aEffects.push_back({ParseIds(aRow.at(1)),
                                ReadOptions(std::span(aRow).subspan(2), {{"echo", 0.15f}, {"level", 0}})});
        else if (!aEffects.empty())
            aEffects.back().aLayers.push_back(aRow);
    });
    // Recipes are added only after the whole table is read, since an effect's layers follow its
    // "sound" row. Each recipe keeps its own copy of the effect, because aEffects is gone by the
    // time it runs.
    for (const Effect& effect : aEffects) {
        for (std::size_t nTake = 0; nTake < effect.anIds.size(); ++nTake)
            AddRecipe(recipes, effect.anIds[nTake], [effect, nTake] { return MakeTake(effect, nTake); });
    }
}

void ReadSpeech(Recipes& recipes)
{
    const auto Add = [&](U32 nId, const std::string& sText) {
        AddRecipe(recipes, nId, [sText] { return Finished(Speak(sText), SPEECH_ECHO, 2); });
    };
    std::vector<Words> aPatterns;
    ReadTable("sound/speech.table", [&](const Words& aRow) {
        if (aRow[0] == "say") {
            Add(ToInteger(aRow.at(1)), aRow.at(2));
        } else if (aRow[0] == "reason") {
            aPatterns.emplace_back();
        } else if (aRow[0] == "pattern") {
            // With no "reason" row before it, the index wraps round and at() throws.
            aPatterns.at(aPatterns.size() - 1).push_back(aRow.at(1));
        } else {
            // Any other row holds a name and then one column of ids per reason, so the reasons and
            // patterns must stand above it. If the first column gives 501 and 502, they get that
            // reason's first and second pattern, with the name in place of "%s". More ids than
            // patterns, or a pattern without "%s", throws.
            for (std::size_t nReason = 0; nReason < aPatterns.size(); ++nReason) {
                const std::string& sIds = aRow.at(nReason + 1);
                for (std::size_t nLine = 0;
                     const U32 nId : sIds == "-" ? std::vector<U32>() : ParseIds(sIds)) {
                    std::string sText = aPatterns[nReason].at(nLine++);
                    Add(nId, sText.replace(sText.find("%s"), 2, aRow[0]));
                }
            }
        }
    });
}

const Recipes& AllRecipes()
{
    static const Recipes all = [] {
        Recipes recipes;
        ReadEffects(recipes);
        ReadSpeech(recipes);
        return recipes;
    }();
    return all;
}

} // namespace

Samples MakeSound(U32 nId)
{
    Samples aSound;
    Within("sound " + std::to_string(nId), [&] { aSound = AllRecipes().at(nId)(); });
    return aSound;
}

Bytes MakeSoundLibrary()
{
    std::vector<std::pair<U32, Bytes>> aItems;
    // All slots exist before the parallel part starts, so each job writes only to its own and the
    // list never moves.
    for (const auto& [nId, make] : AllRecipes())
        aItems.emplace_back(nId, Bytes());
    ForEachInParallel(aItems.size(), [&](std::size_t nItem) {
        auto& [nId, aItem] = aItems[nItem];
        const Bytes aWave = EncodeWave(WaveOf(ToPcm(MakeSound(nId))));
        AppendBytes(aItem, BytesOf(U32(aWave.size())));
        AppendBytes(aItem, aWave);
    });

    cLibraryWriter library(aItems.size());
    // Stored one after another in ascending order of id. Each item begins with the length of its
    // wave, and the listed position skips those four bytes to point at the wave itself.
    for (const auto& [nId, aItem] : aItems)
        library.List(nId, library.Store(aItem) + sizeof(U32));
    return library.Finish();
}
