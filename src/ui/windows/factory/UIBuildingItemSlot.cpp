/*
 * Draws one place of a factory's row and animates it as products come and go. The owner empties a
 * place with SetActive, then fills it through SetProduction, or through SetShelf or SetQueue
 * followed by SetProduct. A running production is refreshed by the one-second tick, which
 * ResetSlot unhooks. When a product leaves, the places are linked through Next, and each icon to
 * the right hops one place over.
 */
#include "ui/windows/factory/UIBuildingItemSlot.h"

#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/scene/VisualElement.h"
#include "game/definitions/rows/ResourceDefinition.h"
#include "game/save/records/Production.h"
#include "ui/framework/UIBase.h"
#include "ui/production/GemSpeedup.h"
#include "ui/windows/factory/UIBuildingItemSlotProgress.h"
#include "ui/windows/shop/UIWindowGemShop.h"

namespace grellan {
namespace {

constexpr float PopSeconds = 0.2f;
constexpr float ShrinkSeconds = 0.25f;
constexpr float HopDelay = 0.15f;
constexpr float HopSeconds = 0.2f;
constexpr float HopHeight = 50;

// Starts from nothing whatever state the object was in. Older tweens are killed first, or a shrink
// still under way would fight the growth.
void PopIn(SceneObject& object)
{
    Tween::KillAll(object);
    object.SetLocalScale(0);
    object.SetActive(true);
    Tween::Scale(object, 1, PopSeconds);
}

// Skips hidden objects, and leaves the scale at 0; PopIn or ResetSlot brings it back.
void PopOut(SceneObject& object)
{
    if (object.IsActiveSelf())
        Tween::Scale(object, 0, PopSeconds);
}

} // namespace

void UIBuildingItemSlot::OnStarted()
{
    ButtonSpeedup->OnClick.Add(this, &Self::SpeedUp);
}

void UIBuildingItemSlot::SetActive(bool state)
{
    WrapperProducting->SetActive(false);
    ImageProduct->Object().SetActive(false);
    BackgroundActive->SetActive(state);
    BackgroundDisabled->SetActive(!state);
    FreeMark->SetActive(state);
    ResetSlot();
    // Has to follow ResetSlot, which attaches the name of a usable empty place.
    if (!state)
        VisualElement::AttachMeHere(Object(), "FactorySlotEmptyDisabled");
}

void UIBuildingItemSlot::ResetSlot()
{
    // The slot is reused for other contents, so the old countdown must not go on writing to it.
    Events::OneSecondTick.Remove(this, &Self::UpdateCountdown);
    _production.reset();
    SlotProgress->SetProgress(0);
    SlotProgress->SetShine(false);

    SceneObject& icon = ImageProduct->Object();
    // A shrink or hop may still be running, and would overwrite the scale and position set below.
    Tween::KillAll(icon);
    icon.SetLocalScale(1);
    // Zero is the resting place because the icon is a child of IconPosition; a hop leaves it
    // displaced.
    icon.SetLocalPosition(Vec3(0));

    WrapperProducting->SetLocalScale(1);
    UIBase::HideElements(std::array{ButtonCancel, WrapperShelf, SlotOfferWrapper});
    ButtonUpgrade->Object().SetActive(false);
    VisualElement::AttachMeHere(Object(), "FactorySlotEmpty");
}

void UIBuildingItemSlot::SetProduction(std::shared_ptr<Production> production)
{
    _production = std::move(production);
    ShowIcon(_production->Product);
    PopIn(*WrapperProducting);
    VisualElement::AttachMeHere(ButtonSpeedup->Object(), "ProductionSpeedupButton");
    Events::OneSecondTick.Add(this, &Self::UpdateCountdown);
    // Fills in the time, cost and progress at once, without waiting for the first tick.
    UpdateCountdown();
}

void UIBuildingItemSlot::SetShelf()
{
    _isShelf = true;
    HideSpeedup();
    PopIn(*WrapperShelf);
}

void UIBuildingItemSlot::SetQueue()
{
    _isShelf = false;
    HideSpeedup();
    PopIn(*ButtonCancel);
}

// SetShelf or SetQueue must come first, since they set the flag that is read here.
void UIBuildingItemSlot::SetProduct(const ProductSave& product)
{
    ShowIcon(product);
    // A waiting product must not look ready, since a tap cancels it.
    if (!_isShelf)
        return;
    SlotProgress->SetProgress(1);
    SlotProgress->SetShine(true);
    VisualElement::AttachMeHere(Object(), "Shelf_" + product.ProductId);
}

void UIBuildingItemSlot::ShowIcon(const ProductSave& product)
{
    ImageProduct->SetSprite(product.ResourceDefinition().IconParsed());
    ImageProduct->Object().SetActive(true);
    FreeMark->SetActive(false);
}

void UIBuildingItemSlot::HideSpeedup()
{
    WrapperProducting->SetActive(false);
    VisualElement::AttachMeHere(ButtonSpeedup->Object(), "ProductionSpeedupButton_Hidden");
}

void UIBuildingItemSlot::SetUpgradeable()
{
    ButtonUpgrade->Object().SetActive(true);
}

void UIBuildingItemSlot::SetSlotOffer()
{
    SlotOfferWrapper->SetActive(true);
}

void UIBuildingItemSlot::OpenOffer()
{
    GameEvents::FactoryOfferSlotClicked();
    GetComponentInParent<UIBase>()->GetWindow<UIWindowGemShop>()->Open();
}

void UIBuildingItemSlot::ShrinkProduct()
{
    Tween::KillAll(ImageProduct->Object());
    Tween::Scale(ImageProduct->Object(), 0, ShrinkSeconds).WithEase(Ease::InBack);
}

// Passes down the row, so one call moves everything to the right. In a row A, B, C, a call on A
// sends B's icon to A's place and C's to B's. Only the first call carries the action; the others
// get none.
void UIBuildingItemSlot::StartPullNextAnimation(const Callback<>& action)
{
    for (const auto& trimming : {WrapperProducting, WrapperShelf, ButtonCancel})
        PopOut(*trimming);
    if (!HaveNext()) {
        action();
        return;
    }
    Next->StartPullNextAnimation(nullptr);
    SceneObject& icon = Next->ImageProduct->Object();
    // This place as seen from the neighbour's IconPosition, the parent in whose space the icon
    // jumps. With unscaled places 200 apart, that is -200 along x.
    const Vec3 here = Next->IconPosition->InverseTransformPoint(IconPosition->Position());
    Tween::KillAll(icon);
    // The wait lets the leaving product shrink first. The hop ends 0.15 + 0.2 = 0.35 seconds after
    // the call, which is when the action runs.
    Tween::LocalJump(icon, here, HopHeight, 1, HopSeconds).Delayed(HopDelay);
    // On a timer of its own, because a product that finishes meanwhile rebuilds the row and ends the hop.
    if (action)
        Tween::After(HopDelay + HopSeconds, action);
}

void UIBuildingItemSlot::UpdateCountdown()
{
    // The countdown unhooks itself once the production no longer runs, so nobody has to stop it at
    // the finish.
    if (!GemSpeedup::IsRunning(_production.get())) {
        Events::OneSecondTick.Remove(this, &Self::UpdateCountdown);
        return;
    }
    TextTimeleft->SetText(_production->DurationString());
    TextSpeedupCost->SetText(GemSpeedup::CostOf(*_production));
    SlotProgress->SetProgress(_production->Task->Progress());
}

void UIBuildingItemSlot::SpeedUp()
{
    GemSpeedup::Buy(_production.get(), *ButtonSpeedup, "production_speedup");
}

} // namespace grellan
