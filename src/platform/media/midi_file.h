// Standard MIDI files, read into one list of timed messages.
#pragma once

#include "platform/types.h"

#include <optional>
#include <span>
#include <vector>

// The upper half of a status byte; the lower is the channel.
enum MidiStatus : U8 {
    MIDI_NoteOff = 0x80,
    MIDI_NoteOn = 0x90,
    MIDI_KeyPressure = 0xA0,
    MIDI_Control = 0xB0,
    MIDI_Program = 0xC0,
    MIDI_ChannelPressure = 0xD0,
    MIDI_PitchBend = 0xE0,
};

// An event that is about the song, and its kinds.
constexpr U8 STATUS_Meta = 0xFF;
constexpr U8 META_EndOfTrack = 0x2F;
constexpr U8 META_Tempo = 0x51;

struct MidiMessage {
    U64 nMicroseconds = 0;
    U8 nStatus = 0;
    U8 nData1 = 0;
    U8 nData2 = 0;
};

struct MidiSong {
    std::vector<MidiMessage> aMessages; // in order of time
    U64 nMicroseconds = 0;
};

// Nothing for a damaged file.
std::optional<MidiSong> ReadMidiFile(std::span<const U8> aFile);
