/*
 * Moves the held experience into the saved level a little per tick, and raises the level when its
 * requirement is met. A level-up sets a pending flag in the save, which halts the transfer until
 * PlayerLevelUpClaimed clears it. Because the flag is saved, Tick can announce an unclaimed
 * level-up again after a restart.
 */
#include "game/economy/PlayerController.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/ResourcesManager.h"
#include "game/save/SaveData.h"

namespace grellan {

void PlayerController::Initialize(CompletionCallback onComplete, FailureCallback)
{
    _playerSave = &App::CurrentSaveData().PlayerSave;
    // A cached copy that has to be renewed whenever the level changes, as LevelUp does.
    _currentMaxXp = GetMaxXp();
    GameEvents::PlayerLevelUpClaimed.Add(this, &PlayerController::PlayerLevelUpClaimed);
    onComplete();
}

int PlayerController::GetCurrentLevel() const
{
    return Saved().Level;
}

int PlayerController::GetCurrentXp() const
{
    return Saved().Xp;
}

float PlayerController::GetCurrentRelativeXp() const
{
    // The first case also covers a requirement of 0, which would otherwise be a division by zero.
    return GetCurrentXp() >= _currentMaxXp ? 1 : static_cast<float>(GetCurrentXp()) / static_cast<float>(_currentMaxXp);
}

int PlayerController::GetMaxXp() const
{
    return App::Definitions().GetPlayerLevelDefinition(GetCurrentLevel()).Xp;
}

bool PlayerController::IsTopLevel() const
{
    return GetCurrentLevel() >= App::Definitions().GetTopPlayerLevel();
}

// A level-up must not be raised before all its listeners have started.
void PlayerController::Tick()
{
    if (!_playerSave || !App::IsLoadingCompleted())
        return;
    if (!_playerSave->LevelUpPending)
        TransferXp();
    else if (!_isLevelUpAnnounced)
        AnnounceLevelUp();
}

void PlayerController::TransferXp()
{
    const int pending = App::Resources().GetResourceAmount(Constants::Xp);
    if (pending <= 0)
        return;

    // With the default share, a requirement of 200 moves 10 per tick. The minimum of 1 keeps small
    // requirements moving.
    const int step = std::max(1, Saturate(XpUpdatePerSecond * static_cast<float>(_currentMaxXp)));
    // On the top level this falls to 0 once the bar is full, and further experience stays in the
    // resource.
    const int room = std::max(0, _currentMaxXp - _playerSave->Xp);
    const int amount = std::min({pending, step, room});
    _playerSave->Xp += amount;
    App::Resources().RemoveResource(Constants::Xp, amount);

    if (_playerSave->Xp >= _currentMaxXp && !IsTopLevel())
        LevelUp();
}

void PlayerController::LevelUp()
{
    // Must come before the cached requirement is renewed, since the old level's cost is what is
    // paid.
    _playerSave->Xp -= _currentMaxXp;
    ++_playerSave->Level;
    // Set before the event, so that a listener may claim at once without the flag being raised
    // again afterwards.
    _playerSave->LevelUpPending = true;
    _currentMaxXp = GetMaxXp();
    AnnounceLevelUp();
}

void PlayerController::AnnounceLevelUp()
{
    _isLevelUpAnnounced = true;
    GameEvents::PlayerLevelUp();
}

void PlayerController::PlayerLevelUpClaimed()
{
    _playerSave->LevelUpPending = false;
}

const PlayerSave& PlayerController::Saved() const
{
    // Lets the getters work before Initialize has stored the pointer.
    return _playerSave ? *_playerSave : App::CurrentSaveData().PlayerSave;
}

PlayerController& App::Player()
{
    return Get<PlayerController>();
}

} // namespace grellan
