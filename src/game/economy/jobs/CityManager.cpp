/*
 * Holds the list of characters and decides who is unlocked, who gets a job and which street
 * milestones can be claimed. Characters register themselves first; once loading is completed, or a
 * level is claimed, they are given their save records by level. New jobs pass through one check
 * against the limit of the player's level. Street happiness is not stored but summed from the job
 * counts in the records, and only the last claimed milestone is saved.
 */
#include "game/economy/jobs/CityManager.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerController.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/save/SaveData.h"
#include "host/core/Lists.h"
#include "host/core/Logger.h"

namespace grellan {

namespace {

constexpr int StreetMilestoneCount = 3;

CityPartSave* FindStreetSave(std::string_view cityPart)
{
    return FindBy(App::CurrentSaveData().CityPartsSave, &CityPartSave::CityPartId, cityPart);
}

} // namespace

void CityManager::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::NextJobRequested.Add(this, &Self::NextJobRequested);
    GameEvents::PlayerLevelUpClaimed.Add(this, &Self::PlayerLevelUpClaimed);
    GameEvents::LoadingCompleted.Add(this, &Self::OnLoadingCompleted);
    onComplete();
}

void CityManager::RegisterCharacter(const Ref<CityCharacter>& character)
{
    // Lookups by id return a single match, so a second character with the same id could not be
    // reached.
    if (FindCityCharacter(character->Id))
        throw Error("Duplicate CityCharacter Id: {} {}", character->Id, character->Object().Name());
    _cityCharacters.push_back(character);
}

Ref<CityCharacter> CityManager::FindCityCharacter(std::string_view id) const
{
    const auto* found = FindBy(_cityCharacters, &CityCharacter::Id, id);
    return found ? *found : nullptr;
}

Ref<CityCharacter> CityManager::GetCityCharacter(std::string_view id) const
{
    if (auto character = FindCityCharacter(id))
        return character;
    throw Error("Nobody with the id {} lives in the town", id);
}

std::vector<Ref<CityCharacter>> CityManager::GetCharactersWithJob() const
{
    // Filtering works on a copy and leaves the registered list whole.
    auto characters = _cityCharacters;
    std::erase_if(characters, std::not_fn(&CityCharacter::HasJob));
    return characters;
}

int CityManager::GetJobCount() const
{
    return Count(GetCharactersWithJob());
}

std::shared_ptr<CityCharacterSave> CityManager::GetSaveForCharacter(const std::string& id)
{
    auto& records = App::CurrentSaveData().Characters;
    // A record without a job tries again here, for instance when there was no room at an earlier
    // load. A completed job is still a job object, and is left in place.
    if (const auto* record = FindBy(records, &CityCharacterSave::CharacterId, id)) {
        // Reading the save takes out a job that the tables lack.
        if (!(*record)->JobSave)
            Guarded([&] { (*record)->JobSave = JobIfThereIsRoom(); });
        return *record;
    }

    // The shared pointer is copied out of the list, so it stays valid if the list grows. The
    // record is in the save before a job is sought, and remains there when none is given.
    auto record = records.emplace_back(std::make_shared<CityCharacterSave>());
    record->CharacterId = id;
    // A bad row costs this character its job, and not the others their records.
    Guarded([&] { record->JobSave = JobIfThereIsRoom(); });
    return record;
}

void CityManager::NextJobRequested(const Ref<CityCharacter>& character)
{
    // The old job is still in place while the limit is checked. If it is open it takes up a place;
    // a completed one does not.
    character->CityCharacterSave->JobSave = JobIfThereIsRoom();
    character->SetData(character->CityCharacterSave);
}

int CityManager::SumCityPartMilestones(std::string_view cityPart) const
{
    int happiness = 0;
    for (const auto& record : App::CurrentSaveData().Characters) {
        const auto* row =
            FindBy(App::Definitions().GetDefinitions().Characters, &CharacterDefinition::Id, record->CharacterId);
        if (row && row->CityPartId == cityPart)
            happiness = SaturatingAdd(happiness, std::min(record->JobsCompleted, row->JobCount));
    }
    return happiness;
}

