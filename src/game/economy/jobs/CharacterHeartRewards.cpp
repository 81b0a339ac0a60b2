/*
 * Hands out gifts to characters with enough hearts, checked once a second against a time stored in
 * each character's record. A due gift is chosen and marked ready; claiming it pays the rewards,
 * clears the mark and sets the next time. Hearts are not spent by a claim, so gifts go on coming
 * while the count stays high enough.
 */
#include "game/economy/jobs/CharacterHeartRewards.h"

#include "framework/App.h"
#include "framework/Events.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/economy/jobs/CityCharacter.h"
#include "game/economy/jobs/CityManager.h"
#include "host/core/Clock.h"
#include "host/core/Random.h"

namespace grellan {

namespace {

std::int64_t TicksOfVariable(std::string_view id)
{
    return TimeSpan::FromSeconds(App::Definitions().GetVariableDefinition(id).FloatValue).Ticks;
}

// A gift already waiting blocks the next one, so they never pile up. Before the first claim the
// stored time is that of the last heart gained, which makes the first gift due at once.
bool IsGiftDue(const CityCharacterSave& save)
{
    return !save.IsHeartRewardReadyToClaim &&
           save.Hearts >= App::Definitions().GetVariableDefinition(Constants::MaxHeartsPerCharacter).IntValue &&
           Clock::UtcNow().Ticks() >= save.HeartsRewardUtcTick;
}

} // namespace

void CharacterHeartRewards::Initialize(CompletionCallback onComplete, FailureCallback)
{
    GameEvents::LoadingCompleted.Add(this, &Self::LoadingCompleted);
    Events::OneSecondTick.Add(this, &Self::OneSecondTick);
    onComplete();
}

void CharacterHeartRewards::TriggerHeartReward(const Ref<CityCharacter>& character)
{
    CityCharacterSave& save = *character->CityCharacterSave;
    // An id that is already set is kept, so the choice is not drawn again.
    if (save.HeartRewardId.empty())
        save.HeartRewardId = App::Definitions().GetRandomHeartReward().Id;
    save.IsHeartRewardReadyToClaim = true;
    GameEvents::CharacterHeartRewardReady(character);
}

void CharacterHeartRewards::ClaimHeartReward(const Ref<CityCharacter>& character, const Ref<VostrelUIBehaviour>& ui)
{
    if (!character->HasHeartReward())
        return;
    const auto& gift = App::Definitions().GetHeartReward(character->CityCharacterSave->HeartRewardId);
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = gift.Rewards, .FromUI = ui, .actionType = "heart_reward"}));
    StartCountingToNextReward(*character);
}

void CharacterHeartRewards::LoadingCompleted()
{
    _cityCharacters = App::CityManager().GetAllCharacters();
    _ticksToHeartRewardMin = TicksOfVariable(Constants::HeartRewardDelayMin);
    _ticksToHeartRewardMax = TicksOfVariable(Constants::HeartRewardDelayMax);
}

void CharacterHeartRewards::OneSecondTick()
{
    for (const auto& character : _cityCharacters) {
        if (character->IsCharacterUnlocked() && IsGiftDue(*character->CityCharacterSave))
            TriggerHeartReward(character);
    }
}

void CharacterHeartRewards::StartCountingToNextReward(CityCharacter& character) const
{
    TimeSpan wait{_ticksToHeartRewardMin};
    // The random part stays below the spread: limits of 100 and 400 ticks give a wait of 100 to
    // 399. Equal or reversed limits leave the minimum, and avoid a remainder by zero.
    if (const TimeSpan spread = TimeSpan{_ticksToHeartRewardMax} - wait; spread.Ticks > 0)
        wait.Ticks += static_cast<std::int64_t>(Random::Bits() % static_cast<std::uint64_t>(spread.Ticks));

    CityCharacterSave& save = *character.CityCharacterSave;
    save.HeartRewardId.clear();
    save.IsHeartRewardReadyToClaim = false;
    save.HeartsRewardUtcTick = (Clock::UtcNow() + wait).Ticks();
}

} // namespace grellan
