/*
 * Runs the job window, from choosing a character through sending the order to paying the reward.
 * UpdateVisual opens one of three panels and fills it from the character. Sending spends the goods
 * and completes the job at once, but keeps the reward in _sent until a delayed call, a save, a
 * change of character or the closing of the window pays it out. A candy chosen for a custom
 * request is held in _resourceOverride and replaces the job's own conditions and rewards until it
 * is sent or the job is redrawn.
 */
#include "ui/windows/jobs/UIWindowJob.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/time/TimeManager.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/candy/CustomCandyData.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/save/VostrelGameSave.h"
#include "host/core/Lists.h"
#include "ui/widgets/buttons/UIColorButton.h"
#include "ui/widgets/prices/PriceRows.h"
#include "ui/windows/jobs/requests/UIWindowJobCCSelect.h"

namespace grellan {

namespace {

// Both delays count in seconds from the tap on send. The punch starts at 0.75 and lasts 0.25, so
// it ends as the reward is paid at 1.
constexpr float PunchDelay = 0.75f;
constexpr float PayDelay = 1;

void SetOpen(UIWindow& panel, bool open)
{
    open ? panel.Open() : panel.Close();
}

// Each price flies from the widget that shows it.
template <class Widget>
void RaiseEach(const Event<const std::shared_ptr<EventResourceClaimed>&>& event, const std::vector<Price>& prices,
               const std::vector<Ref<Widget>>& widgets, EventResourceClaimed claim)
{
    for (int i = 0; i < Count(prices); ++i) {
        claim.PriceList = prices[i];
        // With fewer widgets than prices the last widget serves the rest: of three prices and two
        // widgets, the third flies from the second. An empty widget list makes at() throw as soon
        // as there is a price.
        claim.FromUI = widgets.at(std::min(i, Count(widgets) - 1));
        event(MakeClaim(claim));
    }
}

} // namespace

void UIWindowJob::CityCharacterSelected(const Ref<CityCharacter>& character)
{
    // A character with a heart job is ignored here, and the window stays as it was.
    if (character->HaveHeartJob())
        return;
    // A pending reward is paid before the redraw, while the reward widgets still show the order it
    // belongs to.
    ClaimRewards();
    _selectedCityCharacter = character;
    Open();
    UpdateVisual(true);
    // This follows Open because the bar asks whether the window is animating, and if so takes its
    // value without gliding.
    Progress->SetData(*character);
}

void UIWindowJob::OnCreated()
{
    Base::OnCreated();
    // This early, so that the pay is in the air by the time that everything flying is made to land.
    App::GameSave().AboutToWrite.Add(this, &Self::FinishSending);
}

void UIWindowJob::OnStarted()
{
    // The widgets are collected once and refilled for each job, so later code reuses these lists.
    _conditions = ConditionsContainer->Object().GetComponentsInChildren<UIResourceRequirement>();
    _rewards = RewardsContainer->GetComponentsInChildren<UIPrice>();
    _rewardsCompleted = CompletedContainer->uiObject->GetComponentsInChildren<UIPrice>();

    CloseOnClick({ButtonCloseFullScreen, ButtonClose, ButtonClose2});
    ButtonSend->OnClick.Add(this, &Self::OnSendClick);
    ButtonCollect->OnClick.Add(this, &Self::CollectMilestoneReward);
    GameEvents::CityCharacterSelected.Add(this, &Self::CityCharacterSelected);
    // The first event and a click on a portrait in the job list lead to the same handler.
    GameEvents::CityCharacterJobListHeadClicked.Add(this, &Self::CityCharacterSelected);
}

void UIWindowJob::BeforeOpen()
{
    ListenWhileOpen(GameEvents::CameraDragStarted, {this, &Self::CloseOnCameraMove});
    ListenWhileOpen(GameEvents::JobReset, {this, &Self::OnJobReset});
    ListenWhileOpen(GameEvents::ResourceChanged, {this, &Self::OnResourceChanged});
}

void UIWindowJob::BeforeClose()
{
    // Closing during the delay pays at once, so the reward is not lost with the window.
    ClaimRewards();
    GameEvents::CityHouseDeselected(_selectedCityCharacter);
}

void UIWindowJob::CloseOnCameraMove()
{
    // A camera drag during the opening or closing animation is ignored.
    if (IsOpen() && !Animating())
        Close();
}

void UIWindowJob::OnJobReset()
{
    // The character has not changed, so the picture does not pop up again.
    UpdateVisual(false);
    SimpleAnimation::Bump(*ConditionsContainer);
}

// A job that has been sent stays on show as it was, although its character already has the next.
void UIWindowJob::OnResourceChanged()
{
    // A chosen candy also blocks the redraw, because ShowJob would discard the choice.
    if (!_sent && !_resourceOverride && JobContainer->IsOpen() && !JobContainer->IsHiding())
        ShowJob();
}

void UIWindowJob::UpdateVisual(bool instant)
{
    const CityCharacter& character = *_selectedCityCharacter;
    ButtonReset->SetCharacter(_selectedCityCharacter);
    NameText->SetText(character.CharacterName);
    UnlockText->SetText("Unlocks at Player level {0}", character.Definition().LevelFrom);
    ShowInfoLine();
    if (instant)
        Characters->DisplayCharacter(character);

    // The three tests are exclusive, so one panel opens and the other two close.
    const JobWindowVisualStyle style = Style();
    SetOpen(*JobContainer, style == JobWindowVisualStyle::Job);
    SetOpen(*CompletedContainer, style == JobWindowVisualStyle::Milestone);
    SetOpen(*UnlockContainer, style == JobWindowVisualStyle::Locked);

    ButtonReset->Object().SetActive(style == JobWindowVisualStyle::Job && character.IsCharacterUnlocked());
    // The job panel is filled whatever the style, which also drops any candy chosen earlier.
    ShowJob();
    if (style == JobWindowVisualStyle::Milestone)
        ShowPrices(_rewardsCompleted, character.GetNextMilestone()->Rewards);
    FillerJobContainer->SetActive(character.IsCharacterCompleted());
    ProgressBarContainer->SetActive(!character.IsCharacterCompleted());
}

JobWindowVisualStyle UIWindowJob::Style() const
{
    // The level test comes first, so a locked character never shows a milestone. With LevelFrom at
    // 5, a player at level 4 sees the locked panel and one at level 5 does not.
    if (App::Player().GetCurrentLevel() < _selectedCityCharacter->Definition().LevelFrom)
        return JobWindowVisualStyle::Locked;
    return _selectedCityCharacter->HaveMilestoneCompleted() ? JobWindowVisualStyle::Milestone
                                                            : JobWindowVisualStyle::Job;
}

void UIWindowJob::ShowInfoLine()
{
    const CityCharacter& character = *_selectedCityCharacter;
    const auto& lines = character.Definition().JobTexts;
    // The test for an empty list also guards the remainder below against division by zero.
    const bool talks = character.IsCharacterCompleted() && !lines.empty();
    InfoText->Object().Parent()->SetActive(talks);
    // The lines rotate with the jobs done: 7 jobs and 3 lines give index 1, the second line.
    InfoText->SetText(talks ? lines.at(character.JobsCompleted() % Count(lines)) : "");
}

void UIWindowJob::ShowJob()
{
    const CityCharacter& character = *_selectedCityCharacter;
    const bool hasJob = character.HasJob();
    // Each redraw starts from the job as saved, without a chosen candy.
    _resourceOverride.reset();
    SetElementsState(std::array{RewardsContainer, ConditionsContainer->Object().Parent()}, hasJob);
    // These are the settings for an ordinary job; a custom candy condition changes them further
    // down, so they have to be made first.
    ButtonSend->Object().SetActive(hasJob);
    ButtonChoose->Object().SetActive(false);
    CustomCandyCondition->Object().SetActive(false);
    NoJobText->Object().SetActive(!hasJob);
    NoJobText->SetText(NoJobMessage);
    TextOrder->SetText(hasJob ? character.CharacterName + "'s order" : "");
    if (!hasJob)
        return;

    // Index 1 is the colour of a one-time job and index 0 that of any other.
    ConditionsContainer->SetColor(ConditionBackgroundColors.at(character.HasOneTimeJob() ? 1 : 0));
    ShowConditions(character.Job().Conditions);
    SetSendReady(character.CanDeliverJob());
    UpdateRewards(character.Job().Rewards);
}

void UIWindowJob::ShowConditions(const std::vector<Price>& conditions)
{
    FillRow(_conditions, conditions, [this](UIResourceRequirement& tile, const Price& condition) {
        if (!CustomCandyRequirementData::IsStringCustomCandyRequirement(condition.Resource))
            return tile.SetData(condition.Resource, condition.Amount, true);
        // The tile for a custom candy is hidden, and the separate candy panel takes its place.
        tile.Object().SetActive(false);
        SetCustomCandyRequest(condition);
    });
}

void UIWindowJob::UpdateRewards(const std::vector<Price>& rewards)
{
    ShowPrices(_rewards, rewards);
}

void UIWindowJob::SetSendReady(bool ready)
{
    if (const auto colors = ButtonSend->GetComponent<UIColorButton>())
        colors->ChangeColor(ready ? ButtonColor::Green : ButtonColor::Grey);
}

void UIWindowJob::SetCustomCandyRequest(const Price& condition)
{
    CustomCandyCondition->Object().SetActive(true);
    ButtonChoose->Object().SetActive(true);
    // Nothing can be sent until a candy is chosen, so the choose button replaces the send button
    // until SelectCustomCandy swaps them back.
    ButtonSend->Object().SetActive(false);
    ConditionsContainer->Object().Parent()->SetActive(false);

    const CustomCandyRequirementData request(condition.Resource);
    CustomCandyCondition->SetData(request);
    // Every redraw comes through here, and without clearing, one tap would run a handler for each
    // earlier redraw.
    ButtonChoose->OnClick.Clear();
    // The request is copied into the handler because the local one is gone by the time of the
    // click.
    ButtonChoose->OnClick.Add(this, [this, request] {
        GetWindow<UIWindowJobCCSelect>()->OpenWithResource(request, {this, &Self::SelectCustomCandy});
    });
}

void UIWindowJob::SelectCustomCandy(const std::string& resource)
{
    _resourceOverride = resource;
    CustomCandyCondition->SelectCustomCandy(resource);
    // The reward now depends on the chosen candy and no longer on the job's own list.
    UpdateRewards(CustomCandyData(resource).GetRewards());
    ButtonChoose->Object().SetActive(false);
    ButtonSend->Object().SetActive(true);
    SetSendReady(true);
}

void UIWindowJob::OnSendClick()
{
    // After sending, the character may already have the next job, so a second tap during the delay
    // would deliver that one too.
    if (_sent || !_selectedCityCharacter->HasJob())
        return;
    // This is a copy, since Deliver clears the chosen candy and completes the job.
    const std::vector<Price> requirement = Requirement();
    if (App::Resources().HasPriceListAmount(requirement)) {
        // Spending comes before delivery, because it still needs _resourceOverride to pick the
        // widget the goods fly from.
        Spend(requirement);
        Deliver();
        App::Time().DelayedCall({this, &Self::PunchConditions}, PunchDelay);
        App::Time().DelayedCall({this, &Self::FinishSending}, PayDelay);
    } else if (App::Player().IsTester()) {
        // A tester who lacks the goods can still deliver: nothing is spent, and the reward is paid
        // without delay.
        Deliver();
        FinishSending();
    } else {
        SimpleAnimation::Invalid(*ButtonSend);
    }
}

std::vector<Price> UIWindowJob::Requirement() const
{
    // A chosen candy stands for the whole requirement, with an amount of 1.
    return _resourceOverride ? std::vector<Price>{{*_resourceOverride, 1}} : _selectedCityCharacter->Job().Conditions;
}

void UIWindowJob::Spend(const std::vector<Price>& requirement)
{
    const EventResourceClaimed cost{.objDefId = _selectedCityCharacter->Id, .actionType = "regular_job_requirement"};
    if (_resourceOverride)
        RaiseEach(GameEvents::ResourceUsed, requirement, std::vector{CustomCandyCondition}, cost);
    else
        RaiseEach(GameEvents::ResourceUsed, requirement, _conditions, cost);
}

void UIWindowJob::Deliver()
{
    const auto character = _selectedCityCharacter;
    // The choice is taken and cleared in one step, so it cannot carry over to the next job.
    const auto candy = std::exchange(_resourceOverride, std::nullopt);
    // The rewards and the id are stored before CompleteJob, so the payment depends neither on the
    // finished job nor on who is selected later.
    _sent = {character->Id, candy ? CustomCandyData(*candy).GetRewards() : character->Job().Rewards};
    character->CompleteJob();
    Guarded([&] { GameEvents::NextJobRequested(character); });
}

void UIWindowJob::PunchConditions()
{
    for (const auto& condition : _conditions)
        Tween::PunchScale(condition->Object(), Vec3(0.5f), 0.25f, 4, 0.6f);
}

void UIWindowJob::FinishSending()
{
    // A save also calls this, often with nothing sent, and then the window must not change.
    if (!_sent)
        return;
    ClaimRewards();
    Progress->SetData(*_selectedCityCharacter);
    // The redraw waits until the panel has closed, so the next job does not appear while the sent
    // one is still on show.
    JobContainer->Close({this, &Self::UpdateVisualAnimated});
}

// Also when the player does not wait for it: the window closes, or turns to somebody else.
void UIWindowJob::ClaimRewards()
{
    // _sent is emptied before any event is raised, so a listener that leads back here cannot cause
    // a second payment.
    const auto sent = std::exchange(_sent, std::nullopt);
    if (!sent)
        return;
    // Left pending, these calls could fire during a later order and pay it too early.
    App::Time().CancelDelayedCall({this, &Self::PunchConditions});
    App::Time().CancelDelayedCall({this, &Self::FinishSending});
    RaiseEach(GameEvents::ResourceClaimed, sent->rewards, _rewards,
              {.objDefId = sent->characterId, .actionType = "job_reward"});
}

void UIWindowJob::CollectMilestoneReward()
{
    CityCharacter& character = *_selectedCityCharacter;
    // The milestone is fetched before it is completed, because afterwards GetNextMilestone may
    // answer with the following one.
    const auto* milestone = character.GetNextMilestone();
    if (!milestone || !character.CompleteMilestone())
        return;
    // The claim is flagged to override the storage limit, unlike the job reward above.
    RaiseEach(GameEvents::ResourceClaimed, milestone->Rewards, _rewardsCompleted,
              {.OverrideStorageLimit = true, .objDefId = character.Id, .actionType = "character_milestone_reward"});
    GameEvents::CharacterMilestoneClaimed(&character, character.CityCharacterSave, milestone->Rewards);

    // The mood is read afresh, so the picture pops up again with the face that fits the character
    // now.
    Characters->DisplayCharacter(character);
    Progress->BumpProgress(UIJobProgress::BumpSeconds);
    Progress->SetData(character);
    // The milestone panel closes first, and the redraw that follows chooses the next panel through
    // Style.
    CompletedContainer->Close({this, &Self::UpdateVisualAnimated});
}

} // namespace grellan
