// The host's sound device, which plays the mix of all voices while this lives. If there is none, all is
// silent.
#pragma once

#include "platform/types.h"

class cAudioDevice {
public:
    cAudioDevice();
    ~cAudioDevice();
    cAudioDevice(const cAudioDevice&) = delete;
    cAudioDevice& operator=(const cAudioDevice&) = delete;

private:
    U32 nDevice = 0;
};
