#pragma once

#include "framework/scene/VostrelUIBehaviour.h"
#include "game/economy/candy/CustomCandyRequirementData.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace grellan {

// Shows a request for a custom candy: from which factory, with which ingredient, and how many such are held.
class UICustomCandyCondition : public VostrelUIBehaviour {
    CLASS(UICustomCandyCondition, VostrelUIBehaviour);

public:
    Ref<Image> ImageIcon, ImageBuilding, ImageResource;
    Ref<Text> TextCount;
    FIELDS(ImageIcon, ImageBuilding, ImageResource, TextCount);

    void SetData(const CustomCandyRequirementData& candy);
    // Shows the chosen candy, until the next request.
    void SelectCustomCandy(const std::string& resource);

private:
    std::shared_ptr<Sprite> _defaultIcon;
};

} // namespace grellan
