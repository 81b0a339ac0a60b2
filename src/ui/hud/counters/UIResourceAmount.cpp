/*
 * Draws the amount of one resource and gives the counter a short pulse whenever that resource
 * changes. SetData picks the resource and draws it for the first time; the coin and gem counters
 * call it with an id from the definitions once loading completes.
 */
#include "ui/hud/counters/UIResourceAmount.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "host/tween/Tween.h"
#include "ui/widgets/prices/ResourceIcon.h"

namespace grellan {

namespace {

constexpr float CounterSwellScale = 1.1f;
constexpr float CounterSettleSeconds = 0.2f;

} // namespace

void UIResourceAmount::SetData(const std::string& resource)
{
    // Set before ResourceChanged is called below, which ignores an id other than this one.
    Resource = resource;
    Icon->SetSprite(ResourceIcon(resource));
    ResourceChanged(resource);
}

void UIResourceAmount::RegisterEvents()
{
    GameEvents::ResourceChanged.Add(this, &Self::ResourceChanged);
}

void UIResourceAmount::OnLoadingCompleted()
{
    if (!Resource.empty())
        SetData(Resource);
}

void UIResourceAmount::ResourceChanged(const std::string& id)
{
    if (id != Resource)
        return;
    Text->SetText(App::Resources().GetResourceAmount(id));
    // Changes in quick succession restart the pulse from 1.1, so it does not build up.
    Tween::KillAll(Object());
    Object().SetLocalScale(CounterSwellScale);
    Tween::Scale(Object(), 1, CounterSettleSeconds);
}

void UICoinCount::OnLoadingCompleted()
{
    SetData(App::Definitions().CoinDefinition().Id);
}

void UIGemCount::OnLoadingCompleted()
{
    SetData(App::Definitions().GemDefinition().Id);
}

} // namespace grellan
