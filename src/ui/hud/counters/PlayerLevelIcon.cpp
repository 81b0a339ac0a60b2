/*
 * A change in experience swells the icon once, and Tick then redraws it frame by frame until the
 * amount holds still, when it settles back to its normal size. Refresh draws everything from the
 * player and remembers the amount drawn, which is what Tick compares against. A level-up redraws
 * at once and bumps the level's text.
 */
#include "ui/hud/counters/PlayerLevelIcon.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Constants.h"
#include "game/economy/PlayerController.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float SwellScale = 1.1f;
constexpr float SwellSeconds = 0.3f;
constexpr float SettleSeconds = 0.5f;
constexpr std::string_view TopLevel = "Top level";
constexpr std::string_view NothingToUnlock = "Nothing more to unlock";

} // namespace

void PlayerLevelIcon::RegisterEvents()
{
    GameEvents::ResourceChanged.Add(this, &Self::ResourceChanged);
    GameEvents::PlayerLevelUp.Add(this, &Self::PlayerLevelUp);
    if (IsXpFlyingHere)
        GameEvents::GetPlayerLevelIcon.Provide(this, [this] { return Ref(this); });
}

void PlayerLevelIcon::Tick()
{
    if (!_isAnimating)
        return;
    // Compare before Refresh, which overwrites _lastXp. With 40 drawn and 45 held, this frame
    // draws 45 and goes on; the next finds 45 twice and settles.
    _isAnimating = App::Player().GetCurrentXp() != _lastXp;
    Refresh();
    if (!_isAnimating)
        Swell(1, SettleSeconds);
}

void PlayerLevelIcon::ResourceChanged(const std::string& id)
{
    // The id is tested first, so other resources leave the flag alone. The exchange lets a run of
    // changes start one swell, not one each.
    if (id == Constants::Xp && !std::exchange(_isAnimating, true))
        Swell(SwellScale, SwellSeconds);
}

void PlayerLevelIcon::PlayerLevelUp()
{
    Refresh();
    SimpleAnimation::Bump(*LevelText);
}

void PlayerLevelIcon::Refresh()
{
    const PlayerController& player = App::Player();
    _lastXp = player.GetCurrentXp();
    LevelText->SetText(player.GetCurrentLevel());
    if (player.IsTopLevel())
        return ShowTopLevel();
    SliderProgress->SetValue(player.GetCurrentRelativeXp());
    if (ProgressText)
        ProgressText->SetText("{0}/{1}", _lastXp, player.GetCurrentMaxXp());
    // With 30 of 100 the texts read "30/100" and "70 to next level".
    if (NextLevelXpText)
        NextLevelXpText->SetText("{0} to next level", player.GetCurrentMaxXp() - _lastXp);
}

// No level follows, so there is no way left to show: the bar stays full.
void PlayerLevelIcon::ShowTopLevel()
{
    SliderProgress->SetValue(1);
    if (ProgressText)
        ProgressText->SetText(TopLevel);
    if (NextLevelXpText)
        NextLevelXpText->SetText(NothingToUnlock);
}

void PlayerLevelIcon::Swell(float scale, float seconds)
{
    if (!AnimatedTransform)
        return;
    // A swell may still be running when the settling starts, and both would set the scale.
    Tween::KillAll(*AnimatedTransform);
    Tween::Scale(AnimatedTransform, scale, seconds);
}

} // namespace grellan
