/*
 * Shows a window in which an AVI clip and a speech sample play together. A short timer after
 * creation starts the clip; its signal at frame 3 starts the sample, and the end of the sample
 * sends the clip on from frame 47. The notify at the clip's end then allows a replay. pTalkWindow
 * holds the open window, which closes from its own buttons or when OpenTalkWindow wants its place.
 */
#include "ui/popups/talk_window.h"

#include "audio/sound.h"
#include "core/random.h"
#include "core/text.h"
#include "gfx/screen.h"
#include "platform/mci.h"
#include "platform/window.h"
#include "ui/commands.h"
#include "ui/controls/bitmap_window.h"
#include "ui/framework/bitmaps.h"
#include "ui/framework/clips.h"
#include "ui/main/object_orders.h"
#include "ui/popups/talk_queue.h"
#include "ui/view/view_window.h"
#include "world/info.h"

namespace {

constexpr SIZE TALK_SIZE = {248, 212};
constexpr U32 TIMER_Start = 1;
constexpr U32 START_DELAY = 200; // ms

// The clip's mouth moves from frame 3 to frame 47.
enum ClipSignal : LPARAM { SIGNAL_MouthOpens = 1, SIGNAL_MouthCloses = 2 };

void AddButton(HWND hParent, int nRow, int nCommand)
{
    new cBitmapWindow(hParent, RectAt(208, 8 + 40 * nRow, 32, 32), BITMAP_Button32, nCommand);
}

} // namespace

bool OpenTalkWindow(int nTopic, const cInfo* pInfo)
{
    if (!pViewWindow)
        return false;
    // The object comes from a posted message and may have died since, so IsLiveInfo is asked
    // before its id is read. A request taken from the queue is used up even if its topic has no
    // lines.
    const auto request =
        nTopic != 0 ? TalkRequest{nTopic, IsLiveInfo(pInfo) ? pInfo->nId : 0} : TakeTalkRequest();
    if (!request)
        return false;

    // What the news was about may have gone while it waited, and then there is nothing to lead to.
    const U32 nAboutId = FindInfoById(request->nObjectId) ? request->nObjectId : 0;
    if (const auto aLines = FindTalkLines(request->nTopic); !aLines.empty()) {
        // Sent, not posted: the old window must have closed the alias dwarf and reset pTalkWindow
        // before the new one claims both.
        if (pTalkWindow)
            SendMessageA(pTalkWindow->hWnd, WM_CLOSE);
        new cTalkWindow(aLines[Random(int(aLines.size()))], nAboutId);
    }
    return true;
}

bool cTalkWindow::LoadShared()
{
    ClearTalkQueue();
    return true;
}

cTalkWindow::cTalkWindow(const TalkLine& chosenLine, U32 nAboutId)
    : Frame(TALK_SIZE), line(chosenLine), nObjectId(nAboutId)
{
    pTalkWindow = this;
    Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Frame.InnerRect(), Frame.Handle(), CONTROL_None);
}

LRESULT cTalkWindow::WndProc(HWND hWindow, U32 nMessage, WPARAM wParam, LPARAM lParam)
{
    switch (nMessage) {
    case WM_CREATE: OnCreate(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    case WM_TIMER: StartClip(); return 0;
    case MM_MCISIGNAL: OnSignal(lParam); return 0;
    case MM_WOM_DONE: FinishClip(); return 0;
    // A notify that comes while bSpeaking is set does not allow a replay, since FinishClip has yet
    // to play the closing frames.
    case MM_MCINOTIFY: bCanReplay = !bSpeaking; return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_ERASEBKGND: {
        const cPaletteSelection palette(FromParam<HDC>(wParam), hGamePalette);
        DrawBitmap(FromParam<HDC>(wParam), 0, 0, hPanelTexture);
        return 1;
    }
    default: return DefWindowProcA(hWindow, nMessage, wParam, lParam);
    }
}

void cTalkWindow::Send(const char* szCommand) const
{
    mciSendStringA(szCommand, hWnd);
}

void cTalkWindow::OnCreate()
{
    OpenDataClip(Format("avi\\zw_%s.avi", line.szClip), "alias dwarf", hWnd);
    Send("realize dwarf background");
    Send("put dwarf window client at 0 0 200 212");
    Send("set dwarf audio all off");
    // Must come before the signal and play positions, which are frame numbers.
    Send("set dwarf time format frames");
    Send("signal dwarf at 3 uservalue 1");
    PreloadSound(line.nSample);

    AddButton(hWnd, 0, CMD_CLOSE);
    AddButton(hWnd, 1, CMD_TALK_REPLAY);
    if (nObjectId != 0)
        AddButton(hWnd, 2, CMD_TALK_CENTRE);
    SetTimer(hWnd, TIMER_Start, START_DELAY);
}

void cTalkWindow::OnDestroy()
{
    Send("close dwarf");
    Frame.Release();
    pTalkWindow = nullptr;
    Dispose();
}

void cTalkWindow::StartClip()
{
    KillTimer(hWnd, TIMER_Start);
    bCanReplay = false;
    ActivateSound(true);
    Send("play dwarf notify");
}

void cTalkWindow::OnSignal(LPARAM nSignal)
{
    bSpeaking = nSignal == SIGNAL_MouthOpens;
    if (bSpeaking) {
        Send("signal dwarf cancel uservalue 1");
        Send("signal dwarf at 47 uservalue 2");
        PostSoundNotify(line.nSample, hWnd, SOUND_CAT_Interface);
    }
}

// The sentence is over, wherever the clip has got to.
void cTalkWindow::FinishClip()
{
    bSpeaking = false;
    Send("signal dwarf cancel uservalue 1");
    Send("signal dwarf cancel uservalue 2");
    // If the sample ends at frame 30, the clip skips to 47, so that the mouth closes with the
    // voice.
    Send("play dwarf from 47 notify");
}

void cTalkWindow::OnCommand(int nCommand)
{
    if (nCommand == CMD_TALK_REPLAY && bCanReplay) {
        bCanReplay = false;
        Send("signal dwarf cancel");
        // The signal at 3 was cancelled when it fired, so each replay has to set it anew.
        Send("signal dwarf at 3 notify uservalue 1");
        Send("play dwarf from 0 notify");
    }
    if (nCommand == CMD_TALK_CENTRE)
        CentreMainViewOnObject(FindInfoById(nObjectId));
    // Last, because OnDestroy disposes of this object.
    if (nCommand == CMD_TALK_CENTRE || nCommand == CMD_CLOSE)
        DestroyWindow(hWnd);
}
