// The intro: a chain of video clips that play inside the start menu's window.
#pragma once

#include "platform/types.h"

class cIntro {
public:
    // Each clip ends with MM_MCINOTIFY to the window, which then calls PlayNext. Both return whether a
    // clip is playing now.
    bool Start(HWND hWindow);
    bool PlayNext(HWND hWindow);
    void Stop();

    bool IsPlaying() const { return nIntroClip != 0; }

private:
    int nIntroClip = 0; // the next clip to open
};
