/*
 * Renders a stretch of a tune by sending its messages to the synthesizer and drawing the sound due
 * between them. The synthesizer has no clock of its own here: time passes only as RenderUntil
 * takes samples from it. The lead-in is rendered along with the rest and cut off at the end.
 */
#include "data/clips/music.h"

#include "data/sound/tunes.h"
#include "platform/host/synthesizer.h"

#include <algorithm>

namespace {

// Notes are played from this long before the start, so that a clip takes up what rings on from the last.
constexpr double LEAD_IN = 2;
constexpr float FULL_SCALE = 32768;

void RenderUntil(Samples& aSound, std::size_t nEnd)
{
    if (nEnd <= aSound.size())
        return;
    std::vector<S32> anStereo((nEnd - aSound.size()) * AUDIO_CHANNELS);
    AddSynthesizerOutput(anStereo);
    // Averages left and right into one channel, with full scale at 1: 16384 on both sides gives
    // 0.5.
    for (std::size_t n = 0; n < anStereo.size(); n += AUDIO_CHANNELS)
        aSound.push_back(float(anStereo[n] + anStereo[n + 1]) / (AUDIO_CHANNELS * FULL_SCALE));
}

} // namespace

Samples RenderTune(const std::string& sSource, double fFrom, double fSeconds)
{
    const MidiSong song = ReadMidiFile(MakeTune(sSource)).value();
    if (!LoadSynthesizer())
        return {};

    const double fOrigin = std::max(fFrom - LEAD_IN, 0.0);
    Samples aSound;
    for (const MidiMessage& message : song.aMessages) {
        const double fTime = double(message.nMicroseconds) / 1e6;
        if (fTime >= fFrom + fSeconds)
            break;
        if (fTime >= fOrigin)
            RenderUntil(aSound, SamplesIn(fTime - fOrigin));
        // Messages from before the lead-in are sent without any time passing, so that instruments
        // and controllers are set as the tune left them. Only their note-ons are dropped, or all
        // the earlier notes would sound at once.
        if (fTime >= fOrigin || (message.nStatus & 0xF0) != MIDI_NoteOn)
            SendToSynthesizer(message);
    }
    RenderUntil(aSound, SamplesIn(fFrom + fSeconds - fOrigin));
    return {aSound.begin() + SamplesIn(fFrom - fOrigin), aSound.end()};
}
