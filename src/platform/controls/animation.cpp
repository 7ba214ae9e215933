// The animation control: a clip from the resources that plays round and round.

#include "platform/controls/control.h"
#include "platform/controls/look.h"
#include "platform/dialogs.h"
#include "platform/media/clip_player.h"
#include "platform/resources.h"

namespace {

// Painting only fills the background; the frames are the player's business. The player exists only
// after a successful Animate_Open.
class cAnimationControl : public cControl {
public:
    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_PAINT) {
            const cPaintDC dc(hWnd);
            FillWith(dc, dc.rcPaint, COLOUR_StoneDark);
        } else if (nMessage == WM_DESTROY) {
            // Ends the player with its window, since the control object itself may be kept alive a
            // little longer by others who share it.
            player.reset();
        } else {
            return DefWindowProcA(hWnd, nMessage, wParam, lParam);
        }
        return 0;
    }

    std::optional<cClipPlayer> player;
};

cAnimationControl* FindAnimationControl(HWND hControl)
{
    const Window* pWindow = FindWindow(hControl);
    // Null for an unknown window and also for a control of another kind.
    return pWindow ? dynamic_cast<cAnimationControl*>(pWindow->pControl.get()) : nullptr;
}

} // namespace

std::shared_ptr<cControl> MakeAnimationControl()
{
    return std::make_shared<cAnimationControl>();
}

bool Animate_Open(HWND hControl, U16 nResource)
{
    cAnimationControl* pControl = FindAnimationControl(hControl);
    auto clip = ReadAvi(FindResourceA(RT_ANIMATION, nResource));
    if (!pControl || !clip)
        return false;
    // Replaces an earlier clip. A failed call returns before this and leaves the earlier one in
    // place.
    pControl->player.emplace(std::move(*clip), hControl).bLoop = true;
    return true;
}

void Animate_Play(HWND hControl)
{
    // Does nothing until a clip has been opened.
    if (cAnimationControl* pControl = FindAnimationControl(hControl); pControl && pControl->player)
        pControl->player->Play(0, nullptr);
}
