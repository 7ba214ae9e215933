// The General MIDI synthesizer. In the game only the sound device's thread uses it.
#pragma once

#include "platform/media/midi_file.h"

// The first call starts to load the instruments in the background. Without a sound font it stays false.
bool IsSynthesizerReady();
// In its place, for the data builder: loads them at once.
bool LoadSynthesizer();

// These need it ready.
void ResetSynthesizer();
void SendToSynthesizer(const MidiMessage& message);
void AddSynthesizerOutput(std::span<S32> aSum);
