/*
 * Reads a clip's script row by row and gathers what is seen and heard. The first word of a row
 * picks the method that handles it, and all of them work on the same script, roles and times, so
 * the order of rows matters. A scene makes the clip longer and sets the start from which later
 * times count. Roles and speakers must come before the rows that use them.
 */
#include "data/clips/script.h"

#include "data/clips/music.h"
#include "data/expression.h"
#include "data/sound/sound_library.h"
#include "data/sound/speech.h"

#include <algorithm>

namespace {

constexpr double PAUSE_AfterSentence = 0.25;
constexpr float SPEECH_Decibels = 3;
constexpr float SPEECH_Echo = 0.06f;

// What stands from this word on.
Words Rest(const Words& aRow, std::size_t nFirst)
{
    // The limit makes a row that is too short give an empty list instead of reading past its end.
    return {aRow.begin() + std::min(nFirst, aRow.size()), aRow.end()};
}

class cScriptReader {
public:
    ClipScript Read(const std::string& sSource)
    {
        Include(sSource);
        if (script.nRate <= 0 || script.fSeconds <= 0)
            Fail(sSource + " needs a line \"clip\" and a scene");
        // Subtitles were held back until now, so that they lie in front of everything else, even
        // what later scenes show.
        for (const Appearance& subtitle : aSubtitles)
            script.aAppearances.push_back(subtitle);
        // Gives the script away, so a reader is good for one Read.
        return std::move(script);
    }

private:
    // An included file feeds the same reader, as if its rows stood in place of the include.
    void Include(const std::string& sSource)
    {
        using Reader = void (cScriptReader::*)(const Words&);
        static const std::map<std::string, Reader> readers = {
            {"clip", &cScriptReader::ReadFormat}, {"include", &cScriptReader::ReadInclude},
            {"role", &cScriptReader::ReadRole},   {"speaker", &cScriptReader::ReadSpeaker},
            {"scene", &cScriptReader::ReadScene}, {"show", &cScriptReader::ReadShow},
            {"crowd", &cScriptReader::ReadCrowd}, {"say", &cScriptReader::ReadSay},
            {"sound", &cScriptReader::ReadSound}, {"music", &cScriptReader::ReadMusic}};
        ReadTable(sSource, [&](const Words& aRow) {
            if (!readers.contains(aRow[0]))
                Fail("no line begins with \"" + aRow[0] + '"');
            (this->*readers.at(aRow[0]))(aRow);
        });
    }

    void ReadFormat(const Words& aRow)
    {
        script.size = {ToInteger(aRow.at(1)), ToInteger(aRow.at(2))};
        script.nRate = ToInteger(aRow.at(3));
    }

    void ReadInclude(const Words& aRow) { Include(aRow.at(1)); }

    // Cast copies, so a role can build on an earlier one, and changing that one later does not
    // affect it.
    void ReadRole(const Words& aRow) { roles[aRow.at(1)] = Cast(aRow.at(2), Rest(aRow, 3)); }

    void ReadSpeaker(const Words& aRow)
    {
        speakers[aRow.at(1)] = {ToInteger(aRow.at(2)), ToInteger(aRow.at(3))};
    }

    void ReadScene(const Words& aRow)
    {
        // A scene begins where the last one ended: after scenes of 3 and 4 seconds, the next
        // starts at 7. The pause after the last sentence does not reach into it.
        fSceneStart = fSilentFrom = script.fSeconds;
        script.fSeconds += Evaluate(aRow.at(1), {});
    }

    void ReadShow(const Words& aRow) { Show(Rest(aRow, 1), 0); }

    void ReadCrowd(const Words& aRow)
    {
        for (int nMember = 0; nMember < ToInteger(aRow.at(1)); ++nMember)
            Show(Rest(aRow, 2), nMember);
    }

