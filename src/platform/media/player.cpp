#include "platform/media/player.h"

#include "platform/mci.h"
#include "platform/messages.h"

cPlayer::~cPlayer()
{
    Interrupt();
}

void cPlayer::Interrupt()
{
    if (pInterrupted)
        *pInterrupted = true;
}

// The thread may outlive the player, and touches it only through Step, and only while not interrupted.
void cPlayer::Run(std::function<Instant()> Step, HWND hNotify)
{
    Interrupt();
    pInterrupted = std::make_shared<bool>(false);
    LaunchServiceThread("Media player", [Step = std::move(Step), hNotify, pStop = pInterrupted] {
        while (!*pStop) {
            const Instant nNext = Step();
            if (nNext == NEVER) {
                PostMessageA(hNotify, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL);
                return;
            }
            WaitUntil([pStop] { return *pStop; }, nNext, "the next moment of a song or clip");
        }
    });
}
