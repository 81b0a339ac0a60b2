#pragma once

#include "ui/framework/windows/UIWindowAnimatedWithClose.h"

namespace grellan {

class Text;
class UIBuildingStars;
class UIWindowBuyMissingResourcesForUpgrade;

// Adds one bucket to the stand, for the price of its next level.
class UIWindowBucketUpgrade : public UIWindowAnimatedWithClose {
    CLASS(UIWindowBucketUpgrade, UIWindowAnimatedWithClose);

public:
    Ref<Button> ButtonUpgrade;
    Ref<UIBuildingStars> Stars;
    Ref<Text> TextBucketCount;
    Ref<SceneObject> ContainerRequirements, ItemRequirement;
    Ref<UIWindowBuyMissingResourcesForUpgrade> BuyMissingWindow;
    FIELDS(ButtonUpgrade, Stars, TextBucketCount, ContainerRequirements, ItemRequirement, BuyMissingWindow);

private:
    void OnStarted() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    void UpdateCounts();
    void Upgrade();
};

} // namespace grellan
