#include "platform/controls/animation.h"

#include "platform/controls/control.h"
#include "platform/controls/look.h"
#include "platform/dialogs.h"
#include "platform/resources.h"

namespace {

constexpr U32 TIMER_Frame = 1;

AnimationReader pfnReadAnimation = nullptr;

class cAnimationControl : public cControl {
public:
    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage == WM_PAINT) {
            const cPaintDC dc(hWnd);
            FillWith(dc, dc.rcPaint, COLOUR_StoneDark);
            if (pAnimation)
                pAnimation->Draw(dc);
        } else if (nMessage == WM_TIMER && pAnimation) {
            pAnimation->Advance();
            Repaint();
        } else {
            return DefWindowProcA(hWnd, nMessage, wParam, lParam);
        }
        return 0;
    }

    std::unique_ptr<cAnimation> pAnimation;
};

cAnimationControl* FindAnimationControl(HWND hControl)
{
    const Window* pWindow = FindWindow(hControl);
    return pWindow ? dynamic_cast<cAnimationControl*>(pWindow->pControl.get()) : nullptr;
}

} // namespace

void SetAnimationReader(AnimationReader pfnReader)
{
    pfnReadAnimation = pfnReader;
}

std::shared_ptr<cControl> MakeAnimationControl()
{
    return std::make_shared<cAnimationControl>();
}

bool Animate_Open(HWND hControl, U16 nResource)
{
    cAnimationControl* pControl = FindAnimationControl(hControl);
    if (!pControl || !pfnReadAnimation)
        return false;
    pControl->pAnimation = pfnReadAnimation(FindResourceA(RT_ANIMATION, nResource));
    InvalidateRect(hControl, nullptr, false);
    return pControl->pAnimation != nullptr;
}

void Animate_Play(HWND hControl)
{
    if (const cAnimationControl* pControl = FindAnimationControl(hControl); pControl && pControl->pAnimation)
        SetTimer(hControl, TIMER_Frame, pControl->pAnimation->FrameMilliseconds());
}
