// What the animation control plays.
#pragma once

#include "platform/types.h"

#include <memory>
#include <span>

class cAnimation {
public:
    virtual ~cAnimation() = default;

    virtual U32 FrameMilliseconds() const = 0;
    // From the last frame to the first again.
    virtual void Advance() = 0;
    // The current frame, at the context's origin.
    virtual void Draw(HDC hdc) = 0;
};

// Makes an animation of the bytes of an RT_ANIMATION, which outlive it; null if it cannot read them.
// Without a reader, Animate_Open fails.
using AnimationReader = std::unique_ptr<cAnimation> (*)(std::span<const U8> file);
void SetAnimationReader(AnimationReader pfnReader);
