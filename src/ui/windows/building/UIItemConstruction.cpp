/*
 * Keeps the panel over one building site up to date and handles its two buttons. SetData has to
 * come before the first tick, because UpdateItem reads the building straight away. No time is
 * stored: each tick asks the building again and switches between the countdown and the claim
 * button.
 */
#include "ui/windows/building/UIItemConstruction.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/scene/VisualElement.h"
#include "framework/text/DurationFormat.h"
#include "game/definitions/Constants.h"
#include "game/save/records/BuildingData.h"
#include "ui/widgets/prices/Checkout.h"

namespace grellan {

void UIItemConstruction::OnStarted()
{
    ButtonClaimConstruction->OnClick.Add(this, &Self::OnClaim);
    ButtonSpeedup->OnClick.Add(this, &Self::OnSpeedup);
}

void UIItemConstruction::SetData(std::shared_ptr<BuildingData> building)
{
    _building = std::move(building);
    const std::string& id = _building->BuildingSave.DefId;
    VisualElement::AttachMeHere(ButtonSpeedup->Object(), "SpeedupConstructionButton_" + id);
    VisualElement::AttachMeHere(ButtonClaimConstruction->Object(), "ButtonClaimConstruction_" + id);
    UpdateItem();
}

TimeSpan UIItemConstruction::TimeLeft() const
{
    // Zero once construction is over, so the build task is read only while there is one running.
    // UpdateItem takes zero or less as finished.
    return _building->IsConstructing() ? _building->BuildingSave.BuildTask->DurationLeft() : TimeSpan();
}

void UIItemConstruction::UpdateItem()
{
    // The site may have been moved.
    Object().SetPosition(_building->GetInfoPlatePosition());

    const TimeSpan left = TimeLeft();
    const bool isOver = left.Ticks <= 0;
    Completed->SetActive(isOver);
    Constructing->SetActive(!isOver);
    if (isOver)
        return;
    TextSpeedupCost->SetText("{}", _building->GetConstructionSpeedupCost());
    TextTimer->SetText(DurationFormat::GetFormatWithSeconds(left));
}

void UIItemConstruction::OnSpeedup()
{
    // Worked out once, so the amount that is checked, charged and reported is the same even though
    // the cost may change with time.
    const int gems = _building->GetConstructionSpeedupCost();
    // The time can run out between the last update and the click, and then there is nothing left
    // to pay for.
    if (TimeLeft().Ticks <= 0 || !Checkout::CanPay({Constants::Gem, gems}, *ButtonSpeedup))
        return;
    GameEvents::ResourceUsed(MakeClaim({.PriceList = Price{Constants::Gem, gems},
                                        .FromUI = this,
                                        .objDefId = _building->BuildingSave.DefId,
                                        .actionType = "building_construction_speedup"}));
    GameEvents::BuildingConstructionSpeedup(_building, gems);
    _building->SpeedUpConstruction();
}

void UIItemConstruction::OnClaim()
{
    // If the construction cannot be completed the panel stays, and the button can be clicked
    // again.
    if (_building->CompleteConstruction())
        Object().Destroy();
}

} // namespace grellan
