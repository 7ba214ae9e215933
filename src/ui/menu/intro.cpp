/*
 * Plays a chain of numbered AVI clips in a window through MCI command strings. PlayNext opens the
 * clip that nIntroClip names and then closes the one before it; a clip that can't be opened, or a
 * number past the last, puts nIntroClip back to 0 and so ends the chain.
 */
#include "ui/menu/intro.h"

#include "core/text.h"
#include "platform/mci.h"
#include "storage/data_disc.h"
#include "ui/framework/clips.h"

namespace {

constexpr int INTRO_CLIPS = 13;

bool OpenIntroClip(HWND hWindow, int nClip)
{
    for (const std::string& sFolder : {std::string(), szDiscDir, szDiscDir + "DEUTSCH\\"}) {
        if (OpenClip(sFolder + Format("avi\\intro_%02d.avi", nClip), Format("alias intro_%02d", nClip),
                     hWindow))
            return true;
    }
    return false;
}

bool PlayClip(HWND hWindow, int nClip)
{
    // After clip 13, PlayNext asks for 14 and is refused here.
    if (nClip > INTRO_CLIPS || !OpenIntroClip(hWindow, nClip))
        return false;
    mciSendStringA(Format("realize intro_%02d background", nClip));
    if (nClip == 1)
        mciSendStringA("set intro_01 audio all on");
    mciSendStringA(Format("put intro_%02d window client at 35 77 0 0", nClip));
    mciSendStringA(Format("play intro_%02d notify", nClip), hWindow);
    return true;
}

void CloseClip(int nClip)
{
    mciSendStringA(Format("close intro_%02d", nClip));
}

} // namespace

bool cIntro::Start(HWND hWindow)
{
    nIntroClip = PlayClip(hWindow, 1) ? 2 : 0;
    return IsPlaying();
}

// The old clip is closed last, so that the background never shows between two.
bool cIntro::PlayNext(HWND hWindow)
{
    const int nClip = nIntroClip;
    nIntroClip = PlayClip(hWindow, nClip) ? nClip + 1 : 0;
    CloseClip(nClip - 1);
    return IsPlaying();
}

void cIntro::Stop()
{
    // At 0, IsPlaying makes the window ignore a late notification from a clip closed below.
    nIntroClip = 0;
    for (int nClip = 1; nClip <= INTRO_CLIPS; ++nClip)
        CloseClip(nClip);
}
