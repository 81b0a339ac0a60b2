#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class CityCharacter;
class VostrelGameSave;
class VostrelUIBehaviour;
struct CityCharacterSave;
struct CityPartMilestonesDefinition;
struct JobSave;

// Brings the townspeople in as the levels go by, keeps them in jobs, and keeps the milestones of their streets.
class CityManager : public AppExtension {
    CLASS(CityManager, AppExtension);

public:
    DEPENDS_ON(VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    // The people, in the order in which they registered. Get is an error for a stranger; Find answers nothing.
    void RegisterCharacter(const Ref<CityCharacter>& character);
    Ref<CityCharacter> FindCityCharacter(std::string_view id) const;
    Ref<CityCharacter> GetCityCharacter(std::string_view id) const;
    Ref<CityCharacter> operator[](std::string_view id) const { return GetCityCharacter(id); }
    std::vector<Ref<CityCharacter>> GetAllCharacters() const { return _cityCharacters; }

    // Jobs
    std::vector<Ref<CityCharacter>> GetCharactersWithJob() const;
    int GetJobCount() const;
    // A new record comes with its first job.
    std::shared_ptr<CityCharacterSave> GetSaveForCharacter(const std::string& id);
    // Replaces the job; by none while the level's number of jobs are open, its own included.
    void NextJobRequested(const Ref<CityCharacter>& character);

    // Streets. Their happiness is the number of jobs that their people have had delivered.
    int SumCityPartMilestones(std::string_view cityPart) const;
    int GetFullHappiness(std::string_view cityPart) const;
    int GetLastClaimedMilestone(std::string_view cityPart) const;
    // Nothing once all are claimed.
    const CityPartMilestonesDefinition* GetNextCityPartMilestone(std::string_view cityPart) const;
    bool HaveCityPartClaimableMilestone(std::string_view cityPart) const;
    bool ClaimCityPartMilestone(const std::string& cityPart, const Ref<VostrelUIBehaviour>& rewardPosition);

private:
    void OnLoadingCompleted();
    void PlayerLevelUpClaimed();
    std::shared_ptr<JobSave> JobIfThereIsRoom() const;

    std::vector<Ref<CityCharacter>> _cityCharacters;
};

} // namespace grellan
