#pragma once

#include "world/minions/MinionBehaviour.h"

namespace grellan {

// Lets a minion gather coins up to a cap, and hands them over when it is tapped.
class MinionCoins : public MinionBehaviour {
    CLASS(MinionCoins, MinionBehaviour);

public:
    // Shown while there is something to collect.
    Ref<SceneObject> Coin;
    FIELDS(Coin);

    void Init() override;
    // For the time since the save was written; so only once, and only for a minion that was in it.
    void CalculateOfflineCoins();
    void ClaimCoins();

private:
    void Tick() override;
    void ReadCoinRule();
    void Gather(double ticks);

    std::shared_ptr<MinionSave> _minionSave;
    int _maxCoins = 0;
    int _coinsPerTick = 0;
    float _tickTime = 0;
};

} // namespace grellan
