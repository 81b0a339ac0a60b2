/*
 * A click on a locked feature puts its name and unlock level into a single label, which rises,
 * stays a while, and rises on as it fades. Another click restarts the label from its first
 * position with the new text.
 */
#include "ui/hud/messages/UIFloatingMessage.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "game/definitions/Definitions.h"
#include "game/economy/PlayerUnlockBehaviour.h"
#include "host/tween/Tween.h"

namespace grellan {

namespace {

constexpr float Rise = 20;
constexpr float ArriveSeconds = 0.3f;
constexpr float StaySeconds = 2;
constexpr float FadeSeconds = 1;
constexpr float LeaveSeconds = 1.1f;

// Tries the id as a feature, then as a building, where a negative level means not found; the
// product's answer is returned as it is.
int UnlockLevelOf(const std::string& id)
{
    const PlayerUnlockBehaviour& unlocks = App::PlayerUnlockBehaviour();
    if (const int level = unlocks.GetFeatureUnlockLevel(id); level >= 0)
        return level;
    if (const int level = unlocks.GetBuildingUnlockLevel(id); level >= 0)
        return level;
    return unlocks.GetProductUnlockLevel(id);
}

std::string NameOf(const std::string& id)
{
    const auto& buildings = App::Definitions().GetDefinitions().Buildings;
    const auto building = std::ranges::find(buildings, id, &BuildingDefinition::Id);
    // An id that is no building's is shown as it stands.
    return building == buildings.end() ? id : building->DisplayName;
}

} // namespace

void UIFloatingMessage::OnCreated()
{
    Base::OnCreated();
    Text->SetAlpha(0);
    _defaultPosition = Text->Object().LocalPosition();
}

void UIFloatingMessage::RegisterEvents()
{
    GameEvents::LockedFeatureClicked.Add(this, &Self::LockedFeatureClicked);
}

void UIFloatingMessage::LockedFeatureClicked(const std::string& featureId, Vec3)
{
    Text->SetText("{0} unlocks at level {1}", NameOf(featureId), UnlockLevelOf(featureId));
    // The fade runs on the text and the moves on its object, so each has to be cleared separately.
    Tween::KillAll(*Text);
    Text->SetAlpha(1);
    Tween::Fade(*Text, 0, FadeSeconds).Delayed(StaySeconds);

    SceneObject& label = Text->Object();
    Tween::KillAll(label);
    // The moves are relative, so without this reset each click would start the label higher.
    label.SetLocalPosition(_defaultPosition);
    Tween::LocalMoveY(label, Rise, ArriveSeconds).Relative();
    // The label is 20 up after 0.3 seconds and rests until 2; then it climbs 20 more until 3.1,
    // while the fade ends at 3.
    Tween::LocalMoveY(label, Rise, LeaveSeconds).Relative().Delayed(StaySeconds);
}

} // namespace grellan
