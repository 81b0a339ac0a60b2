/*
 * Goods that move bring the shortcut up and start a countdown to hide it again. The bar is set at
 * once when it comes up, and glides to its new fill when a resource changes afterwards.
 */
#include "ui/hud/counters/UIStorageShortcut.h"

#include "framework/GameEvents.h"
#include "framework/time/DelayedCall.h"
#include "game/economy/Storage.h"

#include <cmath>

namespace grellan {

namespace {

// A shorter fill would not show its rounded ends.
constexpr float ShortestFill = 0.16f;
constexpr float FillSeconds = 0.2f;

} // namespace

void UIStorageShortcut::RegisterEvents()
{
    GameEvents::ResourceClaimed.Add(this, &Self::OnGoodsMoving);
    GameEvents::ResourceUsed.Add(this, &Self::OnGoodsMoving);
    GameEvents::ResourceChanged.Add(this, [this] { Refresh(true); });
    GameEvents::GetUIStorageShortcut.Provide(this, [this] { return Ref(this); });
}

void UIStorageShortcut::OnGoodsMoving(const std::shared_ptr<EventResourceClaimed>& claim)
{
    if (!claim->HasStorageResource())
        return;
    Refresh(false);
    ShowAnimation->Play();
    // A new claim restarts the countdown, or the hide left from an earlier one would cut the
    // display short.
    _delayedHideTween.Kill();
    _delayedHideTween = DelayedCall::To({HideAnimation, &grellan::HideAnimation::Play}, VisibleDuration);
}

void UIStorageShortcut::Refresh(bool animated)
{
    const int used = Storage::UsedSpace();
    const int limit = Storage::Limit();
    Text->SetText("{0}/{1}", used, limit);
    Slider->SetMaxValue(static_cast<float>(limit));

    // With 3 used of 40 the least fill is 6.4, so the bar shows 7 while the text still says 3/40.
    const float fill = std::ceil(std::max(static_cast<float>(used), ShortestFill * static_cast<float>(limit)));
    // Needed for the instant case too, since a running tween would overwrite the value set below.
    _sliderTween.Kill();
    if (animated)
        _sliderTween =
            Tween::Property(Slider, &grellan::Slider::GetValue, &grellan::Slider::SetValue, fill, FillSeconds);
    else
        Slider->SetValue(fill);
}

} // namespace grellan
