/*
 * Adds coins to the minion's record with each tick that passes, up to a cap, and turns them into a
 * claim when they are collected. Init must come first, as it fetches the record and reads the rule
 * that the other methods count with. Live ticks and offline time both go through Gather, which
 * keeps the cap.
 */
#include "world/minions/MinionCoins.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/prices/EventResourceClaimed.h"
#include "game/definitions/Definitions.h"
#include "game/save/SaveData.h"
#include "host/core/Clock.h"
#include "host/core/Strings.h"

namespace grellan {

void MinionCoins::Init()
{
    _minionSave = Minion->Save;
    ReadCoinRule();
    Minion->MinionClaimCoins = {this, &Self::ClaimCoins};
    Coin->SetActive(false);
    Base::Init();
}

void MinionCoins::ReadCoinRule()
{
    const auto& rule = App::Definitions().GetVariableDefinition(Constants::MinionCoins);
    // The cap is the second part of the string: "x:50" gives 50. Without a number there, this
    // throws before any field is set.
    const auto parts = Split(rule.StringValue, ':');
    const auto cap = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!cap)
        throw Error("The variable {} needs a cap after a colon, but is \"{}\"", rule.Id, rule.StringValue);
    _maxCoins = *cap;
    _coinsPerTick = rule.IntValue;
    _tickTime = rule.FloatValue;
}

void MinionCoins::CalculateOfflineCoins()
{
    // With a tick time of 10, 30 seconds give ceil(3) - 1 = 2 ticks, and 31 seconds give 3.
    const double seconds = (Clock::UtcNow() - DateTime(App::CurrentSaveData().UtcTick)).TotalSeconds();
    // A tick counts only once its time is exceeded.
    if (seconds > _tickTime)
        Gather(std::ceil(seconds / _tickTime) - 1);
}

void MinionCoins::Tick()
{
    if (!IsInitialized)
        return;
    _minionSave->TimeToCoins -= Clock::DeltaTime();
    if (_minionSave->TimeToCoins <= 0) {
        // Added, not assigned, so that the time by which a frame overshot counts towards the next
        // tick.
        _minionSave->TimeToCoins += _tickTime;
        Gather(1);
    }
    Coin->SetActive(_minionSave->Coins > 0);
}

void MinionCoins::Gather(double ticks)
{
    // The sum is made in double and saturated before the cap applies, so a very long absence
    // cannot overflow the int.
    _minionSave->Coins = std::min(_maxCoins, Saturate<int>(_minionSave->Coins + ticks * _coinsPerTick));
}

void MinionCoins::ClaimCoins()
{
    if (_minionSave->Coins <= 0)
        return;
    const Price coins{Constants::Coin, _minionSave->Coins};
    GameEvents::ResourceClaimed(MakeClaim({.PriceList = coins, .From = Minion}));
    _minionSave->Coins = 0;
    _minionSave->TimeToCoins = _tickTime;
}

} // namespace grellan
