/*
 * Opens when a character with a heart job is selected, then lets the player send the goods, refuse
 * or leave. The job is read from the save each time it is needed, because it can end while the
 * window is open. Resource changes and a one-second tick keep the send button and the time current
 * in between.
 */
#include "ui/windows/jobs/hearts/UIWindowJobHeart.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/text/DurationFormat.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/jobs/CharacterHeartJobs.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/save/SaveData.h"

namespace grellan {

namespace {

constexpr int MostHeartsPictured = 3;

const std::shared_ptr<JobSave>& HeartJob()
{
    return App::CurrentSaveData().CharacterInFactorySave.JobSave;
}

bool CanSend()
{
    // The null check must come first. Only the first condition counts, and at() throws if the job
    // has none.
    return HeartJob() && App::Resources().HasPriceAmount(HeartJob()->Conditions.at(0));
}

void ShowFirst(UIResourceRequirement& widget, const std::vector<Price>& prices, bool showHeld)
{
    if (!prices.empty())
        widget.SetData(prices.front().Resource, prices.front().Amount, showHeld);
}

} // namespace

void UIWindowJobHeart::OnStarted()
{
    ButtonSend->OnClick.Add(this, &Self::OnSendClick);
    CloseOnClick({ButtonLater});
    ButtonDecline->OnClick.Add(this, &Self::OnDeclineClick);
    ButtonConfirmDecline->OnClick.Add(this, &Self::OnConfirmDeclineClick);
    ButtonInfo->OnClick.Add(this, &Self::OnInfoClick);
    GameEvents::CityCharacterSelected.Add(this, &Self::CityCharacterSelected);
    // However the visit ends: its time may run out while the window is open.
    GameEvents::HeartJobCharacterMovedToCity.Add(this, &UIWindow::Close);
}

void UIWindowJobHeart::BeforeOpen()
{
    UpdateStock();
    ListenWhileOpen(GameEvents::ResourceChanged, {this, &Self::UpdateStock});
    UpdateTimeLeft();
    ListenWhileOpen(Events::OneSecondTick, {this, &Self::UpdateTimeLeft});
}

void UIWindowJobHeart::BeforeClose()
{
    // Either of these may still be open when the visit runs out, so they close along with this
    // window.
    WindowInfo->Close();
    WindowConfirm->Close();
}

void UIWindowJobHeart::CityCharacterSelected(const Ref<CityCharacter>& character)
{
    if (!character->HaveHeartJob())
        return;
    // Five hearts show picture 3 and a negative count picture 0, so ImageHearts needs four
    // sprites, or at() may throw.
    ImageHeart->SetSprite(ImageHearts.at(std::clamp(character->CityCharacterSave->Hearts, 0, MostHeartsPictured)));
    ShowFirst(*Reward, HeartJob()->Rewards, false);
    // Comes before Open, so that the time drawn in BeforeOpen is read after the activation.
    App::CharacterHeartJobs().ActivateCharacterInFactory();
    Characters->DisplayCharacter(*character);
    Open();
}

void UIWindowJobHeart::UpdateStock()
{
    // Without a job the old requirement stays on show, but CanSend is then false and the button
    // goes dead.
    if (HeartJob())
        ShowFirst(*Required, HeartJob()->Conditions, true);
    ButtonSend->SetInteractable(CanSend());
}

void UIWindowJobHeart::UpdateTimeLeft()
{
    TextTimeLeft->SetText(DurationFormat::GetDefaultFormat(App::CharacterHeartJobs().GetRemainingJobTime()));
}

void UIWindowJobHeart::OnSendClick()
{
    if (CanSend())
        App::CharacterHeartJobs().CompleteHeartJob(Reward);
}

void UIWindowJobHeart::OnConfirmDeclineClick()
{
    App::CharacterHeartJobs().RefuseHeartJob();
}

} // namespace grellan
