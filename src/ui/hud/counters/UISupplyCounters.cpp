/*
 * Hands out a counter per supply, made on first request and reused while it is on screen. Each
 * request makes the whole list opaque again and puts off the fade, after which all counters are
 * destroyed.
 */
#include "ui/hud/counters/UISupplyCounters.h"

#include "framework/scene/TransformExtensions.h"
#include "host/scene/Scene.h"
#include "host/widgets/RectTransform.h"

namespace grellan {

namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

Ref<UIResourceAmount> UISupplyCounters::Show(const std::string& resource)
{
    // The earlier fade must go, or its Clear would destroy the counter returned here.
    _fade.Kill();
    List->SetAlpha(1);
    _fade = Tween::Fade(List, 0, FadeSeconds).Delayed(VisibleDuration).OnComplete({this, &Self::Clear});

    const std::string name = "Supply_" + resource;
    // A counter that is already doomed can still be found by name, and must not be handed out.
    if (const auto shown = List->Object().Find(name); shown && !shown->IsDoomed())
        return shown->GetComponent<UIResourceAmount>();

    const auto counter = Instantiate(CounterTemplate, &List->Object());
    counter->Object().SetName(name);
    counter->SetData(resource);
    // The icons aim at it in this very frame.
    RectTransform::SettleLayouts();
    return counter;
}

void UISupplyCounters::Clear()
{
    TransformExtensions::DestroyChildren(List->Object());
}

} // namespace grellan
