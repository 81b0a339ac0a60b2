/*
 * Runs the visits of a character to the factory as a small state machine kept in the save. An
 * empty character id means waiting, a filled one means a visit, and a nonzero activation time
 * means the day is running. The one-second tick moves between these states once loading is done,
 * while completing, refusing and running out of time all meet in EndVisit. The saved state and
 * CityCharacterInFactory describe the same visit, so they have to change together.
 */
#include "game/economy/jobs/CharacterHeartJobs.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/Log.h"
#include "framework/prices/EventResourceClaimed.h"
#include "framework/random/ListExtensions.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"

namespace grellan {

namespace {

constexpr TimeSpan JobDuration{24 * TimeSpan::TicksPerHour};

TimeSpan TimeSince(std::int64_t utcTicks)
{
    return Clock::UtcNow() - DateTime(utcTicks);
}

bool AsksForSomething(const std::shared_ptr<JobSave>& job)
{
    return job && !job->Conditions.empty();
}

} // namespace

void CharacterHeartJobs::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::LoadingCompleted.Add(this, &Self::LoadingCompleted);
    Events::OneSecondTick.Add(this, &Self::OneSecondTick);
    onComplete();
}

bool CharacterHeartJobs::IsCharacterJobActivated() const
{
    return Saved().ActivationTimeUtcTick != 0;
}

TimeSpan CharacterHeartJobs::GetRemainingJobTime() const
{
    if (!IsCharacterJobActivated())
        return {};
    // Clamped at zero, which is the value IsTimeUp compares with: after 25 hours the difference of
    // minus one hour becomes zero.
    return std::max(JobDuration - TimeSince(Saved().ActivationTimeUtcTick), TimeSpan{});
}

void CharacterHeartJobs::ActivateCharacterInFactory()
{
    if (!CityCharacterInFactory)
        return;
    Saved().ActivationTimeUtcTick = Clock::UtcNow().Ticks();
    GameEvents::HeartJobActivated(CityCharacterInFactory);
}

void CharacterHeartJobs::CompleteHeartJob(const Ref<VostrelUIBehaviour>& ui)
{
    if (!CityCharacterInFactory)
        return;
    // A copy, because EndVisit resets the saved visit while the rewards are still passed along by
    // reference.
    const JobSave job = *Saved().JobSave;
    App::Resources().PriceListRemove(job.Conditions, CityCharacterInFactory->Id, 0, "heart_job_requirement");
    GameEvents::ResourceClaimed(
        MakeClaim({.PriceList = job.Rewards, .FromUI = ui, .actionType = "heart_job_completed_reward"}));
    EndVisit(+1, "completed", job.Rewards);
}

void CharacterHeartJobs::RefuseHeartJob()
{
    if (CityCharacterInFactory)
        EndVisit(-1, "refuse");
}

void CharacterHeartJobs::TestCharacter()
{
    // The present visitor goes home without gaining or losing a heart.
    if (CityCharacterInFactory)
        TeleportCharacterToCity();
    TriggerCharacterMoveToFactory(App::CityManager().GetCityCharacter(TestCharacterId));
}

void CharacterHeartJobs::LoadingCompleted()
{
    TriggerDuration =
        TimeSpan::FromSeconds(App::Definitions().GetVariableDefinition(Constants::CharacterFactoryJob).FloatValue);
    // Zero means that no wait has ever begun, so the first one starts now. A saved start is kept,
    // and time spent away counts towards the visit.
    if (Saved().TriggerTimeStartUtcTick == 0)
        Saved().TriggerTimeStartUtcTick = Clock::UtcNow().Ticks();
    if (!Saved().CharacterId.empty())
        ResumeVisit();
    // Set last, so that no tick compares against a TriggerDuration that has not been read yet.
    _isLoadingCompleted = true;
}

