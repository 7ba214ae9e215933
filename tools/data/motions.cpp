/*
 * Turns tables of key frames into the values of a drawing's variables at one frame. ReadMotions
 * gathers the tables once into tracks, one per variable, and ApplyMotion walks a motion's tracks
 * in order and writes what ValueAt finds. The results go into the same variables that later tracks
 * are filled in from, so a track may refer to those mentioned before it.
 */
#include "data/motions.h"

#include "data/sources.h"

#include <algorithm>
#include <cmath>

namespace {

struct Track {
    std::string sVariable;
    std::map<int, std::string> keys; // by frame
};
using Motion = std::vector<Track>; // in the order of first mention, so that one may build on another

void AddKey(Motion& motion, int nFrame, const Setting& setting)
{
    auto track = std::ranges::find(motion, setting.sName, &Track::sVariable);
    if (track == motion.end())
        track = motion.insert(track, {setting.sName});
    track->keys[nFrame] = setting.sValue;
}

std::map<std::string, Motion> ReadMotions()
{
    std::map<std::string, Motion> motions;
    for (const std::string& sSource : FindSources(".motions")) {
        // Starts empty for each source, so a table cannot add keys to the last motion of the one
        // before.
        Motion* pMotion = nullptr;
        ReadTable(sSource, [&](const Words& aRow) {
            if (aRow[0] == "motion") {
                pMotion = &motions[aRow.at(1)];
                return;
            }
            if (!pMotion)
                Fail("a key frame stands before the first motion");
            for (const std::string& sFrame : SplitAt(aRow[0], ','))
                for (std::size_t n = 1; n < aRow.size(); ++n)
                    AddKey(*pMotion, ToInteger(sFrame), ParseSetting(aRow[n]));
        });
    }
    return motions;
}

std::string ValueAt(const Track& track, int nFrame, const Variables& variables)
{
    const auto next = track.keys.upper_bound(nFrame);
    // Before the first key there is no earlier one, so the first key itself serves.
    const auto last = next == track.keys.begin() ? next : std::prev(next);
    const std::string sLast = FillIn(last->second, variables);
    if (next == last || next == track.keys.end())
        return sLast;
    const auto fFrom = AsNumber(sLast), fTo = AsNumber(FillIn(next->second, variables));
    if (!fFrom || !fTo)
        return sLast;
    // With 10 at frame 0 and 30 at frame 4, frame 1 lies a quarter of the way along and gives 15.
    return NumberText(std::lerp(*fFrom, *fTo, double(nFrame - last->first) / (next->first - last->first)));
}

} // namespace

void ApplyMotion(const std::string& sMotion, int nFrame, Variables& variables)
{
    static const std::map<std::string, Motion> motions = ReadMotions();
    const auto motion = motions.find(sMotion);
    if (motion == motions.end())
        Fail("unknown motion " + sMotion);
    for (const Track& track : motion->second) {
        const std::string sValue = ValueAt(track, nFrame, variables);
        // Ahead of its first key a number is set already, but a word is left out, so the variable
        // keeps what it had.
        if (nFrame >= track.keys.begin()->first || AsNumber(sValue))
            variables[track.sVariable] = sValue;
    }
}
