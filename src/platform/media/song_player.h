// Plays a MIDI song through the host's synthesizer, always from its start.
#pragma once

#include "platform/media/audio_output.h"
#include "platform/media/midi_file.h"
#include "platform/media/player.h"

class cSongPlayer : public cPlayer {
public:
    explicit cSongPlayer(MidiSong played) : song(std::move(played)) {}

    void Play(std::optional<std::size_t> nFrom, HWND hNotify) override;

private:
    MidiSong song;
    cPlayingVoice voice; // reads the song, so it goes first
};