void CharacterHeartJobs::ResumeVisit()
{
    const auto visitor = App::CityManager().FindCityCharacter(Saved().CharacterId);
    // A locked character has no record, and ending the visit or going home would read through that
    // null pointer. Such a visit is therefore dropped without touching any hearts.
    if (!visitor || !visitor->IsCharacterUnlocked() || !AsksForSomething(Saved().JobSave)) {
        Log::Warning("The saved visit of " + Saved().CharacterId + " cannot go on, and ends");
        ResetSave();
        return;
    }
    CityCharacterInFactory = visitor;
    // The day may have run out while the game was closed. That costs the heart right away, without
    // a move to the factory first.
    if (IsTimeUp())
        OnTimeUp();
    else
        TeleportCharacterToFactory();
}

void CharacterHeartJobs::OneSecondTick()
{
    if (!_isLoadingCompleted)
        return;
    if (Saved().CharacterId.empty()) {
        if (TimeSince(Saved().TriggerTimeStartUtcTick) > TriggerDuration)
            TriggerCharacterMoveToFactory(GetSuitableCityCharacter());
    } else if (IsTimeUp()) {
        OnTimeUp();
    } else if (IsCharacterJobActivated()) {
        TimeLeftInFactory = GetRemainingJobTime();
        GameEvents::HeartJobTimeLeftUpdated(CityCharacterInFactory, TimeLeftInFactory);
    }
}

Ref<CityCharacter> CharacterHeartJobs::GetSuitableCityCharacter()
{
    auto friends = App::CityManager().GetAllCharacters();
    // A locked character counts as having zero milestones, so it is removed here too.
    std::erase_if(friends, std::not_fn(&CityCharacter::IsCharacterCompleted));
    return friends.empty() ? nullptr : ListExtensions::Random(friends);
}

void CharacterHeartJobs::TriggerCharacterMoveToFactory(const Ref<CityCharacter>& character)
{
    auto job = character ? GameEvents::GenerateCharacterJob() : nullptr;
    // With nobody suitable or no wish to make, the wait starts over. The next try comes after
    // another full TriggerDuration rather than on the next tick.
    if (!AsksForSomething(job)) {
        ResetSave();
        return;
    }
    CityCharacterInFactory = character;
    Saved().JobSave = std::move(job);
    Saved().CharacterId = character->Id;
    TeleportCharacterToFactory();
}

void CharacterHeartJobs::TeleportCharacterToFactory()
{
    CityCharacterInFactory->Object().SetPosition(CharacterFactoryPosition->Position());
    CityCharacterInFactory->Object().SetRotation(CharacterFactoryPosition->Rotation());
    GameEvents::HeartJobCharacterMovedToFactory(CityCharacterInFactory);
}

void CharacterHeartJobs::TeleportCharacterToCity()
{
    const auto visitor = std::exchange(CityCharacterInFactory, nullptr);
    // The job that is being replaced must not count against the limit, or the visitor could be left without for good.
    visitor->CityCharacterSave->JobSave = nullptr;
    App::CityManager().NextJobRequested(visitor);
    visitor->TeleportToDefaultPosition();
    GameEvents::HeartJobCharacterMovedToCity(visitor);
}

void CharacterHeartJobs::EndVisit(int heartChange, const std::string& reason, const std::vector<Price>& rewards)
{
    const auto visitor = CityCharacterInFactory;
    const int hearts = SaturatingAdd(visitor->CityCharacterSave->Hearts, heartChange);
    // Listeners are told the new count before the character's own record changes, which is why it
    // is worked out beforehand.
    GameEvents::HeartJobEnded(visitor, hearts, heartChange, reason, rewards);
    if (heartChange > 0)
        visitor->AddHeart();
    else
        visitor->RemoveHeart();
    // Cleared before the move home, so that HaveHeartJob is already false for this character when
    // the city listeners are called.
    ResetSave();
    TeleportCharacterToCity();
}

CharacterInFactorySave& CharacterHeartJobs::Saved()
{
    return App::CurrentSaveData().CharacterInFactorySave;
}

void CharacterHeartJobs::ResetSave()
{
    // Assigning a fresh record clears the visitor, the job and the activation in one step, and
    // starts the next wait from now.
    Saved() = {.TriggerTimeStartUtcTick = Clock::UtcNow().Ticks()};
}

CharacterHeartJobs& App::CharacterHeartJobs()
{
    return Get<grellan::CharacterHeartJobs>();
}

} // namespace grellan