    void ReadSay(const Words& aRow)
    {
        // "then" means as soon as the previous sentence and its pause are over, or the start of
        // the scene if nobody has spoken yet.
        const double fFrom = aRow.at(1) == "then" ? fSilentFrom : TimeOf(aRow[1]);
        const std::string& sText = aRow.at(3);
        if (!speakers.contains(aRow[2]))
            Fail("unknown speaker " + aRow[2]);
        Samples aSentence = Speak(sText, speakers[aRow[2]]);
        Level(aSentence, SPEECH_Decibels);
        // Measured before the echoes go in, so they count neither for the room needed nor for the
        // pause.
        const double fTo = fFrom + double(aSentence.size()) / AUDIO_RATE;
        // The clip's length so far is the end of the current scene, so a sentence must fit into
        // its own scene.
        if (fFrom < fSilentFrom || fTo > script.fSeconds)
            Fail("there is no room for this sentence, which lasts from " + NumberText(fFrom - fSceneStart) +
                 " to " + NumberText(fTo - fSceneStart));
        fSilentFrom = fTo + PAUSE_AfterSentence;

        AddEchoes(aSentence, SPEECH_Echo);
        MixInto(script.aSpeech, aSentence, SamplesIn(fFrom));
        // Stays up through the pause as well, unless the scene ends first. As it goes through
        // Cast, a role named "subtitle" can style it.
        aSubtitles.push_back(
            During(Cast("subtitle", {"text=" + sText, "speaker=" + aRow[2]}), fFrom, fSilentFrom));
    }

    void ReadSound(const Words& aRow)
    {
        const Samples aSound = MakeSound(ToInteger(aRow.at(1)));
        for (const std::string& sTime : Rest(aRow, 2))
            MixInto(script.aEffects, aSound, SamplesIn(TimeOf(sTime)));
    }

    void ReadMusic(const Words& aRow)
    {
        // Runs from the clip's start and only as long as the scenes read so far, so it should
        // follow the last scene. A second such row replaces the first.
        script.aMusic = RenderTune(aRow.at(1), Evaluate(aRow.at(2), {}), script.fSeconds);
    }

    // FROM TO WHAT SETTINGS...
    void Show(const Words& aWords, int nMember)
    {
        Appearance appearance = Cast(aWords.at(2), Rest(aWords, 3));
        // Goes in front, so that the number is already known when the settings after it are filled
        // in.
        appearance.aSettings.insert(appearance.aSettings.begin(), "_i=" + std::to_string(nMember));
        script.aAppearances.push_back(
            During(appearance, TimeOf(aWords[0], nMember), TimeOf(aWords[1], nMember)));
    }

    // sWhat is a drawing, or a role that brings further settings.
    Appearance Cast(const std::string& sWhat, const Words& aSettings) const
    {
        Appearance appearance = roles.contains(sWhat) ? roles.at(sWhat) : Appearance{.sDrawing = sWhat};
        // The row's own settings go before those of the role and so override them, as the first of
        // a name holds.
        appearance.aSettings.insert(appearance.aSettings.begin(), aSettings.begin(), aSettings.end());
        return appearance;
    }

    Appearance During(Appearance appearance, double fFrom, double fTo) const
    {
        appearance.fSceneStart = fSceneStart;
        appearance.fFrom = fFrom;
        appearance.fTo = std::min(fTo, script.fSeconds);
        return appearance;
    }

    double TimeOf(const std::string& sTime, int nMember = 0) const
    {
        // In a scene that starts at 3 and lasts 4 seconds, "end" stands for 4 and the result is 7.
        return fSceneStart + Evaluate(sTime, {{"_i", std::to_string(nMember)},
                                              {"end", NumberText(script.fSeconds - fSceneStart)}});
    }

    ClipScript script;
    std::map<std::string, Appearance> roles;
    std::map<std::string, Speaker> speakers;
    std::vector<Appearance> aSubtitles;
    double fSceneStart = 0;
    double fSilentFrom = 0;
};

} // namespace

ClipScript ReadClipScript(const std::string& sSource)
{
    return cScriptReader().Read(sSource);
}
