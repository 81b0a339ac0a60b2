/*
 * Fills one row of the job list from the character named by its id. UpdateVisual looks the
 * character up, clears the row through Reset and then takes one branch: locked, heart job,
 * ordinary job or no job. A level-up only runs Refresh, which decides whether the reset button
 * shows and leaves the rest of the row as it was.
 */
#include "ui/windows/jobs/UIItemJob.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/scene/TransformExtensions.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "game/save/SaveData.h"
#include "ui/widgets/prices/PriceRows.h"
#include "ui/windows/jobs/Portraits.h"
#include "ui/windows/jobs/UIWindowJob.h"
#include "ui/windows/jobs/UIWindowJobList.h"

namespace grellan {

namespace {

constexpr float LockedAlpha = 0.7f;

} // namespace

void UIItemJob::UpdateVisual()
{
    if (CharacterId.empty())
        return;
    _cityCharacter = App::CityManager().GetCityCharacter(CharacterId);
    // Each branch below only switches things on, so it relies on Reset having hidden and emptied
    // everything first.
    Reset();
    // The order of the tests matters: a locked character shows no job at all, and a heart job
    // takes precedence over an ordinary one. The heart job is read from the factory save, not from
    // the character.
    if (!_cityCharacter->IsCharacterUnlocked())
        SetLocked();
    else if (_cityCharacter->HaveHeartJob())
        ShowJob(*App::CurrentSaveData().CharacterInFactorySave.JobSave, JobKind::Heart);
    else if (_cityCharacter->HasJob())
        ShowJob(_cityCharacter->Job(), _cityCharacter->HasOneTimeJob() ? JobKind::OneTime : JobKind::Regular);
    else
        ShowNote(NoJobMessage);
}

void UIItemJob::OnCreated()
{
    GameEvents::PlayerLevelUp.Add(this, &Self::Refresh);
    CharacterButton->OnClick.Add(this, &Self::OnCharacterIconClicked);
}

void UIItemJob::Reset()
{
    // Conditions and rewards are created anew on each update, so the old ones must go or the row
    // would list both.
    TransformExtensions::DestroyChildren(*ItemConditionContainer);
    TransformExtensions::DestroyChildren(*ItemRewardContainer);
    HideElements(
        std::array{Lock, ImageCheckmark, Ref(&TextLocked->Object()), Ref(&ImageConditionBackground->Object())});
    ItemCanvasGroup->SetAlpha(1);
    CharacterImage->SetSprite(PortraitOf(*_cityCharacter));
    ImageSmile->SetSprite(ImageSmiles.at(static_cast<std::size_t>(_cityCharacter->GetHappyNeutralSad())));
    ImageSmile->Object().SetActive(_cityCharacter->IsCharacterUnlocked());
    ResetButton->SetCharacter(_cityCharacter);
    Refresh();
}

void UIItemJob::SetLocked()
{
    Lock->SetActive(true);
    ItemCanvasGroup->SetAlpha(LockedAlpha);
    ShowNote(fmt::format("Unlocks at {0}", _cityCharacter->Definition().LevelFrom));
}

void UIItemJob::ShowNote(const std::string& note)
{
    TextLocked->Object().SetActive(true);
    TextLocked->SetText(note);
}

void UIItemJob::ShowJob(const JobSave& job, JobKind kind)
{
    ImageConditionBackground->Object().SetActive(true);
    // The kind is the index: OneTime is 0, Regular 1 and Heart 2, so the list needs three colours
    // or at() throws.
    ImageConditionBackground->SetColor(ConditionBackgroundColors.at(static_cast<std::size_t>(kind)));
    if (kind == JobKind::Heart)
        Instantiate(ItemConditionHeartCountdown, ItemConditionContainer);
    else
        ImageCheckmark->SetActive(_cityCharacter->CanDeliverJob());
    InstantiateConditions(job.Conditions);
    InstantiateRewards(job.Rewards);
}

void UIItemJob::InstantiateConditions(const std::vector<Price>& conditions)
{
    for (const Price& condition : conditions) {
        const auto item = Instantiate(ItemCondition, ItemConditionContainer);
        // A custom candy requirement is a description held in the resource string, not a plain
        // resource, so it gets a fixed icon and an amount of 1.
        if (CustomCandyRequirementData::IsStringCustomCandyRequirement(condition.Resource))
            item->SetData(condition.Resource, IconCustomCandy, 1, false);
        else
            item->SetData(condition.Resource, condition.Amount, true);
    }
}

void UIItemJob::InstantiateRewards(const std::vector<Price>& rewards)
{
    ListPrices(*ItemRewardContainer, ItemReward, rewards);
}

void UIItemJob::Refresh()
{
    // A level-up can arrive before UpdateVisual has found a character, hence the null test.
    const bool takesOrders = _cityCharacter && _cityCharacter->IsCharacterUnlocked() && !_cityCharacter->HaveHeartJob();
    const int level = App::Definitions().GetVariableDefinition(Constants::JobRefreshLevel).IntValue;
    // Reaching the level is enough: with a setting of 8, a player at level 8 sees the button and
    // one at level 7 does not.
    ResetButton->Object().SetActive(takesOrders && App::Player().GetCurrentLevel() >= level);
}

void UIItemJob::OnCharacterIconClicked()
{
    // UIWindowJob listens to this event and opens on the character, after which the list closes.
    GameEvents::CityCharacterJobListHeadClicked(_cityCharacter);
    GetUIParent<UIWindowJobList>()->Close();
}

} // namespace grellan
