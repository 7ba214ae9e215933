/*
 * Renders MIDI messages into samples with FluidSynth and adds them to a mix. LoadSynthesizer sets
 * up the synthesizer and publishes its pointer once a sound font is loaded; IsSynthesizerReady has
 * that done on a thread of its own and then reads the pointer. Resetting, sending and rendering
 * use the pointer unchecked, so they must wait until one of those two has returned true.
 */
#include "platform/host/synthesizer.h"

#include "platform/media/audio_output.h"
#include "platform/system/lasting.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

constexpr double GAIN = 0.35; // music stays beneath the effects
constexpr int POLYPHONY = 32;

struct Synthesizer {
    // Null until a font is loaded. Atomic, because the loading thread sets it while another may be
    // asking for it.
    std::atomic<fluid_synth_t*> pSynth = nullptr;
    // Kept between calls, so that its memory is reused.
    std::vector<S16> aRendered;
};

// The smallest font that is installed: a General MIDI set of a few megabytes serves as well as a huge one.
std::filesystem::path FindSoundFont()
{
    constexpr char USUAL_FONT[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    std::error_code error;
    if (std::filesystem::exists(USUAL_FONT, error))
        return USUAL_FONT;

    std::vector<std::filesystem::path> aFonts;
    for (const char* szFolder : {"/usr/share/sounds/sf2", "/usr/share/sounds/sf3", "/usr/share/soundfonts"}) {
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(szFolder, error)) {
            if (fluid_is_soundfont(entry.path().c_str()))
                aFonts.push_back(entry.path());
        }
    }
    // A file whose size cannot be read counts as the largest possible, so it is chosen only if
    // there is nothing better.
    const auto smallest = std::ranges::min_element(
        aFonts, {}, [&error](const std::filesystem::path& font) { return file_size(font, error); });
    return smallest != aFonts.end() ? *smallest : "";
}

fluid_synth_t* Synth()
{
    return Lasting<Synthesizer>().pSynth;
}

} // namespace

bool LoadSynthesizer()
{
    // Silences FluidSynth's own messages; a missing font is reported by the line further down.
    for (const int nLevel : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO})
        fluid_set_log_function(nLevel, nullptr, nullptr);
    const char* aszNoDrivers[] = {nullptr}; // or it would probe every sound system of the machine
    fluid_audio_driver_register(aszNoDrivers);

    fluid_settings_t* pSettings = new_fluid_settings();
    // The mixer's own rate, so the samples can be added without conversion.
    fluid_settings_setnum(pSettings, "synth.sample-rate", AUDIO_RATE);
    fluid_settings_setnum(pSettings, "synth.gain", GAIN);
    fluid_settings_setint(pSettings, "synth.polyphony", POLYPHONY);
    fluid_settings_setint(pSettings, "synth.chorus.active", 0);
    fluid_settings_setint(pSettings, "synth.lock-memory", 0);
    fluid_synth_t* pSynth = new_fluid_synth(pSettings);

    if (fluid_synth_sfload(pSynth, FindSoundFont().c_str(), 1) != FLUID_FAILED) {
        // Published only after the font is loaded, so whoever sees the pointer can play at once.
        // The settings are not deleted here, since the synthesizer goes on using them.
        Lasting<Synthesizer>().pSynth = pSynth;
        return true;
    }
    std::fputs("Delvmoor: no General MIDI sound font was found, so there is no music.\n", stderr);
    delete_fluid_synth(pSynth);
    delete_fluid_settings(pSettings);
    return false;
}

bool IsSynthesizerReady()
{
    // Being static, the thread is started by the first call only. That call usually returns false,
    // so callers have to ask again.
    static const std::jthread loader(LoadSynthesizer);
    return Synth() != nullptr;
}

void ResetSynthesizer()
{
    fluid_synth_system_reset(Synth());
}

void SendToSynthesizer(const MidiMessage& message)
{
    // The low four bits of the status are the channel, the high four the kind of message. Kinds
    // not listed below are ignored.
    const int nChannel = message.nStatus & 0x0F;
    const int nFirst = message.nData1;
    const int nSecond = message.nData2;
    switch (message.nStatus & 0xF0) {
    case MIDI_NoteOff: fluid_synth_noteoff(Synth(), nChannel, nFirst); break;
    case MIDI_NoteOn: fluid_synth_noteon(Synth(), nChannel, nFirst, nSecond); break;
    case MIDI_KeyPressure: fluid_synth_key_pressure(Synth(), nChannel, nFirst, nSecond); break;
    case MIDI_Control: fluid_synth_cc(Synth(), nChannel, nFirst, nSecond); break;
    case MIDI_Program: fluid_synth_program_change(Synth(), nChannel, nFirst); break;
    case MIDI_ChannelPressure: fluid_synth_channel_pressure(Synth(), nChannel, nFirst); break;
    // The bend has 14 bits, the low seven first: the bytes 0x00 and 0x40 make 0x40 << 7 = 8192,
    // the middle position.
    case MIDI_PitchBend: fluid_synth_pitch_bend(Synth(), nChannel, nSecond << 7 | nFirst); break;
    }
}

void AddSynthesizerOutput(std::span<S32> aSum)
{
    std::vector<S16>& aRendered = Lasting<Synthesizer>().aRendered;
    aRendered.resize(aSum.size());
    // The length is in frames, so 512 samples are 256. Left starts at index 0 and right at 1, each
    // stepping over the other, which interleaves them in one buffer.
    fluid_synth_write_s16(Synth(), int(aSum.size() / AUDIO_CHANNELS), aRendered.data(), 0, AUDIO_CHANNELS,
                          aRendered.data(), 1, AUDIO_CHANNELS);
    std::ranges::transform(aSum, aRendered, aSum.begin(), std::plus());
}
