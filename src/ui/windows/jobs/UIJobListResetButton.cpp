/*
 * Runs the two-tap reset of a character's job. The first tap swaps in the confirm button, and the
 * second plays a rewarded ad whose completion drops the job, requests another and starts the
 * cooldown. The cooldown's end lives in the save, so all the buttons read the same value, and Tick
 * redraws the timer about once a second.
 */
#include "ui/windows/jobs/UIJobListResetButton.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/text/DurationFormat.h"
#include "game/definitions/Definitions.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/input/Input.h"
#include "services/AdsExtension.h"
#include "ui/framework/UIRayCastHelper.h"
#include "ui/windows/jobs/UIWindowJob.h"

namespace grellan {

namespace {

constexpr char AdPlacement[] = "JobReset";
constexpr float SecondsPerDay = 86400;

float CooldownSecondsLeft()
{
    // OLE dates count days, so half a day left gives 43200 seconds. The subtraction stays in
    // double because a float near 45000 days moves in steps of 1/256 day, more than five minutes.
    const double days = App::CurrentSaveData().JobResetCooldownUntil - Clock::Now().ToOleDate();
    return static_cast<float>(days * SecondsPerDay);
}

bool IsCoolingDown()
{
    return CooldownSecondsLeft() > 0;
}

void StartCooldown()
{
    const float seconds = App::Definitions().GetVariableDefinition(Constants::JobRefreshCooldown).FloatValue;
    App::CurrentSaveData().JobResetCooldownUntil = Clock::Now().ToOleDate() + seconds / SecondsPerDay;
}

} // namespace

void UIJobListResetButton::SetCharacter(const Ref<CityCharacter>& character)
{
    _character = character;
    Refresh();
}

void UIJobListResetButton::Refresh()
{
    TimerWrapper->SetActive(IsCoolingDown());
    ResetText->Object().SetActive(!IsCoolingDown());
    // Less than a second has no unit to show.
    if (IsCoolingDown())
        TimerText->SetText(DurationFormat(std::max(CooldownSecondsLeft(), 1.0f)).ToShortString());
}

void UIJobListResetButton::SwitchConfirm(bool showConfirmVersion)
{
    auto& current = PerRun<Confirming>().CurrentlyInConfirm;
    if (showConfirmVersion) {
        // The button that was confirming puts itself back and clears the shared reference before
        // this one takes it.
        if (current)
            current->SwitchConfirm(false);
        // The reference is shared by all the buttons, not held by each one.
        current = this;
    } else if (current == this) {
        current = nullptr;
    }
    NormalButton->SetActive(!showConfirmVersion);
    ConfirmButton->SetActive(showConfirmVersion);
}

void UIJobListResetButton::OnClick()
{
    if (!IsCoolingDown())
        SwitchConfirm(true);
}

void UIJobListResetButton::OnConfirmClick()
{
    // The cooldown is tested again, since another button may have started it after the first tap.
    if (!IsCoolingDown() && App::Ads().IsRewardedReady()) {
        // The character is captured by value, so the reset still applies to the one confirmed if
        // SetCharacter is called while the ad plays.
        const auto replaceJob = [character = _character] { OnAdComplete(character); };
        App::Ads().PlayRewarded(AdPlacement, {this, replaceJob}, {this, &Self::OnAdFail});
    }
    SwitchConfirm(false);
    // Inside the job window this selects the character again; a button in the job list has no such
    // parent and skips it.
    if (const auto window = GetComponentInParent<UIWindowJob>())
        window->CityCharacterSelected(_character);
}

void UIJobListResetButton::Tick()
{
    // The countdown starts at 0, so the first tick refreshes without waiting a full second.
    _time -= Clock::DeltaTime();
    if (_time >= 0)
        return;
    Refresh();
    _time = 1;
}

void UIJobListResetButton::LateTick()
{
    // A press anywhere but on the confirm button cancels the confirmation.
    if (ConfirmButton->IsActiveSelf() && Input::PointerPressed() && !UIRayCastHelper::IsTouchOverUI(ConfirmButton))
        SwitchConfirm(false);
}

void UIJobListResetButton::OnAdComplete(const Ref<CityCharacter>& character)
{
    // The order matters: the old job is dropped before the next is requested, and JobReset comes
    // last so that the windows redraw with the cooldown already running.
    character->CityCharacterSave->JobSave = nullptr;
    GameEvents::NextJobRequested(character);
    StartCooldown();
    GameEvents::JobReset();
}

void UIJobListResetButton::OnAdFail(const std::string& problem)
{
    Log::Debug("ResetJob ad failed: " + problem);
}

} // namespace grellan
