/*
 * Answers taps on sights through one shared routine: it bumps the sight, then either reports the
 * feature as locked and stops, or raises its selected event and moves the camera.
 */
#include "world/landmarks/FeatureSights.h"

#include "framework/App.h"
#include "framework/GameEvents.h"
#include "framework/tweens/SimpleAnimation.h"
#include "game/definitions/Constants.h"
#include "game/economy/PlayerUnlockBehaviour.h"

namespace grellan {

void FeatureSight::Open(const std::string& feature, const Event<>& selected, Vec3 focus)
{
    SimpleAnimation::Bump(*this);
    if (!App::PlayerUnlockBehaviour().IsFeatureUnlocked(feature))
        return GameEvents::LockedFeatureClicked(feature, Object().Position());
    selected();
    GameEvents::CameraMove(focus);
}

void MarketBehaviour::Select()
{
    // The camera goes to a point set separately, not to the object's own position.
    Open(Constants::Market, GameEvents::MarketSelected, FocusPoint->Position());
}

void VendorBehaviour::Select()
{
    Open(Constants::Vendor, GameEvents::VendorSelected, Object().Position());
}

} // namespace grellan
