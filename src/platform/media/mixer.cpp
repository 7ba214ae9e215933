/*
 * Plays waves on the channels of a single session, with a message to a window when a play ends.
 * WaveMixConfigureInit gives the handle that the session's other calls must pass; with a different
 * one they do nothing or report failure. Channels must be opened before WaveMixPlay, which takes
 * over the one least missed. Until WaveMixActivate turns the session on, plays are accepted but
 * make no sound.
 */
#include "platform/mixer.h"

#include "platform/media/wave.h"
#include "platform/messages.h"
#include "platform/system/handle_table.h"
#include "platform/system/lasting.h"
#include "platform/system/scheduler.h"

#include <algorithm>

namespace {

// Tells a window of the end of one play, be it its own or the moment it is cut off.
class cEndNotice {
public:
    cEndNotice(HWND hWindow, Instant nEnd)
    {
        // The thread may outlive this object, so it shares the flag and does not hold a pointer to
        // the notice.
        LaunchServiceThread("Wave notice", [hWindow, nEnd, pCut = pCutOff] {
            WaitUntil([pCut] { return *pCut; }, nEnd, "the end of a wave");
            PostMessageA(hWindow, MM_WOM_DONE);
        });
    }
    // Ends the wait early, which sends the message now; if it has already gone out, nothing more
    // follows.
    ~cEndNotice() { *pCutOff = true; }

private:
    std::shared_ptr<bool> pCutOff = std::make_shared<bool>(false);
};

struct Channel {
    cPlayingVoice voice;
    HMIXWAVE hWave;
    U64 nTurn = 0; // the higher, the later it was started
    Instant nEnd = 0;
    std::optional<cEndNotice> notice;

    void Stop()
    {
        voice.Stop();
        notice.reset();
        nEnd = 0;
    }
};

struct Session {
    HMIXSESSION hOpen;
    // Counts up with each session, so the handle of a closed one does not fit the next.
    U32 nSessions = 0;
    bool bActive = false;
    U64 nPlays = 0;
    std::vector<Channel> aChannels;
    cHandleTable<HMIXWAVE, Wave> waves;
};

Session* FindSession(HMIXSESSION hSession)
{
    Session& session = Lasting<Session>();
    return hSession && hSession == session.hOpen ? &session : nullptr;
}

// Needs at least one channel. Silent channels sort before sounding ones, then the lower turn wins:
// of a sounding 3, a sounding 5 and a silent 7, it picks the 7.
Channel& LeastRecentlyUsed(Session& session)
{
    const Instant nNow = Now();
    return *std::ranges::min_element(session.aChannels, {}, [nNow](const Channel& channel) {
        return std::pair(channel.nEnd > nNow, channel.nTurn);
    });
}

} // namespace

bool WaveMixGetInfo(WAVEMIXINFO* pInfo)
{
    pInfo->nSampleRate = AUDIO_RATE;
    return true;
}

HMIXSESSION WaveMixConfigureInit(const MIXCONFIG& config)
{
    Session& session = Lasting<Session>();
    if (session.hOpen || config.wChannels != AUDIO_CHANNELS)
        return nullptr;
    session.bActive = false;
    return session.hOpen = HMIXSESSION(++session.nSessions);
}

void WaveMixCloseSession(HMIXSESSION hSession)
{
    // This must come first, since the handle is no longer accepted once hOpen is cleared.
    WaveMixCloseChannel(hSession);
    if (Session* pSession = FindSession(hSession))
        pSession->hOpen = nullptr;
}

void WaveMixActivate(HMIXSESSION hSession, bool bActive)
{
    Session* pSession = FindSession(hSession);
    if (!pSession)
        return;
    pSession->bActive = bActive;
    // The windows waiting for these plays get their messages now.
    if (!bActive)
        std::ranges::for_each(pSession->aChannels, &Channel::Stop);
}

bool WaveMixOpenChannel(HMIXSESSION hSession, int nCount)
{
    Session* pSession = FindSession(hSession);
    // The old channels are destroyed, which cuts off their notices as well.
    if (pSession)
        pSession->aChannels = std::vector<Channel>(nCount);
    return pSession;
}

void WaveMixCloseChannel(HMIXSESSION hSession)
{
    if (Session* pSession = FindSession(hSession))
        pSession->aChannels.clear();
}

HMIXWAVE WaveMixOpenWave(HMIXSESSION hSession, std::span<const U8> aFile)
{
    Session* pSession = FindSession(hSession);
    const auto wave = ReadWave(aFile);
    return pSession && wave ? pSession->waves.Add(*wave) : nullptr;
}

void WaveMixFreeWave(HMIXSESSION hSession, HMIXWAVE hWave)
{
    Session* pSession = FindSession(hSession);
    if (!pSession)
        return;
    // Channels that last played this wave are stopped before it leaves the table.
    for (Channel& channel : pSession->aChannels) {
        if (channel.hWave == hWave)
            channel.Stop();
    }
    pSession->waves.Remove(hWave);
}

bool WaveMixPlay(const MIXPLAYPARAMS& play)
{
    Session* pSession = FindSession(play.hMixSession);
    const Wave* pWave = pSession ? pSession->waves.Find(play.hWave) : nullptr;
    if (!pWave || pSession->aChannels.empty())
        return false;

    Channel& channel = LeastRecentlyUsed(*pSession);
    // The window of the play being replaced hears of its end here. It also sets nEnd to 0, which
    // stays so in an inactive session and lets the new notice fall due at once.
    channel.Stop();
    channel.hWave = play.hWave;
    channel.nTurn = ++pSession->nPlays;
    if (pSession->bActive) {
        channel.nEnd = DeadlineIn(pWave->Milliseconds());
        channel.voice.Start(MakeWaveVoice(*pWave));
    }
    if (play.hWndNotify)
        channel.notice.emplace(play.hWndNotify, channel.nEnd);
    return true;
}
