// Background music: a random playlist of the MIDI files beside the program and on the disc.
#pragma once

#include "platform/types.h"

extern bool bMusicOn;

void BuildPlaylist();
void ClosePlaylist();
void MusicOn();
void MusicOff();
void OnMusicNotify(WPARAM nCode);
