#pragma once

#include "framework/random/MinMax.h"
#include "framework/scene/ISelectable.h"
#include "framework/scene/VostrelBehaviour.h"
#include "game/save/records/CityCharacterSave.h"
#include "host/render/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"

namespace grellan {

class Animator;
struct CharacterDefinition;
struct CharacterMilestonesDefinition;

enum class CharacterMentalState { Sad, Neutral, Happy };

// One of the townspeople: grey until a delivery brings the colour back, and happier with every milestone.
class CityCharacter : public VostrelBehaviour, public ISelectable {
    CLASS(CityCharacter, VostrelBehaviour);

public:
    std::string Id;
    std::string CharacterName, CharacterInfo;
    // Where its bubbles hang; its own object unless given.
    Ref<SceneObject> InfoBubblePivot;
    // A mesh that only shows a designer the tap area.
    Ref<MeshRenderer> ColliderRenderer;
    MinMaxFloat WaveTime{4, 8};
    FIELDS(Id, CharacterName, CharacterInfo, InfoBubblePivot, ColliderRenderer, WaveTime);

    // None while the character is locked.
    std::shared_ptr<grellan::CityCharacterSave> CityCharacterSave;
    // From 0, grey, to 1, in full colour.
    float Completed = 0;

    void SetData(std::shared_ptr<grellan::CityCharacterSave> save);
    const CharacterDefinition& Definition() const;
    bool IsCharacterUnlocked() const { return CityCharacterSave != nullptr; }

    // Jobs
    bool HasJob() const;
    // The open job; only while it has one.
    const JobSave& Job() const { return *CityCharacterSave->JobSave; }
    bool HasOneTimeJob() const;
    bool CanDeliverJob() const;
    int JobsCompleted() const { return CityCharacterSave ? CityCharacterSave->JobsCompleted : 0; }
    void CompleteJob();

    // Milestones
    int CalculateNextMilestoneJobRequirement() const;
    bool HaveMilestoneCompleted() const;
    const CharacterMilestonesDefinition* GetNextMilestone() const;
    // Counts a milestone that has been reached. Paying it is the caller's part.
    bool CompleteMilestone();
    bool IsCharacterCompleted() const;

    // Mood
    CharacterMentalState GetHappyNeutralSad() const;
    const std::string& GetHappinessIconPath() const;

    // Heart jobs
    bool HaveHeartJob() const;
    bool HasHeartReward() const { return CityCharacterSave && CityCharacterSave->IsHeartRewardReadyToClaim; }
    void AddHeart();
    void RemoveHeart();
    void TeleportToDefaultPosition();

    void Select() override;
    bool SelectStartDrag() override { return false; }

private:
    void OnCreated() override;
    void RegisterEvents() override;
    void OnLoadingCompleted() override;

    int MilestonesCompleted() const { return CityCharacterSave ? CityCharacterSave->MilestonesCompleted : 0; }
    void SetCompleted(float completed);
    void RefreshGrayscaleColor();
    void RefreshPosture();
    void DelayedWave();
    void Wave();
    void JobGiftDelivered(const std::string& characterId);

    std::vector<Ref<MeshRenderer>> _meshes;
    Ref<Animator> _animator;
    Pose _defaultPose;
    int _maxHearts = 0;
    Tween _tween;
    const Callback<> _delayedWaveCall{this, &CityCharacter::Wave};
};

} // namespace grellan
