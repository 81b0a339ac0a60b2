/*
 * Switches a gift between its two sprites and runs the endless pulse that goes with the ready one.
 */
#include "ui/windows/streets/UIGiftImage.h"

#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float PulseScale = 1.3f;
constexpr float PulseAlpha = 0.1f;
constexpr float PulseSeconds = 0.5f;

} // namespace

void UIGiftImage::SetReadyToClaim()
{
    ImageGiftIcon->SetSprite(ImageGiftReady);
    StartPulse();
}

void UIGiftImage::SetNotReadyToClaim()
{
    ImageGiftIcon->SetSprite(ImageGiftNotReady);
    StopPulse();
}

void UIGiftImage::StartPulse()
{
    // Rewound first, so that repeated calls do not pile up loops.
    StopPulse();
    Tween::Scale(ImagePulse->Object(), PulseScale, PulseSeconds).Looped(Tween::Forever);
    Tween::Fade(ImagePulse, PulseAlpha, PulseSeconds).Looped(Tween::Forever);
}

void UIGiftImage::StopPulse()
{
    // Scale runs on the object and fade on the image, so each is rewound.
    Tween::RewindAll(ImagePulse->Object());
    Tween::RewindAll(ImagePulse);
}

} // namespace grellan
