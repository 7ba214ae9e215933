/*
 * Works out what lies on each frame and composes the frames from it. The constructor goes through
 * each appearance frame by frame, fills in its settings for that moment and notes a sheet: either
 * a darkness or a cel with its placement. Equal poses share one cel, and the cels are rendered
 * together once all are known. Compose then only lays the finished sheets over black, from back to
 * front.
 */
#include "data/clips/stage.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr char DARKNESS[] = "darkness";
constexpr std::string_view asPlacing[] = {"at", "scale", "turn", "loose", "opacity"};

constexpr float LOUDNESS_PerMouthStep = 0.045f;
constexpr int WIDEST_MOUTH = 3;

// How far a speaker's mouth is open in this frame.
int MouthStep(const ClipScript& script, int nFrame)
{
    const std::size_t nLength = AUDIO_RATE / script.nRate;
    // A frame that the speech does not fill counts as silent, which also keeps the span below
    // within the samples.
    if ((nFrame + 1) * nLength > script.aSpeech.size())
        return 0;
    const auto aMoment = std::span(script.aSpeech).subspan(nFrame * nLength, nLength);
    // The root mean square of the frame's samples: 0.1 gives step 2, while 0.2 would give 4 and is
    // held at 3.
    const float fLoudness =
        std::sqrt(std::inner_product(aMoment.begin(), aMoment.end(), aMoment.begin(), 0.f) / nLength);
    return std::min(int(fLoudness / LOUDNESS_PerMouthStep), WIDEST_MOUTH);
}

// Without the names that begin with "_", which are the script's own.
Variables FillInSettings(const Words& aSettings, Variables variables)
{
    // The clock's values are there first and so cannot be overridden by a setting.
    for (const std::string& sSetting : aSettings)
        if (!variables.contains(ParseSetting(sSetting).sName))
            Assign(sSetting, variables);
    // They have done their work by now. Left in, the time would make each frame a pose of its own,
    // and no cel could be shared.
    std::erase_if(variables, [](const auto& variable) { return variable.first.starts_with('_'); });
    return variables;
}

} // namespace

// Blue is the last colour to go.
void Darkness::LayOn(Canvas& frame) const
{
    frame.ForEach([&](int x, int y, Colour& c) {
        const float fBeyond = std::sqrt(std::norm(Spot(x, y) - centre)) - fRadius;
        if (fBeyond <= 0)
            return;
        const float fLit = std::max(1 - fBeyond / fRim, 0.f);
        // Halfway across the rim with an ambient of 0.2, the light is 0.2 + 0.8 * 0.25 = 0.4. Red
        // and green keep 0.4 of their value, blue 0.544.
        const float fLight = fAmbient + (1 - fAmbient) * fLit * fLit;
        c = {U8(c.r * fLight), U8(c.g * fLight), U8(c.b * fLight * (1.6f - 0.6f * fLight)), c.a};
    });
}

cStage::cStage(const ClipScript& script) : size(script.size)
{
    // Starts and ends are rounded alike, so what follows on leaves no gap or overlap: at 10 frames
    // a second, a change at 1.24 falls on frame 12, which belongs to the later one.
    const auto FrameAt = [&](double fSeconds) { return int(std::lround(fSeconds * script.nRate)); };
    const auto SecondsOf = [&](int nFrames) { return NumberText(double(nFrames) / script.nRate); };
    aFrames.resize(FrameAt(script.fSeconds));
    for (const Appearance& appearance : script.aAppearances) {
        const int nFirst = FrameAt(appearance.fFrom), nSceneStart = FrameAt(appearance.fSceneStart);
        // What begins before its scene is shown only from the scene's start, but its age counts
        // from its own: 5 frames early means that "_f" starts at 5.
        for (int nFrame = std::max(nFirst, nSceneStart); nFrame < FrameAt(appearance.fTo); ++nFrame) {
            const Variables clock = {{"_t", SecondsOf(nFrame - nSceneStart)},
                                     {"_age", SecondsOf(nFrame - nFirst)},
                                     {"_f", std::to_string(nFrame - nFirst)},
                                     {"_voice", std::to_string(MouthStep(script, nFrame))}};
            Within(appearance.sDrawing, [&] {
                aFrames[nFrame].push_back(
                    SheetOf(appearance.sDrawing, FillInSettings(appearance.aSettings, clock)));
            });
        }
    }
    RenderCels();
}

cStage::Sheet cStage::SheetOf(const std::string& sDrawing, Variables settings)
{
    const Spot at = settings.contains("at") ? ToSpot(settings["at"]) : Spot();
    if (sDrawing == DARKNESS)
        return Darkness{at, NumberOr(settings, "radius", 0), NumberOr(settings, "rim", 1),
                        NumberOr(settings, "ambient", 0)};

    const Placement place{at, NumberOr(settings, "scale", 1), NumberOr(settings, "turn", 0),
                          NumberOr(settings, "loose", 0) != 0, NumberOr(settings, "opacity", 1)};
    // Placing is left out of the pose, so a drawing that merely moves, turns or fades needs only
    // one cel.
    std::erase_if(settings,
                  [](const auto& setting) { return std::ranges::count(asPlacing, setting.first) > 0; });
    // Makes an empty cel if the pose is new. The pointer stays good, since a std::map does not
    // move its elements as it grows.
    return PlacedCel{&cels[{sDrawing, std::move(settings)}], place};
}

void cStage::RenderCels()
{
    // Each task fills a different cel in place and the map itself does not change, so they need no
    // lock.
    ForEachInParallel(cels.size(), [&](std::size_t nCel) {
        auto& [pose, cel] = *std::next(cels.begin(), nCel);
        cel = cCel(pose.first, pose.second);
    });
}

Canvas cStage::Compose(std::size_t nFrame) const
{
    Canvas frame(size.cx, size.cy, {0, 0, 0, 255});
    // The order counts: a darkness dims only what was laid before it.
    for (const Sheet& sheet : aFrames[nFrame]) {
        if (const auto* pPlaced = std::get_if<PlacedCel>(&sheet))
            pPlaced->pCel->LayOn(frame, pPlaced->place);
        else
            std::get<Darkness>(sheet).LayOn(frame);
    }
    return frame;
}
