#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "host/widgets/Slider.h"
#include "host/widgets/Text.h"

namespace grellan {

// The player's level and the way to the next. It swells while experience flows in.
class PlayerLevelIcon : public VostrelUIBehaviour {
    CLASS(PlayerLevelIcon, VostrelUIBehaviour);

public:
    Ref<Text> LevelText;
    Ref<Slider> SliderProgress;
    // These three are optional.
    Ref<Text> ProgressText, NextLevelXpText;
    Ref<SceneObject> AnimatedTransform;
    // On the one icon where experience lands, at its child ResourcePoint
    bool IsXpFlyingHere = false;
    Ref<SceneObject> ResourcePoint;
    FIELDS(LevelText, SliderProgress, ProgressText, NextLevelXpText, AnimatedTransform, IsXpFlyingHere, ResourcePoint);

private:
    void RegisterEvents() override;
    void OnLoadingCompleted() override { Refresh(); }
    void Tick() override;

    void ResourceChanged(const std::string& id);
    void PlayerLevelUp();
    void Refresh();
    void ShowTopLevel();
    void Swell(float scale, float seconds);

    bool _isAnimating = false;
    int _lastXp = 0;
};

} // namespace grellan
