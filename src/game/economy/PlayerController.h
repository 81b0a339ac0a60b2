#pragma once

#include "framework/startup/AppExtension.h"

namespace grellan {

class VostrelGameSave;
struct PlayerSave;

// Pours the collected "Xp" resource into the player's level, and waits at each level-up until its reward is claimed.
class PlayerController : public AppExtension {
    CLASS(PlayerController, AppExtension);

public:
    // The share of the level's requirement that moves in one frame.
    float XpUpdatePerSecond = 0.05f;
    FIELDS(XpUpdatePerSecond);

    DEPENDS_ON(VostrelGameSave);
    void Initialize(CompletionCallback onComplete, FailureCallback onFailed) override;

    int GetCurrentLevel() const;
    int GetCurrentXp() const;
    int GetCurrentMaxXp() const { return _currentMaxXp; }
    // How full the level bar is, from 0 to 1.
    float GetCurrentRelativeXp() const;
    // The requirement of the saved level, looked up afresh.
    int GetMaxXp() const;
    // No level can be reached from the saved one, so experience leads nowhere.
    bool IsTopLevel() const;

    // A tester sees errors on screen and completes jobs and quests without the goods. Not saved.
    bool IsTester() const { return _isTester; }
    void SetTester(bool isTester) { _isTester = isTester; }

private:
    void Tick() override;
    void TransferXp();
    void LevelUp();
    void AnnounceLevelUp();
    void PlayerLevelUpClaimed();
    const PlayerSave& Saved() const;

    PlayerSave* _playerSave = nullptr;
    int _currentMaxXp = 0;
    // False for a level-up left unclaimed by an earlier run, until it has been raised again.
    bool _isLevelUpAnnounced = false;
    bool _isTester = false;
};

} // namespace grellan
