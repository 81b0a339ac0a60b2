/*
 * Shows one character in the scene and answers questions about its job, milestones, mood and
 * hearts from a shared save record. The object registers with the city when created, and SetData
 * later hands it the record, or null while it is locked. Most queries accept the null record, but
 * Job, AddHeart and RemoveHeart read through it and need an unlocked character. Colour follows the
 * state of the job, whereas posture follows the milestones, so the two are refreshed separately.
 */
#include "game/economy/jobs/CityCharacter.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/time/TimeManager.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "game/economy/jobs/CityManager.h"
#include "game/save/SaveData.h"
#include "host/animation/Animator.h"
#include "host/core/Clock.h"
#include "host/core/Lists.h"

namespace grellan {

namespace {

constexpr char Sad[] = "Sad";
constexpr char WaveTrigger[] = "Wave";
constexpr char Happy[] = "Happy";
constexpr char Grayscale[] = "_Grayscale";

constexpr int MilestoneCount = 3;
constexpr float ColorFadeSeconds = 3;

// A wish for a custom candy names no single resource, so the amounts of all fitting candies are
// added up. With 2 of one and 1 of another, a request for 3 is met.
bool IsHeld(const Price& condition)
{
    if (CustomCandyRequirementData::IsStringCustomCandyRequirement(condition.Resource))
        return CustomCandyRequirementData(condition.Resource).CountEligibleCandies() >= condition.Amount;
    return App::Resources().HasPriceAmount(condition);
}

} // namespace

void CityCharacter::OnCreated()
{
    Base::OnCreated();
    if (ColliderRenderer)
        ColliderRenderer->SetEnabled(false);
    if (!InfoBubblePivot)
        InfoBubblePivot = &Object();
    _meshes = Object().GetComponentsInChildren<MeshRenderer>(Include::Inactive);
    _animator = GetComponentInChildren<Animator>(Include::Inactive);
    // Taken at creation, before a visit to the factory can move the object.
    // TeleportToDefaultPosition depends on it.
    _defaultPose = {Object().Position(), Object().Rotation()};
    if (const auto city = App::Find<CityManager>())
        city->RegisterCharacter(this);
}

void CityCharacter::RegisterEvents()
{
    GameEvents::JobGiftDelivered.Add(this, &Self::JobGiftDelivered);
}

void CityCharacter::OnLoadingCompleted()
{
    // Until this is read the limit is zero, and AddHeart does nothing.
    _maxHearts = App::Definitions().GetVariableDefinition(Constants::MaxHeartsPerCharacter).IntValue;
}

void CityCharacter::SetData(std::shared_ptr<grellan::CityCharacterSave> save)
{
    CityCharacterSave = std::move(save);
    // The colour jumps here without a fade. The record and the job are tested first because Job()
    // dereferences both.
    SetCompleted(CityCharacterSave && CityCharacterSave->JobSave && Job().IsCompleted ? 1 : 0);
    RefreshPosture();
    DelayedWave();
}

const CharacterDefinition& CityCharacter::Definition() const
{
    return App::Definitions().GetCharacterDefinition(Id);
}

bool CityCharacter::HasJob() const
{
    return CityCharacterSave && CityCharacterSave->JobSave && !Job().DefId.empty() && !Job().IsCompleted;
}

bool CityCharacter::HasOneTimeJob() const
{
    return HasJob() && App::Definitions().GetJobDefinition(Job().DefId).OneTime;
}

bool CityCharacter::CanDeliverJob() const
{
    // A job without conditions passes, since there is nothing left to fail.
    return HasJob() && std::ranges::all_of(Job().Conditions, IsHeld);
}

void CityCharacter::CompleteJob()
{
    if (!HasJob())
        return;
    CityCharacterSave->JobSave->IsCompleted = true;
    CityCharacterSave->JobsCompleted = SaturatingAdd(JobsCompleted(), 1);
    GameEvents::CharacterJobCompleted(this, CityCharacterSave);

    // An older fade would go on writing Completed alongside the new one. The new fade starts from
    // whatever shade is showing.
    _tween.Kill();
    _tween = Tween::Value(this, Completed, 1.0f, ColorFadeSeconds, [this](float shown) { SetCompleted(shown); });
}

int CityCharacter::CalculateNextMilestoneJobRequirement() const
{
    if (!CityCharacterSave)
        return 0;
    for (const auto& row : App::Definitions().GetDefinitions().CharacterMilestones) {
        // Milestones are numbered from one: with one completed, the row numbered 2 is wanted. No
        // such row gives zero.
        if (row.CharacterId == Id && row.Milestone == MilestonesCompleted() + 1)
            return row.MilestoneValue;
    }
    return 0;
}

bool CityCharacter::HaveMilestoneCompleted() const
{
    const auto& rows = App::Definitions().GetDefinitions().CharacterMilestones;
    return CityCharacterSave &&
           MilestonesCompleted() < std::ranges::count(rows, Id, &CharacterMilestonesDefinition::CharacterId) &&
           JobsCompleted() >= CalculateNextMilestoneJobRequirement();
}

const CharacterMilestonesDefinition* CityCharacter::GetNextMilestone() const
{
    const auto rows = App::Definitions().GetAllCharacterMilestoneDefinitions(Id);
    // Here the completed count serves as a zero-based position: with one completed, index 1 is the
    // second row.
    return !IsCharacterCompleted() && HasIndex(rows, MilestonesCompleted()) ? rows[MilestonesCompleted()] : nullptr;
}

bool CityCharacter::CompleteMilestone()
{
    if (!HaveMilestoneCompleted())
        return false;
    ++CityCharacterSave->MilestonesCompleted;
    RefreshPosture();
    return true;
}

bool CityCharacter::IsCharacterCompleted() const
{
    return MilestonesCompleted() >= MilestoneCount;
}

CharacterMentalState CityCharacter::GetHappyNeutralSad() const
{
    // None completed is sad, one is neutral, two or more are happy.
    if (MilestonesCompleted() <= 0)
        return CharacterMentalState::Sad;
    return MilestonesCompleted() == 1 ? CharacterMentalState::Neutral : CharacterMentalState::Happy;
}

const std::string& CityCharacter::GetHappinessIconPath() const
{
    switch (GetHappyNeutralSad()) {
    case CharacterMentalState::Sad: return Definition().IconSad;
    case CharacterMentalState::Neutral: return Definition().IconNeutral;
    case CharacterMentalState::Happy: break;
    }
    return Definition().IconHappy;
}

bool CityCharacter::HaveHeartJob() const
{
    return Id == App::CurrentSaveData().CharacterInFactorySave.CharacterId;
}

void CityCharacter::AddHeart()
{
    // A full character leaves before the time is touched, so a gift wait that is already running
    // is not cut short.
    if (CityCharacterSave->Hearts >= _maxHearts)
        return;
    ++CityCharacterSave->Hearts;
    CityCharacterSave->HeartsRewardUtcTick = Clock::UtcNow().Ticks();
}

void CityCharacter::RemoveHeart()
{
    // Stops at zero: 3 becomes 2, and both 1 and 0 become 0.
    CityCharacterSave->Hearts = std::max(CityCharacterSave->Hearts, 1) - 1;
}

void CityCharacter::TeleportToDefaultPosition()
{
    Object().SetPosition(_defaultPose.position);
    Object().SetRotation(_defaultPose.rotation);
}

void CityCharacter::Select()
{
    GameEvents::CityCharacterSelected(this);
}

void CityCharacter::SetCompleted(float completed)
{
    Completed = completed;
    RefreshGrayscaleColor();
}

void CityCharacter::RefreshGrayscaleColor()
{
    for (const auto& mesh : _meshes)
        mesh->SetProperty(Grayscale, 1 - Completed);
}

void CityCharacter::RefreshPosture()
{
    _animator->SetBool(Sad, GetHappyNeutralSad() == CharacterMentalState::Sad);
}

void CityCharacter::DelayedWave()
{
    App::Time().RescheduleDelayedCall(_delayedWaveCall, WaveTime.Random(), RescheduleMode::ALWAYS);
}

void CityCharacter::Wave()
{
    if (HaveMilestoneCompleted())
        _animator->SetTrigger(WaveTrigger);
    // Scheduled again even without a wave, so that a milestone reached later is still noticed.
    DelayedWave();
}

void CityCharacter::JobGiftDelivered(const std::string& characterId)
{
    if (characterId == Id)
        _animator->SetTrigger(Happy);
}

} // namespace grellan