int CityManager::GetFullHappiness(std::string_view cityPart) const
{
    int full = 0;
    // The highest value is taken, so the order of the rows does not matter, and a street without
    // rows gives zero.
    for (const auto* row : App::Definitions().GetCityPartMilestoneDefinitions(cityPart))
        full = std::max(full, row->MilestoneHappiness);
    return full;
}

int CityManager::GetLastClaimedMilestone(std::string_view cityPart) const
{
    const CityPartSave* street = FindStreetSave(cityPart);
    // A street without a record has claimed nothing. The clamp keeps a saved number outside 0 to 3
    // from leading to a wrong row.
    return street ? std::clamp(street->MilestoneClaimed, 0, StreetMilestoneCount) : 0;
}

const CityPartMilestonesDefinition* CityManager::GetNextCityPartMilestone(std::string_view cityPart) const
{
    const int next = GetLastClaimedMilestone(cityPart) + 1;
    if (next > StreetMilestoneCount)
        return nullptr;
    const auto rows = App::Definitions().GetCityPartMilestoneDefinitions(cityPart);
    // The milestone number is itself the index: with none claimed, rows[1] is read, and the third
    // needs an entry at index 3.
    if (!HasIndex(rows, next))
        throw Error("The street {} has no row for its milestone {}", cityPart, next);
    return rows[next];
}

bool CityManager::HaveCityPartClaimableMilestone(std::string_view cityPart) const
{
    const auto* next = GetNextCityPartMilestone(cityPart);
    return next && SumCityPartMilestones(cityPart) >= next->MilestoneHappiness;
}

bool CityManager::ClaimCityPartMilestone(const std::string& cityPart, const Ref<VostrelUIBehaviour>& rewardPosition)
{
    if (!HaveCityPartClaimableMilestone(cityPart))
        return false;
    const auto& rewards = GetNextCityPartMilestone(cityPart)->Rewards;
    // Both the rewards and the number are taken before the save changes. Afterwards the same calls
    // would answer for the following milestone.
    const int milestone = GetLastClaimedMilestone(cityPart) + 1;
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = rewards,
                                           .FromUI = rewardPosition,
                                           .OverrideStorageLimit = true,
                                           .objDefId = cityPart,
                                           .objInsId = milestone,
                                           .actionType = "city_part_milestone_reward"}));
    if (CityPartSave* street = FindStreetSave(cityPart))
        street->MilestoneClaimed = milestone;
    else
        App::CurrentSaveData().CityPartsSave.push_back({cityPart, milestone});
    GameEvents::StreetMilestoneClaimed(cityPart, milestone, rewards);
    return true;
}

void CityManager::OnLoadingCompleted()
{
    const int level = App::Player().GetCurrentLevel();
    // Null locks the character, and no record is created for it until its level is reached.
    for (const auto& character : _cityCharacters)
        character->SetData(level < character->Definition().LevelFrom ? nullptr : GetSaveForCharacter(character->Id));
}

void CityManager::PlayerLevelUpClaimed()
{
    const int level = App::Player().GetCurrentLevel();
    for (const auto& character : _cityCharacters) {
        // Equality picks the newcomers of this level, so those unlocked earlier keep their jobs
        // and their looks.
        if (character->Definition().LevelFrom == level)
            character->SetData(GetSaveForCharacter(character->Id));
    }
}

std::shared_ptr<JobSave> CityManager::JobIfThereIsRoom() const
{
    const int limit = App::Definitions().GetPlayerLevelDefinition(App::Player().GetCurrentLevel()).MaxJobCount;
    // Only open jobs count. With a limit of 4, a count of 3 still allows one more, and a count of
    // 4 gives null, which leaves the character without a job.
    return GetJobCount() < limit ? GameEvents::GenerateRandomJob() : nullptr;
}

CityManager& App::CityManager()
{
    return Get<grellan::CityManager>();
}

} // namespace grellan
