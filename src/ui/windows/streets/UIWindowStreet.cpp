/*
 * Opens for the street named by the selection event and shows its progress, its next rewards and
 * its characters. The stored id is the only state, and UpdateVisual redraws everything from it,
 * both on selection and after a successful claim.
 */
#include "ui/windows/streets/UIWindowStreet.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/jobs/CityManager.h"
#include "ui/widgets/prices/PriceRows.h"

namespace grellan {

void UIWindowStreet::OnStarted()
{
    GameEvents::CityPartSelected.Add(this, &Self::OnCityPartSelected);
    CloseOnClick({ButtonCloseFullScreen, ButtonClose});
    ButtonClaim->OnClick.Add(this, &Self::OnClaimClick);
}

void UIWindowStreet::OnCityPartSelected(const std::string& id)
{
    _cityPartId = id;
    Open();
    UpdateVisual();
}

void UIWindowStreet::UpdateVisual()
{
    ShowStreet();
    ShowNextMilestone();
    // Comes last, so that the layout is settled after the texts and wrappers have changed.
    ShowProgress();
}

void UIWindowStreet::ShowStreet()
{
    for (const auto& label : {StreetNameText, StreetNameTextCompact})
        label->SetText(App::Definitions().GetCityPartDefinition(_cityPartId).Name);
    // Pictures are matched by object name, so renaming one in the scene hides it for good.
    for (const auto& picture : CharacterImageList)
        picture->SetActive(picture->Name() == "img_StreetCharacters_" + _cityPartId);
}

void UIWindowStreet::ShowProgress()
{
    const int happiness = App::CityManager().SumCityPartMilestones(_cityPartId);
    const int full = App::CityManager().GetFullHappiness(_cityPartId);
    SliderProgress->SetValue(InverseLerp(0, full, happiness));
    TextProgress->SetText("{0}/{1}", happiness, full);

    // The markers need the bar's final width.
    grellan::RectTransform::SettleLayouts();
    const auto rows = App::Definitions().GetCityPartMilestoneDefinitions(_cityPartId);
    // The first row gets no marker. The street needs at least three rows, as at throws on a
    // missing one.
    for (const auto& [marker, row] : {std::pair{Milestone2, rows.at(1)}, std::pair{Milestone3, rows.at(2)}}) {
        // On a bar 400 wide with full happiness 200, a milestone at 50 gives 100; a MilestoneWidth
        // of 40 then puts the marker at 80.
        const float x = MilestoneContainer->Width() * InverseLerp(0, full, row->MilestoneHappiness);
        marker->SetAnchoredPosition({x - MilestoneWidth / 2, 0});
    }
}

void UIWindowStreet::ShowNextMilestone()
{
    const auto* next = App::CityManager().GetNextCityPartMilestone(_cityPartId);
    SetElementsState(std::array{WrapperRewards, WrapperStreetProgress}, next);
    SetElementsState(std::array{WrapperStretCompleted, WrapperCompactHeader}, !next);
    if (next)
        ListPrices(*RewardItemsWrapper, ItemReward, next->Rewards);

    const bool claimable = App::CityManager().HaveCityPartClaimableMilestone(_cityPartId);
    // The two buttons swap places: while a reward waits, claiming replaces ButtonClose.
    ButtonClaim->Object().SetActive(claimable);
    ButtonClose->Object().SetActive(!claimable);
    RewardText->SetText(claimable ? "Take rewards" : "Next milestone rewards");
}

void UIWindowStreet::OnClaimClick()
{
    // A successful claim keeps the window open and moves on to the next milestone.
    if (App::CityManager().ClaimCityPartMilestone(_cityPartId, PositionReward))
        UpdateVisual();
    else
        Close();
}

} // namespace grellan
