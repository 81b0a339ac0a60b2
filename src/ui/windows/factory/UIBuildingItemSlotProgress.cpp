/*
 * Sets the fill height and the finished look of a place. SetProgress only resizes, while SetShine
 * drives the colour pulse and, where there is one, the hopping icon.
 */
#include "ui/windows/factory/UIBuildingItemSlotProgress.h"

#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

void UIBuildingItemSlotCompletedAnimation::OnCreated()
{
    _defaultLocalPosition = IconRectTransform->Object().LocalPosition();
}

void UIBuildingItemSlotCompletedAnimation::Play()
{
    // Brings the icon home first, so repeated calls neither stack jumps nor start from mid-air.
    Stop();
    Tween::LocalJump(IconRectTransform->Object(), _defaultLocalPosition, 50, 3, 1.6f)
        .Delayed(0.7f)
        .Looped(Tween::Forever);
}

void UIBuildingItemSlotCompletedAnimation::Stop()
{
    Tween::CompleteAll(IconRectTransform->Object());
    IconRectTransform->Object().SetLocalPosition(_defaultLocalPosition);
}

void UIBuildingItemSlotProgress::SetProgress(float progress)
{
    // Only the height changes: at the default Height of 170, a progress of 0.5 gives 85. Values
    // outside 0 to 1 are clamped.
    RectTransform().SetSizeDelta({RectTransform().SizeDelta().x, Clamp01(progress) * Height});
}

void UIBuildingItemSlotProgress::SetShine(bool state)
{
    // The old pulse loops forever, so it must end before the colour is put back.
    KillTween();
    const auto image = Object().Child(0).GetComponent<Image>();
    image->SetColor(ColorNormal);
    if (state)
        _tween = Tween::Tint(image, ColorDone, 0.6f).WithEase(Ease::Linear).Looped(Tween::Forever, Loop::Yoyo);

    if (!CompletedAnimation)
        return;
    if (state)
        CompletedAnimation->Play();
    else
        CompletedAnimation->Stop();
}

} // namespace grellan
