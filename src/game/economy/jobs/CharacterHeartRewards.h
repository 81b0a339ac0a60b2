#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class CityCharacter;
class CityManager;
class VostrelUIBehaviour;

// A character whose hearts are full has a gift for the player, and another a while after each is collected.
class CharacterHeartRewards : public AppExtension {
    CLASS(CharacterHeartRewards, AppExtension);

public:
    DEPENDS_ON(CityManager);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    void TriggerHeartReward(const Ref<CityCharacter>& character);
    // Does nothing unless a gift is ready. It flies from the widget.
    void ClaimHeartReward(const Ref<CityCharacter>& character, const Ref<VostrelUIBehaviour>& ui);

private:
    void LoadingCompleted();
    void OneSecondTick();
    void StartCountingToNextReward(CityCharacter& character) const;

    std::vector<Ref<CityCharacter>> _cityCharacters;
    std::int64_t _ticksToHeartRewardMin = 0;
    std::int64_t _ticksToHeartRewardMax = 0;
};

} // namespace grellan
