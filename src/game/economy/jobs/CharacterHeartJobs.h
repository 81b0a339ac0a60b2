#pragma once

#include "framework/prices/Price.h"
#include "framework/startup/AppExtension.h"
#include "host/core/DateTime.h"

namespace grellan {

class CityCharacter;
class CityManager;
class VostrelUIBehaviour;
struct CharacterInFactorySave;

// Now and then a friend, one of those with all their milestones, visits the factory with a wish. Granting it wins a
// heart; refusing it, or letting a day pass after hearing it, loses one.
class CharacterHeartJobs : public AppExtension {
    CLASS(CharacterHeartJobs, AppExtension);

public:
    Ref<SceneObject> CharacterFactoryPosition;
    std::string TestCharacterId;
    FIELDS(CharacterFactoryPosition, TestCharacterId);

    // None between visits.
    Ref<CityCharacter> CityCharacterInFactory;
    TimeSpan TriggerDuration;
    TimeSpan TimeLeftInFactory;

    DEPENDS_ON(CityManager);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // The day counts from the latest activation; without one there is no limit, and the time left is zero.
    bool IsCharacterJobActivated() const;
    TimeSpan GetRemainingJobTime() const;
    void ActivateCharacterInFactory();

    // Both do nothing when the visitor has left. The reward flies from the widget.
    void CompleteHeartJob(const Ref<VostrelUIBehaviour>& ui);
    void RefuseHeartJob();

    // For development: a visit at once.
    void TestCharacter();
    ACTIONS(TestCharacter);

private:
    void LoadingCompleted();
    void ResumeVisit();
    void OneSecondTick();
    bool IsTimeUp() const { return IsCharacterJobActivated() && GetRemainingJobTime() == TimeSpan{}; }

    static Ref<CityCharacter> GetSuitableCityCharacter();
    void TriggerCharacterMoveToFactory(const Ref<CityCharacter>& character);
    void TeleportCharacterToFactory();
    void TeleportCharacterToCity();
    void OnTimeUp() { EndVisit(-1, "time_out"); }
    void EndVisit(int heartChange, const std::string& reason, const std::vector<Price>& rewards = {});

    static CharacterInFactorySave& Saved();
    static void ResetSave();

    bool _isLoadingCompleted = false;
};

} // namespace grellan
