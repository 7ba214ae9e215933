// The General MIDI synthesizer. Only the sound device's thread uses it.
#pragma once

#include "platform/media/midi_file.h"

// The first call starts to load the instruments in the background. Without a sound font it stays false.
bool IsSynthesizerReady();

// These need it ready.
void ResetSynthesizer();
void SendToSynthesizer(const MidiMessage& message);
void AddSynthesizerOutput(std::span<S32> aSum);
