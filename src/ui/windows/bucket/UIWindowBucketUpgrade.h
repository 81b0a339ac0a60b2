#pragma once

#include "ui/windows/storage/UIWindowMaterialsUpgrade.h"

namespace grellan {

class UIBuildingStars;

// Adds one bucket to the stand, for the price of its next level.
class UIWindowBucketUpgrade : public UIWindowMaterialsUpgrade {
    CLASS(UIWindowBucketUpgrade, UIWindowMaterialsUpgrade);

public:
    Ref<Button> ButtonClose;
    Ref<UIBuildingStars> Stars;
    Ref<Text> TextBucketCount;
    FIELDS(ButtonClose, Stars, TextBucketCount);

private:
    void OnStarted() override;
    void BeforeOpen() override;

    const BuildingUpgradeDefinition* Offered() const override;
    void Buy(const BuildingUpgradeDefinition& upgrade) override;
};

} // namespace grellan
